#pragma once
// What the pets keep for one stay in the world: the item lists (5-byte item
// references) of the last put-on-pet and take-from-pet requests, kept until the
// server's answer settles them. Made at world entry by the game session.
#include <string>

#include "world/session/GameSession.h"

struct TPetsState : TFeatureState {
  std::string FPutItems;
  std::string FTakeItems;
};

// The pets' state of the current session; null outside the world.
inline TPetsState* PetsState() { return SessionState<TPetsState>(); }
