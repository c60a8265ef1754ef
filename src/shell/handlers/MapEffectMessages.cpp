// The map effects the server starts: the gifts it scatters (184/4), the weather switch
// (184/164) and its weather and lightning (188/64); the objects placed on the map
// (campfires, sand castles, the wish tree: 184/20-25, 90-95, 162, 163) are the world's
// own; 184/13 opens the bonus form's check-in page. The other sub-codes of the two mixed messages are their families' (pouch,
// shows, children, followers, porter); a sub-code no family takes has no handler and
// is dropped.
#include <string>

#include "features/contests/GiftOpeners.h"
#include "items/Ozm_SuperPiLi.h"
#include "items/Ozm_Treasure.h"
#include "net/PayloadReader.h"
#include "scene/B_WeatherManager.h"
#include "scene/Ozm_LetCashGift.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneStayState.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "world/Ozm_ItemNpcManager.h"

namespace {

void OnCashGift(TStageContext&, TPayloadReader& r) {
  // A scattering that arrives while one runs is ignored.
  if (SessionValue(&TSceneStayState::wb_CashGiftShow)) return;
  const uint8_t mode = r.U8("the gift mode");
  const std::string records = r.Rest();
  StartCashGiftShow().Start(mode, records);
}

void OnWeatherSwitch(TStageContext&, TPayloadReader&) {
  Twb_SceneCtrl* scene = wb_SceneCtrl;
  if (!scene) return;
  scene->FWeatherOn = 1;
  StartWeather().FMapHasWeather = MapHasWeather(scene->FMapNo);
}

// The sub-codes registered for it are exactly the ones the world's placed objects take.
void OnPlacedObjectMessage(TStageContext&, TPayloadReader& r) {
  HandlePlacedGameMessage(static_cast<uint8_t>(r.CurrentSubCode()), r);
}

// The server hands over a treasure map to read: six bytes of map number and spot.
void OnTreasureMap(TStageContext&, TPayloadReader& r) { OpenTreasureMap(r.Rest(), 0); }

// The storage pouch: its list opens the window; the results of storing and taking out.
void OnPouchList(TStageContext&, TPayloadReader& r) { OpenPouchWindow(r.Rest()); }
void OnPouchStored(TStageContext&, TPayloadReader& r) { PouchStored(r.Rest()); }
void OnPouchTakenOut(TStageContext&, TPayloadReader& r) { PouchTakenOut(r.Rest()); }
void OnPouchFlag(TStageContext&, TPayloadReader& r) { PouchHoldsItems(r.Rest()); }

// The bonus form's check-in page, unless the form is already up.
void OnBonusCheckIn(TStageContext&, TPayloadReader& r) {
  constexpr uint8_t kCheckInMode = 3;
  OpenBonusWindow(kCheckInMode, r.Rest());
}

void OnServerWeather(TStageContext&, TPayloadReader& r) {
  const uint8_t kind = r.U8("the weather kind");
  const uint8_t strength = r.U8("the weather strength");
  ApplyServerWeather(kind, strength);
}

void OnGameMessageIgnored(TStageContext&, TPayloadReader&) {}

}  // namespace

void RegisterMapEffectHandlers(TDispatch& d) {
  d.Name(184, "DispatchGameMessage");
  d.AddSub(184, 4, "OnCashGift", OnCashGift);
  d.AddSub(184, 164, "OnWeatherSwitch", OnWeatherSwitch);
  d.AddSub(184, 11, "OnTreasureMap", OnTreasureMap);
  d.AddSub(184, 177, "OnPouchList", OnPouchList);
  d.AddSub(184, 178, "OnPouchStored", OnPouchStored);
  d.AddSub(184, 179, "OnPouchTakenOut", OnPouchTakenOut);
  d.AddSub(184, 180, "OnPouchFlag", OnPouchFlag);
  d.AddSubs(184, 20, 25, "OnPlacedObjectMessage", OnPlacedObjectMessage);
  d.AddSubs(184, 90, 95, "OnPlacedObjectMessage", OnPlacedObjectMessage);
  d.AddSubs(184, 162, 163, "OnPlacedObjectMessage", OnPlacedObjectMessage);
  d.AddSub(184, 13, "OnBonusCheckIn", OnBonusCheckIn);
  // The sub-codes no family takes have no effect.
  d.AddRest(184, "DispatchGameMessage", OnGameMessageIgnored);
  d.Name(188, "DispatchEstateMessage");
  d.AddSub(188, 64, "OnServerWeather", OnServerWeather);
}
