// What the own record's effects change in battle: the move-halving effect and the
// effects whose start changes what the own character can command.
#include <cstdint>

#include "battle/BattleState.h"
#include "battle/DZ_Fight.h"

namespace {

constexpr int32_t kHalvingEffect = 27173;

// The effects whose start changes what the own character can command in battle.
bool RebuildsCommands(int32_t e) {
  return (e >= 11180 && e <= 11184) || (e >= 12181 && e <= 12185) || (e >= 13105 && e <= 13109) ||
         (e >= 14095 && e <= 14099) || (e >= 15119 && e <= 15123) || (e >= 15901 && e <= 15906) ||
         (e >= 18120 && e <= 18124);
}

}  // namespace

void ApplyOwnEffectChange(int32_t Effect, bool Ended) {
  // The own record's effects come only during a stay in the world, whose battle state
  // keeps the halving.
  if (TBattleState* state = SessionState<TBattleState>(); state && Effect == kHalvingEffect) {
    TDZ_Fight* fight = wb_DZ_Fight;
    if (!Ended) {
      state->FMoveHalved = 1;
      if (fight) {
        uint8_t& move = fight->FPlayers[0].MoveRadius;
        state->FSavedMove = move;
        if (move > 1) move = static_cast<uint8_t>(move / 2);
      }
    } else {
      state->FMoveHalved = 0;
      if (fight) fight->FPlayers[0].MoveRadius = state->FSavedMove;
      state->FSavedMove = 0;
    }
  }
  if (TDZ_Fight* fight = wb_DZ_Fight; !Ended && RebuildsCommands(Effect) && fight) fight->InitCommandTable();
}
