#pragma once
// The windows of the sects for one stay in the world, each lent to its slot
// while it lives. The game session makes the state at world entry and frees it at leave,
// after the windows.
#include "world/session/GameSession.h"

class TOzm_FactionRule;
class TOzm_MessageForm;
class TOzm_MyFactionFeature;
class TOzm_MyFactionForm;
class TOzm_MyFactionMember;
class TOzm_MyFactionRecord;
class TOzm_Simulate;
class TOzm_SimulatePop;

struct TSectsState : TFeatureState {
  TOzm_MyFactionForm* wb_MyFactionForm = nullptr;
  TOzm_MyFactionFeature* wb_MyFactionFeature = nullptr;
  TOzm_FactionRule* wb_FactionRule = nullptr;
  TOzm_MyFactionMember* wb_MyFactionMember = nullptr;
  TOzm_MyFactionRecord* wb_MyFactionRecord = nullptr;
  TOzm_Simulate* wb_Simulate = nullptr;
  TOzm_SimulatePop* wb_SimulatePop = nullptr;
  TOzm_MessageForm* wb_SimulateMessage = nullptr;
};

// The state of the current session; null outside the world.
inline TSectsState* SectsState() { return SessionState<TSectsState>(); }
