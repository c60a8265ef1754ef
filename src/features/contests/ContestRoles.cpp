// The team contests (169): the answers of the team query window (14 to 19 through its
// setters, 20 the history written straight into its lines), shown only while the
// window exists; and the role choices: each member of a team fights as one of the
// famous fighters, whose number the scene controller keeps by character id; the
// battle of kind 11 takes a unit's class (its move radius, life and signature art)
// from it. Sub-code 21 fills the table from its first entry and opens the choice
// screen, 22 changes the roles of listed members, 23 reports a role already taken, 24
// clears the table and fills it without opening anything.
#include <string>

#include "battle/BattleRoster.h"
#include "engine/util/GameNotice.h"
#include "features/contests/ContestQueryForm.h"
#include "features/contests/NpcRaceForm.h"
#include "features/contests/TeamContestOpeners.h"
#include "net/PayloadReader.h"
#include "world/session/SessionContext.h"
#include "world/session/StateHandlers.h"
#include "scene/SceneCtrl.h"
#include "features/contests/ContestsState.h"

namespace {

constexpr uint8_t kChooseSubCode = 21, kUpdateSubCode = 22, kTakenSubCode = 23, kFillSubCode = 24;
constexpr uint8_t kTeamHistorySubCode = 20;
// The role choice screen of an individual contest (one member) and of a team.
constexpr uint8_t kIndividualChoice = 1, kTeamChoice = 0;

}  // namespace

// 14..19: an answer of the team query window, to its setter.
template <void (Tqor_NpcRaceForm::*Setter)(TPayloadReader&)>
void TContestsState::OnTeamAnswer(TSessionContext&, TPayloadReader& r) {
  if (Tqor_NpcRaceForm* w = wb_NpcRaceForm) (w->*Setter)(r);
}

// 20: the history of the team contests, written into the window's lines as it is read.
void TContestsState::OnTeamHistory(TSessionContext&, TPayloadReader& r) {
  Tqor_NpcRaceForm* w = wb_NpcRaceForm;
  if (!w) return;
  std::vector<std::string>& lines = w->FLines;
  lines.clear();
  const uint16_t held = r.U16("the editions held");
  const uint16_t edition = r.U16("the edition shown");
  // The editions' words stand as the game writes them.
  lines.push_back("已经办 " + std::to_string(held) + "几届");
  lines.push_back("  第" + std::to_string(edition) + "几届");
  if (!r.AtEnd()) lines.push_back("前八强名单");
  while (!r.AtEnd()) lines.push_back("队员: " + ReadContestName(r));
}

// 23: the role the player chose is someone else's.
void TContestsState::OnRoleTaken(TSessionContext&, TPayloadReader& r) {
  const uint8_t role = r.U8("the role number");
  if (role < 1 || role > kTeamHeroes) r.Fail("the role number", "outside 1..36");
  AddNotice(std::string("选择 ") + TeamHero(role).Name + "失败,已有人使用", 2);
}

namespace {

using TRoles = decltype(Twb_SceneCtrl::FTeamRoles);

// Entries of id and role number until the payload ends, from the table's first entry;
// an eleventh is a fault. The count of non-zero ids.
int FillRoles(TRoles& Roles, TPayloadReader& r) {
  int members = 0;
  for (size_t i = 0; !r.AtEnd(); ++i) {
    if (i >= Roles.size()) r.Fail("the role choices", "more than " + std::to_string(Roles.size()) + " entries");
    const auto id = static_cast<int32_t>(r.U32("a member's id"));
    Roles[i] = {id, r.U8("a role number")};
    members += id != 0 ? 1 : 0;
  }
  return members;
}

}  // namespace

void TContestsState::OnChooseRoles(TSessionContext&, TPayloadReader& r) {
  Twb_SceneCtrl* scene = wb_SceneCtrl;
  if (!scene) return;
  const int members = FillRoles(scene->FTeamRoles, r);
  OpenRoleChoiceScreen(members == 1 ? kIndividualChoice : kTeamChoice);
}

void TContestsState::OnUpdateRoles(TSessionContext&, TPayloadReader& r) {
  Twb_SceneCtrl* scene = wb_SceneCtrl;
  if (!scene) return;
  while (!r.AtEnd()) {
    const auto id = static_cast<int32_t>(r.U32("a member's id"));
    const uint8_t role = r.U8("a role number");
    for (auto& entry : scene->FTeamRoles)
      if (entry.CharId == id) {
        entry.Role = role;
        break;
      }
  }
}

void TContestsState::OnFillRoles(TSessionContext&, TPayloadReader& r) {
  Twb_SceneCtrl* scene = wb_SceneCtrl;
  if (!scene) return;
  r.U8("the unused byte");
  scene->FTeamRoles = {};
  FillRoles(scene->FTeamRoles, r);
}

void RegisterContestRoleMessages(TStateHandlers<TContestsState>& h) {
  h.Sub<&TContestsState::OnTeamAnswer<&Tqor_NpcRaceForm::ShowOwnSchedule>>(169, 14);
  h.Sub<&TContestsState::OnTeamAnswer<&Tqor_NpcRaceForm::ShowOtherSchedule>>(169, 15);
  h.Sub<&TContestsState::OnTeamAnswer<&Tqor_NpcRaceForm::ShowTopEight>>(169, 16);
  h.Sub<&TContestsState::OnTeamAnswer<&Tqor_NpcRaceForm::ShowTeamResults>>(169, 17);
  h.Sub<&TContestsState::OnTeamAnswer<&Tqor_NpcRaceForm::ShowTeamMembers>>(169, 18);
  h.Sub<&TContestsState::OnTeamAnswer<&Tqor_NpcRaceForm::ShowTeamRoster>>(169, 19);
  h.Sub<&TContestsState::OnTeamHistory>(169, kTeamHistorySubCode);
  h.Sub<&TContestsState::OnRoleTaken>(169, kTakenSubCode);
  h.Sub<&TContestsState::OnChooseRoles>(169, kChooseSubCode);
  h.Sub<&TContestsState::OnUpdateRoles>(169, kUpdateSubCode);
  h.Sub<&TContestsState::OnFillRoles>(169, kFillSubCode);
}
