// The battle scene's frame: the update the scene tick runs in the battle scene kind,
// and the drawing its paint runs, layer by layer in a fixed order onto the screen
// picture; the text and life-bar helpers every battle layer draws with.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/MyImage.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/BackBuffer.h"
#include "battle/CooperateLight.h"
#include "platform/Random.h"
#include "scene/Fep_KDraw.h"
#include "scene/MovingProps.h"
#include "scene/SC_SceneHandle.h"
#include "text/Chinese.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "scene/SceneStayState.h"
#include "battle/BattleState.h"

using dz_sheets::kChip2;

namespace {

constexpr int kMapObjects = 100;
constexpr int kFlashFrames = 20;  // a hit flash ends after its 21st frame
constexpr int kBar1 = 21;
constexpr int kLifeBarPx = 35;

// Appends an entry (flag, value, cell) to map-object list List (0 or 1) while it holds
// fewer than 100; false when it is full.
bool AppendMapObject(TDZ_Fight& F, int List, uint8_t Flag, int32_t Value, int32_t X, int32_t Y) {
  int32_t& count = F.FMarkCounts[List];
  if (count < 0) count = 0;
  if (count >= kMapObjects) return false;
  uint8_t* e = List == 0 ? F.FMarkList1[count] : F.FMarkList2[count];
  e[0] = Flag;
  std::memcpy(e + 1, &Value, 4);
  std::memcpy(e + 5, &X, 4);
  std::memcpy(e + 9, &Y, 4);
  ++count;
  if (List == 0) F.FMapObjectValues.push_back(Value);
  return true;
}

}  // namespace

// ---- The update ----

void TDZ::Tick() {
  if (FSetupRequested != 0 && FUnitsArrived != 0) PrepareBattleField();
  if (TDZ_Fight* fight = wb_DZ_Fight) fight->UpdateFrame();
  FirstFrameSetup();
}

void TDZ::FirstFrameSetup() {
  if (FFirstFramePending == 0) return;
  FFirstFramePending = 0;
  TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight) return;
  const uint8_t kind = fight->FBattleKind;
  const int32_t map = fight->FMapId;
  if (kind == 14 && map == 1739700) {
    const int32_t cells[4][2] = {{35, 32}, {52, 53}, {51, 37}, {38, 51}};
    for (const auto& c : cells) AppendMapObject(*fight, 1, 1, 1, c[0], c[1]);
  } else if (kind == 14 && map == 1739900) {
    for (int32_t x = 40; x <= 45; ++x)
      for (int32_t y = 37; y <= 42; ++y) AppendMapObject(*fight, 0, 1, Random(42), x, y);
    if (!FContestPics[0]) LoadContestPictures();
  } else if (kind == 27 || kind == 28 || kind == 29 || kind == 31) {
    // These battles open on the first player unit.
    fight->ScrollViewTo(fight->FPlayers[0].PixelX, fight->FPlayers[0].PixelY);
  }
}

// ---- The drawing ----

void TDZ::Paint() {
  if (!wb_DZ_Fight) return;
  // Each layer traces what it draws.
  DrawSceneGround();
  DrawGatePicture();
  DrawGridMarks();
  DrawStructures();
  DrawDownMarks();
  DrawGridItems();
  // The multi-cell objects are drawn with the flags this frame's marking left.
  wb_DZ_Fight->CopyObjectMarks();
  BuildDrawList();
  DrawContestGates();
  DrawAreaEffects();
  DrawBattleField();
  DrawMapDecorations();
  DrawCombatantOverlays();
  DrawModuleHits();
  DrawSceneTop();
  DrawTacoEffects();
  DrawCellCursor();
  DrawBattleInfo();
  PlayMoveEffects();
  // The light of a combined attack, where the move effect lands.
  if (TQOR_CooperateLight* light = SessionSlot(&TBattleState::wb_CooperateLight)) light->Draw();
  // A reserved step draws nothing; then the drifting fog over everything, when it is
  // shown and exists.
  if (FFogShown != 0 && SessionValue(&TSceneStayState::wb_MovingPic)) SessionValue(&TSceneStayState::wb_MovingPic)->Draw(wb_DZ_Fight->FViewX, wb_DZ_Fight->FViewY);
}

void TDZ::DrawSceneGround() {
  TDZ_Fight* fight = wb_DZ_Fight;
  TSC_SceneHandle* scene = wb_SceneHandle;
  if (!fight || !scene) return;
  int32_t count = 0;
  scene->GatherVisibleElements(fight->SceneViewX(), fight->SceneViewY(), count,
                               FVisibleElements);
  fight->FElementCount = count;
  fight->DrawList().Gathered = count;
  Trace("DrawSceneGround");
}

