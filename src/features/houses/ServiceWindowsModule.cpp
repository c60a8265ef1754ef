// The houses module's service windows: the resource radar and the worker-permit list
// of the resource areas (189/1, 5, 9), the wish editor and reader of the wish
// lanterns (188/76), the important-message bar's announcements (188/66) and the menus
// of the carried logistics and escort items.
#include "features/houses/PortableMenus.h"
#include "features/houses/Radar.h"
#include "features/houses/WishMessages.h"
#include "hud/ImportantMes.h"
#include "net/PayloadReader.h"
#include "world/session/GameModule.h"
#include "features/houses/HousesState.h"
#include "world/WishLights.h"
#include "world/session/StateHandlers.h"

void THousesState::OnImportantMessage(TSessionContext&, TPayloadReader& r) {
  const std::string text = r.Rest();
  if (wb_ImportantMes) wb_ImportantMes->Announce(text);
}

void RegisterHouseServiceWindows(TGameModule& m) {
  TStateHandlers<THousesState> h(m);
  m.State<TWishLanternsState>();
  h.Sub<&THousesState::OnResourceSurvey>(189, 1);
  h.Sub<&THousesState::OnRadarLevel>(189, 5);
  h.Sub<&THousesState::OnWorkerPermit>(189, 9);
  h.Sub<&THousesState::OnImportantMessage>(188, 66);
  h.Sub<&THousesState::OnWishMessageEdit>(188, 76);
  m.Window(&THousesState::wb_Radar);
  m.Window(&THousesState::wb_PermitWorkerForm);
  m.Window(&THousesState::wb_EditWishMsg);
  m.Window(&THousesState::wb_ReadWishMsg);
  m.Window(&THousesState::wb_VIExpress);
  m.Window(&THousesState::wb_VIBodyGuard);
}
