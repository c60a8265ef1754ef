// Walking the own character: the path search on the cells around it, the legs, the
// reachability test for commands and the leap.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/util/FileLog.h"
#include "engine/util/FindPath.h"
#include "engine/util/GameNotice.h"
#include "net/requests/MallRequests.h"
#include "world/Group.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/MapView.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/PathFinders.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/WalkGrounds.h"
#include "world/WalkLink.h"

namespace {

// On this map GridWalk ignores clicks unless the own role has a race route.
constexpr uint16_t kRaceCourseMap = 6457;

// Finder must be exactly Cols by Rows cells; GridWalk compares the sizes and walks straight when
// they differ.
struct TWalkGrid {
  int32_t Cell;  // pixels
  int32_t Cols, Rows;
  Twb_FindPath* Finder;
};

// GridWalk and StartNextLeg both take their shape from here, so a turn found on a grid is turned
// back into pixels with the same cell size.
TWalkGrid ShapeOf(bool tileMap) {
  if (tileMap) return {16, 51, 39, wb_ManPath};
  return {20, 41, 31, wb_ManSmallPath};
}

// The scene's walk test of a cell; cells of a scene that is not loaded are blocked.
bool CellBlocked(bool tileMap, int32_t col, int32_t row) {
  // The two grounds take their arguments in opposite order: column first here, row first for the
  // element ground below.
  if (tileMap) return !wb_TileGround || wb_TileGround->IsBlocked(col, row);
  return !wb_ElementGround || wb_ElementGround->IsBlocked(row, col);
}

bool Fits16(int32_t v) { return v >= 0 && v <= 0xFFFF; }

}  // namespace

// Report does two things: it lets a group leader's walk move the whole group, and it sends the
// goal through WalkLinkReport. Without it only the own character walks.
void Twb_ManManager::StartLeg(int32_t X, int32_t Y, bool Report, bool InBuilding) {
  if (!FOwnMan) return;
  // A leading character's walk sends its group's members into formation behind it.
  if (Report && FOwnMan->FGroup && FOwnMan->FGroupLead && FOwnMan->FGroup->FCount > 0 &&
      FOwnMan->FGroup->FId == FOwnMan->FId) {
    if (InBuilding)
      FOwnMan->FGroup->ArrangeMembersInLayout(X, Y);
    else
      FOwnMan->FGroup->ArrangeMembers(X, Y);
  } else
    FOwnMan->WalkTo(X, Y);
  if (Report) WalkLinkReport(X, Y);
}

