// The movement and reach fields of the battle grid and the path search that walks a
// unit down them.
//
// A flood fills one 16-bit field of the cells of a square around an origin, ring by
// ring: a cell of ring k takes its value from its open 4-neighbours, tested in a fixed
// order (the row-by-row order of the square), those of ring k - 1 with their final
// values and those of ring k + 1 with the 99 every open cell of the square starts
// with (the reach field also takes the diagonal neighbour two rings nearer). Since a
// cell only ever looks at cells nearer to the origin, one pass that walks outward from
// the origin (rows at and below it, then above it; in each row the columns from the
// origin's outward) meets every nearer neighbour already final, and fills the square
// in time linear in its size.
#include <algorithm>
#include <cstdlib>

#include "battle/DZ_Fight.h"
#include "battle/FightRules.h"
#include "engine/util/NotBuilt.h"
#include "world/DZCells.h"

using fight_rules::IsSiegeKind;

namespace {

constexpr uint16_t kFar = 99;  // not reachable
constexpr uint16_t kOwnModule = 100;
// A line probe on a cell whose MoveDist is above this fails.
constexpr uint16_t kLineLimit = 10;
constexpr int32_t kLineSteps = 800;
// The path keeps at most this many waypoints before the final one.
constexpr uint8_t kMaxCorners = 7;

uint16_t AddSaturated(uint32_t A, uint32_t B) { return static_cast<uint16_t>(std::min<uint32_t>(A + B, 65'535)); }

// The square of a flood: rows R0..R1, columns C0..C1 (empty when R0 > R1 or C0 > C1).
struct TSquare {
  int32_t OriginRow, OriginColumn;
  int32_t R0, R1, C0, C1;
  TSquare(int32_t Row, int32_t Column, int32_t Rad, int32_t Last)
      : OriginRow(Row),
        OriginColumn(Column),
        R0(std::max(Row - Rad, 0)),
        R1(std::min(Row + Rad, Last)),
        C0(std::max(Column - Rad, 0)),
        C1(std::min(Column + Rad, Last)) {}
  bool Holds(int32_t Row, int32_t Column) const { return Row >= R0 && Row <= R1 && Column >= C0 && Column <= C1; }
  // Every cell of the square with its distance from the origin, each after its
  // neighbours nearer to the origin.
  template <class Visit>
  void Outward(Visit&& visit) const {
    const auto row = [&](int32_t r) {
      const int32_t dr = std::abs(r - OriginRow);
      for (int32_t c = std::max(OriginColumn, C0); c <= C1; ++c) visit(r, c, dr + c - OriginColumn);
      for (int32_t c = std::min(OriginColumn - 1, C1); c >= C0; --c) visit(r, c, dr + OriginColumn - c);
    };
    for (int32_t r = std::max(OriginRow, R0); r <= R1; ++r) row(r);
    for (int32_t r = std::min(OriginRow - 1, R1); r >= R0; --r) row(r);
  }
};

// What a ring cell (Row, Column) sees of its 4-neighbours in Field, in the order the
// row-by-row sweep meets them (N, W, E, S): -1 for a neighbour closed or outside the
// square, else the final value of one nearer to the origin or the 99 a farther one
// still holds. A neighbour is nearer when it lies toward the origin's row or column.
// Inlined into the floods' cell visits: called for most cells of every flood, the
// call and the four values through memory were a third of a flood's time.
template <uint16_t CellRd::*Field>
[[gnu::always_inline]] inline void NeighbourValues(const TDZ_Fight& F, const TSquare& S, int32_t Row, int32_t Column, int32_t (&Values)[4]) {
  const auto at = [&](int32_t r, int32_t c, bool inside, bool nearer) -> int32_t {
    if (!inside || F.FTerrain[r][c].Open == 0) return -1;
    return nearer ? F.FCells[r + 1][c + 1].*Field : kFar;
  };
  Values[0] = at(Row - 1, Column, Row - 1 >= S.R0, Row > S.OriginRow);
  Values[1] = at(Row, Column - 1, Column - 1 >= S.C0, Column > S.OriginColumn);
  Values[2] = at(Row, Column + 1, Column + 1 <= S.C1, Column < S.OriginColumn);
  Values[3] = at(Row + 1, Column, Row + 1 <= S.R1, Row < S.OriginRow);
}

// The ring rule of the move and step fields: the best value starts at 99 and is
// taken over by each open neighbour below it, or by any neighbour while it is 99.
// False when no neighbour was taken; Best holds the last one taken.
[[gnu::always_inline]] inline bool BestOf(const int32_t (&Values)[4], uint16_t& Best) {
  bool taken = false;
  Best = kFar;
  for (const int32_t v : Values) {
    if (v < 0 || !(v < Best || Best == kFar)) continue;
    Best = static_cast<uint16_t>(v);
    taken = true;
  }
  return taken;
}

// SumCellPresence on a cell record, the last side counted given.
inline void AddPresence(CellRd& C, int32_t LastSide, uint8_t Side) {
  uint32_t total = 0;
  for (int32_t s = 0; s <= LastSide; ++s) total += C.SidePresence[s];
  C.PresenceTotal = static_cast<uint16_t>(std::min<uint32_t>(total, 65'535));
  C.PresenceOthers = static_cast<uint16_t>(std::max<int32_t>(C.PresenceTotal - C.SidePresence[Side], 0));
  C.MoveDist = AddSaturated(C.MoveDist, C.PresenceOthers);
}

Human* UnitOf(TDZ_Fight& F, uint8_t List, int32_t Slot) {
  if (Slot < 0 || Slot >= TDZ_Fight::kUnits) return nullptr;
  if (List == 1) return &F.FPlayers[Slot];
  if (List == 2) return &F.FNpcs[Slot];
  return nullptr;
}

}  // namespace

void TDZ_Fight::SumCellPresence(int32_t Row, int32_t Column, uint8_t Side) {
  if (InFightGrid(Row, Column)) AddPresence(FCells[Row + 1][Column + 1], FMaxSide, Side);
}

void TDZ_Fight::MarkReachableCells(uint8_t Row, uint8_t Column, uint8_t Side, uint8_t Radius, uint8_t Leap) {
  const bool leap = Leap == 1;
  const int32_t radius = leap ? FPlayers[0].LeapRange : (FBattleKind == 19 ? Radius : 13);
  if (CellRd* origin = Cell(Row, Column)) origin->MoveDist = 1;
  const TSquare s(Row, Column, radius, FGridLast);
  const int32_t lastSide = FMaxSide;
  s.Outward([&](int32_t r, int32_t c, int32_t k) {
    CellRd& cell = FCells[r + 1][c + 1];
    const TerrainRd& t = FTerrain[r][c];
    cell.MoveDist = kFar;
    if (t.Open == 0 || k == 0 || k > radius) return;
    if (k == 1) {
      cell.MoveDist = leap ? 1 : t.StepCost;
    } else {
      int32_t values[4];
      NeighbourValues<&CellRd::MoveDist>(*this, s, r, c, values);
      uint16_t best;
      if (!BestOf(values, best)) return;
      cell.MoveDist = leap ? 1 : AddSaturated(best, t.StepCost);
    }
    AddPresence(cell, lastSide, Side);
  });
}

void TDZ_Fight::MarkAttackReach(uint8_t Row, uint8_t Column, uint8_t Side, uint8_t Radius, int32_t Shape) {
  const int32_t radius = Shape == 3 ? std::min<int32_t>(2 * Radius, 255) : Radius;
  if (CellRd* origin = Cell(Row, Column)) origin->ReachDist = 1;
  const TSquare s(Row, Column, radius, FGridLast);
  const bool modules = IsSiegeKind(FBattleKind);
  s.Outward([&](int32_t r, int32_t c, int32_t k) {
    const TerrainRd& t = FTerrain[r][c];
    if (t.Open == 0) return;  // a closed cell keeps what an earlier flood left
    CellRd& cell = FCells[r + 1][c + 1];
    if (k == 1) {
      cell.ReachDist = modules && IsOwnModuleAt(r, c, Side) ? kOwnModule : t.StepCost;
      return;
    }
    cell.ReachDist = kFar;
    if (k == 0 || k > radius) return;
    // The 4-neighbours as for the move field, except that a cell on the origin's main
    // diagonal stops taking them once its value is above 99; and the diagonal
    // neighbour two rings nearer along the main diagonal direction, off the origin's
    // row and column, is taken unconditionally. The sweep meets (-1, -1), N, W, E, S,
    // (+1, +1).
    const bool onDiagonal = s.OriginRow - r == s.OriginColumn - c;
    int32_t values[4];
    NeighbourValues<&CellRd::ReachDist>(*this, s, r, c, values);
    int32_t w = kFar;
    bool taken = false;
    const auto diagonal = [&](int32_t mr, int32_t mc, bool nearer) {
      if (!nearer || !s.Holds(mr, mc) || FTerrain[mr][mc].Open == 0) return;
      w = FCells[mr + 1][mc + 1].ReachDist;
      taken = true;
    };
    diagonal(r - 1, c - 1, r - 1 > s.OriginRow && c - 1 > s.OriginColumn);
    for (const int32_t v : values) {
      if (v < 0 || (w > kFar && onDiagonal) || !(v < w || w == kFar)) continue;
      w = v;
      taken = true;
    }
    diagonal(r + 1, c + 1, r + 1 < s.OriginRow && c + 1 < s.OriginColumn);
    if (taken) cell.ReachDist = AddSaturated(static_cast<uint32_t>(w), t.StepCost);
  });
}

void TDZ_Fight::MarkStepReach(uint8_t Row, uint8_t Column, uint8_t Radius) {
  if (CellRd* origin = Cell(Row, Column)) origin->ReachDist = 1;
  const TSquare s(Row, Column, Radius, FGridLast);
  s.Outward([&](int32_t r, int32_t c, int32_t k) {
    if (FTerrain[r][c].Open == 0) return;
    CellRd& cell = FCells[r + 1][c + 1];
    cell.ReachDist = k == 1 ? 1 : kFar;
    if (k < 2 || k > Radius) return;
    int32_t values[4];
    NeighbourValues<&CellRd::ReachDist>(*this, s, r, c, values);
    uint16_t best;
    if (BestOf(values, best)) cell.ReachDist = AddSaturated(best, 1);
  });
}

void TDZ_Fight::FindOpenCell(int32_t Slot, uint8_t& Row, uint8_t& Column) {
  Row = 0;
  Column = 0;
  if (Slot < 0 || Slot >= kUnits) return;
  const Human& n = FNpcs[Slot];
  const TSquare s(n.Y, n.X, n.MoveRadius, FGridLast);
  uint16_t bestValue = kFar;
  for (int32_t r = s.R0; r <= s.R1; ++r) {
    for (int32_t c = s.C0; c <= s.C1; ++c) {
      const uint16_t v = Cell(r, c)->MoveDist;
      if (FTerrain[r][c].Open == 0 || v > bestValue) continue;
      bool standing = true;
      for (int32_t dr = -1; dr <= 1 && standing; ++dr) {
        for (int32_t dc = -1; dc <= 1 && standing; ++dc) {
          // Row and column -1 are the border, and there is nothing beyond the grid.
          const CellRd* m = (dr == 0 && dc == 0) || !InFightGrid(r + dr, c + dc) ? nullptr : Cell(r + dr, c + dc);
          if (m && m->MoveDist >= kFar) standing = false;
        }
      }
      if (!standing) continue;
      Row = static_cast<uint8_t>(r);
      Column = static_cast<uint8_t>(c);
      bestValue = v;
    }
  }
}

bool TDZ_Fight::IsLineClear(uint8_t GoalRow, uint8_t GoalColumn, uint8_t MoverRow, uint8_t MoverColumn, uint8_t& Row,
                            uint8_t& Column) {
  Row = 0;
  Column = 0;
  if (!InFightGrid(GoalRow, GoalColumn) || !InFightGrid(MoverRow, MoverColumn)) return false;
  const CellRd& goal = *Cell(GoalRow, GoalColumn);
  const CellRd& mover = *Cell(MoverRow, MoverColumn);
  int32_t px = mover.PixelX, py = mover.PixelY;
  const int32_t qx = goal.PixelX, qy = goal.PixelY;
  // The probe before the current one: what the caller gets back.
  int32_t probeRow = 0, probeColumn = 0;
  const auto advance = [](int32_t& p, int32_t q, int32_t step) {
    if (p < q) p += step;
    if (p > q) p -= step;  // a step past the goal is undone
  };
  for (int32_t steps = 0;;) {
    const int32_t dx = std::abs(qx - px), dy = std::abs(qy - py);
    int32_t sx = 0, sy = 0;
    if (dx < dy) sx = dy / (dx + 1);
    if (dy < dx) sy = dx / (dy + 1);
    advance(px, qx, 8 / (sx + 1) + 1);
    advance(py, qy, 8 / (sy + 1) + 1);
    for (const int32_t o : {-8, 0, 8}) {
      Row = static_cast<uint8_t>(probeRow);
      Column = static_cast<uint8_t>(probeColumn);
      TDZCells::PixelToCell(probeRow, probeColumn, px + 48 + o, py + 16 + o, FViewX, FViewY, FMapWidth, FMapHeight);
      if ((probeRow == GoalRow && probeColumn == GoalColumn) || (probeRow == MoverRow && probeColumn == MoverColumn))
        continue;
      // A probe off the grid is a line that leaves the battle field.
      if (!InFightGrid(probeRow, probeColumn) || Cell(probeRow, probeColumn)->MoveDist > kLineLimit) return false;
    }
    ++steps;
    if ((std::abs(px - qx) <= 10 && std::abs(py - qy) <= 10) || steps > kLineSteps) return true;
  }
}

uint8_t TDZ_Fight::FindBattlePath(uint8_t State, uint8_t Row, uint8_t Column, uint8_t TargetRow,
                                  uint8_t TargetColumn, uint8_t List, int32_t Slot) {
  // Without a unit the search runs on a record of its own that nobody keeps.
  Human* unit = UnitOf(*this, List, Slot);
  struct TWalk {
    Human::TWaypoint Path[8];
    uint8_t Count, Cursor;
  } walk{};
  if (unit) {
    std::copy(std::begin(unit->Path), std::end(unit->Path), walk.Path);
    walk.Count = unit->PathCount;
    walk.Cursor = unit->PathCursor;
  }
  const auto append = [&](int32_t r, int32_t c) {
    if (walk.Count >= 8) return;
    walk.Path[walk.Count].Y = static_cast<uint8_t>(r);
    walk.Path[walk.Count].X = static_cast<uint8_t>(c);
    ++walk.Count;
  };

  int32_t targetRow = TargetRow, targetColumn = TargetColumn;
  const bool start = State == 0;
  bool straight = false;
  if (start) {
    walk.Count = 1;
    walk.Path[0].Y = Row;
    walk.Path[0].X = Column;
    for (int32_t i = 1; i <= 5; ++i) walk.Path[i].Y = walk.Path[i].X = 0;
    uint8_t freeRow, freeColumn;
    straight = IsLineClear(Row, Column, TargetRow, TargetColumn, freeRow, freeColumn);
    if (!straight && freeRow != 0 && freeColumn != 0) {
      const uint8_t side = unit ? unit->Side : 0, radius = unit ? unit->MoveRadius : 0;
      MarkReachableCells(freeRow, freeColumn, side, radius, 0);
      // When the goal can be reached from where the line ends, the unit walks
      // straight there first; otherwise the search starts over from the target.
      const int32_t around[4][2] = {{Row, Column + 1}, {Row, Column - 1}, {Row + 1, Column}, {Row - 1, Column}};
      bool fromFree = false;
      for (const auto& a : around) {
        const int32_t r = std::max(a[0], 0), c = std::max(a[1], 0);
        if (InFightGrid(r, c) && Cell(r, c)->MoveDist < kFar && FTerrain[r][c].Open != 0) fromFree = true;
      }
      if (fromFree) {
        targetRow = freeRow;
        targetColumn = freeColumn;
      } else {
        MarkReachableCells(TargetRow, TargetColumn, side, radius, 0);
      }
    }
  }

  // The next state at (r, c) entered in direction Entry: arrival first, then a step
  // down the field, each preferring the entry direction; 0 when stuck.
  const auto neighbour = [](int32_t d, int32_t r, int32_t c, int32_t& nr, int32_t& nc) {
    nr = r;
    nc = c;
    switch (d) {
      case 1: nc = c + 1; break;
      case 2: nc = std::max(c - 1, 0); break;
      case 3: nr = r + 1; break;
      case 4: nr = std::max(r - 1, 0); break;
      default: break;
    }
  };
  const auto decide = [&](uint8_t Entry, int32_t r, int32_t c) -> uint8_t {
    static constexpr uint8_t kOrder[5][4] = {{1, 2, 3, 4}, {1, 2, 3, 4}, {2, 1, 3, 4}, {3, 1, 2, 4}, {4, 1, 2, 3}};
    const uint8_t(&order)[4] = kOrder[Entry <= 4 ? Entry : 0];
    int32_t nr, nc;
    for (const uint8_t d : order) {
      neighbour(d, r, c, nr, nc);
      if (nr == targetRow && nc == targetColumn) return static_cast<uint8_t>(d + 4);
    }
    if (!InFightGrid(r, c)) return 0;
    const uint16_t here = Cell(r, c)->MoveDist;
    for (const uint8_t d : order) {
      neighbour(d, r, c, nr, nc);
      if (!InFightGrid(nr, nc) || FTerrain[nr][nc].Open == 0) continue;
      const uint16_t v = Cell(nr, nc)->MoveDist;
      if (v < here && v < kFar) return d;
    }
    return 0;
  };

  // The descent, one cell a turn; only the corners are kept.
  int32_t r = Row, c = Column;
  uint8_t entry = State;
  uint8_t state = straight ? 5 : decide(start ? 0 : entry, r, c);
  if (start && state >= 1 && state <= 4) entry = state;  // the first direction leaves no corner
  for (;;) {
    if (state >= 5 && state <= 8) {
      if (state - 4 != entry) append(r, c);
      if (walk.Count < 8) {
        walk.Path[walk.Count].Y = static_cast<uint8_t>(targetRow);
        walk.Path[walk.Count].X = static_cast<uint8_t>(targetColumn);
        walk.Cursor = walk.Count;
      }
      break;
    }
    if (state == 0) {
      if (entry != 0) append(r, c);
      break;
    }
    if (state != entry) append(r, c);
    if (walk.Count >= kMaxCorners) break;
    neighbour(state, r, c, r, c);
    entry = state;
    state = decide(entry, r, c);
  }

  if (unit) {
    std::copy(std::begin(walk.Path), std::end(walk.Path), unit->Path);
    unit->PathCount = walk.Count;
    unit->PathCursor = walk.Cursor;
  }
  return state;
}

void TDZ_Fight::AdvanceOnPath(uint8_t List, int32_t Slot) {
  Human* u = UnitOf(*this, List, Slot);
  if (!u) return;
  const auto openAt = [&](const Human::TWaypoint& w) {
    return InFightGrid(w.Y, w.X) && FTerrain[w.Y][w.X].Open != 0 && (w.Y != 0 || w.X != 0);
  };
  // A waypoint that closed (or a cursor past the list) stops the unit on its cell.
  if (u->PathCursor >= 8 || !openAt(u->Path[u->PathCursor])) {
    u->PathCursor = 0;
    u->Path[0].Y = u->Y;
    u->Path[0].X = u->X;
  }
  const Human::TWaypoint& w = u->Path[u->PathCursor];
  const CellRd* target = Cell(w.Y, w.X);
  if (!target) return;
  u->WalkTargetX = target->PixelX - 81 - FViewX;
  u->WalkTargetY = target->PixelY - 91 - FViewY;
  if (std::abs(u->PixelX - u->WalkTargetX) > 10 || std::abs(u->PixelY - u->WalkTargetY) > 10) return;
  if (u->PathCursor == 0) return;
  const CellRd* next = Cell(u->Path[u->PathCursor - 1].Y, u->Path[u->PathCursor - 1].X);
  if (next)
    u->Facing = static_cast<uint8_t>(DirectionTo(next->PixelX, next->PixelY, target->PixelX, target->PixelY, u->Facing));
  --u->PathCursor;
}

void TDZ_Fight::StepInDirection(uint8_t Facing, uint8_t& Row, uint8_t& Column) {
  // (change of row, change of column) by facing.
  static constexpr int32_t kSteps[8][2] = {{1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
  if (Facing > 7) return;
  const int32_t dr = kSteps[Facing][0], dc = kSteps[Facing][1];
  int32_t r = std::max(Row + dr, 0), c = std::max(Column + dc, 0);
  if (!InFightGrid(r, c) || FTerrain[r][c].Open == 0) {
    r = Row - dr;
    c = Column - dc;
  }
  if (!InFightGrid(r, c)) return;
  Row = static_cast<uint8_t>(r);
  Column = static_cast<uint8_t>(c);
}
