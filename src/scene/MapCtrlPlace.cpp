// The map view's placement grid: free walk cells near a point for followers, NPCs and
// group members, the nudge off blocked cells, and the reachability tests of the house
// and headquarters layouts.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "scene/Fep_Draw.h"
#include "scene/MapCtrl.h"
#include "scene/SC_SceneHandle.h"
#include "scene/SceneCtrl.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace {

// A grid built around a point starts this many cells before it on both axes, so the point itself
// falls on grid cell (50, 50).
constexpr int32_t kHalf = Twb_MapCtrl::kGridSize / 2;  // 50

bool InGrid(int32_t c, int32_t r) { return c >= 0 && c < Twb_MapCtrl::kGridSize && r >= 0 && r < Twb_MapCtrl::kGridSize; }

uint8_t SceneKind() { return wb_SceneCtrl ? wb_SceneCtrl->FSceneKind : 0; }

// The two maps take their arguments in opposite order: the tile map column first, the element
// scene row first. A map that is absent counts as blocked everywhere, so nobody is placed on it.
bool CellBlocked(uint8_t kind, int32_t column, int32_t row) {
  if (kind == 0) return !wb_Draw || wb_Draw->IsBlocked(column, row);
  return !wb_SceneHandle || wb_SceneHandle->IsBlocked(row, column);
}

// Marks the characters of the own map whose position lies in the grid's pixel square.
void MarkCharacters(Twb_MapCtrl& view, int32_t size, bool skipOwn) {
  const Twb_ManManager* men = wb_ManManager;
  if (!men) return;
  const Twb_Man* own = men->FOwnMan;
  const uint16_t map = own ? own->GetMapNo() : wb_SceneCtrl ? wb_SceneCtrl->FMapNo : 0;
  // The products are taken in 64 bits, so an origin far outside the map cannot overflow when it is
  // turned into pixels.
  const int64_t left = int64_t{view.FGridOriginColumn} * size, top = int64_t{view.FGridOriginRow} * size;
  const int64_t right = left + int64_t{Twb_MapCtrl::kGridSize} * size, bottom = top + int64_t{Twb_MapCtrl::kGridSize} * size;
  for (int32_t i = 0; i < men->FCount; ++i) {
    const Twb_Man* m = men->GetByIndex(i);
    if (!m || m->GetMapNo() != map || (skipOwn && m == own)) continue;
    const int64_t x = m->GetX(), y = m->GetY();
    // This test has to come before the division, which rounds toward zero: a character 5 pixels
    // left of the grid would otherwise be marked in column 0.
    if (x < left || x >= right || y < top || y >= bottom) continue;
    view.FGrid[static_cast<size_t>((x - left) / size)][static_cast<size_t>((y - top) / size)] =
        Twb_MapCtrl::kGridCharacter;
  }
}

// Clears the grid, then marks characters and last the blocked cells, so a character standing on a
// blocked cell ends up as blocked. In a scene kind without a cell size the grid stays empty at the
// new origin.
void BuildGrid(Twb_MapCtrl& view, int32_t originColumn, int32_t originRow, bool skipOwn) {
  const int32_t size = Twb_MapCtrl::PlacementCellSize();
  for (auto& column : view.FGrid) column.fill(0);
  view.FGridOriginColumn = originColumn;
  view.FGridOriginRow = originRow;
  if (size == 0) return;
  MarkCharacters(view, size, skipOwn);
  const uint8_t kind = SceneKind();
  for (int32_t c = 0; c < Twb_MapCtrl::kGridSize; ++c)
    for (int32_t r = 0; r < Twb_MapCtrl::kGridSize; ++r)
      if (CellBlocked(kind, originColumn + c, originRow + r))
        view.FGrid[static_cast<size_t>(c)][static_cast<size_t>(r)] = Twb_MapCtrl::kGridBlocked;
}

// Floor division: points left of or above the map keep their cells apart.
int32_t CellOf(int32_t v, int32_t size) { return v >= 0 ? v / size : -((-v + size - 1) / size); }

}  // namespace

// Pixels per walk cell; 0 says that the scene kind has no placement grid, and callers must test
// for it before they divide. Without a scene controller the kind counts as 0, which gives 16.
int32_t Twb_MapCtrl::PlacementCellSize() {
  switch (SceneKind()) {
    case 0: return 16;
    case 1: return 20;
    default: return 0;
  }
}