// Tries the cheapest way first: a straight walk when the straight path reaches the goal cell, then
// a searched path, of which only the first leg starts here. The other turns stay in the shared
// finder, where StartNextLeg reads them, so nothing else may search on that finder until the last
// leg has begun.
void Twb_ManManager::GridWalk(int32_t X, int32_t Y, TGrid Grid, bool Follow) {
  Twb_Man* own = FOwnMan;
  if (!own) return;
  const bool tileMap = Grid == TGrid::TileMap;
  const TWalkGrid g = ShapeOf(tileMap);
  const int32_t s = g.Cell;
  const int32_t startCol = own->FX / s, startRow = own->FY / s;
  const int32_t goalCol = X / s, goalRow = Y / s;
  // Walks to the exact pixel and drops any legs left from an earlier path, which would otherwise
  // go on after this walk.
  auto straight = [&] {
    StartLeg(X, Y, true);
    FLegIndex = -1;
  };
  int32_t ox = 0, oy = 0;
  if (Follow) {
    const int32_t dc = std::abs(goalCol - startCol), dr = std::abs(goalRow - startRow);
    if (dc > g.Cols - 1 || dr > g.Rows - 1) return straight();
    // Splits the spare columns evenly around start and goal. On the tile map, columns 100 and 110
    // give dc 10 and ox 100 - 41 / 2 = 80, so they lie at 20 and 30 of the window's 0 to 50.
    ox = std::min(startCol, goalCol) - (g.Cols - dc) / 2;
    oy = std::min(startRow, goalRow) - (g.Rows - dr) / 2;
  } else {
    const int32_t viewX = wb_MapView ? wb_MapView->FViewX : 0, viewY = wb_MapView ? wb_MapView->FViewY : 0;
    // The cell that holds the view's top left pixel: with 16-pixel cells a view at 100 starts at
    // column 6, which covers 96 to 111.
    ox = viewX / s;
    oy = viewY / s;
  }
  // From here on the finder works in window cells; adding ox and oy gives map cells again.
  const int32_t sc = startCol - ox, sr = startRow - oy, gc = goalCol - ox, gr = goalRow - oy;
  if (!Follow && tileMap && own->FMapNo == kRaceCourseMap && !(wb_Role1 && wb_Role1->FRaceRoute != 0)) return;
  if (sc == gc && sr == gr) return straight();
  Twb_FindPath* f = g.Finder;
  const auto inside = [&](int32_t c, int32_t r) { return c >= 0 && c < g.Cols && r >= 0 && r < g.Rows; };
  // Without a finder, or with the own character or the goal outside the window (the
  // view does not show them), there is nothing to search on: walk straight.
  if (!f || f->Width != g.Cols || f->Height != g.Rows || !inside(sc, sr) || !inside(gc, gr)) return straight();
  // The finder is shared and the window moves with every walk, so each cell is written anew, the
  // free ones too.
  for (int32_t i = 0; i < g.Rows; ++i)
    for (int32_t j = 0; j < g.Cols; ++j) {
      bool blocked = CellBlocked(tileMap, ox + j, oy + i);
      // Stalls stand in the way of clicks on the tile map only; follow orders pass over them.
      if (tileMap && !Follow && !blocked) blocked = IsStallCell(ox + j, oy + i);
      f->SetCell(j, i, blocked ? -1 : 0);
    }
  f->FindStraightPath(sc, sr, gc, gr);
  const int32_t straightCount = f->PathCount;
  // Count and end are copied out because FindPath below works on the same finder, and the fallback
  // still needs the straight result afterwards.
  const TPoint straightEnd = straightCount > 0 ? f->Path[static_cast<size_t>(straightCount - 1)] : TPoint{};
  if (straightCount >= 2 && straightEnd == TPoint{gc, gr}) return straight();
  // The fallback for a blocked or unreachable goal: to the centre of the last cell the straight
  // path got to. A path of fewer than two points starts no leg.
  auto walkAsFarAsStraight = [&] {
    if (straightCount < 2) return;
    StartLeg((straightEnd.X + ox) * s + s / 2, (straightEnd.Y + oy) * s + s / 2, true);
    FLegIndex = -1;
  };
  if (f->GetCell(gc, gr) == -1) return walkAsFarAsStraight();
  if (!f->FindPath(sc, sr, gc, gr)) return walkAsFarAsStraight();
  f->BuildTurnList();
  if (f->TurnCount <= 1) return straight();
  // Entry 0 of the turn list is never walked to; the first leg goes to entry 1.
  const TPoint turn = f->Path[f->Turns[1]];
  // Window cell to pixel, at the cell's centre: column 5 with ox 80 and 16-pixel cells gives 85 *
  // 16 + 8 = 1368.
  StartLeg((turn.X + ox) * s + s / 2, (turn.Y + oy) * s + s / 2, true);
  FFinalGoalX = X;
  FFinalGoalY = Y;
  // The turns are relative to this window, and the view may have moved before the next leg starts,
  // so the origin is kept with them.
  FOriginCol = ox;
  FOriginRow = oy;
  FLegIndex = 1;
}

void Twb_ManManager::WalkToOnTileMap(int32_t X, int32_t Y) { GridWalk(X, Y, TGrid::TileMap, false); }
void Twb_ManManager::WalkToInScene(int32_t X, int32_t Y) { GridWalk(X, Y, TGrid::Scene, false); }
void Twb_ManManager::FollowToOnTileMap(int32_t X, int32_t Y) { GridWalk(X, Y, TGrid::TileMap, true); }
void Twb_ManManager::FollowToInScene(int32_t X, int32_t Y) { GridWalk(X, Y, TGrid::Scene, true); }

