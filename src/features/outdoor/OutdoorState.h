#pragma once
// The outdoor windows of one stay in the world, each lent to its slot
// while it lives. The game session makes the state at world entry and frees it at leave,
// after the windows.
#include "world/session/GameSession.h"

class TOzm_Barbecue;

struct TOutdoorState : TFeatureState {
  // The live window, or null.
  TOzm_Barbecue* wb_Barbecue = nullptr;
};

// The state of the current session; null outside the world.
inline TOutdoorState* OutdoorState() { return SessionState<TOutdoorState>(); }
