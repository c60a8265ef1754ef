// What the prize, weapon-class, weapon-attribute and paired-art picks ask and send.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ListPopFixture.h"
#include "support/ByteString.h"
#include "ui/OKCancelForm.h"
#include "world/RequestCapture.h"

namespace {

// Drives the list form's pick handlers and checks the question each one asks and the bytes it
// sends. A pick takes a 1-based line and puts its question in Confirm. Requests go out when OK is
// answered, and Requests.Take hands them over and empties the capture, so each check sees only
// what came since the last one. Form.FContext carries what an earlier step settled, a weapon
// number or the first prize's line, into the next pick.
class WeaponAttributePicksTest : public ListPopTest {
 protected:
  void SetUp() override {
    ListPopTest::SetUp();
    wb_OKCancelForm = &Confirm;
    Item(1, 11176, "prize1");
    Item(2, 14091, "prize2");
    Item(3, 58591, "extraA");
    Item(4, 58592, "extraB");
  }
  void TearDown() override {
    // Confirm is a member and dies with the fixture, so the global pointer must not outlive it.
    wb_OKCancelForm = nullptr;
    ListPopTest::TearDown();
  }

  Twb_OKCancelForm Confirm;
  TRequestCapture Requests;
};

TEST_F(WeaponAttributePicksTest, AttributeLinesSendTheirCodesWithTheWeapon) {
  struct TCase {
    int32_t Line;
    const char* Prompt;
    std::vector<std::string> Sent;
  };
  const std::vector<TCase> cases{
      {1, "确定选择「视」？", {ByteString({0x31, 0x36, 0x01, 0x34, 0x12})}},
      {3, "确定选择「召」？", {ByteString({0x31, 0x36, 0x03, 0x34, 0x12})}},
      {4, "确定选择「唤」？", {ByteString({0x31, 0x36, 0x04, 0x34, 0x12})}},
      {6, "确定选择「回」？", {ByteString({0x31, 0x36, 0x0C, 0x34, 0x12})}},
      {7, "确定选择「吸」？", {ByteString({0x31, 0x36, 0x0D, 0x34, 0x12})}},
      {11, "确定选择「反」？", {ByteString({0x31, 0x36, 0x11, 0x34, 0x12})}},
  };
  for (const TCase& c : cases) {
    Form.FContext = 0x1234;
    Form.PickWeaponAttribute(c.Line);
    EXPECT_EQ(Confirm.Prompt, c.Prompt) << c.Line;
    Confirm.OK();
    EXPECT_EQ(Requests.Take(), c.Sent) << c.Line;
  }
  // Cancel sends nothing; lines outside 1..11 ask nothing.
  Form.PickWeaponAttribute(7);
  Confirm.Cancel();
  EXPECT_TRUE(Requests.Take().empty());
  Confirm.Prompt.clear();
  Form.PickWeaponAttribute(12);
  Form.PickWeaponAttribute(0);
  EXPECT_TRUE(Confirm.Prompt.empty());
  // A weapon number past 16 bits sends nothing.
  Form.FContext = 70000;
  Form.PickWeaponAttribute(7);
  Confirm.OK();
  // Cut to two bytes, 70000 would go out as 4464 and name another weapon.
  EXPECT_TRUE(Requests.Take().empty());
}

TEST_F(WeaponAttributePicksTest, BurstWarnsAtLevelNineThenOpensTheArtList) {
  Game.Learn({2001, 2708});
  struct TCase {
    const char* What;
    uint16_t ItemNo;
    uint16_t Level;
    bool Warns;
  };
  const std::vector<TCase> cases{
      {"level 9 on a fixing weapon", 15903, 9, true},
      {"level 8", 15903, 8, false},
      {"other weapon", 15907, 9, false},
  };
  for (const TCase& c : cases) {
    Game.Wield(c.ItemNo, 77);
    Game.Records1 = {TUiWeaponRecord{77, c.ItemNo, 1, {4, 11}, {2, c.Level}}};
    Form.FContext = 77;
    Form.PickWeaponAttribute(5);
    EXPECT_EQ(Confirm.Prompt, "确定选择「爆」？") << c.What;
    Confirm.OK();
    if (c.Warns) {
      EXPECT_FALSE(Form.FShown) << c.What;
      EXPECT_EQ(Confirm.Prompt, "投第10点后将无法更换「爆」属性武功！") << c.What;
      Confirm.OK();
    }
    // The attribute request is held back until the art is confirmed too, so leaving midway sends
    // nothing.
    EXPECT_TRUE(Requests.Take().empty()) << c.What;
    ASSERT_TRUE(Form.FShown) << c.What;
    EXPECT_EQ(Form.FTitle, "请设定『爆』搭配的武功") << c.What;
    EXPECT_EQ(Form.FContext, 77) << c.What;
    // Category byte 1 stands for 12: the art 2708 only.
    ASSERT_EQ(Form.FRowValues, std::vector<int32_t>{2708}) << c.What;
    // The pick comes after the list has closed, so closing must keep the rows and FContext.
    Form.CloseList();
    Form.PickBurstArt(1);
    EXPECT_EQ(Confirm.Prompt, "确定选择「art2708」？") << c.What;
    Confirm.OK();
    // The attribute goes first, then the art with the same weapon: 2708 is 0x0A94, sent as 94 0A.
    EXPECT_EQ(Requests.Take(),
              (std::vector<std::string>{ByteString({0x31, 0x36, 0x0B, 77, 0}), ByteString({0x31, 0x38, 0x94, 0x0A, 77, 0})}))
        << c.What;
  }
  // The warning's Cancel ends the choice.
  Game.Wield(15901, 77);
  // Here attribute 11 and its level 9 are in the first slot, so the level has to be looked up by
  // the attribute's slot.
  Game.Records1 = {TUiWeaponRecord{77, 15901, 3, {11, 0}, {9, 0}}};
  Form.PickWeaponAttribute(5);
  Confirm.OK();
  Confirm.Cancel();
  EXPECT_FALSE(Form.FShown);
  EXPECT_TRUE(Requests.Take().empty());
}

TEST_F(WeaponAttributePicksTest, PrizesSendOnceOrAskForTheSecondPrize) {
  // The prize of ten goes out at once.
  Form.PickPrizeOfTen(2);
  EXPECT_EQ(Confirm.Prompt, "\n确定选择「prize2」");
  Confirm.OK();
  EXPECT_EQ(Requests.Take(), std::vector<std::string>{ByteString({0x31, 0x32, 2})});
  EXPECT_FALSE(Form.FShown);
  // The second list, opened with the first choice, sends both on its OK.
  BuildQorListPop(0, 4, "1");
  ASSERT_TRUE(Form.FShown);
  // The third argument, "1", has become the context: the line of the first prize.
  EXPECT_EQ(Form.FContext, 1);
  Form.CloseList();
  Form.PickPrizeOfTwo(2);
  EXPECT_EQ(Confirm.Prompt, "\n确定选择「extraB」");
  Confirm.OK();
  EXPECT_EQ(Requests.Take(), (std::vector<std::string>{ByteString({0x31, 0x32, 1}), ByteString({0x31, 0x34, 2})}));
  Form.PickPrizeOfTwoB(1);
  Confirm.OK();
  // This variant sends the first request without a prize byte.
  EXPECT_EQ(Requests.Take(), (std::vector<std::string>{ByteString({0x31, 0x32}), ByteString({0x31, 0x34, 1})}));
}

// An announced player (47/9 names three) picks the second prize before anything goes.
TEST_F(WeaponAttributePicksTest, AnAnnouncedPlayersPrizeOfTenAsksForTheSecondPrize) {
  Game.LeadSect();  // the own figure, id 4242
  Game.Players.FMarkedIdsB = {9, 4242, 0};
  Form.PickPrizeOfTen(2);
  Confirm.OK();
  EXPECT_TRUE(Requests.Take().empty()) << "waits for the second prize";
  ASSERT_TRUE(Form.FShown);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"extraA", "extraB"}));
  EXPECT_EQ(Form.FContext, 2);
  // Choosing through the list's own callback also checks that the list was opened with the right
  // handler.
  Form.FOnChoose(1);
  Confirm.OK();
  EXPECT_EQ(Requests.Take(), (std::vector<std::string>{ByteString({0x31, 0x32, 2}), ByteString({0x31, 0x34, 1})}));
  // Off the three the first prize goes alone.
  Game.Players.FMarkedIdsB = {9, 0, 0};
  Form.CloseList();
  Form.PickPrizeOfTen(1);
  Confirm.OK();
  EXPECT_EQ(Requests.Take(), std::vector<std::string>{ByteString({0x31, 0x32, 1})});
}

