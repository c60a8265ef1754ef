// The battle map's view: the pixel positions of the diamond grid's cells, the view
// origin that moves each frame (arrow keys, screen edges, the own unit's walk,
// centring requests, shaking) and the own unit's fixed start cell in the kinds that
// have one.
#include <algorithm>
#include <random>

#include "battle/BattleCommand.h"
#include "battle/DZ_Fight.h"
#include "battle/FightRules.h"
#include "engine/util/FileLog.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/Ranges.h"
#include "platform/SysUtils.h"
#include "world/DZCells.h"

using fight_rules::IsZoneKind;

namespace {

// The view origin and the grid's origin and size of a fresh battle map.
void SetGridOrigin(TDZ_Fight& F) {
  F.FViewX = F.FViewY = 0;
  F.FGridOriginX = F.FMapWidth / 2 - 96;
  F.FGridOriginY = -(F.FMapHeight / 2);
  F.FGridLast = TDZ_Fight::GridLastForHeight(F.FMapHeight);
}

// The shake's trembling: a local draw, not shared with the other clients.
int32_t Tremble() {
  // The generator is seeded once and kept between calls. A remainder of 0 to 19 less 10 gives
  // shifts from -10 to 9.
  static std::minstd_rand random(std::random_device{}());
  return static_cast<int32_t>(random() % 20) - 10;
}

// X is the column and Y the row, the reverse of the argument order of Cell.
struct TStartCell {
  int32_t X, Y;
};
struct TStartRule {
  TStartCell Side1, Others;
};

// The own unit's fixed start cell by kind and map; false where it keeps its cell.
bool FixedStartCell(uint8_t Kind, int32_t Map, TStartRule& Rule) {
  bool found = false;
  if (IsZoneKind(Kind, Map)) {
    // The general pair comes first and the later lines overwrite it by kind and map. In kind 5 on
    // map 9606 side 1 ends at row 74 and the others at row 162, which is past that map's safe-zone
    // threshold of 148.
    Rule = {{60, 20}, {60, 93}};
    found = true;
    if (Kind == 13 && !Within(Map, 9601, 9603)) Rule = {{20, 26}, {32, 27}};
    if (Kind == 5) {
      if (Map == 9606) Rule = {{101, 74}, {105, 162}};
      if (Map == 9607) Rule = {{104, 75}, {105, 162}};
      if (Map == 9608 || Map == 9609 || Map == 9612 || Map == 9613) Rule = {{101, 77}, {105, 162}};
      if (Map == 9610 || Map == 9611) Rule = {{102, 74}, {105, 162}};
    }
  } else if (Kind == 7) {
    Rule = {{47, 45}, {48, 62}};
    found = true;
  }
  return found;
}

}  // namespace

// The result must fit a byte, so the index is held between 0 and kGridMax before the cast. An
// unchecked 300 would wrap to 44.
uint8_t TDZ_Fight::GridLastForHeight(int32_t MapHeight) {
  const int32_t last = std::max(TDZCells::CellIndex16(MapHeight), 0);
  if (last <= kGridMax) return static_cast<uint8_t>(last);
  // The grid ends at 250: a taller map keeps its upper part only.
  WriteErrorLog(Format("battle map %d pixels high: the grid stops at %d", MapHeight, kGridMax));
  return static_cast<uint8_t>(kGridMax);
}

// This sets the view and grid origins but leaves the cells' stored positions alone; LayoutCells
// rewrites those.
void TDZ_Fight::ResetView() {
  FHintBase = 0;
  FLastActionMs = -1000;
  FEndTimer.Restart();
  FTimer2.Restart();
  for (size_t i = 0; i < 4; ++i)
    if (FTimers[i]) FTimers[i]->Restart();
  SetGridOrigin(*this);
}

// A column step moves a cell 48 right and 16 down, a row step 48 left and 16 down, so row 1,
// column 2 lies 48 right of and 48 below the grid origin. The view origin is zeroed first, so
// layout and pixel positions start equal and a scrolled view jumps back.
void TDZ_Fight::LayoutCells() {
  SetGridOrigin(*this);
  for (int32_t y = 0; y <= FGridLast; ++y)
    for (int32_t x = 0; x <= FGridLast; ++x) {
      CellRd& c = *Cell(y, x);
      c.LayoutX = FGridOriginX + 48 * x - 48 * y;
      c.LayoutY = FGridOriginY + 16 * x + 16 * y;
      c.PixelX = c.LayoutX + FViewX;
      c.PixelY = c.LayoutY + FViewY;
    }
}

