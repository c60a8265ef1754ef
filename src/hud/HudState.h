#pragma once
// The hud's windows of one stay that only the world shows, each lent to its slot while it
// lives. The game session makes the state at world entry and frees it at leave, after
// the windows.
#include "world/session/GameSession.h"

class TFep_GroupPicForm;
class TOzm_ChannelHotKey;
class Twb_InpowerForm;
class Twb_TalkerPop;

struct THudState : TFeatureState {
  // The recent whisperers' pop-up of the control panel.
  Twb_TalkerPop* wb_TalkerPop = nullptr;
  // The party's portraits.
  TFep_GroupPicForm* wb_GroupPicForm = nullptr;
  // The channel hotkeys' window, made at its first opening.
  TOzm_ChannelHotKey* wb_ChannelHotKey = nullptr;
  // The inner-power window, made at its first opening.
  Twb_InpowerForm* wb_InpowerForm = nullptr;
};
