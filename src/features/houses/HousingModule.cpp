// The housing windows' module: the house attributes window, the housing input and
// confirmation windows and the offer window, made through the game session and freed
// at leave.
#include "features/houses/HousingWindows.h"
#include "world/session/GameModule.h"

void RegisterHousing(TGameModule& m) {
  m.Window(wb_HomeAttForm);
  m.Window(wb_HomeInputForm);
  m.Window(wb_HomeConfirmForm);
  m.Window(wb_HomeOfferForm);
}
