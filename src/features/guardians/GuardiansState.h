#pragma once
// The windows of the guardians for one stay in the world, each lent to its slot
// while it lives. The game session makes the state at world entry and frees it at leave,
// after the windows.
#include "world/session/GameSession.h"

class TQor_God_Angel;
class TQor_God_Angel_Point;

struct TGuardiansState : TFeatureState {
  // The open windows, or null.
  TQor_God_Angel* wb_God_Angel = nullptr;
  TQor_God_Angel_Point* wb_God_Angel_Point = nullptr;
};

// The state of the current session; null outside the world.
inline TGuardiansState* GuardiansState() { return SessionState<TGuardiansState>(); }