TEST_F(WeaponAttributePicksTest, ClassPairedArtAndForgetSendTheirRequests) {
  BuildQorListPop(0, 5, "");
  ASSERT_TRUE(Form.FShown);
  Form.CloseList();
  Form.PickWeaponClass(3);
  EXPECT_EQ(Confirm.Prompt, "确定选择制作『枪』类武器？");
  Confirm.OK();
  EXPECT_EQ(Requests.Take(), std::vector<std::string>{ByteString({0x31, 0x35, 3})});
  Form.PickWeaponClass(7);
  Confirm.OK();
  EXPECT_TRUE(Requests.Take().empty());

  Form.FContext = 0x0102;
  Form.FRows.clear();
  Form.FRowValues = {0x0A0B, 70000};
  // The number and dot are only for display; the question names the art without them.
  Form.AddOption("1.artA");
  Form.AddOption("2.artB");
  Form.PickBurstArtB(1);
  EXPECT_EQ(Confirm.Prompt, "确定选择「artA」？");
  Confirm.OK();
  // One request carries both numbers, the art before the weapon, each low byte first.
  EXPECT_EQ(Requests.Take(), std::vector<std::string>{ByteString({0x31, 0x74, 0x0B, 0x0A, 0x02, 0x01})});
  Form.PickBurstArtB(2);  // an art past 16 bits
  Confirm.OK();
  EXPECT_TRUE(Requests.Take().empty());

  Game.Wield(15901, 0x0305);
  Form.FRowValues = {13};
  Form.FRowTexts = {"吸"};
  Form.PickAttributeToForget(1);
  EXPECT_EQ(Confirm.Prompt, "确定选择「吸」？");
  Confirm.OK();
  // The weapon is the wielded one, 0x0305, not the 0x0102 still set as context above, and here it
  // goes before the attribute.
  EXPECT_EQ(Requests.Take(), std::vector<std::string>{ByteString({0x31, 0x76, 0x05, 0x03, 13, 0})});
  Form.PickAttributeToForget(2);
  EXPECT_TRUE(Requests.Take().empty());
}

}  // namespace
