// The service lists' picks: what each confirmed line sends, what Cancel leaves, and
// the expel list that stays open while its members leave it one by one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ListPopFixture.h"
#include "engine/util/GameNotice.h"
#include "net/CheckKeys.h"
#include "support/ByteString.h"
#include "support/EventAnswer.h"
#include "ui/OKCancelForm.h"
#include "ui/Editor.h"
#include "ui/ScrollBar.h"
#include "ui/TextInputForm.h"
#include "world/OrgManager.h"
#include "world/RequestCapture.h"
#include "world/Role.h"
#include "world/SceneState.h"

namespace {

// A scene whose one adjustable answer is Blocked, which it gives for any action asked about. The
// other overrides do nothing, and the map number tests set is inherited.
struct TScene final : TSceneState {
  void ForgetObject(const TObject*) override {}
  bool IsActionBlockedHere(int32_t) override { return Blocked; }
  void ShowTextFirework(int32_t, int32_t, const std::string&) override {}
  void PrepareFight(int32_t&, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t) override {}
  bool Blocked = false;
};

// Answers depend on nothing but the argument, so a request that draws on these keys has the same
// bytes in every run.
struct TListKeys final : ICheckKeys {
  int Modulus() const override { return 7; }
  uint8_t CheckByte(int k) const override { return static_cast<uint8_t>(0x60 + k); }
  double RunningValue() const override { return 1.0; }
};

// Stands in for the windows, role and scene that the list code reaches through global pointers. A
// test builds a list with BuildQorListPop, picks a line by calling FOnChoose, answers the confirm
// or text prompt, and then reads the captured requests and notices.
class ServiceListPicksTest : public ListPopTest {
 protected:
  void SetUp() override {
    ListPopTest::SetUp();
    wb_OKCancelForm = &Confirm;
    wb_Role1 = Role.get();
    // The organisation manager hangs on the session and not on a global, so it is set after the
    // base SetUp and cleared before the base TearDown.
    SessionValue(&TWorldState::wb_OrgManager) = &Orgs;
    wb_TextInputForm = &Prompt;
    wb_SceneState = &Scene;
    Requests.SetCheckKeys(&Keys);
    SavedSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { Notices.push_back(t); }, nullptr});
  }
  void TearDown() override {
    // The sink's lambda writes to Notices in this object, so it must be unhooked before the
    // fixture goes.
    SetNoticeSink(SavedSink);
    wb_SceneState = nullptr;
    wb_TextInputForm = nullptr;
    SessionValue(&TWorldState::wb_OrgManager) = nullptr;
    wb_Role1 = nullptr;
    wb_OKCancelForm = nullptr;
    ListPopTest::TearDown();
  }

  // Members are destroyed in reverse order, so the keys outlive the request capture that was given
  // their address.
  TListKeys Keys;
  Twb_OKCancelForm Confirm;
  std::unique_ptr<Twb_Role> Role = std::make_unique<Twb_Role>();
  Twb_OrgManager Orgs;
  Twb_TextInputForm Prompt;
  TScene Scene;
  TRequestCapture Requests;
  std::vector<std::string> Notices;
  TNoticeSink SavedSink;
};