void Twb_ManManager::WalkToInBuilding(int32_t X, int32_t Y) {
  // The building views do not yet turn pixels into their diamond cells; until they do
  // the own character walks straight to the goal.
  StartLeg(X, Y, true, true);
  FLegIndex = -1;
}

void Twb_ManManager::StartNextLeg() {
  // FLegIndex names the turn last walked to. With a TurnCount of 3, GridWalk walks to turn 1, the
  // next call to turn 2, and the one after that to the final goal, which sets the index back to
  // -1.
  if (!FOwnMan || FOwnMan->FAction != 0 || FLegIndex < 1) return;
  const uint8_t kind = wb_SceneState ? wb_SceneState->FSceneKind : 0;
  // Only kinds 0 and 1 have a walk grid; in any other scene the remaining legs mean nothing and
  // are dropped.
  if (kind != 0 && kind != 1) {
    FLegIndex = -1;
    return;
  }
  const TWalkGrid g = ShapeOf(kind == 0);
  Twb_FindPath* f = g.Finder;
  ++FLegIndex;
  if (f && FLegIndex < f->TurnCount) {
    const TPoint p = f->Path[f->Turns[static_cast<size_t>(FLegIndex)]];
    StartLeg((p.X + FOriginCol) * g.Cell + g.Cell / 2, (p.Y + FOriginRow) * g.Cell + g.Cell / 2, true);
    return;
  }
  // The last leg ends on the pixel asked for, not on a cell centre.
  StartLeg(FFinalGoalX, FFinalGoalY, true);
  FLegIndex = -1;
}

bool Twb_ManManager::IsStallCell(int32_t Col, int32_t Row) const {
  const TOzm_ItemNpcManager* t = SessionSlot(&TWorldState::wb_ItemNpcManager);
  // While neither picture set is loaded, no cell counts as taken.
  if (!t || !(t->PicturesLoaded(TOzm_ItemNpc::kResourceArea) || t->PicturesLoaded(TOzm_ItemNpc::kStall))) return false;
  return t->IsCellBlocked(Col, Row);
}

// ---- Reachability ----

bool Twb_ManManager::CanReach(int32_t Id) const {
  // An absent id gives index -1, for which GetByIndex returns null, so it ends as not reachable.
  const Twb_Man* man = GetByIndex(IndexOfId(Id));
  if (!man || !FOwnMan || man->FMapNo != FOwnMan->FMapNo) return false;
  return SearchReach(*man, false);
}

bool Twb_ManManager::CanReachMan(const Twb_Man* Man) const {
  if (!Man || !FOwnMan || Man->FMapNo != FOwnMan->FMapNo) return false;
  // One cell further from the origin, so that start and goal keep off the border.
  return SearchReach(*Man, true);
}

