// The activity messages (50 from sub-code 12) in the game stage: which sub-codes have a
// case, the quiz challenge's texts, notices and flags, the fixed replies, the result
// notices and pop-ups, the deletion warning, and every payload cut at every length.
#include <gtest/gtest.h>

#include "ui/Cursor.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "ErrorLogCapture.h"
#include "OthersFixture.h"
#include "features/contests/qor_Pop_5.h"
#include "features/lanterns/LanternWindows.h"
#include "features/lanterns/LanternsState.h"
#include "features/lanterns/cs_GiveFlowerForm.h"
#include "features/mall/activity/ActivityState.h"
#include "features/trade/StallForms.h"
#include "features/trade/TradeState.h"
#include "fixtures/ActivityWriter.h"
#include "items/Ozm_Form.h"
#include "shell/stage/Dispatch.h"
#include "world/session/Dispatch.h"
#include "world/Role.h"
#include "features/contests/ContestsState.h"

namespace {

using namespace fixtures;

// Feeds ready-made payloads from the fixture writers, or bare sub-code bytes, to Handle as message
// 50 and checks what comes of them: texts, packets, flags and windows. Notices() and Sent() both
// empty what they return, so each check covers only the messages since the last one, and leftovers
// have to be drained before an exact comparison. Unusable values end or skip a message quietly or
// with a log line; the last test therefore cuts payloads at all lengths and then sends a normal
// one.
struct ActivityMessages : OthersFixture {
  TErrorLogCapture logs;

  void TearDown() override {
    // The deletion warning can still be open after a test; it is closed before the base fixture
    // takes the rest down.
    if (wb_OzmForm && wb_OzmForm->FShown) wb_OzmForm->CloseList();
    OthersFixture::TearDown();
  }
  void Handle(const std::string& payload) { Dispatch(50, payload); }
  static TActivityState& State() { return *ActivityState(); }
  static std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& n : wb_NoteForm->FMessages) out.push_back(n.Text);
    wb_NoteForm->FMessages.clear();
    return out;
  }
  static std::string Sub(uint8_t s) { return std::string(1, static_cast<char>(s)); }
};

TEST_F(ActivityMessages, EverySubCodeFrom12To130HasAnEntryAndOnly130AboveTheTable) {
  // An int rather than a uint8_t, so that a failure prints the number and not a character.
  for (int sub = 12; sub <= 130; ++sub)
    EXPECT_NE(ServerDispatch().EntryName(50, Sub(static_cast<uint8_t>(sub))), nullptr) << sub;
  EXPECT_STREQ(ServerDispatch().EntryName(50, Sub(130)), "OnLightEffectMessage");
  EXPECT_STREQ(ServerDispatch().EntryName(50, Sub(12)), "HandleActivityMessage");
}

TEST_F(ActivityMessages, EmptyEntriesAndSubCodesAboveTheTableDoNothing) {
  ASSERT_NE(ActivityState(), nullptr);
  const uint32_t money = wb_Role1->FMoney;
  const std::string errors = logs.Text();
  // The codes up to 129 lie inside the table and have no effect, 131 and above lie outside it.
  // Twelve bytes follow each, so a case that did read on would find data to act on.
  for (int sub : {30, 73, 76, 80, 89, 114, 122, 124, 126, 129, 131, 200, 255}) {
    Handle(Sub(static_cast<uint8_t>(sub)) + std::string(12, '\x01'));
    EXPECT_TRUE(Notices().empty()) << sub;
    EXPECT_TRUE(Sent().empty()) << sub;
  }
  EXPECT_EQ(wb_Role1->FMoney, money);
  EXPECT_EQ(logs.Text(), errors) << "no error line either";
}

TEST_F(ActivityMessages, TheQuestionIsKeptCutAndTheOwnWalkStops) {
  // The question is limited to 100 bytes. After 99 letters the next character would have only one
  // of its two bytes inside, so it is dropped whole. Answers are cut at 30.
  const std::string question = std::string(99, 'q') + "题目";
  Own().WalkTo(1400, 900);
  // Without a walk under way the later check for FAction 0 would prove nothing.
  ASSERT_EQ(Own().FAction, 1);
  Handle(QuizQuestionMessage(question, {std::string(40, 'a'), "甲", "乙", "丙"}));
  const TActivityState& s = State();
  EXPECT_TRUE(s.FQuizOpen);
  EXPECT_EQ(s.FQuiz.Question, std::string(99, 'q')) << "the double-byte character at 100 is not split";
  EXPECT_EQ(s.FQuiz.Answers[0], std::string(30, 'a'));
  EXPECT_EQ(s.FQuiz.Answers[3], "丙");
  // A short body keeps the texts read so far.
  Handle(QuizQuestionMessage("新题", {"一"}));
  EXPECT_EQ(s.FQuiz.Question, "新题");
  EXPECT_EQ(s.FQuiz.Answers[0], "一");
  EXPECT_EQ(s.FQuiz.Answers[1], "甲");
  EXPECT_EQ(Own().FAction, 0) << "the own walk stopped";
}

