// Entering a map: the scene kind of a map number, the renderer of that kind loaded
// with the map, and the view sized and centred on the own character.
#include "engine/sound/SoundForm.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "platform/SysUtils.h"
#include "scene/Fep_Draw.h"
#include "scene/B_WeatherManager.h"
#include "scene/Fep_EventPack.h"
#include "scene/MapCtrl.h"
#include "scene/Ozm_LetCashGift.h"
#include "scene/ParticleSystem.h"
#include "scene/Fep_KDraw.h"
#include "scene/QOR_KBuildingNPC.h"
#include "scene/QOR_KDraw.h"
#include "scene/SC_SceneHandle.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneStayState.h"
#include "net/requests/RaceRoutes.h"
#include "scene/SceneLinks.h"
#include "ui/Cursor.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/HunterManager.h"
#include "world/NPCManager.h"
#include "world/PanelLink.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"
#include "world/WorldState.h"

namespace {

constexpr int32_t kTilePixels = 48;

}  // namespace

uint8_t Twb_SceneCtrl::SceneKindOfMap(int32_t Map, bool ReturningFromBattle) {
  if (Map / 100 == 96 || Map / 100 == 97) return 6;
  if (!ReturningFromBattle && (Map == 9902 || Map == 9903)) return 0;
  if (Map / 1000 == 23 || Map / 1000 == 24) return 8;
  if (Map == 1000 || Map == 2000 || Map == 3000 || Map == 4000) return 0;
  if (Map / 1000 == 9 && !(Map >= 9360 && Map <= 9363)) return 0;
  switch (Map) {
    case 7000: case 8000: case 8201: case 15046: case 5000: case 6000: case 7: case 61:
      return 0;
    case 6457: case 109:
      return ReturningFromBattle ? 1 : 0;
    default:
      return 1;
  }
}