void Twb_MapCtrl::BuildPlacementGrid(int32_t OriginColumn, int32_t OriginRow) {
  BuildGrid(*this, OriginColumn, OriginRow, false);
}

// Leaves the own character's cell unmarked. Without an own character or a cell size the former
// grid and its origin stay as they were.
void Twb_MapCtrl::BuildPlacementGridAroundOwn() {
  const int32_t size = PlacementCellSize();
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (size == 0 || !own) return;
  BuildGrid(*this, CellOf(own->GetX(), size) - kHalf, CellOf(own->GetY(), size) - kHalf, true);
}

// Walks the square ring at exactly Radius cells and stops at the first cell inside the grid whose
// value is not negative. The four runs meet without overlap, so a ring of radius 1 tests its 8
// cells once each. On failure FFoundCount is 0 and the found column and row keep older values.
bool Twb_MapCtrl::FindRingCell(int32_t Column, int32_t Row, int32_t Radius) {
  FFoundCount = 0;
  if (Radius < 1) return false;
  const int32_t l = Column - Radius, r = Column + Radius, t = Row - Radius, b = Row + Radius;
  const auto take = [&](int32_t c, int32_t rw) {
    const int32_t gc = c - FGridOriginColumn, gr = rw - FGridOriginRow;
    if (!InGrid(gc, gr) || FGrid[static_cast<size_t>(gc)][static_cast<size_t>(gr)] < 0) return false;
    FFoundCount = 1;
    // The arguments are map cells but the result is relative to the grid, so callers add the grid
    // origin before they turn it into pixels.
    FFoundColumn = gc;
    FFoundRow = gr;
    return true;
  };
  for (int32_t c = l; c <= r - 1; ++c)
    if (take(c, t)) return true;
  for (int32_t rw = t + 1; rw <= b; ++rw)
    if (take(l, rw)) return true;
  for (int32_t c = r; c >= l + 1; --c)
    if (take(c, b)) return true;
  for (int32_t rw = b - 1; rw >= t; --rw)
    if (take(r, rw)) return true;
  return false;
}

// Searches outward from ring 1, so the point's own cell is never chosen, even when free. Returns
// true with the point unmoved where the scene has no placement grid, and false with the point
// unmoved when no ring has room.
bool Twb_MapCtrl::PlaceFollowerNear(int32_t& X, int32_t& Y, int32_t MaxRadius) {
  const int32_t size = PlacementCellSize();
  if (size == 0) return true;
  const int32_t column = CellOf(X, size), row = CellOf(Y, size);
  // A fresh grid wipes the marks that ReserveCellNear left in the former one.
  BuildPlacementGrid(column - kHalf, row - kHalf);
  for (int32_t k = 1; k <= std::min(MaxRadius, kHalf); ++k) {
    if (!FindRingCell(column, row, k)) continue;
    // The offset inside the cell is kept: with 16-pixel cells, X = 37 is column 2 with offset 5,
    // and a find in map column 1 gives 16 + 5 = 21.
    X = (FGridOriginColumn + FFoundColumn) * size + (X - column * size);
    Y = (FGridOriginRow + FFoundRow) * size + (Y - row * size);
    return true;
  }
  return false;
}

bool Twb_MapCtrl::PlaceNear(int32_t& X, int32_t& Y, int32_t MaxRadius) {
  const int32_t oldX = X, oldY = Y;
  if (!PlaceFollowerNear(X, Y, MaxRadius)) return false;
  if (std::abs(X - oldX) > 1000 && std::abs(Y - oldY) > 1000) {
    X = oldX;
    Y = oldY;
  }
  return true;
}