TEST_F(ActivityMessages, AnswerResultsSummaryExchangeAndSignUp) {
  Handle(ActivityByteMessage(13, 1));
  Handle(ActivityByteMessage(13, 2));
  // Result 4 has no text: three messages, two notices.
  Handle(ActivityByteMessage(13, 4));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"答对了", "答错了"}));
  Handle(ActivityByteMessage(13, 3));
  EXPECT_EQ(Sent(), (std::vector<std::string>{std::string("\x11\x01\xE2\x7C\x00\x04", 6)}));

  // The summary only into an open quiz window.
  Handle(QuizSummaryMessage(0, 0, 3));
  EXPECT_FALSE(State().FQuiz.Finished);
  Handle(QuizQuestionMessage("题", {"1", "2", "3", "4"}));
  Handle(QuizSummaryMessage(0, 0, 3));
  EXPECT_TRUE(State().FQuiz.Finished);
  EXPECT_EQ(State().FQuiz.Answers[3], "本次活动答对率0％");

  // Seven items: six notices; the first item twice: one summed notice.
  std::vector<std::pair<uint16_t, uint8_t>> items = {{10001, 2}};
  // Eight entries for seven items: 10001 comes first with 2 and last with 3. The first notice
  // already reads X5, so the whole list is summed before a notice goes out, and the seventh item
  // gets none.
  for (uint16_t i = 1; i <= 6; ++i) items.push_back({static_cast<uint16_t>(20000 + i), 1});
  items.push_back({10001, 3});
  Handle(QuizExchangeMessage(items));
  const std::vector<std::string> won = Notices();
  ASSERT_EQ(won.size(), 6u);
  EXPECT_TRUE(won[0].ends_with(" X5』！")) << won[0];

  wb_Role1->FMoney = 77;
  // No amount follows the result byte, so the 77 stays. The next message does bring one, 1234, and
  // it is stored although the sign-up is refused.
  Handle(ActivityByteMessage(17, 1));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"「智力大挑战活动」，报名成功"}));
  EXPECT_EQ(wb_Role1->FMoney, 77u);
  Handle(QuizSignUpMessage(2, 1234));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"非报名时间！"}));
  EXPECT_EQ(wb_Role1->FMoney, 1234u);
  Handle(QuizSignUpMessage(1, 0x80000000u));
  EXPECT_EQ(wb_Role1->FMoney, 1234u) << "a u32 of 2^31 or more ends the message";
}

TEST_F(ActivityMessages, TheQuizFlagGoesOnOnlyOnTheEventMaps) {
  ASSERT_EQ(wb_SceneCtrl->FMapNo, 1000);
  Handle(ActivityByteMessage(45, 1));
  EXPECT_EQ(wb_Role1->FQuizFlag, 0);
  ASSERT_NE(wb_Cursor, nullptr);
  wb_Cursor->SetKind(44);  // a pending target action
  // 1301 is the number right after the event map 1300 and must not count as one.
  wb_SceneCtrl->FMapNo = 1301;
  Handle(ActivityByteMessage(45, 1));
  EXPECT_EQ(wb_Role1->FQuizFlag, 0);
  EXPECT_EQ(wb_Cursor->Kind, 44) << "off the event maps nothing ends";
  // What the character is busy with on the event map: the stall's price window and the
  // flower window.
  wb_SceneCtrl->FMapNo = 1300;
  TB_SetItemPriceForm::OpenFor(false);
  ASSERT_TRUE(SessionSlot(&TTradeState::wb_SetItemPriceForm) && SessionSlot(&TTradeState::wb_SetItemPriceForm)->Visible);
  OpenGiveFlowerWindow(37001);
  ASSERT_TRUE(SessionSlot(&TLanternsState::wb_GiveFlowerForm) && SessionSlot(&TLanternsState::wb_GiveFlowerForm)->Visible);
  Handle(ActivityByteMessage(45, 1));
  EXPECT_EQ(wb_Role1->FQuizFlag, 1);
  EXPECT_EQ(wb_Cursor->Kind, 0) << "the event ends the pending cursor action";
  EXPECT_FALSE(SessionSlot(&TTradeState::wb_SetItemPriceForm) && SessionSlot(&TTradeState::wb_SetItemPriceForm)->Visible);
  // The price window is gone at once; the flower window is looked at only after a tick.
  TickAt(kStart + 20);
  EXPECT_FALSE(SessionSlot(&TLanternsState::wb_GiveFlowerForm) && SessionSlot(&TLanternsState::wb_GiveFlowerForm)->Visible);
  Handle(ActivityByteMessage(45, 3));
  EXPECT_EQ(wb_Role1->FQuizFlag, 1);
  Handle(ActivityByteMessage(45, 2));
  EXPECT_EQ(wb_Role1->FQuizFlag, 0);
  wb_SceneCtrl->FMapNo = 1000;
}

