#pragma once
// What the wedding windows keep for one stay in the world: whether the last booking
// grid showed the player's own booking (then a booking's success opens no gift
// window). Made at world entry by the game
// session.
#include <cstdint>

#include "world/session/GameSession.h"

struct TWeddingsState : TFeatureState {
  // 1 when the own name stood in the booking grid at its last opening.
  uint8_t FBookingFlag = 0;
};

// The wedding state of the current session; null outside the world.
inline TWeddingsState* WeddingsState() { return SessionState<TWeddingsState>(); }
