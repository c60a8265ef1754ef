// The rules of the activity messages: the quiz window's cuts and summary, the exchange
// tally, the result notices, the quiz event's start, the date checks and the fixed
// replies.
#include <gtest/gtest.h>

#include "net/requests/AccountRequests.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "features/mall/activity/ActivityRules.h"
#include "world/Role.h"

namespace {

using namespace activity;

// Lengths are counted in bytes: a question keeps at most 100, an answer 30. The case that keeps 4
// bytes of a two-character text holds only when the literals compile to a double-byte character
// set; in UTF-8 those characters would take 6.
TEST(ActivityQuiz, TextsAreCutToTheirLimitsNeverInsideADoubleByteCharacter) {
  struct TCase {
    std::string Text;
    bool Question;
    size_t Kept;
  };
  const std::string ascii120(120, 'q'), ascii40(40, 'a');
  // 99 single bytes then a double-byte character: the character would end at 101.
  const std::string straddle = std::string(99, 'x') + "答对";
  // The character would fill bytes 30 and 31, so it goes whole and 29 bytes stay.
  const std::string answerStraddle = std::string(29, 'y') + "答";
  const std::vector<TCase> cases = {
      {ascii120, true, 100}, {ascii40, false, 30}, {straddle, true, 99}, {answerStraddle, false, 29},
      {"短题", true, 4},     {"", false, 0},
  };
  for (const TCase& c : cases) {
    const std::string kept = c.Question ? QuestionText(c.Text) : AnswerText(c.Text);
    EXPECT_EQ(kept.size(), c.Kept) << c.Text.size();
    // What is kept must be an unchanged prefix of the input; for the empty text this compares
    // nothing and holds.
    EXPECT_EQ(c.Text.compare(0, kept.size(), kept), 0);
  }
}

// The rate is right answers times 100 over all answers, fraction dropped: 2 right and 1 wrong give
// 200 / 3 = 66. With no answers the divisor becomes 1, so the line reads 0.
TEST(ActivityQuiz, TheSummaryWithNoAnswersDividesByOne) {
  TQuizSheet sheet;
  ShowQuizSummary(sheet, 0, 0, 12);
  EXPECT_EQ(sheet.Question, "「智力大挑战活动结束」");
  EXPECT_EQ(sheet.Answers[0], "累计答对12题");
  EXPECT_EQ(sheet.Answers[1], "本次活动一共答对0题");
  EXPECT_EQ(sheet.Answers[2], "本次活动一共答错0题");
  EXPECT_EQ(sheet.Answers[3], "本次活动答对率0％");
  // The running total is the largest 32-bit unsigned value, which signed formatting would print as
  // -1.
  ShowQuizSummary(sheet, 2, 1, 4294967295u);
  EXPECT_EQ(sheet.Answers[3], "本次活动答对率66％");
  EXPECT_EQ(sheet.Answers[0], "累计答对4294967295题");
  // 65535 x 100 = 6,553,500 no longer fits 16 bits, so the product has to be taken in a wider
  // type.
  ShowQuizSummary(sheet, 65535, 0, 0);
  EXPECT_EQ(sheet.Answers[3], "本次活动答对率100％");
}

// The tally has room for six different items, and the notices follow the order in which the items
// were first added.
TEST(ActivityQuiz, TheTallySumsAnItemAndDropsASeventh) {
  TExchangeTally tally;
  for (uint16_t item = 1; item <= 7; ++item) tally.Add(item, 1);
  // Item 3 already has a place, so a full tally still takes this: 1 + 4 = 5.
  tally.Add(3, 4);
  // Item 7 found no place in the loop and finds none now, whatever its count.
  tally.Add(7, 9);
  const auto name = [](uint16_t item) { return "物" + std::to_string(item); };
  const std::vector<std::string> notices = ExchangeNotices(tally, name);
  ASSERT_EQ(notices.size(), 6u);
  EXPECT_EQ(notices[0], "恭喜你兑换到『物1 X1』！");
  EXPECT_EQ(notices[2], "恭喜你兑换到『物3 X5』！");
  EXPECT_EQ(notices[5], "恭喜你兑换到『物6 X1』！");
}

TEST(ActivityQuiz, TheEventStartsOnlyOnItsMapsAndSurvivesAFaultOfTheBusyActivities) {
  Twb_Role role;
  int cancelled = 0;
  // The map is checked first: on a refusal the callback does not run and the flag stays 0.
  EXPECT_FALSE(StartQuizEvent(role, 1301, [&] { ++cancelled; }));
  EXPECT_EQ(role.FQuizFlag, 0);
  EXPECT_EQ(cancelled, 0);
  // The callback counts before it throws, so a count of 1 with the flag set shows that it ran and
  // that its exception did not stop the start.
  EXPECT_TRUE(StartQuizEvent(role, 1300, [&] {
    ++cancelled;
    throw std::runtime_error("a stall that cannot close");
  }));
  EXPECT_EQ(role.FQuizFlag, 1);
  EXPECT_EQ(cancelled, 1);
  for (uint16_t map : {2800, 3300, 8100}) EXPECT_TRUE(QuizEventMap(map));
}

// The sub-code picks a table and the result a row in it; a null pointer means there is no notice
// to show, either for that row or, as with 96, for the sub-code tried.
TEST(ActivityNotices, ResultTablesAndTheirGaps) {
  struct TCase {
    uint8_t Sub, Result;
    const char* Text;
  };
  const TCase cases[] = {
      {95, 0, nullptr},        {95, 1, "购买成功"},   {95, 8, "物品信息有误"}, {95, 9, nullptr},
      {99, 3, "资格不符"},     {99, 5, nullptr},      {125, 0, "兑换成功！"},  {125, 2, "物品信息有误"},
      {125, 3, nullptr},       {96, 1, nullptr},
  };
  for (const TCase& c : cases) {
    const char* got = ResultNotice(c.Sub, c.Result);
    // The casts make a failure print numbers, since a uint8_t streams as a character.
    if (!c.Text) EXPECT_EQ(got, nullptr) << int(c.Sub) << "/" << int(c.Result);
    else EXPECT_STREQ(got, c.Text);
  }
  EXPECT_EQ(SignUpNotice(0), nullptr);
  EXPECT_STREQ(SignUpNotice(3), "已经报名...");
  EXPECT_EQ(RemainingPointsLine(0), "系统讯息: 剩下点数:0    可玩期限：永久免费");
}

// Dates are day counts from 30 December 1899, so 2.0 is 1 January 1900. 3e6 lies past the year
// 9999 and -7e5 before the year 1; such values, like NaN and the infinities, give empty text.
TEST(ActivityDates, OnlyCalendarDatesAreShown) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  for (double bad : {nan, inf, -inf, 3e6, -7e5}) {
    EXPECT_FALSE(CalendarDate(bad)) << bad;
    EXPECT_EQ(ConferenceDateText(bad), "");
    EXPECT_EQ(ShortDateText(bad), "");
  }
  // 15 December 2026, 18:30:05.
  const double day = 46371.0 + (18 * 3600 + 30 * 60 + 5) / 86400.0;
  EXPECT_TRUE(CalendarDate(day));
  // The time is a binary fraction of a day and may lie a hair below the full second, where plain
  // truncation would show 04.
  EXPECT_EQ(ConferenceDateText(day), "2026/12/15 , 18:30:05");
  EXPECT_EQ(ShortDateText(day), "2026/12/15");
  EXPECT_EQ(ShortDateText(2.0), "1900/1/1");
}

