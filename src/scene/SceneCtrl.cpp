#include "scene/SceneCtrl.h"

#include "battle/DZ_Fight.h"
#include "engine/effects/EffectManager.h"
#include "engine/pictures/RowBlit.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FindDiamondPath.h"
#include "engine/util/FindPath.h"
#include "engine/util/BackBuffer.h"
#include "scene/HoverLabel.h"
#include "scene/SceneLinks.h"
#include "scene/SmallGame.h"
#include "text/Chinese.h"
#include "ui/MenuHandler.h"
#include "features/houses/Wix_homeHandle.h"
#include "features/martial/Wix_HighLevelSkill.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/Ozm_CtrlBoat.h"
#include "scene/Fep_Draw.h"
#include "scene/Fep_Effect.h"
#include "scene/Fep_EventPack.h"
#include "scene/Fep_KDraw.h"
#include "world/Fep_Work.h"
#include "scene/Fep_objArray.h"
#include "scene/B_WeatherManager.h"
#include "scene/Ozm_LetCashGift.h"
#include "scene/Tol_GushItemMrg.h"
#include "scene/Ozm_LetCharFire.h"
#include "world/FlashPicManager.h"
#include "scene/MapCtrl.h"
#include "scene/Ozm_CartManager.h"
#include "scene/ParticleSystem.h"
#include "scene/QOR_KDraw.h"
#include "scene/SC_SceneHandle.h"
#include "platform/SysUtils.h"
#include "ui/MenuHandler.h"
#include "world/BodyManager.h"
#include "world/Car.h"
#include "engine/Folders.h"
#include "world/Child_Route.h"
#include "world/FactionManager.h"
#include "world/GdItemManager.h"
#include "world/GroupManager.h"
#include "world/HunterManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPCManager.h"
#include "world/OrgManager.h"
#include "world/cs_Pet.h"
#include "world/Ozm_ChildManager.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Ozm_KidManager.h"
#include "world/PartyManager.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/cs_AirLightManager.h"

namespace {

// The picture budget of the tile map's component cache.
constexpr int32_t kTileMapPictureBudget = 3'145'728;

template <class T>
void Free(T*& global) {
  delete global;
  global = nullptr;
}
template <class T, class Base, Base** Mirror>
void Free(TLinkedGlobal<T, Base, Mirror>& global) {
  delete static_cast<T*>(global);
  global = nullptr;
}

Twb_FindPath* NewGridPath(int32_t columns, int32_t rows, int32_t steps) {
  auto* finder = new Twb_FindPath();
  finder->SetSize(columns, rows);
  finder->SetMaxSteps(steps);
  return finder;
}

Twb_FindDiamondPath* NewDiamondPath() {
  auto* finder = new Twb_FindDiamondPath();
  finder->SetSize(28, 28);
  finder->SetMaxSteps(224);
  return finder;
}

}  // namespace

Twb_SceneCtrl::Twb_SceneCtrl()
    : FTalkLines(std::make_unique<TStringList>()),
      FWork(std::make_unique<TFep_Work>()),
      FParticleSystem(std::make_unique<TParticleSystem>()) {
  wb_Work = FWork.get();
  wb_ParticleSystem = FParticleSystem.get();
}

Twb_SceneCtrl::~Twb_SceneCtrl() {
  if (FWorldMade) FreeWorld();
  if (wb_ParticleSystem == FParticleSystem.get()) wb_ParticleSystem = nullptr;
  if (wb_Work == FWork.get()) wb_Work = nullptr;
}