// A breadth-first search from both ends, one ring of cells per side in turn, until one side
// touches a cell the other has marked. It uses a grid of its own, so a test never disturbs the
// turns kept in the shared finder for a walk under way.
bool Twb_ManManager::SearchReach(const Twb_Man& Other, bool KeepOffBorder) const {
  const uint8_t kind = wb_SceneState ? wb_SceneState->FSceneKind : 0;
  // Battles, small games and the scenes without walk cells (the buildings' layout
  // test included, until it exists) are never within reach.
  if (kind != 0 && kind != 1) return false;
  const bool tileMap = kind == 0;
  const int32_t s = tileMap ? 16 : 20;
  const int32_t c1 = FOwnMan->FX / s, r1 = FOwnMan->FY / s, c2 = Other.FX / s, r2 = Other.FY / s;
  if (c1 == c2 && r1 == r2) return true;
  const int32_t dc = std::abs(c1 - c2), dr = std::abs(r1 - r2);
  if (dc > 43 || dr > 32) return false;
  constexpr int32_t kCols = 45, kRows = 34;
  constexpr size_t kFrontier = 256;
  // The window has 43 by 32 cells inside its border. For a dc of 42 the columns lie at 0 and 42,
  // the first on the border; the shift below moves them to 1 and 43, both inside.
  int32_t ox = std::min(c1, c2) - (43 - dc) / 2, oy = std::min(r1, r2) - (32 - dr) / 2;
  if (KeepOffBorder) {
    --ox;
    --oy;
  }
  // Cell values: 0 free, -1 blocked, 1 reached from the own character, 2 reached from the other.
  std::array<int8_t, kCols * kRows> grid{};
  const auto at = [&](int32_t c, int32_t r) -> int8_t& { return grid[static_cast<size_t>(r * kCols + c)]; };
  for (int32_t r = 0; r < kRows; ++r)
    for (int32_t c = 0; c < kCols; ++c) {
      const bool border = c == 0 || c == kCols - 1 || r == 0 || r == kRows - 1;
      at(c, r) = border || CellBlocked(tileMap, ox + c, oy + r) ? -1 : 0;
    }
  const int32_t sc = c1 - ox, sr = r1 - oy, gc = c2 - ox, gr = r2 - oy;
  const auto interior = [&](int32_t c, int32_t r) { return c > 0 && c < kCols - 1 && r > 0 && r < kRows - 1; };
  // The marks overwrite a blocked cell, so a character standing on one can still be searched from
  // and met. An end on the border keeps its -1, but its side still starts from there.
  if (interior(sc, sr)) at(sc, sr) = 1;
  if (interior(gc, gr)) at(gc, gr) = 2;
  struct TFront {
    std::array<int16_t, kFrontier * 2> Cells;  // column, row pairs
    size_t Count = 0;
  };
  TFront sides[2];
  sides[0].Cells[0] = static_cast<int16_t>(sc);
  sides[0].Cells[1] = static_cast<int16_t>(sr);
  sides[0].Count = 1;
  sides[1].Cells[0] = static_cast<int16_t>(gc);
  sides[1].Cells[1] = static_cast<int16_t>(gr);
  sides[1].Count = 1;
  static constexpr int32_t kStep[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
  for (;;) {
    for (int side = 0; side < 2; ++side) {
      const int8_t mine = side == 0 ? 1 : 2, theirs = side == 0 ? 2 : 1;
      TFront next;
      const TFront& cur = sides[side];
      for (size_t i = 0; i < cur.Count; ++i) {
        const int32_t c = cur.Cells[i * 2], r = cur.Cells[i * 2 + 1];
        for (const auto& st : kStep) {
          const int32_t nc = c + st[0], nr = r + st[1];
          // Needed for an end on the border, whose neighbours may lie outside the grid.
          if (nc < 0 || nc >= kCols || nr < 0 || nr >= kRows) continue;
          int8_t& cell = at(nc, nr);
          if (cell == theirs) return true;
          if (cell != 0) continue;
          // A frontier wider than its list is taken as out of reach.
          if (next.Count == kFrontier) return false;
          // Marked on entry into the list, so no cell is listed twice.
          cell = mine;
          next.Cells[next.Count * 2] = static_cast<int16_t>(nc);
          next.Cells[next.Count * 2 + 1] = static_cast<int16_t>(nr);
          ++next.Count;
        }
      }
      // This side is closed in and can grow no further. Since every other round marks at least one
      // new cell, the loop always ends.
      if (next.Count == 0) return false;
      sides[side] = next;
    }
  }
}

// ---- Leap ----

uint8_t Twb_ManManager::LeapRangeOf(int32_t Kind, int32_t Level) {
  struct TBand {
    int32_t Low, High;
    uint8_t Range;
  };
  static const std::array<std::vector<TBand>, 6> kBands = {{
      {{31, 60, 2}, {61, 90, 4}, {91, 120, 6}, {121, 150, 7}, {151, 180, 8}, {181, 600, 9}},
      {{26, 50, 2}, {51, 75, 4}, {76, 100, 6}, {101, 130, 7}, {131, 160, 8}, {161, 190, 9}, {191, 600, 10}},
      {{1, 30, 2}, {31, 60, 4}, {61, 90, 6}, {91, 120, 8}, {121, 150, 10}, {151, 180, 12}, {181, 600, 13}},
      {{1, 25, 2}, {26, 50, 4}, {51, 75, 6}, {76, 100, 8}, {101, 125, 10}, {126, 150, 12}, {151, 175, 14},
       {176, 600, 16}},
      {{1, 20, 2}, {21, 40, 4}, {41, 60, 6}, {61, 80, 8}, {81, 100, 10}, {101, 120, 12}, {121, 140, 14},
       {141, 160, 16}, {161, 180, 18}, {181, 600, 20}},
      {{1, 20, 3}, {21, 40, 6}, {41, 60, 9}, {61, 80, 11}, {81, 99, 13}, {100, 600, 15}},
  }};
  if (Kind < 0 || Kind >= static_cast<int32_t>(kBands.size())) return 0;
  for (const TBand& b : kBands[static_cast<size_t>(Kind)])
    if (Level >= b.Low && Level <= b.High) return b.Range;
  return 0;
}

uint8_t Twb_ManManager::GetLeapRange() const {
  const uint16_t art = wb_Role1 ? wb_Role1->FLeapArt : 0;
  const int32_t level = wb_Role1 ? wb_Role1->FLeapLevel : 0;
  // The arts of 9999 and above are of kind 1; the others of kind 0 until the
  // martial-arts table gives theirs.
  const int32_t kind = art >= 9999 ? 1 : 0;
  // Without a role the level is 0, which is below every band, so the notice shows then too.
  const uint8_t range = LeapRangeOf(kind, level);
  if (range == 0) AddNotice("轻功等级不足");
  return range;
}

void Twb_ManManager::DrawLeapArea(int32_t ViewX, int32_t ViewY) {
  (void)ViewX;
  (void)ViewY;
  if (FLeapRange == 0) {
    const auto equipped = [](size_t slot, uint16_t item) {
      // Slots are counted from 1, the array from 0.
      return wb_Role1 && wb_Role1->FEquip[slot - 1].Item == item;
    };
    // An item's fixed range replaces the skill's, even a greater one, and slot 3 goes before slot
    // 9. Otherwise the step is doubled into cells: kind 0 at level 70 gives 4, so 8 cells.
    if (equipped(3, 45307)) FLeapRange = 12;
    else if (equipped(9, 26099)) FLeapRange = 10;
    else FLeapRange = static_cast<uint8_t>(GetLeapRange() * 2);
  }
  if (FLeapRange == 0) FLeapArmed = 0;
}

void Twb_ManManager::LeapTo(int32_t X, int32_t Y) {
  // Any click ends leap mode, whether or not a leap comes of it.
  FLeapArmed = 0;
  if (FLeapRange == 0 || !FOwnMan) return;
  const int32_t col = X / 16, row = Y / 16;
  const int32_t ownCol = FOwnMan->FX / 16, ownRow = FOwnMan->FY / 16;
  if ((wb_TileGround && wb_TileGround->IsBlocked(col, row)) || (col == ownCol && row == ownRow)) return;
  // Columns and rows are added, so the area is a diamond: with range 8, 5 across and 3 down is
  // allowed, 5 and 4 is not.
  if (std::abs(col - ownCol) + std::abs(row - ownRow) <= FLeapRange) {
    if (!Fits16(FOwnMan->FX) || !Fits16(FOwnMan->FY) || !Fits16(X) || !Fits16(Y))
      WriteLog("leap dropped: a coordinate does not fit 16 bits");
    else if (wb_MsgSender)
      SendHorseCode07(*wb_MsgSender, FOwnMan->FX, FOwnMan->FY, X, Y);
  }
  // Back to not worked out, so that DrawLeapArea takes equipment and skill level afresh for the
  // next leap.
  FLeapRange = 0;
}
