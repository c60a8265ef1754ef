// The map effects the server starts: the gifts it scatters (184/4), the weather switch
// (184/164) and its weather and lightning (188/64); the porter's delivery (188/45) is
// in PorterMessages.cpp. Every other sub-code of the two mixed messages belongs to a
// feature that is not built yet.
#include <string>

#include "net/PayloadReader.h"
#include "scene/B_WeatherManager.h"
#include "scene/Ozm_LetCashGift.h"
#include "scene/SceneCtrl.h"
#include "shell/stage/StageCtrl.h"
#include "world/Ozm_ItemNpcManager.h"

void Twb_StageCtrl::DispatchGameMessage(const std::string& payload) {
  if (payload.empty()) return;
  TPayloadReader r(payload, FDispatchCode);
  switch (r.SubCode()) {
    case 4: {
      // A scattering that arrives while one runs is ignored.
      if (wb_CashGiftShow) return;
      const uint8_t mode = r.U8("the gift mode");
      const std::string records = r.Rest();
      wb_CashGiftShow = new TOzm_LetCashGift();
      wb_CashGiftShow->Start(mode, records);
      return;
    }
    case 17: case 18: case 19: case 151: case 152: case 153: case 154:
      OnPouchAndChest(r.CurrentSubCode() < 0 ? 0 : static_cast<uint8_t>(r.CurrentSubCode()), r);
      return;
    case 181: OnChildInfo(payload); return;
    case 1: return OnSkyLantern(r);
    case 26: case 27: case 28:
      return OnBarbecueMessage(static_cast<uint8_t>(r.CurrentSubCode()), r);
    case 164: {
      Twb_SceneCtrl* scene = wb_SceneCtrl;
      if (!scene) return;
      scene->FWeatherOn = 1;
      if (!wb_Weather) wb_Weather = new TB_WeatherManager();
      wb_Weather->FMapHasWeather = MapHasWeather(scene->FMapNo);
      return;
    }
    default:
      if (HandlePlacedGameMessage(r.CurrentSubCode() < 0 ? 0 : static_cast<uint8_t>(r.CurrentSubCode()), r)) return;
      NotBuilt("DispatchGameMessage");
      return;
  }
}

void Twb_StageCtrl::DispatchEstateMessage(const std::string& payload) {
  if (payload.empty()) return;
  TPayloadReader r(payload, FDispatchCode);
  switch (r.SubCode()) {
    case 64: {
      const uint8_t kind = r.U8("the weather kind");
      const uint8_t strength = r.U8("the weather strength");
      ApplyServerWeather(kind, strength);
      return;
    }
    case 62: return OnMasterLeft(r);
    case 45: return OnPorterDelivery(r);
    default:
      NotBuilt("DispatchEstateMessage");
      return;
  }
}
