// The bag's drop asks the items' activation rule: an activatable item away from its
// resting state stays in the bag with the rule's notice; at rest it is dropped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/GameNotice.h"
#include "scene/BagItems.h"
#include "support/ModuleSession.h"

void RegisterItems(TGameModule& m);

namespace {

class BagActivation : public BagItems {
 protected:
  void SetUp() override {
    BagItems::SetUp();
    FSaved = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { FNotices.push_back(t); }, nullptr});
  }
  void TearDown() override {
    SetNoticeSink(FSaved);
    BagItems::TearDown();
  }
  TNoticeSink FSaved;
  std::vector<std::string> FNotices;
  // The items' module answers the world's question.
  TModuleSession World{{RegisterItems}};
};

TEST_F(BagActivation, AnActivatedItemStaysInTheBagWithTheRulesNotice) {
  AddOwn(1, 100, 100);
  constexpr uint16_t kNecklace = 13103;  // its state: (value mod 4) x 256 + tag; 1000 at rest
  constexpr uint16_t kPlain = 10001;     // not one of the rule's items
  Define(kNecklace, kKind1);
  Define(kPlain, kKind1);
  const struct {
    uint16_t Item, Value;
    uint8_t Tag;
    bool Dropped;
  } cases[] = {{kNecklace, 2, 0xE8, false}, {kNecklace, 3, 0xE8, true}, {kNecklace, 3, 0xE7, false}, {kPlain, 2, 0xE8, true}};
  size_t at = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Item << " value " << c.Value << " tag " << int(c.Tag));
    FNotices.clear();
    Put(1, at, c.Item, c.Tag, 0, c.Value);
    role.DropBagEntry(1, static_cast<int32_t>(at));
    EXPECT_EQ(role.Bag(1).Entries[at].State, c.Dropped ? 19 : 0);
    EXPECT_EQ(FNotices, c.Dropped ? std::vector<std::string>{} : std::vector<std::string>{"该物品已启用，无法执行此动作"});
    ++at;
  }
}

}  // namespace
