// The house service rooms: the alchemy furnace and its explanation, the porter's
// chest, the jewel box, the crystal furnace and the gun loading window, each one a
// session window, with the state they share.
#include "features/houses/GoldStoveForm.h"
#include "features/houses/GunBulletLoaded.h"
#include "features/houses/JewelBox.h"
#include "features/houses/PorterChestForm.h"
#include "features/houses/ServiceRoomsState.h"
#include "features/houses/StoneMaker.h"
#include "world/session/GameModule.h"
#include "features/houses/HousesState.h"

void RegisterServiceRooms(TGameModule& m) {
  m.State<TServiceRoomsState>();
  m.Window(&THousesState::wb_ExplainForm);
  m.Window(&THousesState::wb_GoldStoveForm);
  m.Window(&THousesState::wb_QorSaveStuffForm);
  m.Window(&THousesState::wb_JewelBox);
  m.Window(&THousesState::wb_StoneMaker);
  m.Window(&THousesState::wb_GunBulletLoaded);
}