void TDZ::DrawSceneTop() {
  const TDZ_Fight* fight = wb_DZ_Fight;
  TSC_SceneHandle* scene = wb_SceneHandle;
  if (!fight || !scene) return;
  const uint8_t kind = fight->FBattleKind;
  if (kind == 5 || kind == 11 || kind == 13 || kind == 15) return;
  if (fight->FCtrlHeld != 0 && IsGameMasterId(OwnManId())) return;
  scene->DrawOverlayLayers(fight->SceneViewX(), fight->SceneViewY());
  Trace("DrawSceneTop");
}

void TDZ::DrawModuleHits() {
  TDZ_Fight* fight = wb_DZ_Fight;
  TFep_KDraw* view = wb_KDraw;
  if (!fight || !view || (fight->FBattleKind != 5 && fight->FBattleKind != 15)) return;
  const TLayoutGrid::TLayer& placed = view->Layer(2);
  const int32_t n = std::clamp<int32_t>(placed.Count, 0, TLayoutGrid::kLayerItems);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t module = placed.Items[static_cast<size_t>(i)].Piece;
    if (module < 0 || module >= TDZ_Fight::kModules) continue;
    ModuleRd& m = fight->FModules[module];
    if (m.ShotState != 2 || m.State != 0) continue;
    view->DrawBattleUpperObject(-fight->FViewX, -fight->FViewY, 0, 0, i);
    DrawModuleMark(module);
    ++m.FlagMark;
    view->FFlashCounter = m.FlagMark;
    Trace("DrawModuleHits");
    if (m.FlagMark <= kFlashFrames) continue;
    if (m.Hits <= 0) {
      m.State = 2;
      view->Layouts().SetModuleState(module, 2);
    }
    // The flash is over; the next one counts its frames from the start again.
    m.ShotState = 0;
    m.FlagMark = 0;
  }
}

void TDZ::DrawModuleMark(int32_t Module) {
  TDZ_Fight* fight = wb_DZ_Fight;
  TFep_KDraw* view = wb_KDraw;
  if (!fight || !view || Module < 0 || Module >= TDZ_Fight::kModules) return;
  const ModuleRd& m = fight->FModules[Module];
  const int32_t last = std::min<int32_t>(fight->FGridLast, TDZ_Fight::kGridMax);
  const int32_t column = m.AnchorX, row = m.AnchorY;
  for (int32_t x = std::max(0, column - 3); x <= std::min(last, column + 3); ++x)
    for (int32_t y = std::max(0, row - 3); y <= std::min(last, row + 3); ++y) {
      const TerrainRd& t = fight->FTerrain[y][x];
      if (t.Open != 0 && t.StepCost < 99 && x == column && y == row)
        view->DrawBattleObject(-fight->FViewX, -fight->FViewY, 0, 0, x, y, Module);
    }
}

// ---- Text and life bars ----

void TDZ::DrawBattleText(int32_t Style, int32_t X, int32_t Colour, int32_t Size, const std::string& Text, int32_t Y) {
  Twb_Chinese* text = wb_Chinese;
  if (!text) return;
  Twb_PlainPic* screen = wb_ScreenPic;
  TDirectDrawSurface* back = GameBackBuffer();
  switch (Style) {
    case 1:
      if (screen) text->DrawTextToPic(X, Y, 1, *screen, Text, Size, 468, 0, Colour, 0);
      break;
    case 2:
      if (back) text->DrawText(X, Y, 1, *back, Text, Size, 448, 0, Colour, 0);
      break;
    case 3:
      if (back) text->DrawText(X, Y, 1, *back, Text, Size, 468, 63488, Colour, 0);
      break;
    case 4:
      if (screen) text->DrawLargeTextToPic(X, Y, 1, *screen, Text, Size, 468, 0, 65535, 0);
      break;
    case 5:
      if (screen) text->DrawLargeTextToPic(X, Y, 1, *screen, Text, Size, 600, 0, Colour, 0);
      break;
    default: break;
  }
}

int32_t TDZ::LifeBarLength(int32_t Maximum, int32_t Value) {
  // The step rounds halves to even; a maximum below 18 steps by 1, as 35 does.
  const int32_t step = std::max<int32_t>(1, static_cast<int32_t>(std::nearbyint(Maximum / 35.0)));
  return std::min(std::max(Value, 0) / step, kLifeBarPx);
}

void TDZ::DrawLifeBar(int32_t Maximum, int32_t Style, int32_t Value, int32_t Y, int32_t X) {
  const int32_t length = LifeBarLength(Maximum, Value);
  if (Style == 0 || Style == 1) {
    if (TMyImage* chip = Picture(kChip2))
      chip->DrawCell(0, 0, 0, 1, Style == 0 ? Y - 116 : Y - 112, X - 18, 3, length, Style == 0 ? 11 : 15, 799);
    return;
  }
  TMyImage* bar = Picture(kBar1);
  if (!bar) return;
  bar->DrawCell(0, 0, 0, 1, Y - 115, X - 22, 10, 46, 9, 0);
  bar->DrawCell(0, 0, 0, 1, Y - 113, X - 17, 6, length + 1, 0, 5);
}