void Twb_SceneCtrl::EnterScene(uint16_t Map) {
  // Maps 1800 and 1801 are the game masters' own: anyone else's game ends (the entry
  // still runs to its end).
  if (!SessionValue(&TWorldState::wb_GMFlag) && (Map == 1800 || Map == 1801)) scene_links::ExitGame();
  FInHomeArea = Map / 1000 == 21 || Map / 1000 == 22 ? 1 : 0;
  scene_links::PlotMapEntered(Map);
  // The race course shows the own marker with the line-up standing at the start (the
  // race sets them off); no other map shows them or needs their pictures.
  if (Twb_Role* role = wb_Role1) {
    role->FLineupFlag = 0;
    role->FMarkerFlag = Map == kRaceMap ? 1 : 0;
    if (Map == kRaceMap) role->LoadAspectPictures();
  }
  FSceneWaiting = 0;
  FSceneKind = SceneKindOfMap(Map);
  ShowPanelMapName(GetMapName(Map));
  FAwaitingPlacement = 1;
  FEnterTime = wb_NowTime;
  if (wb_Cursor) wb_Cursor->SetKind(kWaitCursor);
  if (FMapNo == 9000 && Map == 9135) AddNotice("咻~你哇的一声跌入洞内");
  FMapNo = Map;
  if (FSceneKind == 0) FLastOutdoorMap = Map;
  // A new piece only when the kind changes: walking between two town maps keeps the
  // music going. With the music switched off PlayMusic only notes that nothing plays;
  // switching it on later starts the piece of FMusicKind.
  const int32_t music = GetMusicKind();
  if (music != FMusicKind) {
    FMusicKind = music;
    PlayMusic(MusicNameOfKind(music));
  }
  // Rockets and gifts still in the air belong to the map left behind.
  if (wb_ParticleSystem) wb_ParticleSystem->Clear();
  if (SessionValue(&TSceneStayState::wb_CashGiftShow)) SessionValue(&TSceneStayState::wb_CashGiftShow)->Clear();
  ApplyWeatherOnMapChange(Map);
  // Nothing of the last map's NPCs stays, whatever the new map shows.
  if (wb_NPCManager) wb_NPCManager->Clear();
  if (SessionSlot(&TWorldState::wb_HunterManager)) SessionSlot(&TWorldState::wb_HunterManager)->Clear();

  Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  // The house's cells serve the walking and placing only while a house is shown, the
  // headquarters' while a headquarters is.
  if (Twb_MapCtrl* view = wb_MapCtrl; view && FSceneKind != 8 && view->FLayout == wb_HouseDraw)
    view->FLayout = nullptr;
  if (Twb_MapCtrl* view = wb_MapCtrl; view && FSceneKind != 6 && FSceneKind != 7 && view->FLayout == wb_KDraw)
    view->FLayout = nullptr;
  switch (FSceneKind) {
    case 0: {
      // The cabin scenes are shown by the cabin view, not entered as maps: a map change
      // to one of them ends here (docs/limits.md).
      if (Map == 9902 || Map == 9903) return;
      TFep_Draw* draw = wb_Draw;
      if (!draw) return;
      draw->LoadMap(IntToStr(Map));
      if (Twb_MapCtrl* view = wb_MapCtrl) {
        view->SetMapSize(draw->FWidth * kTilePixels, draw->FHeight * kTilePixels);
        if (own) view->CentreView(own->GetX(), own->GetY());
      }
      // The own ship, under way, sails on from where the figure stands.
      RaiseGameEvent(TShipsSceneEntered{});
      break;
    }
    case 1:
      ReloadElementScene(Map);
      // A village or town shows its buildings as the estate messages last told.
      if (Map / 1000 == 21 || Map / 1000 == 22) {
        const std::vector<int32_t> states = scene_links::SceneStates();
        if (!states.empty() && wb_SceneHandle)
          wb_SceneHandle->SetElementStates(states, static_cast<int32_t>(states.size()) - 1);
      }
      break;
    case 8: {
      FInHouse = 1;
      TQOR_KDraw* house = wb_HouseDraw;
      if (!house) return;
      // The stored layout's pieces are placed again from their models.
      house->Layouts().EnterHouse(Map);
      // The plot's house kind stands for its grade: the objects of its kind and floor.
      uint8_t kind = 0, grade = 0;
      scene_links::HouseOfMap(Map, kind, grade);
      LoadHouseObjects(HouseObjectSet(kind, Map));
      house->LoadHouse(Map);
      house->Layouts().StoreModuleCount();
      PlaceOwnOnFreeLayoutPoint(*house);
      if (Twb_MapCtrl* view = wb_MapCtrl) {
        view->FLayout = house;
        view->SetMapSize(house->FWidth, house->FHeight);
        if (own) view->CentreView(own->GetX(), own->GetY());
      }
      // A house has no NPCs or hunters of its own.
      return;
    }
    case 6: {
      TFep_KDraw* zone = wb_KDraw;
      if (!zone) return;
      zone->LoadZone(Map);
      PlaceOwnOnFreeLayoutPoint(*zone);
      if (Twb_MapCtrl* view = wb_MapCtrl) {
        view->FLayout = zone;
        view->SetMapSize(zone->FWidth, zone->FHeight);
        if (own) view->CentreView(own->GetX(), own->GetY());
      }
      return;
    }
    default:
      return;
  }
  // The map's NPCs and hunters stand from its objects.
  if (wb_EventPack) wb_EventPack->LoadMapObjects(Map);
  if (wb_NPCManager) wb_NPCManager->LoadMapNpcs();
  if (SessionSlot(&TWorldState::wb_HunterManager)) SessionSlot(&TWorldState::wb_HunterManager)->LoadMapHunters();
}

void Twb_SceneCtrl::ReturnFromBattle() {
  FFightPending = 0;
  scene_links::LeaveBattle();
  if (FSceneKind == 2) FSceneKind = SceneKindOfMap(FMapNo, true);
  if (Twb_ManManager* mans = wb_ManManager; mans && mans->FOwnMan) {
    Twb_Man* own = mans->FOwnMan;
    own->Stand();
    mans->FLegIndex = -1;
    // The figure comes back on foot.
    if (own->FHorse && own->FRiding) own->DismountHorse();
  }
  // A fight against a map object may have changed the map's objects: they are read again.
  if (FObjectFight) {
    FObjectFight = 0;
    if (wb_EventPack) wb_EventPack->LoadMapObjects(FMapNo);
  }
  FAwaitingPlacement = 0;
  if (wb_Cursor && wb_Cursor->Kind == kWaitCursor) wb_Cursor->SetKind(0);
}

void Twb_SceneCtrl::RestoreMapScene() {
  FSceneKind = SceneKindOfMap(FMapNo, true);
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (Twb_MapCtrl* view = wb_MapCtrl; view && own) view->CentreView(own->GetX(), own->GetY());
  if (Twb_Role* role = wb_Role1) role->SyncHorseDisplay();
}
