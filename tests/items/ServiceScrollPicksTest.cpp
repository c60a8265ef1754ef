// The pet merchant's call scroll: a refused service keeps the scroll, an allowed one
// uses it and then sends the keeper's request.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ListPopFixture.h"
#include "engine/util/GameNotice.h"
#include "net/CheckKeys.h"
#include "support/ByteString.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/RequestCapture.h"
#include "world/cs_Pet.h"
#include "world/Role.h"

namespace {

// Picks services and rename kinds from the list form, then answers the box that opens and checks
// the notices shown and the requests captured. The game reaches its objects through globals, so
// SetUp lends them the fixture's own and TearDown takes them back. Each service case builds a new
// role with one scroll, sets pet and money, picks, presses OK and takes what was sent. The key
// values are fixed, so runs are repeatable.
struct TScrollKeys final : ICheckKeys {
  int Modulus() const override { return 7; }
  uint8_t CheckByte(int k) const override { return static_cast<uint8_t>(0x60 + k); }
  double RunningValue() const override { return 1234.9; }
};

class PetMerchantPicksTest : public ListPopTest {
 protected:
  void SetUp() override {
    ListPopTest::SetUp();
    wb_OKCancelForm = &Confirm;
    Requests.SetCheckKeys(&Keys);
    wb_Role1 = Role.get();
    wb_ManManager = &Mans;
    // The own figure and the role carry the same id, 5000. FOwnMan points into Mans, so both live
    // as long as the fixture.
    Mans.FOwnMan = Mans.GetByIndex(Mans.AddMan(5000));
    Role->FId = 5000;
    // The sink captures the fixture itself, so TearDown must put the saved one back before the
    // fixture is destroyed.
    SavedSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { Notices.push_back(t); }, nullptr});
    Item(1, 45001, "scroll", 0, 5);
    BuildQorListPop(0, 11, "3@0");
    Form.CloseList();
  }
  void TearDown() override {
    SetNoticeSink(SavedSink);
    wb_ManManager = nullptr;
    wb_Role1 = nullptr;
    wb_OKCancelForm = nullptr;
    ListPopTest::TearDown();
  }
  // A following pet is recorded twice, in the role's first pet slot and on the own figure; both
  // get species 52001 so that they agree.
  void Follows() {
    Role->FPets[0].InUse = 1;
    Role->FPets[0].Species = 52001;
    Role->FPetOut = 1;
    Mans.FOwnMan->SetPet(52001, "pet");
  }

  TScrollKeys Keys;
  Twb_OKCancelForm Confirm;
  // Held by pointer so that each case can swap in a fresh role.
  std::unique_ptr<Twb_Role> Role = std::make_unique<Twb_Role>();
  Twb_ManManager Mans;
  TRequestCapture Requests;
  std::vector<std::string> Notices;
  TNoticeSink SavedSink;
};

TEST_F(PetMerchantPicksTest, RefusalKeepsTheScrollAndAllowedServiceSendsAfterUsingIt) {
  struct TCase {
    const char* What;
    int32_t Line;
    uint32_t Money;
    bool Pet;
    std::string Notice;
    std::string Request;  // the keeper's request, sent last; empty when refused
  };
  // Prices are tested on both sides: 499 and 500, 99 and 100, 999 and 1000. The case without a pet
  // has 5000, so money cannot be what refuses it.
  const std::vector<TCase> cases{
      {"heal with 499", 2, 499, true, "银两不足,无法使用此功能", ""},
      {"heal with 500", 2, 500, true, "", ByteString({0x97, 0x13})},
      {"heal without a pet", 2, 5000, false, "目前无Q宝跟随,无法使用此指令", ""},
      {"rest with 100", 6, 100, true, "", ByteString({0x97, 0x14})},
      {"rest with 99", 6, 99, true, "银两不足,无法使用此功能", ""},
      {"foster with 999", 3, 999, true, "银两不足,无法使用此功能", ""},
      {"foster with 1000", 3, 1000, true, "", ByteString({0x97, 0x0A})},
      {"collect with a pet along", 4, 0, true, "身上已有一只Q宝,无法再领取,请先寄养", ""},
  };
  for (const TCase& c : cases) {
    Role = std::make_unique<Twb_Role>();
    // The assignment above freed the old role, so the global must move to the new one before the
    // pick reads it.
    wb_Role1 = Role.get();
    Role->FId = 5000;
    ASSERT_TRUE(Role->AddBagItem(45001, 0, 0, 1)) << c.What;
    // A new role clears just half of the pet's record; the figure outlives the case and would keep
    // the last pet.
    Mans.FOwnMan->FPet.reset();
    if (c.Pet) Follows();
    Role->FMoney = c.Money;
    Notices.clear();
    Form.PickPetMerchantService(c.Line);
    EXPECT_EQ(Confirm.Prompt, "确定选择「" + Form.FRows[static_cast<size_t>(c.Line - 1)].Text + "」") << c.What;
    Confirm.OK();
    const std::vector<std::string> sent = Requests.Take();
    if (c.Request.empty()) {
      EXPECT_EQ(Notices, std::vector<std::string>{c.Notice}) << c.What;
      // An empty capture also shows that the scroll's use was not sent.
      EXPECT_TRUE(sent.empty()) << c.What;
    } else {
      EXPECT_TRUE(Notices.empty()) << c.What;
      // The scroll's use goes out first, the keeper's request last.
      ASSERT_EQ(sent.size(), 2u) << c.What;
      EXPECT_EQ(sent.front().substr(0, 1), "\x0B") << c.What;
      EXPECT_EQ(sent.back(), c.Request) << c.What;
    }
  }
  // Cancel does nothing.
  Form.PickPetMerchantService(2);
  Confirm.Cancel();
  EXPECT_TRUE(Requests.Take().empty());
}

TEST_F(PetMerchantPicksTest, RenameAsksForTheNicknameOrTheNameUnlessResumed) {
  Twb_TextInputForm prompt;
  wb_TextInputForm = &prompt;
  struct TCase {
    int32_t Line;
    bool Resumed;
    std::string Prompt;
  };
  const std::vector<TCase> cases{
      {1, false, "请输入新的外号"},
      {1, true, "请输入新的外号"},
      {2, false, "确定选择「更改名称」(确认后,将扣除游戏点数100点)"},
      {2, true, ""},
      {3, false, ""},
  };
  for (const TCase& c : cases) {
    Game.Resumed = c.Resumed;
    prompt.Prompt.clear();
    Form.PickRenameKind(c.Line);
    EXPECT_EQ(prompt.Prompt, c.Prompt) << c.Line << " " << c.Resumed;
  }
  // The prompt is a local, so the global must let go of it before the test returns.
  wb_TextInputForm = nullptr;
}

}  // namespace
