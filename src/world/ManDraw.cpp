// The characters each frame: the manager's shared animation phases and per-character
// step, and the land figure of a character with its aura, looks and mount.
#include <exception>

#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "world/KongFuEffectLink.h"
#include "world/Horse.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/RankUnion.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/GameEvents.h"

// Figures drawn at three-quarter size: the tile map, and the house maps.
bool FiguresDrawnReduced() {
  if ((wb_SceneState ? wb_SceneState->FSceneKind : 0) == 0) return true;
  const int area = wb_SceneState ? wb_SceneState->FMapNo / 1000 : 0;
  return area == 21 || area == 22;
}

namespace {

bool ReducedScene() { return FiguresDrawnReduced(); }

// A phase steps once more than Interval ms have passed since its last step.
bool Due(Twb_ManManager::TPhase& p, uint32_t Interval) {
  if (wb_NowTime - p.Time <= Interval) return false;
  p.Time = wb_NowTime;
  return true;
}

// The honour phases run through 1..4 once, then cycle through 5..12.
void StepHonour(Twb_ManManager::TPhase& p) {
  if (++p.Counter > 12) p.Counter = 5;
}

}  // namespace

bool OwnSideAtSea() {
  TOwnShipAtSeaAsked asked;
  RaiseGameEvent(asked);
  return asked.AtSea;
}

bool CartRideViewOpen() {
  TCartRideViewAsked asked;
  RaiseGameEvent(asked);
  return asked.Open;
}

// ---- The manager's frame ----

void Twb_ManManager::StepPhases() {
  if (Due(FPhases[kPhaseA], 200)) FPhases[kPhaseA].Counter = (FPhases[kPhaseA].Counter + 1) % 6;
  for (int i = 0; i < 3; ++i) {
    TPhase& p = FPhases[static_cast<size_t>(kPhaseB + i)];
    if (wb_PlayerManager && wb_PlayerManager->FHonourIds[static_cast<size_t>(i)] != 0 && Due(p, 200)) StepHonour(p);
  }
  if (wb_RankUnion && wb_RankUnion->FChampionId > 0 && Due(FPhases[kPhaseE], 100))
    if (++FPhases[kPhaseE].Counter > 16) FPhases[kPhaseE].Counter = 1;
  if (Due(FPhases[kPhaseF], 200) && ++FPhases[kPhaseF].Counter == 4) FPhases[kPhaseF].Counter = 0;
}

void Twb_ManManager::Tick() {
  StepPhases();
  for (int32_t i = 0; i < FCount; ++i) {
    Twb_Man* man = GetByIndex(i);
    if (!man) continue;
    try {
      man->Tick();
      if (GetByIndex(i) == man) man->AdvanceFigureAnimations();
    } catch (const std::exception&) {
      // One character's broken record must not stop the others' movement.
    }
  }
}

// ---- The figure ----

int Twb_Man::ChooseAura(bool ExtraFlags) {
  int codes[16];
  int n = 0;
  static constexpr int kAuraBitCodes[8] = {2, 7, 3, 5, 0, 1, 10, 4};  // bit 4 gives none
  for (int bit = 0; bit < 8; ++bit)
    if ((FAuraBits >> bit & 1) && kAuraBitCodes[bit] != 0) codes[n++] = kAuraBitCodes[bit];
  if (FKindByte & 0x40) codes[n++] = 6;
  if (FKindByte & 0x80) codes[n++] = 9;
  if (ExtraFlags) {
    static constexpr int kExtraCodes[7] = {28, 24, 7, 1, 26, 27, 25};
    for (size_t i = 0; i < FExtraAura.size(); ++i)
      if (FExtraAura[i]) codes[n++] = kExtraCodes[i];
  }
  if (n == 0) return 0;
  if (n == 1) return codes[0];
  const auto take = [&](int code) {
    FAuraCode = static_cast<uint8_t>(code);
    FAuraTime = wb_NowTime;
    return code;
  };
  int at = -1;
  for (int i = 0; i < n; ++i)
    if (at < 0 && codes[i] == FAuraCode) at = i;
  if (FAuraCode == 0) return take(codes[0]);
  if (wb_NowTime - FAuraTime <= 2000) return at >= 0 ? FAuraCode : take(codes[0]);
  return take(at >= 0 ? codes[(at + 1) % n] : codes[0]);
}

