#pragma once
// The windows of the lanterns for one stay in the world, each lent to its slot
// while it lives. The game session makes the state at world entry and frees it at leave,
// after the windows.
#include "world/session/GameSession.h"

class Tcs_AirLightForm;
class Tcs_GiveFlowerForm;

struct TLanternsState : TFeatureState {
  Tcs_GiveFlowerForm* wb_GiveFlowerForm = nullptr;
  // Made by the shared interface through the game's window makers.
  Tcs_AirLightForm* wb_AirLightForm = nullptr;
};

// The state of the current session; null outside the world.
inline TLanternsState* LanternsState() { return SessionState<TLanternsState>(); }
