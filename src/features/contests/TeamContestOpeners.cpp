// The team contest windows' module: the team query window, the role choice screen
// and the staged duel's character choice, each held in one global reference.
#include "features/contests/TeamContestOpeners.h"

#include "engine/util/NotBuilt.h"
#include "features/contests/EminentFightSelect.h"
#include "features/contests/NpcRaceForm.h"
#include "features/contests/SelectNpcRole.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"

void RegisterTeamContestWindows(TGameModule& m) {
  m.Window(wb_NpcRaceForm);
  m.Window(wb_SelectNpcRole);
  m.Window(wb_EminentFightSelect);
}

void OpenTeamContestQuery() {
  if (!wb_GameSession) return NotBuilt("features/contests", "the team contest window outside the world");
  wb_GameSession->Open(wb_NpcRaceForm).Open();
}

void OpenRoleChoiceScreen(uint8_t Kind) {
  if (wb_SelectNpcRole || !wb_GameSession) return;
  wb_GameSession->Open(wb_SelectNpcRole).Open(Kind);
}

void OpenStagedDuelChoice(uint8_t Side, uint8_t Mode) {
  if (wb_EminentFightSelect || !wb_GameSession) return;
  TEminentFight_SelectNpc& w = wb_GameSession->Open(wb_EminentFightSelect);
  if (Mode == 1) w.FChosen = TEminentFight_SelectNpc::kFirstBrideRole;
  w.Open(Side, Mode);
}
