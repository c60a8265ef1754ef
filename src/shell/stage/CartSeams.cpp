// The cart manager's links to the notice log and the feature windows, and the HUD's
// two ride buttons.
#include "features/minigames/Ozm_Casino.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/Ozm_BoatMenuTemp.h"
#include "features/ships/ShipyardKit.h"
#include "hud/NoteForm.h"
#include "scene/Ozm_CartGoal.h"
#include "scene/Ozm_CartManager.h"
#include "shell/stage/GameSeams.h"
#include "shell/stage/StageContext.h"
#include "ui/CartButton.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "features/ships/ShipsState.h"
#include "features/minigames/MinigamesState.h"

namespace {

class TClientCartLinks final : public ICartLinks {
 public:
  void AddMessage(const std::string& Text) override {
    if (wb_NoteForm) wb_NoteForm->AddMessage(Text, 0);
  }
  void OpenDestination(int32_t CartId, int32_t Route, int32_t StationId) override {
    OpenCartGoal(CartId, Route, StationId);
  }
  bool CasinoOpen() const override { return SessionSlot(&TMinigamesState::wb_Casino) != nullptr; }
  // A ship-type ferry's ride shows the compact ship menu in place of the panel.
  bool ShipMenuOpen() const override { return SessionSlot(&TShipsState::wb_BoatMenuTemp) != nullptr; }
  void OpenShipMenu() override { OpenRideShipMenu(); }
  void CloseShipMenu() override { CloseRideShipMenu(); }
};

TClientCartLinks gCartLinks;

}  // namespace

void InstallCartSeams() {
  SetCartLinks(&gCartLinks);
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
