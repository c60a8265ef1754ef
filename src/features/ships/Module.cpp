// The ships module: the ships of the sea maps, the ship control window and the state
// of a stay at sea.
#include "battle/ShipWindowLink.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/Ozm_BuildShip.h"
#include "features/ships/Ozm_BuildStock.h"
#include "features/ships/ShipControl.h"
#include "features/ships/ShipsState.h"
#include "hud/ControlForm.h"
#include "hud/Ozm_CtrlBoat.h"
#include "world/session/GameModule.h"

TShipsState::~TShipsState() {
  FreeBoatManager();
  FreeShipControl();
}

void RegisterShips(TGameModule& m) {
  m.State<TShipsState>();
  m.Window(wb_CtrlBoat);
  RegisterShipControlHandlers(m.Handlers());
  m.Window(wb_BuildStock);
  RegisterShipBuildHandlers(m.Handlers());
  // The battle asks the ship control window for its kind and trades it for the control
  // panel around a sea battle.
  SetShipWindowLink({[]() -> uint8_t { return wb_CtrlBoat ? wb_CtrlBoat->FShipKind : 0; },
                     [](bool Shown) {
                       if (TOzm_CtrlBoat* ctrl = wb_CtrlBoat) ctrl->SetVisible(Shown);
                       if (wb_ControlForm) wb_ControlForm->SetVisible(!Shown);
                     }});
}
