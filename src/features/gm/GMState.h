#pragma once
// What the game master's commands keep beyond one command window: the stored target
// (rows 5, 9 and 11 set it; rows 13, 14 and 15 send it) and the item number of the
// last item request. The window is freed after some commands; these stay for the
// stay in the world.
#include <cstdint>

#include "world/session/GameSession.h"

struct TGMState : TFeatureState {
  int32_t FStoredTarget = 0;
  uint16_t FItemNumber = 0;
};

// The game master's state of the current session; null outside the world.
inline TGMState* GMState() { return SessionState<TGMState>(); }