int Twb_Man::FigureAction() {
  const bool leaping = FAction == 4 && static_cast<int64_t>(wb_NowTime - FLegStartTime) <= FLeapTime;
  const bool walking = FAction == 1 || leaping;
  if (FRiding) return walking ? 8 : 9;
  if (FStruck) {
    if (FFrame == 7) FStruck = 0;
    return 4;
  }
  return walking ? 1 : 7;
}

void Twb_Man::FigureLooks(uint16_t Looks[3]) const {
  const uint16_t sect = FPlayer ? FPlayer->FSectId : 0;
  const bool hidden = (sect == 10 && FSectWeaponFlag != 1) || (sect == 19 && FSectWeaponFlag != 2);
  Looks[0] = hidden ? 65534 : FLook1.Item;  // -2: no first look
  Looks[1] = FLook2.Item;
  Looks[2] = FLook3.Item;
}

int Twb_Man::DrawnFigure() const { return FId >= 100 && FId <= 400 ? 250 : GetFigure(); }

void Twb_Man::Paint(int32_t ViewX, int32_t ViewY) {
  if (FOnCartId != 0) {
    // A passenger shows only to who looks inside the vehicle.
    if (CartRideViewOpen()) DrawFigure(ViewX, ViewY);
  } else {
    if (!Aboard()) {
      DrawFigure(ViewX, ViewY);
    } else if (OwnSideAtSea()) {
      DrawFigureAtSea(ViewX, ViewY);
    } else if (FOnShip == 0) {
      // Boarded on land, before the ship puts to sea: still the land figure.
      DrawFigure(ViewX, ViewY);
    }
  }
  DrawLightOverlays(ViewX, ViewY);
  // The martial-art effect runs out by its own time, drawn or not.
  if (FKongFuShown) {
    FKongFuShown = wb_NowTime - FKongFuStart < FKongFuDuration ? 1 : 0;
    // On a ship's deck the character stands at its deck point.
    const int32_t x = (FOnShip != 0 ? FSeaX : FX) - ViewX, y = (FOnShip != 0 ? FSeaY : FY) - ViewY;
    if (FKongFuShown) DrawKongFuEffect(FKongFuNo, x + FKongFuDX, y + FKongFuDY, FKongFuVariant);
  }
}

void Twb_Man::DrawFigureAtSea(int32_t ViewX, int32_t ViewY) {
  if (Kind() == 10) return;
  const int aura = ChooseAura(false);
  const int action = FAction == 1 ? 1 : 7;
  uint16_t looks[3] = {0, 0, 0};
  int shown = aura;
  if (CurrentSceneKind() == 0) {
    FigureLooks(looks);
    if (looks[1] == 27068 && wb_SceneState && wb_SceneState->FHour < 3) shown = 10;
  }
  // The marks' own drawings take the map point: the view is shifted so that it lands
  // on the sea point.
  const int32_t sx = SeaPointX(), sy = SeaPointY();
  const int32_t markViewX = ViewX + FX - sx, markViewY = ViewY + FY - sy;
  if (FMarks & 4) DrawAuraMark(markViewX, markViewY);
  const bool lifted = (FMarks & 2) != 0;
  if (lifted) DrawHeartRing(markViewX, markViewY);
  if (!wb_MainRole || !wb_ScreenPic) return;
  wb_MainRole->DrawRole(sx - ViewX, sy - ViewY, this, GetFigure(), action, FDir, FFrame, looks, *wb_ScreenPic, shown,
                        false, 1, true, lifted ? 5 : 0, lifted ? FFloatHeight : 0);
}

