// The own character changes map (8), a character jumps to another place (113), a
// following party member is sent after its leader (28), a scene toggle ends (129).
#include <string>

#include "engine/util/FrameClock.h"
#include "battle/DZ_Fight.h"
#include "features/contests/GuessLight.h"
#include "features/contests/WarMode.h"
#include "features/contests/qor_Pop_5.h"
#include "features/ships/Ozm_AmmuManager.h"
#include "features/ships/Ozm_BoatManager.h"
#include "hud/ControlForm.h"
#include "hud/InfoForm.h"
#include "hud/InfoForm2.h"
#include "hud/Ozm_CtrlBoat.h"
#include "hud/Tol_SharkRaceMenu.h"
#include "net/PayloadReader.h"
#include "net/requests/StallRequests.h"
#include "scene/Ozm_CartManager.h"
#include "scene/SceneCtrl.h"
#include "scene/Tol_GushItemMrg.h"
#include "shell/handlers/MapBoundWindows.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/MenuHandler.h"
#include "world/Horse.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Ozm_ChildManager.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Ozm_KidManager.h"
#include "world/Role.h"
#include "hud/HudState.h"

namespace {

constexpr uint16_t kAltFigureMap = 3345;


// The battle view is shown, or a battle object is left over from one: either way the
// own character's move ends the battle.
bool InBattleView(const Twb_SceneCtrl& Scene) { return Scene.FSceneKind == 2 || wb_DZ_Fight != nullptr; }

// The place of codes 8 and 113: map, point and facing.
struct TPlace {
  uint16_t Map = 0, X = 0, Y = 0;
  uint8_t Dir = 0;
};

TPlace ReadPlace(TPayloadReader& r) {
  TPlace p;
  p.Map = r.U16("the map");
  p.X = r.U16("the x");
  p.Y = r.U16("the y");
  p.Dir = r.U8("the direction");
  return p;
}

// After a move of the own figure: the hover widget is forgotten and the hint clock
// starts again.
void ForgetHover() {
  if (!wb_MenuHandler) return;
  wb_MenuHandler->Hover = nullptr;
  wb_MenuHandler->LastHover = nullptr;
}

// Only the own child comes along to the new map: one that stays with its parent
// stands 90 pixels around the own character, at the own character's pace.
void PlaceOwnChildOnEntry(uint16_t Map, uint8_t Dir) {
  TOzm_ChildManager* children = SessionSlot(&TWorldState::wb_ChildManager);
  if (!children) return;
  children->ClearOthers();
  TOzm_ChildMan* c = children->FOwnChild;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (c && own && c->FState == 0) {
    int32_t x = 0, y = 0;
    ChildSpotNear(own->GetX(), own->GetY(), 90, Dir, x, y);
    c->PlaceAt(x, y, Dir);
    c->SetMap(Map);
    c->FSpeed = own->GetSpeed();
  }
  // Travelling children whose walk has brought them onto this map.
  if (SessionSlot(&TWorldState::wb_KidManager)) SessionSlot(&TWorldState::wb_KidManager)->PlaceTravellersOnMapEnter();
}

void OnMapEnter(TStageContext& Stage, TPayloadReader& r) {
  const TPlace place = ReadPlace(r);
  const uint16_t m = place.Map, x = place.X, y = place.Y;
  const uint8_t d = place.Dir;
  Twb_SceneCtrl* scene = wb_SceneCtrl;
  Twb_ManManager* mans = wb_ManManager;
  if (!scene || !mans) return;
  const uint16_t oldMap = static_cast<uint16_t>(scene->FMapNo);
  // The riddle lanterns stay behind on any map entry.
  FreeGuessLights();
  // The first two task prompts belong to the map they were given on.
  ClosePopUpOnMapEntry();

  // The horse goes along to and from the race map.
  if (oldMap == 8119 || m == 8119) mans->KeepOwnHorse();
  // Leaving the shark race ground for its harbour leaves the race lobby.
  if (oldMap == 8208 && m == 8206 && SessionSlot(&THudState::wb_SharkRaceMenu)) SessionSlot(&THudState::wb_SharkRaceMenu)->Close();
  if (wb_ControlForm) wb_ControlForm->FMap2496Time = m == 2496 ? wb_NowTime : 0;
  if (m == 17347 && wb_Role1) wb_Role1->FEventFlag = 0;
  if (IsWarModeMap(m)) {
    ShowWarFieldPanel();
    if (wb_Role1) wb_Role1->FEventFlag = 0;
    // The arena maps keep the character sheets closed.
    if (m >= 17011 && m <= 17090) {
      if (SessionSlot(&THudState::wb_InfoForm)) {
        SessionSlot(&THudState::wb_InfoForm)->FPage = 0;
        SessionSlot(&THudState::wb_InfoForm)->SetVisible(false);
      }
      if (SessionSlot(&THudState::wb_InfoForm2)) SessionSlot(&THudState::wb_InfoForm2)->SetVisible(false);
    }
  } else {
    // The war's member record, fighter table and panel come with the war maps.
    if (wb_ControlForm) wb_ControlForm->FWarValue = 0;
    FreeWarFieldPanel();
  }
  // A map change ends the battle the own character was in.
  if (InBattleView(*scene)) scene->ReturnFromBattle();
  // What belongs to the old map leaves with it; the managers of groups, projectiles,
  // children, carts, gifts, lantern riddles and placed objects clear themselves as
  // they come.
  Stage.FMapEntered = 1;
  // No vehicle of the old map runs on the new one.
  if (wb_CartManager) wb_CartManager->Clear();
  // Only the own ship sails on to another sea map; off the sea the ships are gone.
  if (TOzm_BoatManager* boats = wb_BoatManager) {
    const bool sea = m >= 9800 && m <= 9899;
    if (!sea && SessionSlot(&THudState::wb_CtrlBoat)) {
      SessionSlot(&THudState::wb_CtrlBoat)->Close();
      FreeShipControl();
    }
    boats->ClearAllButOwn();
    if (!sea) FreeBoatManager();
  }
  // Thrown snowballs and the mark's shells and bursts stay with the old map.
  TOzm_AmmuManager::Clear();
  // Items still in the air belong to the old map: none of them lands.
  TTol_GushItemMrg::Release();
  // Nothing placed on the old map stands on the new one.
  ClearPlacedObjects();
  scene->AbortEffects();

  mans->SaveOwnAndClear();
  mans->PlaceOwnMan(x, y);
  Twb_Man* own = mans->FOwnMan;
  if (own) {
    own->PlaceAt(x, y, d);
    own->SetMapNo(m);
  }
  Stage.FWalkTargetX = -1;
  mans->FLegIndex = -1;
  if (own && wb_Role1 && wb_Role1->FAuraValue != 0) mans->StartAuraEffect(own->FId);
  scene->EnterScene(m);
  PlaceOwnChildOnEntry(m, d);
  ForgetHover();
  if (own && m == kAltFigureMap) {
    own->FAltFigure = 1;
    own->FAltFigureCode = 10102;
  }
  if (m == 66) {
    // No automatic work, no furnace and no stall on this map.
    if (wb_Role1) wb_Role1->FAutoMode = 0;
    CloseMapBoundWindows();
  }
}

void OnManJump(TStageContext&, TPayloadReader& r) {
  const int32_t id = static_cast<int32_t>(r.U32("the character id"));
  const TPlace place = ReadPlace(r);
  Twb_SceneCtrl* scene = wb_SceneCtrl;
  Twb_ManManager* mans = wb_ManManager;
  if (!scene || !mans) return;
  const bool ownId = wb_Role1 && static_cast<uint32_t>(id) == wb_Role1->FId;
  if (ownId && InBattleView(*scene)) scene->ReturnFromBattle();
  Twb_Man* man = mans->GetByIndex(mans->IndexOfId(id));
  if (!man) return;
  man->PlaceAt(place.X, place.Y, place.Dir);
  man->SetMapNo(place.Map);
  if (man != mans->FOwnMan) return;
  mans->FLegIndex = -1;
  scene->AbortEffects();
  scene->EnterScene(place.Map);
  ForgetHover();
}

void OnPositionFix(TStageContext&, TPayloadReader& r) {
  int32_t x = r.U16("the x");
  const int32_t y = r.U16("the y");
  // The walk target always has an even coordinate sum.
  if ((x + y) % 2 != 0) ++x;
  Twb_ManManager* mans = wb_ManManager;
  const Twb_Man* own = mans ? mans->FOwnMan : nullptr;
  if (!own || !own->FGroup || own->FGroupLead || !wb_SceneCtrl) return;
  switch (wb_SceneCtrl->FSceneKind) {
    case 0: mans->FollowToOnTileMap(x, y); break;
    case 1: mans->FollowToInScene(x, y); break;
    case 6:
    case 8: mans->FollowToInBuilding(x, y); break;
    default: break;
  }
}

void OnSceneToggle(TStageContext&, TPayloadReader& r) {
  const uint8_t result = r.U8("the toggle result");
  // 1 answers the event's question yes, 2 and 3 no.
  if (result >= 1 && result <= 3 && wb_SceneCtrl) wb_SceneCtrl->AnswerQuestion(result == 1);
}

}  // namespace

void RegisterMapChangeHandlers(TDispatch& d) {
  d.Add(8, "OnMapEnter", OnMapEnter);
  d.Add(28, "OnPositionFix", OnPositionFix);
  d.Add(113, "OnManJump", OnManJump);
  d.Add(129, "OnSceneToggle", OnSceneToggle);
}
