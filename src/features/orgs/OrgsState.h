#pragma once
// What the organisation windows keep for one stay in the world: the holy-beast feeding
// amount per unit that the ranks window shows to headquarters holders (the window asks
// for it, but no server message is known to carry the answer: it shows 0), and the sea
// headquarters' holy-beast value, -1 until the sea headquarters named it (the ranks
// window asks for it while it is unknown). Made at world entry by the game session.
#include <cstdint>

#include "world/session/GameSession.h"

struct TOrgsState : TFeatureState {
  int32_t FFeedPerUnit = 0;
  int32_t FSeaBeastValue = -1;
};

// The organisation windows' state of the current session; null outside the world.
inline TOrgsState* OrgsState() { return SessionState<TOrgsState>(); }
