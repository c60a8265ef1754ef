// The input routers' way to the objects placed on the map.
#include "items/GroundPlacement.h"
#include "shell/input/GameActions.h"
#include "shell/stage/GameInputSeams.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Role.h"
#include "world/WishLights.h"

// Tries a TMapLantern first, then a TOzm_ItemNpc, and clicks the first that fits; the result tells
// the caller whether the click was used. A null object fails both casts and gives false.
bool ClickPlacedObject(TObject* o) {
  if (auto* light = dynamic_cast<TMapLantern*>(o)) {
    light->Click();
    return true;
  }
  auto* placed = dynamic_cast<TOzm_ItemNpc*>(o);
  if (!placed) return false;
  placed->Click();
  return true;
}

bool TClientUiInput::ClickResourceObject(TObject* o) { return ClickPlacedObject(o); }

void TClientUiInput::UseCampfire(TObject* o) {
  if (auto* placed = dynamic_cast<TOzm_ItemNpc*>(o)) placed->RequestPutFood();
}

bool GameActions::OwnsResource(int kind) {
  // The range check has to precede the uint8_t cast below: without it kind 256 would wrap to 0 and
  // be looked up as kind 0.
  if (!SessionSlot(&TWorldState::wb_ItemNpcManager) || !wb_Role1 || kind < 0 || kind > 255) return false;
  return SessionSlot(&TWorldState::wb_ItemNpcManager)->IndexOfId(static_cast<int32_t>(wb_Role1->FId), static_cast<uint8_t>(kind)) >= 0;
}

void TClientUiInput::BuildSnowman() { PlaceSnowman(); }
void GameActions::BuildSandCastle() { PlaceSandcastle(); }
