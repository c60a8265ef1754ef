#pragma once
// What the shell keeps of one stay in the world: its own windows, the values its
// messages leave for the next ones and the pictures the stage looks up at entry. The
// stage's module registers it, so each world entry starts from a blank one.
#include <cstdint>

#include "shell/handlers/MountValues.h"
#include "shell/handlers/ServiceState.h"
#include "world/session/GameSession.h"

class Twb_ChgPasswdForm;
class Twb_NewInfoForm;
class Twb_SpecialForm;
class Twb_SysForm;

struct TShellState : TFeatureState {
  // The shell's own windows of the stay: the system menu and the newcomers' guide.
  Twb_SysForm* wb_SysForm = nullptr;
  Twb_NewInfoForm* wb_NewInfoForm = nullptr;
  // The system menu's special options and password change, made at their first opening.
  Twb_SpecialForm* wb_SpecialForm = nullptr;
  Twb_ChgPasswdForm* wb_ChgPasswdForm = nullptr;
  TServiceState wb_ServiceState;
  TMountValues wb_MountValues;
  // The pending mark of the own character while it waits for a guess.
  uint16_t wb_PendingMarkCode = 0;
  // The interface picture numbers of the stall signs' speech bubbles ("vendor03" for a
  // stall on the right half of the screen, "vendor04" on the left), looked up when the
  // game stage starts; -1 before.
  int32_t wb_Vendor03Pic = -1;
  int32_t wb_Vendor04Pic = -1;
  // The server's muting of the own character: 1 the chat, 2 the channels; both allowed
  // at each entry until the server says otherwise.
  bool wb_ChatAllowed1 = true;
  bool wb_ChatAllowed2 = true;
  // The chat shows speakers' ids before their names (for the low character ids only).
  uint8_t wb_IdDisplay = 0;
};