void TDZ_Fight::ScrollView() {
  // Kinds 4 and 9 let the map's left edge come up to 200 pixels into the screen.
  const int32_t limit = FBattleKind == 4 || FBattleKind == 9 ? 200 : 0;
  if (FPanelHidden == 0) {
    // FScrollKeys: view y up, view y down, view x down, view x up.
    const bool keys = FScrollKeys[0] || FScrollKeys[1] || FScrollKeys[2] || FScrollKeys[3];
    // A held scroll key doubles the step and makes the mouse at the screen edges count for
    // nothing.
    const int32_t step = keys ? 60 : 30;
    const bool xUp = keys ? FScrollKeys[3] != 0 : FMouseX <= 1;
    const bool xDown = keys ? FScrollKeys[2] != 0 : FMouseX >= 797;
    const bool yUp = keys ? FScrollKeys[0] != 0 : FMouseY <= 1;
    const bool yDown = keys ? FScrollKeys[1] != 0 : FMouseY >= 597;
    // These tests look at the origin before the step, so a step may overshoot; the clamps below
    // take the excess back.
    if (xUp && FViewX <= limit) FViewX += step;
    if (xDown && FViewX + FMapWidth >= 800) FViewX -= step;
    if (yUp && FViewY <= 0) FViewY += step;
    if (yDown && FViewY + FMapHeight >= 565) FViewY -= step;
  }
  const int32_t dx = FFollow[0], dy = FFollow[1];
  if ((FViewX + FMapWidth >= 800 && dx < 0) || (FViewX <= 0 && dx > 0)) FViewX += dx;
  if ((FViewY + FMapHeight >= 600 && dy < 0) || (FViewY <= 0 && dy > 0)) FViewY += dy;
  const int32_t cx = FCentre[0], cy = FCentre[1];
  // FCentre is the target's distance from the screen's middle, hence subtracted, while FFollow is
  // a movement of the view itself and is added.
  if ((FViewX + FMapWidth >= 800 && cx > 0) || (FViewX <= 0 && cx < 0)) FViewX -= cx;
  if ((FViewY + FMapHeight >= 600 && cy > 0) || (FViewY <= 0 && cy < 0)) FViewY -= cy;
  FViewX = std::min(FViewX, limit);
  FViewY = std::min(FViewY, 0);
  // The far edge is clamped last and wins on a map narrower than the screen: a width of 700 gives
  // an origin of 100.
  if (FViewX + FMapWidth < 800) FViewX = 800 - FMapWidth;
  if (FViewY + FMapHeight < 565) FViewY = 565 - FMapHeight;
  // Both requests are used up here, so each moves the view once.
  FFollow[0] = FFollow[1] = FCentre[0] = FCentre[1] = 0;
  if (FShake == 0) return;
  // The trembling comes after the clamps and may show a few pixels beyond the map until the next
  // call clamps again.
  FViewX += Tremble();
  FViewY += Tremble();
  MarkActionArea(0, 0);
  if (const CellRd* c = Cell(FCursorY, FCursorX); c && (FCursorY != FHoverLast[0] || FCursorX != FHoverLast[1])) {
    // Taken from the layout position and the new origin, because PixelX carries the view of the
    // time it was last written.
    FHoverMark[0] = c->LayoutX + FViewX + 48;
    FHoverMark[1] = c->LayoutY + FViewY + 16;
  }
  // The hit area follows the cell under the mouse.
  const int32_t command = FCmdState.Selection[0];
  if ((command >= 2 && command <= 6) || command == 17 || command == 19 || command == 20 ||
      (command >= 22 && command <= 25) || command == 27)
    MarkActionArea(5, 0);
  UpdateVisibility();
  MarkModulesUnderCursor();
  UpdateObjectHover();
}

// The view does not move here: the request is left in FCentre for the next ScrollView. In stage 6
// a cell found below replaces the X and Y passed in.
void TDZ_Fight::ScrollViewTo(int32_t X, int32_t Y) {
  const auto centreOn = [&](int32_t Row, int32_t Column) {
    if (const CellRd* c = Cell(Row, Column)) {
      X = c->PixelX - 81 - FViewX;
      Y = c->PixelY - 91 - FViewY;
    }
  };
  if (FBattleKind == 5 || FBattleKind == 11 || FBattleKind == 13 || FBattleKind == 15) {
    if (FStage == 6) {
      centreOn(90, 60);
      // The screen's middle also keeps the mouse off the edges, so ScrollView does not scroll away
      // at once.
      FMouseX = 400;
      FMouseY = 300;
    }
  } else {
    if (FStage == 6) {
      for (int32_t i = 0; i < std::min<int32_t>(FPlayerCount, kUnits); ++i) {
        const Human& p = FPlayers[i];
        if (p.Used == 0 || p.Id != FWatchedId) continue;
        centreOn(p.Y, p.X);
        FMouseX = p.PixelX;
        FMouseY = p.PixelY;
        break;
      }
    }
    for (int32_t i = 0; i < std::min<int32_t>(FNpcCount, kUnits); ++i) {
      const Human& n = FNpcs[i];
      if (n.CharId != 38179 || n.OwnerId != FPlayers[0].Id) continue;
      X = n.PixelX;
      Y = n.PixelY;
      break;
    }
  }
  // 81 and 91 undo the offset between a cell and its unit. A cell at pixel 700 with the view at
  // -200 gives X 819 and a request of 300, which brings the cell to 400.
  FCentre[0] = X + 81 - 400 + FViewX;
  FCentre[1] = Y + 91 - 300 + FViewY;
}

// The cells must be laid out first, since the unit's pixel position is read from its cell.
void TDZ_Fight::PlaceOwnUnit(int32_t A, int32_t B, int32_t C, int32_t D) {
  Human& o = FPlayers[0];
  TStartRule rule{};
  if (FixedStartCell(FBattleKind, FMapId, rule)) {
    const TStartCell cell = o.Side == 1 ? rule.Side1 : rule.Others;
    o.X = static_cast<uint8_t>(cell.X);
    o.Y = static_cast<uint8_t>(cell.Y);
  }
  const CellRd* c = Cell(o.Y, o.X);
  // Leaving here skips Placed, the presence and the battle action, though a fixed start cell has
  // already been written to the unit.
  if (!c) {
    WriteErrorLog(Format("the own unit's start cell (%d, %d) is off the grid", o.Y, o.X));
    return;
  }
  o.DrawX = o.PixelX = c->PixelX - 81;
  o.DrawY = o.PixelY = c->PixelY - 91;
  o.Placed = 1;
  if (FStage != 5 && FStage != 6 && FStage != 8) AddUnitPresence(0, o.Y, o.X, o.Side, 0);
  o.Facing = static_cast<uint8_t>(o.Side == 1 ? DirectionTo(C, D, A, B, o.Facing) : DirectionTo(A, B, C, D, o.Facing));
  SendBattleAction(227, 0, 0);
}
