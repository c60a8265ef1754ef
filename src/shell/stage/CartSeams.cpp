// The shipyard's name check, and the HUD's two ride buttons.
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/ShipyardKit.h"
#include "scene/Ozm_CartManager.h"
#include "shell/stage/GameSeams.h"
#include "shell/stage/StageContext.h"
#include "ui/CartButton.h"
#include "world/Man.h"
#include "world/ManManager.h"

void InstallCartSeams() {
  // The shipyard's names (a ship ordered, bought or named) pass the stage's check.
  SetShipyardLink({[](const std::string& Name) { return StageContext() && StageContext()->IsValidName(Name); }});
}

void LeaveInsideView() {
  if (wb_CartManager && wb_CartManager->FInteriorView) wb_CartManager->LeaveInsideView();
  else if (wb_BoatManager) wb_BoatManager->LeaveCabin();
  ShowRideButtons(false);
  if (const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr) ApplyCartWeather(own->GetMapNo());
}

void OnGetOffButton() {
  if (wb_CartManager) wb_CartManager->OnGetOffButton();
}

void WireRideButtons() {
  if (wb_CartButtons[0]) wb_CartButtons[0]->OnTagClick = [](int32_t) { LeaveInsideView(); };
  if (wb_CartButtons[1]) wb_CartButtons[1]->OnTagClick = [](int32_t) { OnGetOffButton(); };
}