// Works on the grid as last built and builds none itself, so its marks last over several calls.
// The point's own cell is tried first and then leaves X and Y alone; when nothing is free, the
// point stays and no cell is marked.
void Twb_MapCtrl::ReserveCellNear(int32_t& X, int32_t& Y, int32_t MaxRadius) {
  const int32_t size = PlacementCellSize();
  if (size == 0) return;
  const int32_t column = CellOf(X, size), row = CellOf(Y, size);
  const int32_t gc = column - FGridOriginColumn, gr = row - FGridOriginRow;
  if (InGrid(gc, gr) && FGrid[static_cast<size_t>(gc)][static_cast<size_t>(gr)] >= 0) {
    FGrid[static_cast<size_t>(gc)][static_cast<size_t>(gr)] = kGridReserved;
    return;
  }
  // The grid need not be centred on this point, so the rings may grow to the full grid size
  // instead of half of it.
  for (int32_t k = 1; k <= std::min(MaxRadius, kGridSize); ++k) {
    if (!FindRingCell(column, row, k)) continue;
    X = (FGridOriginColumn + FFoundColumn) * size + (X - column * size);
    Y = (FGridOriginRow + FFoundRow) * size + (Y - row * size);
    FGrid[static_cast<size_t>(FFoundColumn)][static_cast<size_t>(FFoundRow)] = kGridReserved;
    return;
  }
}

void Twb_MapCtrl::NudgeOffBlocked(int32_t& X, int32_t& Y) const {
  // Ordered by straight distance, from 1 to 3 cells, so the first free entry is also a nearest one
  // among those listed.
  static constexpr int8_t kOffsets[28][2] = {
      {1, 0},  {0, -1}, {-1, 0}, {0, 1},   {1, 1},   {1, -1},  {-1, 1}, {-1, -1}, {2, 0},  {0, -2},
      {-2, 0}, {0, 2},  {2, 1},  {2, -1},  {1, -2},  {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}, {1, 2},
      {2, 2},  {2, -2}, {-2, 2}, {-2, -2}, {3, 0},   {0, -3},  {-3, 0}, {0, 3}};
  if (!wb_Draw) return;
  const int32_t cx = X / 16, cy = Y / 16;  // toward zero
  if (!wb_Draw->IsBlocked(cx, cy)) return;
  for (const auto& o : kOffsets) {
    if (wb_Draw->IsBlocked(cx + o[0], cy + o[1])) continue;
    // Lands on the cell's centre and drops the old offset: from (100, 50), cell (6, 3), a free
    // right neighbour gives (120, 56). With all 28 cells blocked the point is left as it was.
    X = (cx + o[0]) * 16 + 8;
    Y = (cy + o[1]) * 16 + 8;
    return;
  }
}

void Twb_MapCtrl::SnapToStandingPoint(int32_t& X, int32_t& Y) const {
  switch (CurrentSceneKind()) {
    case 0: NudgeOffBlocked(X, Y); break;
    case 1:
      if (const TSC_SceneHandle* scene = wb_SceneHandle) scene->FindFreeSpot(X, Y);
      break;
    case 6:
    case 8: NudgeOffBlockedInLayout(X, Y); break;
    default: break;
  }
}

// ---- Layouts ----