TEST_F(ActivityMessages, FixedRepliesWhateverFollowsAndTheTimedItem) {
  Handle(Sub(26));
  Handle(Sub(27) + "xyz");
  Handle(Sub(28));
  Handle(Sub(29));
  Handle(ActivityByteMessage(82, 2));
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(sent[0], std::string("\x53\x14", 2));
  EXPECT_EQ(sent[1], std::string("\x12\xF2", 2));
  EXPECT_EQ(sent[2], std::string("\x26KR83ZQTM", 9));
  // The explicit length matters here: without it the string would end before the 0x00.
  EXPECT_EQ(sent[3], std::string("\x16\x00", 2));
  EXPECT_EQ(sent[4], std::string("\x1F\xD7\x53\x9C\x4E", 5));

  // 1200 is the first play time at which the item counts as in use; one less leaves the mark at 0.
  Ctrl().FServerPlayTime = 1199;
  Handle(ActivityByteMessage(82, 1));
  EXPECT_EQ(wb_Role1->FMerchantItemInUse, 0);
  Ctrl().FServerPlayTime = 1200;
  Handle(ActivityByteMessage(82, 1));
  EXPECT_EQ(wb_Role1->FMerchantItemInUse, 1);
  Handle(ActivityByteMessage(82, 0));
  EXPECT_EQ(wb_Role1->FMerchantItemInUse, 0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ActivityMessages, ResultNoticesPointsAndArts) {
  for (uint8_t r : {0, 1, 9}) Handle(ActivityByteMessage(95, r));
  Handle(ActivityByteMessage(99, 2));
  Handle(ActivityByteMessage(125, 0));
  Handle(ActivityByteMessage(72, 2));
  Handle(ActivityByteMessage(72, 3));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"购买成功", "点数不足", "兑换成功！", "资格不符", "已领过奖品.."}));

  Handle(GamePointsMessage(0));
  Handle(GamePointsMessage(0xFFFFFFFFu));
  EXPECT_EQ(wb_Role1->FRemainingPoints, 0xFFFFFFFFu) << "111 takes the full unsigned range";
  ASSERT_GE(wb_NoteForm->FChatLines.size(), 2u);
  // Points are written to the chat lines, one line for each message, so the line for 0 is the last
  // but one.
  EXPECT_EQ(wb_NoteForm->FChatLines[wb_NoteForm->FChatLines.size() - 2].Text,
            "系统讯息: 剩下点数:0    可玩期限：永久免费");

  Handle(ArtGainedMessage(1));
  Handle(ArtExperienceMessage(1, 25));
  Handle(ArtExperienceMessage(1, 0x80000000u));
  const std::vector<std::string> arts = Notices();
  ASSERT_EQ(arts.size(), 2u);
  // Lengths are in bytes: four double-byte characters and a colon make 9, and so do three of them,
  // a colon and 25.
  EXPECT_EQ(arts[0].substr(0, 9), "获得武功:");
  EXPECT_EQ(arts[1].substr(arts[1].size() - 9), "经验值:25");
}

