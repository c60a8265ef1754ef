#include "battle/DZ_Fight.h"

#include "engine/util/NotBuilt.h"

TLinkedGlobal<TDZ_Fight, TFightState, &wb_FightState> wb_DZ_Fight;

void TDZ_Fight::RebuildCommandList() {
  // The battle's commands are drawn from the weapon in hand; the list itself comes
  // with the battle commands; until then the weapon change is noted only.
  NotBuilt("battle", "the command list");
}

void TDZ_Fight::SelectItemCommand(uint16_t Item, uint16_t Value, uint8_t Tag) {
  FItemCommand = TItemCommand{Item, Value, Tag};
  NotBuilt("battle", "TDZ_Fight: the item command's turn");
}

void TDZ_Fight::NoteSummonItem(uint16_t) { NotBuilt("battle", "TDZ_Fight.NoteSummonItem"); }
