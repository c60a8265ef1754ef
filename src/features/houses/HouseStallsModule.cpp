// The house stalls' and storage furniture's module: the order input of the buying
// stall, the cabinet and bookcase windows, the authorised-names list and the game
// table's chooser, made through the game session and freed at leave.
#include "features/houses/HouseListForms.h"
#include "features/houses/StallWindows.h"
#include "features/houses/StorageFurniture.h"
#include "world/session/GameModule.h"

void RegisterHouseStalls(TGameModule& m) {
  m.Window(wb_OrderInputForm);
  m.Window(wb_PlayerBoxItemForm);
  m.Window(wb_PlayerBookItemForm);
  m.Window(wb_PermitListForm);
  m.Window(wb_GameBoardForm);
}
