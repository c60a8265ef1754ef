#pragma once
// What the ships keep for one stay in the world: the own role's aboard-ship id. Made at
// world entry by the game session; freeing it (at leave) frees the ship manager too,
// whatever sea the player was on.
#include <cstdint>
#include <memory>

#include "features/ships/Ozm_BuildShip.h"

#include "world/session/GameSession.h"

struct TShipsState : TFeatureState {
  ~TShipsState() override;
  // The ship the own role is aboard (its captain's id), 0 none.
  int32_t FAboardShipId = 0;
  // The ship under construction, while there is one.
  std::unique_ptr<TOzm_BuildShip> FBuildShip;
  // The shipyard's pending argument: the class of a ship just ordered, or the own id
  // for a rebuild; the construction takes it when the server answers.
  int32_t FShipyardArg = 0;
};

// The ships' state of the current session; null outside the world.
inline TShipsState* ShipsState() { return SessionState<TShipsState>(); }