void Twb_SceneCtrl::CreateWorld(uint32_t OwnId) {
  if (FWorldMade) return;
  FWorldMade = true;
  // Each object is made and stored before the next: later ones use earlier ones (the
  // character table binds the own character to the known-player directory).
  wb_ManPath = NewGridPath(51, 39, 360);
  wb_KidPath = NewGridPath(51, 39, 360);
  wb_ManSmallPath = NewGridPath(41, 31, 288);
  wb_KidSmallPath = NewGridPath(41, 31, 288);
  wb_ManDiamondPath = NewDiamondPath();
  wb_KidDiamondPath = NewDiamondPath();
  wb_NpcPath = NewGridPath(51, 39, 360);
  wb_NpcSmallPath = NewGridPath(41, 31, 288);
  wb_Draw = new TFep_Draw();
  wb_FlashPicManager = new TFlashPicManager();
  wb_FlashPicManager->LoadFromFile();
  wb_Draw->SetPictureBudget(kTileMapPictureBudget);
  wb_SceneHandle = new TSC_SceneHandle();
  wb_HouseDraw = new TQOR_KDraw();
  wb_KDraw = new TFep_KDraw();
  wb_PlayerManager = new Twb_PlayerManager();
  wb_KidManager = new TOzm_KidManager();
  wb_FactionManager = new Twb_FactionManager();
  wb_OrgManager = new Twb_OrgManager();
  wb_PartyManager = new Twb_PartyManager();
  wb_ManManager = new Twb_ManManager();
  wb_ManManager->AddMan(static_cast<int32_t>(OwnId));
  wb_ManManager->FOwnMan = wb_ManManager->GetByIndex(0);
  wb_ChildManager = new TOzm_ChildManager();
  wb_ChildRoute = new TChild_Route();
  wb_ChildRoute->LoadFromFiles(wb_DataFolder);
  wb_Role1 = new Twb_Role();
  wb_Role1->SetId(OwnId);
  wb_NPCManager = new Twb_NPCManager();
  wb_HunterManager = new Twb_HunterManager();
  wb_GroupManager = new Twb_GroupManager();
  wb_CartManager = new TOzm_CartManager();
  wb_MapCtrl = new Twb_MapCtrl();
  wb_ObjArray = new TFep_objArray();
  wb_EventPack = new TFep_EventPack();
  wb_GdItemManager = new Twb_GdItemManager();
  wb_BodyManager = new Twb_BodyManager();
  wb_AirLightManager = new Tcs_AirLightManager();
  wb_HomeHandle = new Twix_homeHandle();
  wb_HighLevelSkill = new Twix_HighLevelSkill();
}

void Twb_SceneCtrl::FreeWorld() {
  FWorldMade = false;
  // The character table goes before the directory its characters refer to, and the
  // role before the character table it reads its own character from.
  Free(wb_SceneHandle);
  Free(wb_ManPath);
  Free(wb_ManSmallPath);
  Free(wb_ManDiamondPath);
  Free(wb_KidPath);
  Free(wb_KidSmallPath);
  Free(wb_KidDiamondPath);
  Free(wb_NpcPath);
  Free(wb_NpcSmallPath);
  Free(wb_Draw);
  Free(wb_KDraw);
  Free(wb_BodyManager);
  FreePlacedObjects();
  Free(wb_GdItemManager);
  Free(wb_Role1);
  Free(wb_GroupManager);
  Free(wb_PartyManager);
  Free(wb_ManManager);
  Free(wb_OrgManager);
  Free(wb_FactionManager);
  Free(wb_PlayerManager);
  Free(wb_NPCManager);
  Free(wb_HunterManager);
  Free(wb_CartManager);
  Free(wb_MapCtrl);
  Free(wb_ObjArray);
  Free(wb_EventPack);
  Free(wb_BoatManager);
  Free(wb_CtrlBoat);
  Free(wb_HomeHandle);
  Free(wb_HighLevelSkill);
  Free(wb_ChildManager);
  Free(wb_KidManager);
  Free(wb_ChildRoute);
  Free(wb_FlashPicManager);
  Free(wb_HouseDraw);
  Free(wb_AirLightManager);
  // The map effects end with the world.
  FreeWeather();
  Free(wb_CashGiftShow);
  TTol_GushItemMrg::Release();
  wb_TextFireShow.Clear();
}

TFep_Effect& Twb_SceneCtrl::PushEffect(TObject* source) {
  FEffectSources.push_back(source);
  FEffects.push_back(std::make_unique<TFep_Effect>());
  FEffectCount = static_cast<int32_t>(FEffects.size());
  return *FEffects.back();
}

void Twb_SceneCtrl::PopEffect() {
  FEffectRunning = 0;
  if (FEffects.empty()) return;
  FEffects.erase(FEffects.begin());
  FEffectSources.erase(FEffectSources.begin());
  FEffectCount = static_cast<int32_t>(FEffects.size());
}

void Twb_SceneCtrl::ForgetObject(const TObject* Object) {
  if (!Object) return;
  if (FTalkSpeaker1 == Object) FTalkSpeaker1 = nullptr;
  if (FTalkSpeaker2 == Object) FTalkSpeaker2 = nullptr;
  for (TObject*& source : FEffectSources)
    if (source == Object) source = nullptr;
  if (wb_EventPack) wb_EventPack->ForgetObject(Object);
}