TEST_F(ServiceListPicksTest, ConfirmedTreasureIslandAndPrizeLinesSendTheirChoice) {
  struct TCase {
    uint8_t Kind;
    std::string Data;
    int32_t Line;
    std::string Prompt;
    std::string Request;
  };
  const std::vector<TCase> cases{
      {1, ByteString({0, 1, 0, 1, 0, 1, 0, 1, 0, 1}), 1, "确定选择「任督丹」", ByteString({0x9B, 0x38, 1})},
      {1, ByteString({0, 1, 0, 1, 0, 1, 0, 1, 0, 1}), 6, "确定选择「随机财富」", ByteString({0x9B, 0x38, 6})},
      {15, ByteString({0, 1, 0, 1}), 2, "确定选择「属性提升」", ByteString({0x9B, 0x38, 8})},
      {15, ByteString({0, 1, 0, 1}), 3, "确定选择「随机财富」", ByteString({0x9B, 0x38, 9})},
      {17, "", 4, "确定选择「桃花岛」？", ByteString({0x31, 0x48, 4})},
      {16, ByteString({0x39, 0x30, 5, 0, 0x3A, 0x30, 9, 0}), 2, "确定选择「prize two」？", ByteString({0x31, 0x45, 0x3A, 0x30})},
  };
  // The prize list data carries numbers and no names, so these items must exist before the list is
  // built for the prompt to say "prize two".
  Item(1, 0x3039, "prize one");
  Item(2, 0x303A, "prize two");
  for (const TCase& c : cases) {
    Form.CloseList();
    BuildQorListPop(0, c.Kind, c.Data);
    Form.FOnChoose(c.Line);
    EXPECT_EQ(Confirm.Prompt, c.Prompt) << int(c.Kind) << "/" << c.Line;
    // The same line is picked again after Cancel without rebuilding the list, which shows that a
    // cancelled pick leaves it usable.
    Confirm.Cancel();
    EXPECT_TRUE(Requests.Take().empty()) << "Cancel sends nothing";
    Form.FOnChoose(c.Line);
    Confirm.OK();
    EXPECT_EQ(Requests.Take(), std::vector<std::string>{c.Request}) << int(c.Kind) << "/" << c.Line;
  }
}

TEST_F(ServiceListPicksTest, ThirdRebirthIsRefusedWithoutMeridiansOrWhenDone) {
  struct TCase {
    uint8_t Meridians, Done;
    const char* Notice;
  };
  // No arts are set up here, yet neither notice is the one for missing arts, so both of these
  // checks come before the arts are looked at.
  for (const TCase& c : {TCase{0, 0, "尚未舒精活脉"}, TCase{1, 1, "选项不符,你已完成人物三转"}}) {
    Role->FMeridiansOpen = c.Meridians;
    Role->FThirdRebirth = c.Done;
    Notices.clear();
    Form.CloseList();
    BuildQorListPop(0, 15, ByteString({0, 1, 0, 1}));
    Form.FOnChoose(1);
    Confirm.OK();
    EXPECT_EQ(Notices, std::vector<std::string>{c.Notice});
    EXPECT_TRUE(Requests.Take().empty());
  }
}

// With the meridians open, the third rebirth needs the three arts at their levels;
// then it goes to the server, is marked done and the new look is chosen.
TEST_F(ServiceListPicksTest, ThirdRebirthNeedsItsArtsThenOpensTheAppearanceChooser) {
  std::vector<int32_t> chooser;
  // Listens for the request to open the chooser while in scope, recording its mode. The vector is
  // declared first because the handler holds a reference to it.
  TEventAnswer<TAppearanceChooserAsked> opened{Game.World.Modules,
                                               [&chooser](TAppearanceChooserAsked& e) { chooser.push_back(e.Mode); }};
  Role->FMeridiansOpen = 1;
  Role->FArts = {};
  // The second number is the level. 138 and 270 stay as they are for the successful pick below, so
  // the 349 alone causes the first refusal.
  Role->FArts[0] = {0, 138, 0, 4023};
  Role->FArts[1] = {0, 349, 0, 5503};  // one short of its 350
  Role->FArts[2] = {0, 270, 0, 4010};
  // Goes through the whole pick from a fresh list, with old notices dropped, so the three calls
  // differ just in the state of the role.
  const auto pick = [this] {
    Notices.clear();
    Form.CloseList();
    BuildQorListPop(0, 15, ByteString({0, 1, 0, 1}));
    Form.FOnChoose(1);
    Confirm.OK();
  };
  pick();
  EXPECT_EQ(Notices, std::vector<std::string>{"条件不足"});
  EXPECT_TRUE(Requests.Take().empty());
  // A refusal must leave the role unmarked, or the retry with level 350 would be turned away as
  // already done.
  EXPECT_EQ(Role->FThirdRebirth, 0);
  EXPECT_TRUE(chooser.empty());

  Role->FArts[1].Level = 350;
  pick();
  EXPECT_TRUE(Notices.empty());
  EXPECT_EQ(Requests.Take(), std::vector<std::string>{ByteString({0x9B, 0x38, 0x07})});
  // The mark is set on sending, without waiting for an answer, and it is what stops the third
  // pick.
  EXPECT_EQ(Role->FThirdRebirth, 1);
  EXPECT_EQ(chooser, std::vector<int32_t>{3});
  pick();
  EXPECT_EQ(Notices, std::vector<std::string>{"选项不符,你已完成人物三转"}) << "done once";
  EXPECT_TRUE(Requests.Take().empty());
}

