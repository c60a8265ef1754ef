// The houses module's service windows: the resource radar and the worker-permit list
// of the resource areas (189/1, 5, 9), the wish editor and reader of the wish
// lanterns (188/76), the important-message bar's announcements (188/66) and the menus
// of the carried logistics and escort items.
#include "features/houses/PortableMenus.h"
#include "features/houses/Radar.h"
#include "features/houses/WishMessages.h"
#include "hud/ImportantMes.h"
#include "net/PayloadReader.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "features/houses/HousesState.h"
#include "world/WishLights.h"

namespace {

void OnImportantMessage(TSessionContext&, TPayloadReader& r) {
  const std::string text = r.Rest();
  if (wb_ImportantMes) wb_ImportantMes->Announce(text);
}

}  // namespace

void RegisterHouseServiceWindows(TGameModule& m) {
  m.State<TWishLanternsState>();
  TDispatch& d = m.Handlers();
  d.AddSub(189, 1, "OnResourceSurvey", OnResourceSurvey);
  d.AddSub(189, 5, "OnRadarLevel", OnRadarLevel);
  d.AddSub(189, 9, "OnWorkerPermit", OnWorkerPermit);
  d.AddSub(188, 66, "OnImportantMessage", OnImportantMessage);
  d.AddSub(188, 76, "OnWishMessageEdit", OnWishMessageEdit);
  m.Window(&THousesState::wb_Radar);
  m.Window(&THousesState::wb_PermitWorkerForm);
  m.Window(&THousesState::wb_EditWishMsg);
  m.Window(&THousesState::wb_ReadWishMsg);
  m.Window(&THousesState::wb_VIExpress);
  m.Window(&THousesState::wb_VIBodyGuard);
}
