#pragma once
// What the fight keeps of one stay in the world: the battle-zone shop's purchases and
// the switches of the stage and the role the battle commands read. The battle's module
// registers it, so each world entry starts from a blank one.
#include <array>
#include <cstdint>
#include <memory>

#include "battle/ContestShop.h"
#include "battle/CooperateLight.h"
#include "world/session/GameSession.h"
#include "world/session/SessionSlots.h"

struct TBattleState : TFeatureState {
  TContestShopTable wb_ContestShop;
  // The stage's leap-halving switch: while set, a light-foot leap reaches half as far.
  // No server message sets it yet.
  uint8_t wb_LeapHalving = 0;
  // The role's switch that hides the status refusals (paralysis, fainting, confusion) of
  // the battle commands; the command still is refused. Nothing sets it yet.
  uint8_t wb_StatusNoticesOff = 0;
  // The stage's two guardian-beast flags of the own organisation's headquarters (not 0:
  // present); the siege's gates grow a cell while theirs stands. Nothing sets them yet.
  std::array<uint8_t, 2> wb_HqGuardianFlags{};
  // The role's quick-gauge switch: while set the own gauge fills with a delay of 1 ms a
  // point. Nothing sets it yet.
  uint8_t wb_QuickGauge = 0;
  // The combo light while one runs (it frees itself at the end of its pass) and the
  // effect show the first move effect makes; the battle's end lets go of the show.
  std::unique_ptr<TQOR_CooperateLight> wb_CooperateLight;
  std::unique_ptr<TQOR_PureShow> wb_PureShow;
  // While the own record's move-halving effect lasts (FMoveHalved), the own unit's move
  // radius is halved and its full value kept (FSavedMove) for the effect's end.
  uint8_t FMoveHalved = 0;
  uint8_t FSavedMove = 0;
};

// An effect of the own record put on (Ended false) or taken off (Ended true): 27173
// halves the own move in battle while it lasts; some effects rebuild the battle
// commands when they start.
void ApplyOwnEffectChange(int32_t Effect, bool Ended);