void Twb_Man::DrawFigure(int32_t ViewX, int32_t ViewY) {
  if (FHoldOff == 1 && !(wb_ManManager && wb_ManManager->FOwnMan == this)) {
    if (wb_NowTime < FHoldOffTime + 2000) return;
    FHoldOff = 0;
    FHoldOffTime = 0;
  }
  const int figure = DrawnFigure();
  if (Kind() == 10) return;
  DrawFigureBody(ViewX, ViewY, figure);
  // Whatever the scene drew of the figure, the timed effects follow.
  if (wb_ManManager && wb_ManManager->FOwnMan == this) CheckPillTimers();
  if (FMarks & 4) DrawAuraMark(ViewX, ViewY);
  DrawTrainingAura(ViewX, ViewY);
  DrawOverlays(ViewX, ViewY);
  DrawBurst(ViewX, ViewY);
  if (wb_ManManager && wb_ManManager->FOwnMan == this && wb_Role1 && wb_Role1->FMarkerFlag) {
    wb_Role1->DrawAspectMarker(ViewX, ViewY);
    wb_Role1->DrawLineup(ViewX, ViewY);
  }
}

void Twb_Man::DrawFigureBody(int32_t ViewX, int32_t ViewY, int figure) {
  int aura = ChooseAura(true);
  const int action = FigureAction();
  if (FAura21) aura = 21;
  if (FAura22) aura = 22;
  const uint8_t kind = CurrentSceneKind();
  if (kind != 0 && kind != 1 && kind != 6 && kind != 8) return;
  uint16_t looks[3];
  FigureLooks(looks);
  // The night garment hides its wearer in the first three periods of the day.
  if (looks[1] == 27068 && wb_SceneState && wb_SceneState->FHour < 3) aura = 10;
  if (FHideFigure) return;
  if (FMarks & 2) DrawHeartRing(ViewX, ViewY);
  if (!wb_MainRole || !wb_ScreenPic) return;
  if (FOnCartId != 0) {
    // Seated in the vehicle the player looks into: full size on its inside.
    if (kind == 0 && CartRideViewOpen())
      wb_MainRole->DrawRole(FX - ViewX, FY - ViewY, this, figure, action, FDir, FFrame, looks, *wb_ScreenPic, aura,
                            false, 1, true, 0, 0);
    return;
  }
  if (FAltFigure || FSpecialMove) return;  // drawn by their own figures
  const bool reduced = ReducedScene();
  if (FTransformCode != 0) {
    if (reduced) DrawTransformedReduced(ViewX, ViewY, action, looks, aura);
    else DrawTransformed(ViewX, ViewY, action, looks, aura);
    return;
  }
  if (const int rank = wb_PlayerManager ? wb_PlayerManager->ChampionRank(FId) : 0)
    return DrawChampion(ViewX, ViewY, rank, reduced ? 1 : 0, action, looks, aura);
  if (InTeleportEffect()) {
    if (reduced) DrawTeleportEffectReduced(ViewX, ViewY, figure, action, looks, aura);
    else DrawTeleportEffect(ViewX, ViewY, figure, action, looks, aura);
    return;
  }
  const int x = FX - ViewX, y = FY - ViewY;
  const bool lifted = (FMarks & 2) != 0;
  if (reduced)
    wb_MainRole->DrawRoleReduced(x, y, this, figure, action, FDir, FFrame, looks, *wb_ScreenPic, aura, false, 1, true,
                                 lifted ? 4 : 0, lifted ? FFloatHeight : 0);
  else
    wb_MainRole->DrawRole(x, y, this, figure, action, FDir, FFrame, looks, *wb_ScreenPic, aura, false, 1, true,
                          lifted ? 5 : 0, lifted ? FFloatHeight : 0);
}

