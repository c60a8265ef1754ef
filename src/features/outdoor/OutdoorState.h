#pragma once
// The outdoor windows of one stay in the world, each lent to its slot
// while it lives. The game session makes the state at world entry and frees it at leave,
// after the windows.
#include "world/session/GameSession.h"

class TOzm_Barbecue;
class TPayloadReader;
class TSessionContext;

struct TOutdoorState : TFeatureState {
  // The live window, or null.
  TOzm_Barbecue* wb_Barbecue = nullptr;

  // The barbecue's messages (184/26-28), registered by the module.
  void OnBarbecueMessage(TSessionContext& c, TPayloadReader& r);
};

// The state of the current session; null outside the world.
inline TOutdoorState* OutdoorState() { return SessionState<TOutdoorState>(); }
