/*
 * Asks for a contest team's members and shows the replies as lines of text. A click on an entry
 * sends a team query, directly for the own team or after a prompt for a player's name. The Show
 * methods each replace the lines with what the reply holds, so only the latest one is on display.
 */
#include "features/contests/NpcRaceForm.h"

#include "net/PayloadReader.h"
#include "net/requests/OtherRequests.h"
#include "ui/MenuHandler.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/session/SessionContext.h"
#include "features/contests/ContestsState.h"

namespace {
// The team query request: kind 13 with 5 (the own team) or 6 and a player's name.
constexpr int kTeamQueryKind = 13;
constexpr char kOwnTeamAsk = 5, kOtherTeamAsk = 6;

void StopOwnFigure() {
  if (Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr) own->StopMoving();
}

void AddMembers(std::vector<std::string>& Lines, TPayloadReader& r) {
  while (!r.AtEnd()) Lines.push_back("队员: " + ReadContestName(r));
}

// A schedule: the heading, the team, and when bytes remain the time (or "已无赛程")
// and the members. Another team's time is followed by a line of one space.
void FillSchedule(std::vector<std::string>& Lines, const char* Heading, TPayloadReader& r, bool SpaceAfterTime) {
  // Assigning the heading drops the earlier lines. A reply that ends after the team name leaves
  // just these two, with no word about the time.
  Lines = {Heading};
  Lines.push_back("比赛队伍" + ReadContestName(r));
  if (r.AtEnd()) return;
  // A time of 0 means that nothing is scheduled; the members still follow it in the payload.
  const double time = ReadContestTime(r);
  if (time != 0) {
    Lines.push_back("预计比赛时间");
    Lines.push_back("  " + ContestTimeText(time));
    if (SpaceAfterTime) Lines.push_back(" ");
  } else {
    Lines.push_back("已无赛程");
  }
  AddMembers(Lines, r);
}
}  // namespace

Tqor_NpcRaceForm::Tqor_NpcRaceForm() : TContestQueryForm({"查询自己团队的比赛成员", "查询其他团队的比赛成员"}, TLayout{}) {}

void Tqor_NpcRaceForm::Open() {
  // Clears the last reply, so the window opens without lines from an earlier visit.
  FLines.clear();
  StopOwnFigure();
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetModal(1, this);
  wb_MenuHandler->SetFocus(this);
}

void Tqor_NpcRaceForm::ShowOwnSchedule(TPayloadReader& r) { FillSchedule(FLines, "个人预定赛程", r, false); }

void Tqor_NpcRaceForm::ShowOtherSchedule(TPayloadReader& r) { FillSchedule(FLines, "其他玩家赛程", r, true); }

void Tqor_NpcRaceForm::ShowTopEight(TPayloadReader& r) {
  FLines = {"前八强名单"};
  while (!r.AtEnd()) FLines.push_back("  " + ReadContestName(r));
}

void Tqor_NpcRaceForm::ShowTeamResults(TPayloadReader& r) {
  FLines = {"比赛成绩"};
  FLines.push_back("队伍名称" + ReadContestName(r));
  AddContestResultLines(FLines, r);
}

void Tqor_NpcRaceForm::ShowTeamMembers(TPayloadReader& r) {
  FLines = {"团队的成员"};
  AddMembers(FLines, r);
}

void Tqor_NpcRaceForm::ShowTeamRoster(TPayloadReader& r) {
  FLines = {"队伍名称"};
  AddMembers(FLines, r);
}

void Tqor_NpcRaceForm::RequestOwnTeam() {
  // The request text is a single byte with the value 5, not the digit.
  GameContext().Send(SendRaceMsg, kTeamQueryKind, std::string(1, kOwnTeamAsk));
}

void Tqor_NpcRaceForm::RequestOtherTeam(bool Ok, const std::string& Name) {
  StopOwnFigure();
  // A cancelled prompt or an empty name sends nothing. Otherwise the byte 6 is put in front of the
  // name.
  if (Ok && !Name.empty()) GameContext().Send(SendRaceMsg, kTeamQueryKind, kOtherTeamAsk + Name);
}

void Tqor_NpcRaceForm::EntryClicked(int32_t Entry) {
  if (Entry == 0) return RequestOwnTeam();
  if (Entry != 1 || !wb_TextInputForm) return;
  // The answer looks the window up again instead of capturing it, because it may have been closed
  // while the prompt was open.
  wb_TextInputForm->AskText("请输入玩家姓名", [](bool ok, const std::string& name) {
    if (SessionSlot(&TContestsState::wb_NpcRaceForm)) SessionSlot(&TContestsState::wb_NpcRaceForm)->RequestOtherTeam(ok, name);
  });
}
