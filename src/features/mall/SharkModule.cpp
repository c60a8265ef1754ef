// The pet shark's windows: its own window, the attribute window, the race lobby and the
// race table. The server's record updates and the lobby's sub-codes of message 172 are
// handled with the shark's other sub-codes; these windows are made on first need.
#include "features/mall/Tol_SharkMenu.h"
#include "features/mall/Tol_SharkPoint.h"
#include "hud/Tol_SharkRaceMenu.h"
#include "world/session/GameModule.h"
#include "features/mall/MallState.h"
#include "hud/HudState.h"

void RegisterSharkWindows(TGameModule& m) {
  m.Window(&TMallState::wb_SharkMenu);
  m.Window(&TMallState::wb_SharkPoint);
  m.Window(&THudState::wb_SharkRaceMenu);
  m.Window(&THudState::wb_SmallMenu);
}
