// The housing windows' module: the house attributes window, the housing input and
// confirmation windows and the offer window, made through the game session and freed
// at leave.
#include "features/houses/HousingWindows.h"
#include "features/houses/StallWindows.h"
#include "world/session/GameModule.h"
#include "features/houses/HousesState.h"

void RegisterHousing(TGameModule& m) {
  m.Window(&THousesState::wb_HomeAttForm);
  m.Window(&THousesState::wb_HomeInputForm);
  m.Window(&THousesState::wb_HomeConfirmForm);
  m.Window(&THousesState::wb_HomeOfferForm);
  m.Window(&THousesState::wb_PickUpForm);
}
