// The face-changing mirror (item 40759) on the item bar: the appearance chooser in mode
// 1, its bag entry released and the bar slot emptied; refused while the alliance
// leader's token is carried.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShortCutUseWorld.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "world/session/GameEvents.h"

namespace {

using namespace shortcut_test;

constexpr uint16_t kFaceMirrorItem = 40759, kLeaderTokenItem = 40785;

struct TMirrorLinks {
  std::vector<int32_t> Modes;
  TModuleSession Session;
  const TEventAnswer<TAppearanceChooserAsked> Chooser{Session.Modules,
                                                      [this](TAppearanceChooserAsked& e) { Modes.push_back(e.Mode); }};
};

class ItemBarMirror : public ShortCutUse {
 protected:
  void SetUp() override {
    ShortCutUse::SetUp();
  }
  void TearDown() override {
    ShortCutUse::TearDown();
  }
  TMirrorLinks FLinks;
};

TEST_F(ItemBarMirror, OpensTheAppearanceChooserInModeOne) {
  Fill(0, kFaceMirrorItem);
  const TOutcome o = Use();
  EXPECT_TRUE(o.Notices.empty());
  EXPECT_TRUE(o.Sent.empty());
  EXPECT_EQ(FLinks.Modes, std::vector<int32_t>{1});
  EXPECT_EQ(role.Bag(3).Entries[0].State, 0);
  EXPECT_EQ(role.FItemBar[0].Item, 0);
  EXPECT_TRUE(FNotBuilt.empty());
}

TEST_F(ItemBarMirror, TheLeadersTokenKeepsItShut) {
  Fill(0, kFaceMirrorItem);
  Define(kLeaderTokenItem, kConsumable);
  Put(3, 1, kLeaderTokenItem, 0, 1, 0);
  const TOutcome o = Use();
  EXPECT_EQ(o.Notices, std::vector<std::string>{"请先卸下盟主令牌"});
  EXPECT_TRUE(FLinks.Modes.empty());
}

}  // namespace
