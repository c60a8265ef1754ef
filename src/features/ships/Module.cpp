// The ships module: the ships of the sea maps and the state of a stay at sea.
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/ShipsState.h"
#include "world/session/GameModule.h"

TShipsState::~TShipsState() {
  FreeBoatManager();
  FreeShipControl();
}

void RegisterShips(TGameModule& m) { m.State<TShipsState>(); }
