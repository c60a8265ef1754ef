// Clicks on the figures that follow characters, on the wandering hunters and on the
// pieces of furniture of the house on show, and on the buildings of a headquarters.
#include "features/houses/HouseFurnishing.h"
#include "features/orgs/ZoneStoreForm.h"
#include "features/ships/Ozm_Boat.h"
#include "features/ships/Ozm_BoatManager.h"
#include "scene/Fep_KBuildingNPC.h"
#include "scene/Ozm_CartManager.h"
#include "shell/stage/GameInputSeams.h"
#include "world/Car.h"
#include "world/Horse.h"
#include "world/Hunter.h"
#include "world/cs_Pet.h"

TUiMapObject FollowerObjectKind(const TObject* o) {
  if (dynamic_cast<const Twb_Car*>(o)) return TUiMapObject::Car;
  if (dynamic_cast<const Tcs_Pet*>(o)) return TUiMapObject::Pet;
  if (dynamic_cast<const Twb_Horse*>(o)) return TUiMapObject::Horse;
  if (dynamic_cast<const TOzm_Cart*>(o)) return TUiMapObject::Cart;
  // A ship under the mouse takes the click: the own ship's opens its cabin.
  if (dynamic_cast<const TOzm_Boat*>(o)) return TUiMapObject::Boat;
  if (dynamic_cast<const Twix_SeaZoneEqu*>(o)) return TUiMapObject::SeaZoneEquipment;
  return TUiMapObject::None;
}

void TClientUiInput::ClickMapObject(TObject* o) {
  if (auto* car = dynamic_cast<Twb_Car*>(o)) car->Speak();
  else if (auto* pet = dynamic_cast<Tcs_Pet*>(o)) pet->Clicked();
  else if (auto* horse = dynamic_cast<Twb_Horse*>(o)) horse->Ride();
  else if (auto* hunter = dynamic_cast<Twb_Hunter*>(o)) hunter->OnClick();
  else if (auto* cart = dynamic_cast<TOzm_Cart*>(o)) PressCart(*cart);
  else if (auto* boat = dynamic_cast<TOzm_Boat*>(o)) boat->OnClick();
  else if (auto* installation = dynamic_cast<Twix_SeaZoneEqu*>(o)) installation->Click();
  else if (auto* piece = dynamic_cast<TQOR_NPCModule*>(o)) UseFurniture(*piece);
  else if (auto* building = dynamic_cast<TFep_NPCModule*>(o)) ClickZoneBuilding(*building);
  else ClickPlacedObject(o);
}

void TClientUiInput::RightClickMapObject(TObject* o) {
  if (auto* horse = dynamic_cast<Twb_Horse*>(o)) horse->OpenNameForm();
  else if (auto* piece = dynamic_cast<TQOR_NPCModule*>(o)) OpenOptions(*piece);
}

void TClientUiInput::MapObjectDblClick(TObject* o) {
  if (auto* car = dynamic_cast<Twb_Car*>(o)) car->OpenMercenaryWindow();
}