namespace {
// The scene kinds that show a map: tile map, element scene, headquarters, house.
bool ShowsMap(uint8_t kind) { return kind == 0 || kind == 1 || kind == 6 || kind == 8; }

// The battles fought in full light: kinds 11, 13, 15 and 19, and kind 12 on the
// places 9601 to 9603.
bool FullLightBattle() {
  if (!wb_DZ_Fight) return false;
  const uint8_t kind = wb_DZ_Fight->FBattleKind;
  const int32_t place = wb_DZ_Fight->FBattleMap;
  return kind == 11 || kind == 13 || kind == 15 || kind == 19 || (kind == 12 && place >= 9601 && place <= 9603);
}
}  // namespace

void Twb_SceneCtrl::Paint() {
  if (wb_LightPic && wb_LightPic->Pixels) {
    // Small games, the light editor and the demonstration are shown in full light; a
    // fainted character sees the scene through the dimmed pattern.
    if (FSceneKind == 3 || FSceneKind == 10 || FSceneKind == 11 || FullLightBattle())
      FillRows800(wb_LightPic->Pixels, 64, kScreenPicHeight);
    else if (SceneLinks().OwnFaintCounter() != 0)
      FillRowsDiagonal800(wb_LightPic->Pixels, static_cast<uint16_t>(FLight), kScreenPicHeight);
    else
      FillRows800(wb_LightPic->Pixels, static_cast<uint16_t>(FLight), kScreenPicHeight);
  }
  // The player's timed effects count down with the drawn frames of the game.
  if (wb_EffectManager) wb_EffectManager->Tick();
  if (FSceneKind == 3) DrawSmallGame();  // in place of the map
  if (FSceneKind == 4) DrawDice();
  if (!wb_MapCtrl) return;
  // The sea-base editor shows its map without the figures' overlays.
  if (ShowsMap(FSceneKind) || FSceneKind == 12) {
    wb_MapCtrl->DrawScene();
    if (wb_Weather) wb_Weather->Draw();
    if (wb_PieceWeather) wb_PieceWeather->Draw();
  } else if (FSceneKind == 2 && FForcedWeather != 0 && wb_Weather) {
    wb_Weather->Draw();
  }
  if (ShowsMap(FSceneKind)) {
    wb_MapCtrl->DrawOverlays();
    wb_MapCtrl->DrawHeadMarks();
  }
}

void Twb_SceneCtrl::PaintOverlays() {
  if (!ShowsMap(FSceneKind) || !wb_MapCtrl) return;
  const auto* man = wb_MenuHandler ? dynamic_cast<const Twb_Man*>(wb_MenuHandler->Hover) : nullptr;
  TDirectDrawSurface* back = GameBackBuffer();
  if (man && back && wb_Chinese) DrawHoverLabel(*man, *back, wb_MapCtrl->FViewX, wb_MapCtrl->FViewY);
  // A hovered ground item or relic shows its name.
  TObject* hover = wb_MenuHandler ? wb_MenuHandler->Hover : nullptr;
  if (const auto* item = dynamic_cast<const Twb_GroundItem*>(hover)) item->DrawName(wb_MapCtrl->FViewX, wb_MapCtrl->FViewY);
  if (const auto* relic = dynamic_cast<const Twb_Body*>(hover)) relic->DrawName(wb_MapCtrl->FViewX, wb_MapCtrl->FViewY);
  if (auto* car = dynamic_cast<Twb_Car*>(hover)) car->DrawName(wb_MapCtrl->FViewX, wb_MapCtrl->FViewY);
  if (auto* pet = dynamic_cast<Tcs_Pet*>(hover)) pet->DrawLabel(wb_MapCtrl->FViewX, wb_MapCtrl->FViewY);
  if (auto* placed = dynamic_cast<TOzm_ItemNpc*>(hover)) placed->DrawHoverText(wb_MapCtrl->FViewX, wb_MapCtrl->FViewY);
  // The particle fireworks and the text fireworks lie over everything of the scene.
  if (wb_ParticleSystem) wb_ParticleSystem->Draw(wb_MapCtrl->FViewX, wb_MapCtrl->FViewY);
}
