#pragma once
// What the master-and-apprentice training keeps for one stay in the world: the
// player on the other side of the training (the one who asked to become the own
// apprentice, or the master who invites the own character), his name and his sect's
// ten traits as the server last sent them. The teaching lists themselves live in the
// martial-arts manager, which outlives a stay.
#include <array>
#include <cstdint>
#include <string>

#include "world/session/GameSession.h"

struct TMartialState : TFeatureState {
  // The requester to answer (185/16), or the inviting master (185/17).
  int32_t FApprenticeId = 0;
  std::string FApprenticeName;
  // The ten sect traits (185/28) and whether they came.
  std::array<int32_t, 10> FApprenticeValues{};
  int32_t FApprenticeValueCount = 0;
  uint8_t FApprenticeValuesPresent = 0;
};

// The training's state of the current session; null outside the world.
inline TMartialState* MartialState() { return SessionState<TMartialState>(); }
