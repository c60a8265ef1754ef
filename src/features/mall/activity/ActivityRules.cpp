/*
 * Gathers the rules and texts of several activities: the quiz, exchanges, purchase results,
 * conference dates, role deletion and short fixed replies. The functions work from their arguments
 * and hand back a text, request bytes or a yes or no; showing and sending are left to the caller.
 * A null pointer or an empty string means there is nothing to show or send, so callers must test
 * for it. StartQuizEvent and ShowQuizSummary also change the object they are given.
 */
#include "features/mall/activity/ActivityRules.h"

#include <cmath>
#include <exception>

#include "engine/util/StrUtils.h"
#include "net/ServerProbes.h"
#include "platform/Clock.h"
#include "platform/SysUtils.h"
#include "world/Role.h"

namespace activity {

namespace {
// Year 1 starts 693,593 days before the count's start, year 9999 ends 2,958,466 after.
constexpr double kFirstDay = -693593.0, kPastLastDay = 2958466.0;
constexpr uint32_t kQuizTarget = 8184321;
constexpr uint8_t kQuizTargetAction = 4;
}  // namespace

// The limit counts bytes, not characters; a Chinese character takes two in GBK.
std::string QuestionText(const std::string& Text) { return CutGbk(Text, kQuestionBytes); }
std::string AnswerText(const std::string& Text) { return CutGbk(Text, kAnswerBytes); }

void ShowQuizSummary(TQuizSheet& Sheet, uint16_t Right, uint16_t Wrong, uint32_t Total) {
  // With no answers at all the divisor becomes 1, so the rate reads 0 instead of dividing by zero.
  // Otherwise it is rounded down: 2 right and 1 wrong give 200 / 3 = 66.
  const uint32_t divisor = Right + Wrong == 0 ? 1u : static_cast<uint32_t>(Right) + Wrong;
  Sheet.Question = QuestionText("「智力大挑战活动结束」");
  Sheet.Answers = {AnswerText("累计答对" + std::to_string(Total) + "题"),
                   AnswerText("本次活动一共答对" + std::to_string(Right) + "题"),
                   AnswerText("本次活动一共答错" + std::to_string(Wrong) + "题"),
                   AnswerText("本次活动答对率" + std::to_string(Right * 100u / divisor) + "％")};
}

std::string QuizTargetRequest() {
  return std::string(1, '\x11') + wb_probe::TokenBytes(kQuizTarget) + static_cast<char>(kQuizTargetAction);
}

// Results outside 1 to 3 have no text and give null.
const char* SignUpNotice(uint8_t Result) {
  switch (Result) {
    case 1: return "「智力大挑战活动」，报名成功";
    case 2: return "非报名时间！";
    case 3: return "已经报名...";
    default: return nullptr;
  }
}

bool QuizEventMap(uint16_t Map) { return Map == 1300 || Map == 2800 || Map == 3300 || Map == 8100; }

bool StartQuizEvent(Twb_Role& Role, uint16_t Map, const std::function<void()>& CancelBusyActivities) {
  if (!QuizEventMap(Map)) return false;
  // Set before the callback runs, so the role counts as in the event even when ending another
  // activity throws. On any other map the role is left untouched.
  Role.FQuizFlag = 1;
  try {
    if (CancelBusyActivities) CancelBusyActivities();
  } catch (const std::exception&) {
    // Whatever of the activities could not end stays; the event runs all the same.
  }
  return true;
}

void TExchangeTally::Add(uint16_t Item, uint8_t Count) {
  // The whole table is searched for the item before a free entry is taken, so repeated gains add
  // up in one entry: 2 and then 3 of an item make 5. Item 0 marks a free entry; with none left, a
  // new item is not recorded.
  for (TEntry& e : FEntries)
    if (e.Item == Item) {
      e.Sum += Count;
      return;
    }
  for (TEntry& e : FEntries)
    if (e.Item == 0) {
      e = {Item, Count};
      return;
    }
}

std::vector<std::string> ExchangeNotices(const TExchangeTally& Tally, const std::function<std::string(uint16_t)>& Name) {
  std::vector<std::string> out;
  for (const TExchangeTally::TEntry& e : Tally.Entries())
    if (e.Item != 0) out.push_back("恭喜你兑换到『" + Name(e.Item) + " X" + std::to_string(e.Sum) + "』！");
  return out;
}

// Result 0 differs by sub-code: for 95 and 99 it has no text, while for 125 it is the success
// message. The size checks turn results beyond a table into null.
const char* ResultNotice(uint8_t SubCode, uint8_t Result) {
  static constexpr const char* kMall[] = {nullptr,
                                          "购买成功",
                                          "剩余点数不足,或商品已售完",
                                          "该物品已超过单日购买上限",
                                          "尚未开放",
                                          "商城购买人数太拥挤了，请等待",
                                          "点数不足",
                                          "购买失败",
                                          "物品信息有误"};
  static constexpr const char* kPurchase[] = {nullptr, "购买成功", "点数不足", "资格不符", "物品种类不对"};
  static constexpr const char* kExchange[] = {"兑换成功！", "兑换点数不足", "物品信息有误"};
  switch (SubCode) {
    case 95: return Result < std::size(kMall) ? kMall[Result] : nullptr;
    case 99: return Result < std::size(kPurchase) ? kPurchase[Result] : nullptr;
    case 125: return Result < std::size(kExchange) ? kExchange[Result] : nullptr;
    default: return nullptr;
  }
}

std::string ArtGainedNotice(const std::string& ArtName) { return "获得武功:" + ArtName; }
std::string ArtExperienceNotice(const std::string& ArtName, uint32_t Experience) {
  return "得到:" + ArtName + "  " + "经验值:" + std::to_string(Experience);
}

// Rejects NaN and infinities as well as dates outside years 1 to 9999, and has to pass before
// DecodeDateTime is called. The upper bound is exclusive: 2958465.5 is accepted, 2958466 is not.
bool CalendarDate(double Days) { return std::isfinite(Days) && Days >= kFirstDay && Days < kPastLastDay; }

std::string ConferenceDateText(double Days) {
  if (!CalendarDate(Days)) return {};
  const TDateTimeParts d = DecodeDateTime(Days);
  // Only the time is padded: 5 March 2024 at 09:07:00 becomes "2024/3/5 , 09:07:00".
  return Format("%d/%d/%d , %02d:%02d:%02d", d.Year, d.Month, d.Day, d.Hour, d.Minute, d.Second);
}

std::string ShortDateText(double Days) {
  if (!CalendarDate(Days)) return {};
  const TDateTimeParts d = DecodeDateTime(Days);
  return Format("%d/%d/%d", d.Year, d.Month, d.Day);
}

std::vector<std::string> ConferenceHeadings(uint16_t Held, uint16_t Edition) {
  return {"比赛已举办 " + std::to_string(Held) + " 届", " 第 " + std::to_string(Edition) + " 届 比赛成绩"};
}

std::string ConferenceResultLine(int K, const std::string& Text) { return "   " + std::to_string(K) + " " + Text; }

std::vector<std::string> DeletionOptions() { return {"", "", "1.我已了解角色即将被删除", "2.我要取消删角设定", "", ""}; }

std::string CancelDeletionRequest() { return std::string{'\x31', '\xC3'}; }

// A sub-code without a reply yields an empty string.
std::string FixedReply(uint8_t SubCode) {
  switch (SubCode) {
    case 26: return std::string{'\x53', '\x14'};
    case 27: return std::string{'\x12', '\xF2'};
    case 28: return wb_probe::ActivityTokenReply();
    // The brace list keeps the zero as a second byte; built from a plain literal, the string would
    // end before it.
    case 29: return std::string{'\x16', '\x00'};
    default: return {};
  }
}

// Reaching the threshold exactly is enough.
bool TimedItemMayStart(uint32_t OnlineUnits) { return OnlineUnits >= kTimedItemOnlineUnits; }

}  // namespace activity
