#include "battle/DZ_Fight.h"

#include "engine/util/NotBuilt.h"

TLinkedGlobal<TDZ_Fight, TFightState, &wb_FightState> wb_DZ_Fight;

void TDZ_Fight::RebuildCommandList() {
  // The battle's commands are drawn from the weapon in hand; the list itself comes
  // with the battle commands; until then the weapon change is noted only.
  NotBuilt("battle", "the command list");
}
