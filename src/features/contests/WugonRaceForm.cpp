/*
 * Turns clicks in the two contest windows into race requests and the answers' bytes into text
 * lines. The query window keeps its group in FGroup and sends it with each of its four queries,
 * while the history window reads a group from session state, which the conference pop-up sets. A
 * request only sends; the lines change later, when one of the Show methods reads an answer in wire
 * order. Entries that need a name or an edition first open a prompt, and its callback sends the
 * request.
 */
#include "features/contests/WugonRaceForm.h"

#include "engine/util/WireBytes.h"
#include "features/contests/ContestQueryState.h"
#include "net/PayloadReader.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/OtherRequests.h"
#include "ui/MenuHandler.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/contests/ContestsState.h"

const char* const kContestQueryMenu[4] = {"本身赛程预定时间", "玩家下一场比赛对手及时间", "玩家比赛成绩",
                                          "晋级前八强名单"};

namespace {
// Requests of the martial-arts contest: kind 3 with the group and a sub-request, kind 4
// for an edition of the history.
constexpr int kWugonQueryKind = 3, kWugonHistoryKind = 4;
// These numbers do not follow the menu order: the third entry, a player's results, asks with 4,
// and the fourth, the top eight, asks with 3.
enum : uint8_t { kOwnScheduleAsk = 1, kPlayerScheduleAsk = 2, kTopEightAsk = 3, kPlayerResultsAsk = 4 };

// The name follows the two leading bytes with no length of its own, so it must stay last. Group 2
// asking for the schedule of "Li" sends 02 02 4C 69.
void SendWugonQuery(uint8_t Group, uint8_t Ask, const std::string& Name) {
  GameContext().Send(SendRaceMsg, kWugonQueryKind, std::string{char(Group), char(Ask)} + Name);
}
}  // namespace

// 0 means that no group was chosen, or that there is no session state to hold one.
uint8_t ContestHeroBoardGroup() {
  const TContestQueryState* s = SessionState<TContestQueryState>();
  return s ? s->HeroBoardGroup : 0;
}

void SetContestHeroBoardGroup(uint8_t Group) {
  if (TContestQueryState* s = SessionState<TContestQueryState>()) s->HeroBoardGroup = Group;
}

// ---- The query window ----

Twb_WugonRaceForm::Twb_WugonRaceForm()
    : TContestQueryForm({kContestQueryMenu[0], kContestQueryMenu[1], kContestQueryMenu[2], kContestQueryMenu[3]},
                        TLayout{}) {}

// The old lines are dropped because they belong to the group shown before. Nothing is asked until
// an entry is clicked.
void Twb_WugonRaceForm::OpenForGroup(uint8_t Group) {
  FGroup = Group;
  FLines.clear();
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(this);
}

// The opponent comes first, then times up to the end of the answer. A zero time stands for no
// further match and gets its own line.
void Twb_WugonRaceForm::ShowOwnSchedule(TPayloadReader& r) {
  FLines = {"个人预定赛程"};
  FLines.push_back("对手 " + ReadContestName(r));
  while (!r.AtEnd()) {
    const double time = ReadContestTime(r);
    if (time != 0) {
      FLines.push_back("预计比赛时间");
      FLines.push_back("  " + ContestTimeText(time));
    } else {
      FLines.push_back("已无赛程");
    }
  }
}

void Twb_WugonRaceForm::ShowPlayerSchedule(TPayloadReader& r) {
  FLines = {"玩家赛程"};
  FLines.push_back("选手 " + ReadContestName(r));
  const double time = ReadContestTime(r);
  // The opponent's name is whatever remains, so it can only be read after the time. It is read
  // even when the time is zero, but then not shown.
  const std::string opponent = r.Rest();
  if (time != 0) {
    FLines.push_back("对手 " + opponent);
    FLines.push_back("预计比赛时间");
    FLines.push_back("  " + ContestTimeText(time));
  } else {
    FLines.push_back("已无赛程");
  }
}

void Twb_WugonRaceForm::ShowPlayerResults(TPayloadReader& r) {
  FLines = {"比赛成绩"};
  FLines.push_back("选手 " + ReadContestName(r));
  AddContestResultLines(FLines, r);
}

// The answer carries no count here: names are read until the bytes run out, and nothing limits
// them to eight.
void Twb_WugonRaceForm::ShowTopEight(TPayloadReader& r) {
  FLines = {"前八强名单"};
  while (!r.AtEnd()) FLines.push_back("  " + ReadContestName(r));
}

void Twb_WugonRaceForm::RequestOwnSchedule() { SendWugonQuery(FGroup, kOwnScheduleAsk, {}); }
void Twb_WugonRaceForm::RequestPlayerSchedule(const std::string& Name) { SendWugonQuery(FGroup, kPlayerScheduleAsk, Name); }
void Twb_WugonRaceForm::RequestPlayerResults(const std::string& Name) { SendWugonQuery(FGroup, kPlayerResultsAsk, Name); }
void Twb_WugonRaceForm::RequestTopEight() { SendWugonQuery(FGroup, kTopEightAsk, {}); }

// The name arrives after this call has returned, and the window may be gone by then. The callbacks
// therefore capture nothing and look the window up in its session slot, dropping the name when the
// slot is empty.
void Twb_WugonRaceForm::EntryClicked(int32_t Entry) {
  switch (Entry) {
    case 0: return RequestOwnSchedule();
    case 1:
      return AskContestPlayerName([](const std::string& name) {
        if (SessionSlot(&TContestsState::wb_WugonRaceForm)) SessionSlot(&TContestsState::wb_WugonRaceForm)->RequestPlayerSchedule(name);
      });
    case 2:
      return AskContestPlayerName([](const std::string& name) {
        if (SessionSlot(&TContestsState::wb_WugonRaceForm)) SessionSlot(&TContestsState::wb_WugonRaceForm)->RequestPlayerResults(name);
      });
    case 3: return RequestTopEight();
    default: return;
  }
}

// ---- The history window ----

Twb_WugonHistoryForm::Twb_WugonHistoryForm() : TContestQueryForm({"查询历届成绩"}, TLayout{}) {}

void Twb_WugonHistoryForm::ShowEdition(uint16_t Held, uint16_t Edition, TPayloadReader& Names) {
  FillEditionLines(FLines, Held, Edition, Names, 0);
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(this);
}

void Twb_WugonHistoryForm::RequestEdition(uint16_t Edition) {
  std::string data = WordToBytes(Edition);
  // The group byte is left out when none was chosen, so the request is two or three bytes long.
  if (const uint8_t group = ContestHeroBoardGroup(); group != 0) data += static_cast<char>(group);
  GameContext().Send(SendRaceMsg, kWugonHistoryKind, data);
}

void Twb_WugonHistoryForm::EntryClicked(int32_t Entry) {
  if (Entry != 0) return;
  AskContestEdition([](uint16_t edition) {
    if (SessionSlot(&TContestsState::wb_WugonHistoryForm)) SessionSlot(&TContestsState::wb_WugonHistoryForm)->RequestEdition(edition);
  });
}