namespace {

// Diagonal steps count as one move, and neither search checks the two cells beside them, so a way
// may slip between blocked corners.
constexpr int8_t kNeighbours[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

}  // namespace

// Searches from the leader's cell toward the follower. True means the follower may stay or has
// been moved within reach; false, with X and Y untouched, means no layout, more than 5 cells apart
// on an axis, or no reachable cell.
bool Twb_MapCtrl::KeepNearInLayout(int32_t& X, int32_t& Y, int32_t LeaderX, int32_t LeaderY) const {
  if (!FLayout) return false;
  int32_t f1 = 0, f2 = 0, l1 = 0, l2 = 0;
  FLayout->PixelToCell(X, Y, f1, f2);
  FLayout->PixelToCell(LeaderX, LeaderY, l1, l2);
  if (f1 == l1 && f2 == l2) return true;
  if (std::abs(f1 - l1) > 5 || std::abs(f2 - l2) > 5) return false;
  // Cells at most 5 apart on each axis fit a window of 6 whose corner is the smaller of both
  // coordinates.
  constexpr int32_t kW = 6;
  const int32_t o1 = std::min(f1, l1), o2 = std::min(f2, l2);
  int16_t w[kW][kW] = {};
  w[f1 - o1][f2 - o2] = -2;
  w[l1 - o1][l2 - o2] = 1;
  for (int32_t a = 0; a < kW; ++a)
    for (int32_t b = 0; b < kW; ++b)
      if (FLayout->IsBlockedCell(o1 + a, o2 + b)) w[a][b] = -1;
  std::vector<std::pair<int32_t, int32_t>> frontier{{l1 - o1, l2 - o2}}, next;
  // Step 2 covers the leader's neighbours and step 7 those six moves away, so a follower within
  // six moves stays put.
  for (int16_t step = 2; step <= 7; ++step) {
    next.clear();
    for (const auto& [a, b] : frontier)
      for (const auto& n : kNeighbours) {
        const int32_t na = a + n[0], nb = b + n[1];
        if (na < 0 || na >= kW || nb < 0 || nb >= kW) continue;
        if (w[na][nb] == -2) return true;
        // A cell turned away because the wave already holds 20 stays 0, so a later wave can still
        // take it.
        if (w[na][nb] != 0 || next.size() >= 20) continue;
        w[na][nb] = step;
        next.emplace_back(na, nb);
      }
    frontier.swap(next);
  }
  // The way is longer: the follower moves to the reached cell nearest to it.
  int32_t best = 100, b1 = 0, b2 = 0;
  for (int32_t a = 0; a < kW; ++a)
    for (int32_t b = 0; b < kW; ++b) {
      if (w[a][b] <= 0) continue;
      const int32_t d = std::abs(a - (f1 - o1)) + std::abs(b - (f2 - o2));
      // The strict comparison keeps the first of equally near cells in scan order.
      if (d < best) best = d, b1 = a, b2 = b;
    }
  if (best >= 100) return false;
  const int32_t d1 = b1 - (f1 - o1), d2 = b2 - (f2 - o2);
  X += 48 * d1 + 16 * d2;
  Y += -48 * d1 + 16 * d2;
  return true;
}

// Floods a window of 28 by 28 cells from the first cell. A way that leaves the window is not found
// and counts as unreachable. Equal cells are reachable even when blocked or without a layout,
// because that test comes first.
bool Twb_MapCtrl::CanReachInLayout(int32_t C1a, int32_t C1b, int32_t C2a, int32_t C2b) const {
  if (C1a == C2a && C1b == C2b) return true;
  if (!FLayout || FLayout->IsBlockedCell(C1a, C1b) || FLayout->IsBlockedCell(C2a, C2b)) return false;
  constexpr int32_t kW = 28;
  const int32_t da = std::abs(C1a - C2a), db = std::abs(C1b - C2b);
  if (da >= kW || db >= kW) return false;
  // Splits the spare room around both cells: for columns 10 and 14 the origin is 10 - 12 = -2,
  // which puts them at 12 and 16 in the window.
  const int32_t oa = std::min(C1a, C2a) - (kW - da) / 2, ob = std::min(C1b, C2b) - (kW - db) / 2;
  int8_t w[kW][kW];
  for (int32_t a = 0; a < kW; ++a)
    for (int32_t b = 0; b < kW; ++b) w[a][b] = FLayout->IsBlockedCell(oa + a, ob + b) ? -1 : 0;
  std::vector<std::pair<int32_t, int32_t>> frontier{{C1a - oa, C1b - ob}}, next;
  w[C1a - oa][C1b - ob] = 1;
  while (!frontier.empty()) {
    next.clear();
    for (const auto& [a, b] : frontier)
      for (const auto& n : kNeighbours) {
        const int32_t na = a + n[0], nb = b + n[1];
        if (na < 0 || na >= kW || nb < 0 || nb >= kW || w[na][nb] != 0) continue;
        if (na == C2a - oa && nb == C2b - ob) return true;
        w[na][nb] = 1;
        next.emplace_back(na, nb);
      }
    frontier.swap(next);
  }
  return false;
}

// Tries only the eight adjacent cells, with straight neighbours preferred to diagonal ones. If all
// are blocked the point stays where it is.
void Twb_MapCtrl::NudgeOffBlockedInLayout(int32_t& X, int32_t& Y) const {
  static constexpr int8_t kOrder[8][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  if (!FLayout) return;
  int32_t c1 = 0, c2 = 0;
  FLayout->PixelToCell(X, Y, c1, c2);
  if (!FLayout->IsBlockedCell(c1, c2)) return;
  int32_t best = 1000;
  const int8_t* kept = nullptr;
  for (const auto& o : kOrder) {
    if (FLayout->IsBlockedCell(c1 + o[0], c2 + o[1])) continue;
    const int32_t d = std::abs(o[0]) + std::abs(o[1]);
    if (d < best) best = d, kept = o;
  }
  if (kept) FLayout->CellToPixel(c1 + kept[0], c2 + kept[1], X, Y);
}
