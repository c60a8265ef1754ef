// The house stalls' and storage furniture's module: the order input of the buying
// stall, the cabinet and bookcase windows, the authorised-names list and the game
// table's chooser, made through the game session and freed at leave.
#include "features/houses/HouseListForms.h"
#include "features/houses/StallWindows.h"
#include "features/houses/StorageFurniture.h"
#include "world/session/GameModule.h"
#include "features/houses/HousesState.h"

void RegisterHouseStalls(TGameModule& m) {
  m.Window(&THousesState::wb_OrderInputForm);
  m.Window(&THousesState::wb_PlayerBoxItemForm);
  m.Window(&THousesState::wb_PlayerBookItemForm);
  m.Window(&THousesState::wb_PermitListForm);
  m.Window(&THousesState::wb_GameBoardForm);
  m.Window(&THousesState::wb_RegraterForm);
  m.Window(&THousesState::wb_ChandleryForm);
  m.Window(&THousesState::wb_ChandleryBuyerForm);
}
