/*
 * Shows the sect contest of one school in two menu windows, one for schedules and results and one
 * for past winners. A menu entry leads to a request sent through GameContext, and a Show method
 * later turns the answer's bytes into FLines. Entries that need a player name or an edition ask
 * for it first, and their callbacks find the window again through its session slot. OpenForSect or
 * ShowEdition has to set FSchool before a request goes out, because the requests carry it.
 */
#include "features/contests/FactionRaceForm.h"

#include "engine/tables/SchoolTables.h"
#include "engine/util/WireBytes.h"
#include "features/contests/WugonRaceForm.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/OtherRequests.h"
#include "ui/MenuHandler.h"
#include "world/FactionManager.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"
#include "features/contests/ContestsState.h"

namespace {
// Requests of the sect contest: kind 7 with the school and a sub-request, kind 8 for
// the hall of fame.
constexpr int kSectQueryKind = 7, kSectHallKind = 8;
enum : uint8_t { kSectOwnAsk = 1, kSectPlayerScheduleAsk = 2, kSectPlayerResultsAsk = 3 };
// The one school whose hall of fame lists seven winners; the others list one.
constexpr uint16_t kSevenWinnerSchool = 23;
constexpr TContestQueryForm::TLayout kSectLayout{70, 110, 200};

// The name goes last, with neither a length nor a terminator; for the own schedule it is empty and
// the payload ends at the ask byte.
void SendSectQuery(uint16_t School, uint8_t Ask, const std::string& Name) {
  GameContext().Send(SendRaceMsg, kSectQueryKind, WordToBytes(School) + char(Ask) + Name);
}

// A time of zero or less stands for no match ahead and gives one line instead of two.
void ShowSectScheduleTime(std::vector<std::string>& Lines, double Time) {
  if (Time > 0) {
    Lines.push_back("预计比赛时间");
    Lines.push_back("  " + ContestTimeText(Time));
  } else {
    Lines.push_back("比赛正在进行或已无赛程");
  }
}
}  // namespace

// An entry with an empty name counts as missing, so the lookup goes on to SchoolName just as it
// does without a faction manager.
std::string ContestSchoolName(uint16_t School) {
  if (SessionSlot(&TWorldState::wb_FactionManager))
    if (const Twb_Faction* f = SessionSlot(&TWorldState::wb_FactionManager)->Find(School); f && !f->Name.empty()) return f->Name;
  return SchoolName(School);
}

void SendSectHallOfFame(uint16_t School, uint16_t Edition) {
  GameContext().Send(SendRaceMsg, kSectHallKind, WordToBytes(School) + WordToBytes(Edition));
}

// ---- The query window ----

Twb_FactionRaceForm::Twb_FactionRaceForm()
    : TContestQueryForm({kContestQueryMenu[0], kContestQueryMenu[1], kContestQueryMenu[2]}, kSectLayout) {}

void Twb_FactionRaceForm::OpenForSect(uint16_t School) {
  FSchool = School;
  FSchoolName = ContestSchoolName(School);
  FTitle = FSchoolName + "门派竞技";
  // Lines left from another school must not stand under the new title while the answer is awaited.
  FLines.clear();
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(this);
}

// After the opponent's name, each remaining time adds its own lines; an answer that ends at the
// name shows the opponent alone.
void Twb_FactionRaceForm::ShowOwnSchedule(TPayloadReader& r) {
  FLines = {"个人预定赛程"};
  FLines.push_back("对手 " + ReadContestName(r));
  while (!r.AtEnd()) ShowSectScheduleTime(FLines, ReadContestTime(r));
}

void Twb_FactionRaceForm::ShowPlayerSchedule(TPayloadReader& r) {
  FLines = {"玩家赛程"};
  FLines.push_back("选手 " + ReadContestName(r));
  const double time = ReadContestTime(r);
  // The opponent's name is whatever follows the time, so it has to be read last.
  const std::string opponent = r.Rest();
  if (time > 0) FLines.push_back("对手 " + opponent);
  ShowSectScheduleTime(FLines, time);
}

void Twb_FactionRaceForm::ShowPlayerResults(TPayloadReader& r) {
  FLines = {"比赛成绩"};
  FLines.push_back("选手 " + ReadContestName(r));
  // Measured after the name and before the counts are read: exactly two bytes left means no
  // finals. With 5, 3, 2, 1 left, the line shows 7 wins and 4 losses.
  const bool finals = r.Left() != 2;
  // Summed as whole numbers: 200 and 100 wins make 300, not a byte's wrap.
  int32_t wins = r.U8("the wins");
  int32_t losses = r.U8("the losses");
  if (finals) {
    wins += r.U8("the final wins");
    losses += r.U8("the final losses");
  }
  FLines.push_back("  " + std::to_string(wins) + " 胜 " + std::to_string(losses) + " 负");
}

void Twb_FactionRaceForm::RequestOwnSchedule() {
  const uint16_t own = GameContext().Role() ? GameContext().Role()->GetSectId() : 0;
  if (own != FSchool) return note_form::Notice("门派不符合");
  SendSectQuery(FSchool, kSectOwnAsk, {});
}
void Twb_FactionRaceForm::RequestPlayerSchedule(const std::string& Name) {
  SendSectQuery(FSchool, kSectPlayerScheduleAsk, Name);
}
void Twb_FactionRaceForm::RequestPlayerResults(const std::string& Name) {
  SendSectQuery(FSchool, kSectPlayerResultsAsk, Name);
}

void Twb_FactionRaceForm::EntryClicked(int32_t Entry) {
  switch (Entry) {
    case 0: return RequestOwnSchedule();
    case 1:
      // The callback captures nothing and looks the window up when the name arrives, since the
      // window may be gone by then.
      return AskContestPlayerName([](const std::string& name) {
        if (SessionSlot(&TContestsState::wb_FactionRaceForm)) SessionSlot(&TContestsState::wb_FactionRaceForm)->RequestPlayerSchedule(name);
      });
    case 2:
      return AskContestPlayerName([](const std::string& name) {
        if (SessionSlot(&TContestsState::wb_FactionRaceForm)) SessionSlot(&TContestsState::wb_FactionRaceForm)->RequestPlayerResults(name);
      });
    default: return;
  }
}

// ---- The hall of fame ----

Twb_FactionHistoryForm::Twb_FactionHistoryForm() : TContestQueryForm({"查询历届成绩"}, kSectLayout) {}

void Twb_FactionHistoryForm::ShowEdition(uint16_t School, uint16_t Held, uint16_t Edition, TPayloadReader& Names) {
  FSchool = School;
  FSchoolName = ContestSchoolName(School);
  FTitle = FSchoolName + "英雄榜";
  FillEditionLines(FLines, Held, Edition, Names, School == kSevenWinnerSchool ? 7 : 1);
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(this);
}

void Twb_FactionHistoryForm::RequestEdition(uint16_t Edition) { SendSectHallOfFame(FSchool, Edition); }

void Twb_FactionHistoryForm::EntryClicked(int32_t Entry) {
  if (Entry != 0) return;
  AskContestEdition([](uint16_t edition) {
    if (SessionSlot(&TContestsState::wb_FactionHistoryForm)) SessionSlot(&TContestsState::wb_FactionHistoryForm)->RequestEdition(edition);
  });
}
