#pragma once
// The rules of the activity messages (50 from sub-code 12): what the quiz challenge
// puts into its windows, the exchange tally, the result notices, the conference
// pop-up's pages, the date checks and the fixed replies. The handlers
// (shell/handlers/ActivityMessages.cpp) read the bodies and call these; nothing here
// reads a message or touches a window.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Twb_Role;

namespace activity {

// ---- The quiz challenge ----
inline constexpr size_t kQuestionBytes = 100, kAnswerBytes = 30;

// What the quiz window shows: the question, the four answer lines, and whether the
// event is over (a click then closes the window).
struct TQuizSheet {
  std::string Question;
  std::array<std::string, 4> Answers;
  bool Finished = false;
};

// The texts as the window keeps them: cut to their limits, never inside a
// double-byte character.
std::string QuestionText(const std::string& Text);
std::string AnswerText(const std::string& Text);

// The summary at the event's end: R right and W wrong answers this time, T right in
// all. The rate divides by 1 when both counts are 0.
void ShowQuizSummary(TQuizSheet& Sheet, uint16_t Right, uint16_t Wrong, uint32_t Total);

// The six-byte request sub-code 13 with the result 3 queues: message 0x11 with the
// target 8,184,321 and the action 4.
std::string QuizTargetRequest();

// The sign-up result's notice; null for results that show nothing.
const char* SignUpNotice(uint8_t Result);

// The quiz event's four maps.
bool QuizEventMap(uint16_t Map);
// Sub-code 45 with the value 1: on an event map the flag goes on and the busy
// activities end (a fault inside them is caught: the flag stays). True when it went on.
bool StartQuizEvent(Twb_Role& Role, uint16_t Map, const std::function<void()>& CancelBusyActivities);

// The exchange tally of one message of sub-code 16: six entries, each an item number
// (0 free) with the sum of its counts. A record of a seventh item is dropped.
class TExchangeTally {
 public:
  struct TEntry {
    uint16_t Item = 0;
    int32_t Sum = 0;
  };
  void Add(uint16_t Item, uint8_t Count);
  const std::array<TEntry, 6>& Entries() const { return FEntries; }

 private:
  std::array<TEntry, 6> FEntries{};
};
// One notice per taken entry, in table order; Name gives an item's name.
std::vector<std::string> ExchangeNotices(const TExchangeTally& Tally,
                                         const std::function<std::string(uint16_t)>& Name);

// ---- Result notices ----
// The notice of sub-code 95 (point-mall purchase), 99 (purchase) or 125 (exchange) for
// its result byte; null for a result (or a sub-code) that shows nothing.
const char* ResultNotice(uint8_t SubCode, uint8_t Result);
std::string ArtGainedNotice(const std::string& ArtName);
std::string ArtExperienceNotice(const std::string& ArtName, uint32_t Experience);

// ---- Dates ----
// A date-time (days since 30 December 1899, the time as fraction) that names a
// calendar day of the years 1 to 9999.
bool CalendarDate(double Days);
// "yyyy/m/d , hh:mm:ss" of a calendar date.
std::string ConferenceDateText(double Days);
// The date part as "yyyy/m/d" of a calendar date.
std::string ShortDateText(double Days);

// ---- The martial-arts conference pop-up (sub-code 86) ----
// What a page puts into the pop-up; Lines holds every line in order.
struct TConferencePage {
  std::string DateText;
  std::vector<std::string> Lines;
  uint16_t Held = 0;
  uint16_t Edition = 0;
};
// Page 3's two heading lines and its numbered line k (from 1).
std::vector<std::string> ConferenceHeadings(uint16_t Held, uint16_t Edition);
std::string ConferenceResultLine(int K, const std::string& Text);
inline constexpr int kMostConferenceResults = 255;

// ---- The deletion warning (sub-code 123) ----
inline constexpr int kCancelDeletionOption = 4;
std::vector<std::string> DeletionOptions();
// 31 C3: the deletion set-up is cancelled.
std::string CancelDeletionRequest();

// ---- Fixed replies ----
// Sub-codes 26 to 29: the request each queues.
std::string FixedReply(uint8_t SubCode);
// Sub-code 82 with the value 1 marks the timed item in use only after this many
// online units (of 75 seconds).
inline constexpr uint32_t kTimedItemOnlineUnits = 1200;
bool TimedItemMayStart(uint32_t OnlineUnits);

}  // namespace activity
