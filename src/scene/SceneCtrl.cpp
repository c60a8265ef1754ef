#include "scene/SceneCtrl.h"

#include "engine/effects/EffectManager.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/BackBuffer.h"
#include "scene/ArtSceneLink.h"
#include "scene/HoverLabel.h"
#include "scene/MovingProps.h"
#include "scene/SceneLinks.h"
#include "scene/WorldObjects.h"
#include "scene/SmallGame.h"
#include "text/Chinese.h"
#include "ui/MenuHandler.h"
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
#include "world/FightState.h"
#include "world/FlashPicManager.h"
#include "scene/MapCtrl.h"
#include "scene/Ozm_CartManager.h"
#include "scene/ParticleSystem.h"
#include "scene/QOR_KDraw.h"
#include "scene/SC_SceneHandle.h"
#include "scene/SceneProjectiles.h"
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
#include "world/WishLights.h"
#include "world/cs_AirLightManager.h"
#include "world/session/GameEvents.h"
#include "scene/SceneStayState.h"


Twb_SceneCtrl::Twb_SceneCtrl()
    : FTalkLines(std::make_unique<TStringList>()),
      FWork(std::make_unique<TFep_Work>()),
      FParticleSystem(std::make_unique<TParticleSystem>()) {
  wb_Work = FWork.get();
  wb_ParticleSystem = FParticleSystem.get();
  // A rest the last stay in the world left running does not go on in this one.
  RestActive = 0;
  RestFilling = 0;
}

Twb_SceneCtrl::~Twb_SceneCtrl() {
  if (FWorld) FreeWorld();
  if (wb_ParticleSystem == FParticleSystem.get()) wb_ParticleSystem = nullptr;
  if (wb_Work == FWork.get()) wb_Work = nullptr;
}

void Twb_SceneCtrl::CreateWorld(uint32_t OwnId) {
  if (FWorld) return;
  FWorld = std::make_unique<TWorldObjects>(OwnId);
}

void Twb_SceneCtrl::FreeWorld() {
  FWorld.reset();
  // The map effects end with the world.
  FreeWeather();
  EndCashGiftShow();
  TTol_GushItemMrg::Release();
  SessionValue(&TSceneStayState::wb_TextFireShow).Clear();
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
  if (!wb_FightState) return false;
  const uint8_t kind = wb_FightState->FBattleKind;
  const int32_t place = wb_FightState->FMapId;
  return kind == 11 || kind == 13 || kind == 15 || kind == 19 || (kind == 12 && place >= 9601 && place <= 9603);
}
}  // namespace

void Twb_SceneCtrl::Paint() {
  if (wb_LightPic && wb_LightPic->Pixels) {
    // Small games, the light editor and the demonstration are shown in full light; a
    // fainted character sees the scene through the dimmed pattern.
    if (FSceneKind == 3 || FSceneKind == 10 || FSceneKind == 11 || FullLightBattle())
      FillLightPic(64);
    else if (wb_Role1 && wb_Role1->FStatus[Twb_Role::kFaintStatus] != 0)
      FillLightPicDiagonal(static_cast<uint16_t>(FLight));
    else
      FillLightPic(static_cast<uint16_t>(FLight));
  }
  // A lightning flash lights the whole frame, whatever the hour.
  FFlashShown = 0;
  if (FFlashFrames > 0) {
    --FFlashFrames;
    FFlashShown = 1;
    if (wb_LightPic && wb_LightPic->Pixels) FillLightPic(kFlashLight);
  }
  // The player's timed effects count down with the drawn frames of the game.
  if (wb_EffectManager) wb_EffectManager->Tick();
  if (FSceneKind == 3) DrawSmallGame();  // in place of the map
  if (FSceneKind == 4) DrawDice();
  if (FSceneKind == 2) scene_links::BattlePaint();
  if (FSceneKind == 5) scene_links::ShipBuildingPaint();
  if (FSceneKind == 10) ArtPreviewPaint();  // the preview of a self-made art
  if (FSceneKind == 11) ArtChoicePaint();   // its light-picture board
  if (!wb_MapCtrl) return;
  // The sea-base editor shows its map without the figures' overlays.
  if (ShowsMap(FSceneKind) || FSceneKind == 12) {
    wb_MapCtrl->DrawScene();
    if (wb_Weather) wb_Weather->Draw();
    scene_links::PieceWeatherPaint();
    PaintMovingProps();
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
  // Thrown objects and the mark's shells fly over the map's figures.
  if (ISceneProjectiles* p = SessionSlot(&TSceneStayState::wb_SceneProjectiles)) p->Draw(wb_MapCtrl->FViewX, wb_MapCtrl->FViewY);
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
  if (auto* cart = dynamic_cast<TOzm_Cart*>(hover)) cart->DrawHoverLabel();
  RaiseGameEvent(TShipHoverNameDrawn{hover, wb_MapCtrl->FViewX, wb_MapCtrl->FViewY});
  if (const Twix_WhishLightHandler* lanterns = WishLanterns())
    lanterns->DrawNames(wb_MapCtrl->FViewX, wb_MapCtrl->FViewY);
  if (const auto* lantern = dynamic_cast<const TMapLantern*>(hover))
    lantern->DrawHoverInfo(wb_MapCtrl->FViewX, wb_MapCtrl->FViewY);
  if (const auto* building = dynamic_cast<const TFep_NPCModule*>(hover); building && wb_KDraw)
    wb_KDraw->DrawZoneBuildingName(*building);
  // A village or town shows its sold plots, signboards and the hovered door's owner.
  if (FSceneKind == 1 && FInHomeArea) scene_links::DrawPlotLabels(wb_MapCtrl->FViewX, wb_MapCtrl->FViewY);
  // The particle fireworks and the text fireworks lie over everything of the scene.
  if (wb_ParticleSystem) wb_ParticleSystem->Draw(wb_MapCtrl->FViewX, wb_MapCtrl->FViewY);
}