TEST_F(ActivityMessages, TheConferencePopUpIsMadeForAnyPageAndOpenedUpToFour) {
  ASSERT_EQ(SessionSlot(&TContestsState::wb_Pop5), nullptr);
  Handle(Sub(86) + Sub(5));
  ASSERT_NE(SessionSlot(&TContestsState::wb_Pop5), nullptr);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5)->FSub, 0) << "page 5 only makes the pop-up";
  Handle(ConferenceResultsPage(5, 3, {}));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5)->FSub, 254);
  // The page still opens, as 252, although its date is unusable; the bad date only leaves a log
  // line.
  Handle(ConferenceDatePage(std::numeric_limits<double>::quiet_NaN(), "x"));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5)->FSub, 252);
  EXPECT_NE(logs.Text().find("no calendar date"), std::string::npos);
}

TEST_F(ActivityMessages, TheDeletionDateIsStoredAndWarnedOf) {
  TOzm_Form& f = *wb_OzmForm;
  Handle(DeletionDateMessage(0));
  EXPECT_EQ(State().FDeletionDate, 0.0);
  EXPECT_FALSE(f.FShown);

  // Neither value may replace the 0 stored by the message before, nor open the warning.
  Handle(DeletionDateMessage(std::numeric_limits<double>::quiet_NaN()));
  Handle(DeletionDateMessage(1e300));
  EXPECT_EQ(State().FDeletionDate, 0.0) << "no calendar date: dropped";
  EXPECT_FALSE(f.FShown);
  EXPECT_NE(logs.Text().find("no calendar date"), std::string::npos);

  // A count of days with the time as its fraction: 46371 gives the day shown, while the half day
  // is stored but does not appear in the subtitle.
  Handle(DeletionDateMessage(46371.5));
  EXPECT_EQ(State().FDeletionDate, 46371.5);
  ASSERT_TRUE(f.FShown);
  EXPECT_EQ(f.FTitle, "您的角色将于下列时间被删除");
  EXPECT_EQ(f.FSubTitle, "2026/12/15");
  // Centres the ten characters: 295 / 2 is 147 in whole numbers, less 4 x 10 for half the text's
  // width, which gives 107.
  EXPECT_EQ(f.FSubTitleLeft, 295 / 2 - 4 * 10);
  ASSERT_EQ(f.FRows.size(), 6u);
  EXPECT_EQ(f.FRows[3].Text, "2.我要取消删角设定");
  f.FOnChoose(3);
  EXPECT_TRUE(Sent().empty());
  // Choices count from one, so 4 is FRows[3], the row that cancels the deletion, and 3 above sends
  // nothing.
  f.FOnChoose(4);
  EXPECT_EQ(Sent(), (std::vector<std::string>{std::string("\x31\xC3", 2)}));
}

// Every handled payload cut at every length: nothing escapes, the next message is
// handled normally.
TEST_F(ActivityMessages, EveryCaseCutAtEveryLength) {
  const std::vector<std::string> samples = {
      QuizQuestionMessage("问题", {"一", "二", "三", "四"}),
      ActivityByteMessage(13, 3),
      QuizSummaryMessage(3, 1, 9),
      QuizScoreMessage(4, 80),
      QuizExchangeMessage({{10001, 2}, {10002, 1}}),
      QuizSignUpMessage(1, 500),
      ActivityByteMessage(45, 2),
      ActivityByteMessage(72, 2),
      ActivityByteMessage(82, 0),
      ConferenceDatePage(46371.25, "线"),
      ConferenceTextPage({"甲", "乙"}),
      ConferenceResultsPage(2, 1, {"慕容云"}),
      Sub(94) + "list",
      ActivityByteMessage(95, 1),
      ActivityByteMessage(99, 1),
      Sub(100) + "list",
      GamePointsMessage(9),
      ArtGainedMessage(1),
      ArtExperienceMessage(1, 2),
      DeletionDateMessage(46371.5),
      ActivityByteMessage(125, 1),
  };
  for (const std::string& s : samples)
    for (size_t n = 1; n <= s.size(); ++n) {
      // Lengths run from the sub-code alone up to the whole payload, so the cuts fall on field
      // borders as well as inside fields.
      Handle(s.substr(0, n));
      // A complete deletion date opens the warning; it is closed so that the next piece starts
      // without it.
      if (wb_OzmForm->FShown) wb_OzmForm->CloseList();
    }
  // Drops whatever the cuts produced, so that only the answer to the last message is compared.
  Notices();
  Sent();
  Handle(ActivityByteMessage(13, 1));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"答对了"}));
}

}  // namespace