TEST_F(ServiceListPicksTest, DummyFightsThePickedLevelAndUsesTheDummyItem) {
  for (int32_t line : {1, 6}) {
    Form.CloseList();
    BuildQorListPop(0, 2, "7");
    Form.FOnChoose(line);
    EXPECT_EQ(Confirm.Prompt, std::string("确定选择「") + (line == 1 ? "一" : "六") + "级练功木偶」");
    Confirm.OK();
    const std::vector<std::string> sent = Requests.Take();
    ASSERT_FALSE(sent.empty());
    // The fight is looked for at the end, as other requests may be sent ahead of it.
    const std::string& fight = sent.back();
    // Guards the fixed offsets read below, the highest of which is 12.
    ASSERT_GE(fight.size(), 15u);
    EXPECT_EQ(fight[0], '\x30');
    EXPECT_EQ(fight.substr(1, 4), ByteString({0, 0, 0, 0})) << "no target";
    EXPECT_EQ(fight.substr(5, 6), ByteString({1, 1, 0, 3, 0, 0}));
    const int dummy = static_cast<uint8_t>(fight[11]) | static_cast<uint8_t>(fight[12]) << 8;
    EXPECT_EQ(dummy, 12020 + line);
    EXPECT_EQ(Form.FContext, 0) << "the dummy item is used once";
  }
}

TEST_F(ServiceListPicksTest, ExpelledMemberLeavesTheOpenList) {
  // A member is a rank byte, a length byte and then that many letters: 1, 3, "ann".
  BuildQorListPop(0, 14, ByteString({1, 3, 'a', 'n', 'n', 2, 3, 'b', 'o', 'b', 3, 3, 'c', 'y', 'd'}));
  ASSERT_EQ(Rows().size(), 3u);
  Form.FOnChoose(2);
  EXPECT_EQ(Confirm.Prompt, "确定要开除「bob」");
  Confirm.Cancel();
  EXPECT_EQ(Rows().size(), 3u) << "Cancel keeps the line";
  EXPECT_TRUE(Requests.Take().empty());
  Form.FOnChoose(2);
  Confirm.OK();
  // The name follows four zero bytes and has no length in front, so it runs to the end of the
  // request.
  EXPECT_EQ(Requests.Take(), std::vector<std::string>{ByteString({0x50, 0, 0, 0, 0, 'b', 'o', 'b'})});
  EXPECT_EQ(Orgs.FExpelName, "bob");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"第1位阶  ann", "第3位阶  cyd"}));
  EXPECT_EQ(Form.FRowTexts, (std::vector<std::string>{"ann", "cyd"}));
  EXPECT_TRUE(Form.FShown) << "the list stays open for the next pick";
  // The next pick names the line that now sits there.
  Form.FOnChoose(2);
  EXPECT_EQ(Confirm.Prompt, "确定要开除「cyd」");
  Confirm.OK();
  EXPECT_EQ(Rows(), std::vector<std::string>{"第1位阶  ann"});
}