// Each expected string carries its length because some contain a zero byte, at which a plain
// literal would end.
TEST(ActivityReplies, FixedRequestsByteForByte) {
  EXPECT_EQ(FixedReply(26), std::string("\x53\x14", 2));
  EXPECT_EQ(FixedReply(27), std::string("\x12\xF2", 2));
  EXPECT_EQ(FixedReply(28), std::string("\x26KR83ZQTM", 9));
  EXPECT_EQ(FixedReply(29), std::string("\x16\x00", 2));
  // A number without a fixed reply gives an empty string.
  EXPECT_EQ(FixedReply(30), "");
  EXPECT_EQ(QuizTargetRequest(), std::string("\x11\x01\xE2\x7C\x00\x04", 6));
  EXPECT_EQ(CancelDeletionRequest(), std::string("\x31\xC3", 2));
  // The limit is inclusive: 1199 is refused, 1200 passes.
  EXPECT_FALSE(TimedItemMayStart(1199));
  EXPECT_TRUE(TimedItemMayStart(1200));
}

TEST(ActivityConference, PageThreeHeadingsAndNumberedLines) {
  EXPECT_EQ(ConferenceHeadings(5, 3), (std::vector<std::string>{"比赛已举办 5 届", " 第 3 届 比赛成绩"}));
  EXPECT_EQ(ConferenceResultLine(2, "慕容云"), "   2 慕容云");
  // The option constant counts from 1 like the number in the label, hence the step down to the
  // array index.
  EXPECT_EQ(DeletionOptions()[static_cast<size_t>(kCancelDeletionOption - 1)], "2.我要取消删角设定");
}

}  // namespace
