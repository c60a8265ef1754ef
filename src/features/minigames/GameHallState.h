#pragma once
// What the game hall keeps for one stay in the world beside its windows: the game type
// the game-type pop-up chose, which the hall takes (and clears) when its first page
// comes. Made at world entry by the game session.
#include <cstdint>

#include "world/session/GameSession.h"

struct TGameHallState : TFeatureState {
  uint8_t FChosenType = 0;
};

inline TGameHallState* GameHallState() { return SessionState<TGameHallState>(); }