TEST_F(ServiceListPicksTest, DeletionOffersAllButOnePieceAndRefusesTheRest) {
  // The rows are filled by hand, without building a list: the first values are the counts held,
  // the second the numbers sent to name the piece.
  Form.FRowTexts = {"rope", "lamp"};
  Form.FRowValues = {5, 1};
  Form.FRowValues2 = {0x1234, 0x2222};
  // With one lamp the range would be 1 to 0, so the pick is refused with a notice.
  Form.PickDeleteItem(2);
  EXPECT_EQ(Notices, std::vector<std::string>{"身上物品数量不可小于1"});
  struct TCase {
    const char* Typed;
    std::string Notice;
    std::vector<std::string> Sent;
  };
  // Of five ropes 1 to 4 may go, so 5 and 0 fall just outside. The request carries 0x1234 as 34 12
  // and the amount as 4, 0. The accepted case must stay last because it empties the rows, while a
  // refusal keeps them for the next pick.
  const std::vector<TCase> cases{
      {"5", "请输入正确数量", {}},
      {"0", "请输入正确数量", {}},
      {"4", "", {ByteString({0x31, 0x5D, 0x34, 0x12, 4, 0})}},
  };
  for (const TCase& c : cases) {
    Notices.clear();
    Form.PickDeleteItem(1);
    EXPECT_EQ(Prompt.Prompt, "确定选择「rope」？    请输入数量 1..4");
    Prompt.Editor->SetVisible(true);
    Prompt.Editor->SetText(c.Typed);
    Prompt.OK();
    EXPECT_EQ(Notices, c.Notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Notice}) << c.Typed;
    EXPECT_EQ(Requests.Take(), c.Sent) << c.Typed;
  }
  EXPECT_TRUE(Form.FRowValues.empty()) << "a sent list cannot be sent twice";
}

TEST_F(ServiceListPicksTest, LightStepOpensTheMemoryListOnlyWithTheArtAndOffTheNoTravelMaps) {
  // One memory point of three two-byte numbers, low byte first: 1000, 10 and 20.
  const std::string points = ByteString({0xE8, 0x03, 10, 0, 20, 0});
  struct TCase {
    const char* What;
    uint16_t Art, Map;
    bool Blocked;
    int32_t Line;
    std::string Title;  // of the list shown after the pick, empty when none
    std::string Notice;
  };
  const std::vector<TCase> cases{
      {"memorise", 1305, 1000, false, 2, "记忆此地", ""},
      {"travel", 1305, 1000, false, 3, "前往此记忆点", ""},
      {"travel from map 2", 1305, 2, false, 3, "", "此场景无法使用此物品"},
      {"memorise on map 2", 1305, 2, false, 2, "记忆此地", ""},
      {"another art", 1304, 1000, false, 2, "", ""},
      {"blocked map", 1305, 1000, true, 3, "", ""},
  };
  for (const TCase& c : cases) {
    Role->FLeapArt = c.Art;
    Scene.FMapNo = c.Map;
    Scene.Blocked = c.Blocked;
    Notices.clear();
    Form.CloseList();
    BuildQorListPop(0, 8, points);
    // Closed before the pick, so a list shown afterwards can only be one the pick itself opened.
    // The handler has to keep working after the close.
    Form.CloseList();
    Form.FOnChoose(c.Line);
    EXPECT_EQ(Form.FShown ? Form.FTitle : std::string(), c.Title) << c.What;
    EXPECT_EQ(Notices, c.Notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Notice}) << c.What;
  }
}

// The byte ahead of the points sets the mode: 2 memorises, 3 travels. On map 2 the memorise list
// does open, so the refusal has to come here, when a point is picked.
TEST_F(ServiceListPicksTest, MemoryPointsAreMemorisedOnlyWhereAllowedAndTravelledTo) {
  const std::string points = ByteString({0xE8, 0x03, 10, 0, 20, 0});
  Scene.FMapNo = 2;
  Form.CloseList();
  BuildQorListPop(0, 9, ByteString({2}) + points);
  Form.FOnChoose(1);
  EXPECT_EQ(Notices, std::vector<std::string>{"无法记忆这个地点"});
  Scene.FMapNo = 1000;
  // The refusal left the list in place, so the same pick succeeds once the map has changed.
  Form.FOnChoose(1);
  EXPECT_EQ(Confirm.Prompt, "您想记忆这个地点吗？");
  Confirm.OK();
  EXPECT_EQ(Requests.Take(), std::vector<std::string>{ByteString({0x99, 0x1F, 1})});
  Form.CloseList();
  BuildQorListPop(0, 9, ByteString({3}) + points);
  // Travelling sends at once, with no confirm prompt to answer, unlike memorising. The role also
  // keeps the picked slot.
  Form.FOnChoose(1);
  EXPECT_EQ(Requests.Take(), std::vector<std::string>{ByteString({0x99, 0x20, 1})});
  EXPECT_EQ(Role->FTravelSlot, 1);
}

}  // namespace
