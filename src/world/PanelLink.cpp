/*
 * Reads and sets the panel's values directly on the control state, doing nothing or answering
 * false while there is none. What the panel has to carry out is raised as a game event instead,
 * and an event that is not taken is reported.
 */
#include "world/PanelLink.h"

#include "engine/util/NotBuilt.h"
#include "world/ControlState.h"
#include "world/session/GameEvents.h"

bool PanelHighlight() { return wb_ControlState && wb_ControlState->FHighlight != 0; }

bool PanelContestFlag(int32_t Stage) { return wb_ControlState && wb_ControlState->ContestFlag(Stage); }

void ClearPanelContestFlags() {
  if (wb_ControlState) wb_ControlState->FContestFlags.fill(0);
}

void ShowPanelMapName(const std::string& Name) {
  if (wb_ControlState) wb_ControlState->FMapName = Name;
}

void PanelAttackCampNpc(int32_t Npc, int32_t X, uint8_t Mark, int32_t Y) {
  if (!RaiseGameEvent(TCampNpcAttacked{Npc, X, Mark, Y})) NotBuilt("hud", "the control panel's event stations");
}

bool PanelInArenaEventMap() {
  // The event is a named variable because the answer comes back in its In field.
  TArenaEventMapAsked ask;
  if (RaiseGameEvent(ask)) return ask.In;
  NotBuilt("hud", "the control panel's arena event maps");
  return false;
}

void PanelShuffleNpcs(int32_t Group) {
  if (!RaiseGameEvent(TNpcShuffleAsked{Group})) NotBuilt("hud", "the control panel's NPC shuffle");
}
