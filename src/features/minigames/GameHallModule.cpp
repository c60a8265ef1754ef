// The game hall module: the hall window, its game-type and table-settings pop-up and
// the type the pop-up chose; and the film window the command panel plays before two
// of its commands. The hall's server messages are handled with the other
// game-hall sub-codes of 184 (shell/handlers/GameHallMessages.cpp).
#include "features/minigames/B_JPGAnim.h"
#include "features/minigames/GameHallState.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/Ozm_CasinoMenu.h"
#include "world/session/GameModule.h"

void RegisterGameHall(TGameModule& m) {
  m.Window(wb_Casino);
  m.Window(wb_CasinoMenu);
  m.Window(wb_JPGAnim);
  m.State<TGameHallState>();
}
