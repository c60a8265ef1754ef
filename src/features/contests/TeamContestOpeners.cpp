// The team contest windows' module: the team query window, the role choice screen
// and the staged duel's character choice, each held in one global reference.
#include "features/contests/TeamContestOpeners.h"

#include "engine/util/NotBuilt.h"
#include "features/contests/EminentFightSelect.h"
#include "features/contests/NpcRaceForm.h"
#include "features/contests/SelectNpcRole.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/contests/ContestsState.h"

// Names the same three slots that the openers below use.
void RegisterTeamContestWindows(TGameModule& m) {
  m.Window(&TContestsState::wb_NpcRaceForm);
  m.Window(&TContestsState::wb_SelectNpcRole);
  m.Window(&TContestsState::wb_EminentFightSelect);
}

void OpenTeamContestQuery() {
  // Outside the world this opener reports the call, while the two below return silently.
  if (!wb_GameSession) return NotBuilt("features/contests", "the team contest window outside the world");
  // There is no test for an open window, so a repeated call runs Open again on the one already
  // held.
  wb_GameSession->Open(&TContestsState::wb_NpcRaceForm).Open();
}

void OpenRoleChoiceScreen(uint8_t Kind) {
  // Leaves a running choice alone; its kind and countdown must not be disturbed by a second
  // message.
  if (SessionSlot(&TContestsState::wb_SelectNpcRole) || !wb_GameSession) return;
  wb_GameSession->Open(&TContestsState::wb_SelectNpcRole).Open(Kind);
}

void OpenStagedDuelChoice(uint8_t Side, uint8_t Mode) {
  if (SessionSlot(&TContestsState::wb_EminentFightSelect) || !wb_GameSession) return;
  TEminentFight_SelectNpc& w = wb_GameSession->Open(&TContestsState::wb_EminentFightSelect);
  // Set before Open, so that Open already finds the role chosen. Other modes keep the window's own
  // starting value.
  if (Mode == 1) w.FChosen = TEminentFight_SelectNpc::kFirstBrideRole;
  w.Open(Side, Mode);
}
