#pragma once
// What the game master's commands keep beyond one command window: the stored target
// (rows 5, 9 and 11 set it; rows 13, 14 and 15 send it) and the item number of the
// last item request. The window is freed after some commands; these stay for the
// stay in the world.
#include <cstdint>

#include "world/session/GameSession.h"

class TPayloadReader;
class TQOR_SelForm;
class TSC_GMForm;
class TSC_LockForm;
class TSC_ShowAtrForm;
class TSessionContext;

struct TGMState : TFeatureState {
  int32_t FStoredTarget = 0;
  uint16_t FItemNumber = 0;

  // The game master's windows, lent by the session while they live.
  // The live window, or null.
  TSC_GMForm* wb_GMForm = nullptr;
  TSC_LockForm* wb_LockForm = nullptr;
  TSC_ShowAtrForm* wb_ShowAtrForm = nullptr;
  TQOR_SelForm* wb_SelForm = nullptr;

  // The lock list (156), registered by the module.
  void OnLockedPlayerList(TSessionContext& c, TPayloadReader& r);
};

// The game master's state of the current session; null outside the world.
inline TGMState* GMState() { return SessionState<TGMState>(); }
