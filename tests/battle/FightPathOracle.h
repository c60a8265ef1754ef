/*
 * Computes movement and attack distances, picks open cells and builds paths directly in the
 * TDZ_Fight it is given. A result to be compared must therefore come from another object or be
 * saved first. MarkReachableCells fills MoveDist, which FindOpenCell, IsLineClear and
 * FindBattlePath read, so the field has to be filled before any of them runs. FindBattlePath tries
 * the straight line first and, if that is blocked, may refill the field around a new goal and then
 * walk down its values. MarkAttackReach and MarkStepReach both write ReachDist, so the later call
 * replaces the earlier one's values in the open cells it covers.
 */
#pragma once
// The movement fields and the path search written the slow, obvious way, step by step
// as the rules read: every ring sweeps the whole square, and for each of its cells the
// neighbours are found by sweeping the square again; the path search recurses once a
// cell and hands the line test's free cell over in two bytes shared by every call.
// The tests and the benchmark hold the battle object's own routines against it. Where
// the rules leave a result open it does what the object does: sums stop at 65,535,
// the doubled radius at 255, and a line probe off the grid fails.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "battle/DZ_Fight.h"
#include "world/DZCells.h"

namespace oracle {

inline int Dist(int Y1, int X1, int Y2, int X2) { return std::abs(Y1 - Y2) + std::abs(X1 - X2); }
inline uint16_t Sat(uint32_t V) { return static_cast<uint16_t>(std::min<uint32_t>(V, 65'535)); }
inline bool Open(TDZ_Fight& F, int Y, int X) { return F.FTerrain[Y][X].Open != 0; }
inline CellRd& C(TDZ_Fight& F, int Y, int X) { return *F.Cell(Y, X); }

// Adds the other sides' presence on top of MoveDist, so the base distance must be stored just
// before each call; a second call alone would add it twice. With presences 3, 4, 5, side 1 and a
// base of 1, the total is 12, the others 8 and MoveDist 9.
inline void SumCellPresence(TDZ_Fight& F, int Y, int X, uint8_t Side) {
  CellRd& c = C(F, Y, X);
  uint32_t sum = 0;
  for (int s = 0; s <= F.FMaxSide; ++s) sum += c.SidePresence[s];
  c.PresenceTotal = Sat(sum);
  const int others = c.PresenceTotal - c.SidePresence[Side];
  // A side above FMaxSide is not part of the total, so the difference can fall below zero.
  c.PresenceOthers = static_cast<uint16_t>(others < 0 ? 0 : others);
  c.MoveDist = Sat(uint32_t{c.MoveDist} + c.PresenceOthers);
}

// Inclusive bounds clipped to the grid: row 5 with radius 13 gives rows 0 to 18. The corners lie
// up to 2R steps from the centre, beyond the last ring.
struct Square {
  int Y0, Y1, X0, X1;
  Square(TDZ_Fight& F, int Y, int X, int R)
      : Y0(std::max(Y - R, 0)), Y1(std::min(Y + R, int{F.FGridLast})), X0(std::max(X - R, 0)),
        X1(std::min(X + R, int{F.FGridLast})) {}
};

// The rings 2..R of the move and step fields: each open ring cell sweeps the square
// for its open neighbours and takes one below its best, or any while the best is 99;
// Take writes the cell from the neighbour's value.
//
// gNeighbourRings: the same walk done plainly, for the benchmark's fair reference: only
// the cells of each ring, row by row, and of each its four neighbours in the square,
// in the order the sweeps meet them (above, left, right, below); the same values.
inline bool gNeighbourRings = false;

// Take must store into Field, because the next ring reads it. The four neighbours of a ring k cell
// lie in rings k - 1 and k + 1, so the order within a ring does not change the values. While best
// is 99 even a 99 is taken, so a cut-off cell can end at 99 plus its cost.
template <class TakeFn>
void Rings(TDZ_Fight& F, const Square& S, int Y, int X, int R, uint16_t CellRd::*Field, TakeFn&& Take) {
  const auto cell = [&](int y, int x) {
    uint16_t best = C(F, y, x).*Field;
    const auto neighbour = [&](int yy, int xx) {
      if (yy < S.Y0 || yy > S.Y1 || xx < S.X0 || xx > S.X1 || !Open(F, yy, xx)) return;
      const uint16_t m = C(F, yy, xx).*Field;
      if (m < best || best == 99) {
        best = m;
        Take(y, x, best);
      }
    };
    neighbour(y - 1, x);
    neighbour(y, x - 1);
    neighbour(y, x + 1);
    neighbour(y + 1, x);
  };
  for (int k = 2; k <= R; ++k) {
    if (gNeighbourRings) {
      for (int y = std::max(S.Y0, Y - k); y <= std::min(S.Y1, Y + k); ++y) {
        const int d = k - std::abs(y - Y);
        for (const int x : {X - d, X + d}) {
          if (x >= S.X0 && x <= S.X1 && Open(F, y, x)) cell(y, x);
          // At the top and bottom tips of the ring both columns are X, and the cell is visited
          // once.
          if (d == 0) break;
        }
      }
      continue;
    }
    for (int y = S.Y0; y <= S.Y1; ++y)
      for (int x = S.X0; x <= S.X1; ++x) {
        if (!Open(F, y, x) || Dist(y, x, Y, X) != k) continue;
        uint16_t best = C(F, y, x).*Field;
        for (int yy = S.Y0; yy <= S.Y1; ++yy)
          for (int xx = S.X0; xx <= S.X1; ++xx) {
            if (!Open(F, yy, xx) || Dist(yy, xx, y, x) != 1) continue;
            const uint16_t m = C(F, yy, xx).*Field;
            if (m < best || best == 99) {
              best = m;
              Take(y, x, best);
            }
          }
      }
  }
}

// Radius counts only in battle kind 19 without a leap; otherwise the reach is 13. A leap uses the
// LeapRange of player 0, whichever unit is moving.
inline void MarkReachableCells(TDZ_Fight& F, uint8_t Y, uint8_t X, uint8_t Side, uint8_t Radius, uint8_t Leap) {
  int r = 13;
  if (Leap == 1) {
    r = F.FPlayers[0].LeapRange;
  } else if (F.FBattleKind == 19) {
    r = Radius;
  }
  if (F.Cell(Y, X)) C(F, Y, X).MoveDist = 1;
  const Square s(F, Y, X, r);
  for (int y = s.Y0; y <= s.Y1; ++y)
    for (int x = s.X0; x <= s.X1; ++x) {
      // Closed cells get 99 too, and so does the start cell inside the square. The rings do not
      // depend on the start value, since they begin at 2 and look no further in than ring 1.
      C(F, y, x).MoveDist = 99;
      if (Open(F, y, x) && Dist(y, x, Y, X) == 1) {
        C(F, y, x).MoveDist = Leap == 1 ? 1 : F.FTerrain[y][x].StepCost;
        SumCellPresence(F, y, x, Side);
      }
    }
  Rings(F, s, Y, X, r, &CellRd::MoveDist, [&](int y, int x, uint16_t best) {
    // A leap stores a flat 1, but presence is still added afterwards. Without a leap, a best of 4,
    // a step cost of 2 and 3 from other sides give 9.
    C(F, y, x).MoveDist = Leap == 1 ? 1 : Sat(uint32_t{best} + F.FTerrain[y][x].StepCost);
    SumCellPresence(F, y, x, Side);
  });
}

inline void MarkAttackReach(TDZ_Fight& F, uint8_t Y, uint8_t X, uint8_t Side, uint8_t Radius, int32_t Shape) {
  const int r = Shape == 3 ? std::min(2 * Radius, 255) : Radius;
  if (F.Cell(Y, X)) C(F, Y, X).ReachDist = 1;
  const Square s(F, Y, X, r);
  const uint8_t kind = F.FBattleKind;
  const bool siege = kind == 5 || kind == 11 || kind == 13 || kind == 15;
  for (int y = s.Y0; y <= s.Y1; ++y)
    for (int x = s.X0; x <= s.X1; ++x) {
      if (!Open(F, y, x)) continue;
      // Closed cells are skipped and keep an older ReachDist, so a reader has to test Open as the
      // sweeps below do.
      C(F, y, x).ReachDist = 99;
      if (Dist(y, x, Y, X) == 1) {
        C(F, y, x).ReachDist = F.FTerrain[y][x].StepCost;
        if (siege && F.IsOwnModuleAt(y, x, Side)) C(F, y, x).ReachDist = 100;
      }
    }
  for (int k = 2; k <= r; ++k)
    for (int y = s.Y0; y <= s.Y1; ++y)
      for (int x = s.X0; x <= s.X1; ++x) {
        if (!Open(F, y, x) || Dist(y, x, Y, X) != k) continue;
        uint16_t w = C(F, y, x).ReachDist;
        for (int yy = s.Y0; yy <= s.Y1; ++yy)
          for (int xx = s.X0; xx <= s.X1; ++xx) {
            if (!Open(F, yy, xx)) continue;
            const uint16_t m = C(F, yy, xx).ReachDist;
            // On the diagonal where Y - y equals X - x, a w above 99 shuts out the side
            // neighbours: after 100, a later 3 is ignored. Off that diagonal the 3 still replaces
            // it.
            if (Dist(yy, xx, y, x) == 1 && (w <= 99 || (Y - y) != (X - x))) {
              if (m < w || w == 99) {
                w = m;
                C(F, y, x).ReachDist = Sat(uint32_t{w} + F.FTerrain[y][x].StepCost);
              }
            }
            // A diagonal neighbour nearer the start replaces w without a comparison. From start
            // 10, 10, cell 12, 12 takes 11, 11 first, and later side neighbours may lower it; cell
            // 8, 8 meets 9, 9 last, so that value stands. Changing the sweep order would change
            // results.
            if (Dist(yy, xx, y, x) == 2 && (yy - y) == (xx - x) && Dist(yy, xx, Y, X) < k && yy != Y && xx != X) {
              w = m;
              C(F, y, x).ReachDist = Sat(uint32_t{w} + F.FTerrain[y][x].StepCost);
            }
          }
      }
}

// Counts steps and ignores step cost and presence. An open cell in ring 3 gets 3 through ring 2;
// if it could be reached only by way of an outer ring, it stays at 99 or more.
inline void MarkStepReach(TDZ_Fight& F, uint8_t Y, uint8_t X, uint8_t Radius) {
  if (F.Cell(Y, X)) C(F, Y, X).ReachDist = 1;
  const Square s(F, Y, X, Radius);
  for (int y = s.Y0; y <= s.Y1; ++y)
    for (int x = s.X0; x <= s.X1; ++x) {
      if (!Open(F, y, x)) continue;
      C(F, y, x).ReachDist = Dist(y, x, Y, X) == 1 ? 1 : 99;
    }
  Rings(F, s, Y, X, Radius, &CellRd::ReachDist,
        [&](int y, int x, uint16_t best) { C(F, y, x).ReachDist = Sat(uint32_t{best} + 1); });
}

// Looks for the lowest MoveDist whose surrounding cells are all below 99, which rules out cells
// beside an obstacle in a freshly filled field. If none qualifies, the result is 0, 0.
inline void FindOpenCell(TDZ_Fight& F, int Slot, uint8_t& OutY, uint8_t& OutX) {
  const Human& n = F.FNpcs[Slot];
  const Square s(F, n.Y, n.X, n.MoveRadius);
  uint8_t bestY = 0, bestX = 0;
  uint16_t bestVal = 99;
  for (int y = s.Y0; y <= s.Y1; ++y)
    for (int x = s.X0; x <= s.X1; ++x) {
      // Equal values pass, so the last cell in row order wins a tie.
      if (!Open(F, y, x) || C(F, y, x).MoveDist > bestVal) continue;
      bool ok = true;
      for (int yy = y - 1; yy <= y + 1; ++yy)
        for (int xx = x - 1; xx <= x + 1; ++xx) {
          if ((yy == y && xx == x) || yy < 0 || xx < 0 || yy > 250 || xx > 250) continue;
          if (C(F, yy, xx).MoveDist >= 99) ok = false;
        }
      if (!ok) continue;
      bestY = static_cast<uint8_t>(y);
      bestX = static_cast<uint8_t>(x);
      bestVal = C(F, y, x).MoveDist;
    }
  OutY = bestY;
  OutX = bestX;
}

// The two process-wide bytes the line test leaves its last free probe cell in.
inline uint8_t gFreeY = 0, gFreeX = 0;

// Walks in pixels from the second cell back to the first, so the free cell it leaves behind is the
// last one reached from the target's side.
inline bool IsLineClear(TDZ_Fight& F, uint8_t Y0, uint8_t X0, uint8_t Y1, uint8_t X1) {
  int px = C(F, Y1, X1).PixelX, py = C(F, Y1, X1).PixelY;
  const int qx = C(F, Y0, X0).PixelX, qy = C(F, Y0, X0).PixelY;
  bool result = true;
  int steps = 0;
  gFreeY = 0;
  gFreeX = 0;
  int probeY = 0, probeX = 0;
  do {
    const int dx = std::abs(qx - px), dy = std::abs(qy - py);
    int sx = 0, sy = 0;
    // The longer axis moves 9 pixels a step and the shorter one less: dx 100 and dy 30 give sy =
    // 100 / 31 = 3, so stepX is 9 and stepY 8 / 4 + 1 = 3.
    if (dx < dy) {
      sx = dy / (dx + 1);
      sy = 0;
    } else if (dy < dx) {
      sy = dx / (dy + 1);
      sx = 0;
    }
    const int stepX = 8 / (sx + 1) + 1, stepY = 8 / (sy + 1) + 1;
    // The second test sees the moved value, so a step past the end is taken back: 95 towards 100
    // goes to 104 and returns to 95. The loop's limit of 10 pixels accepts that remainder.
    if (px < qx) px += stepX;
    if (px > qx) px -= stepX;
    if (py < qy) py += stepY;
    if (py > qy) py -= stepY;
    for (int o : {-8, 0, 8}) {
      // Saved before the new probe is computed, so a failure leaves the cell of the probe before
      // it. If the very first probe fails, both bytes are 0, which FindBattlePath takes as no free
      // cell.
      gFreeY = static_cast<uint8_t>(probeY);
      gFreeX = static_cast<uint8_t>(probeX);
      TDZCells::PixelToCell(probeY, probeX, px + 48 + o, py + 16 + o, F.FViewX, F.FViewY, F.FMapWidth,
                            F.FMapHeight);
      if ((probeY == Y0 && probeX == X0) || (probeY == Y1 && probeX == X1)) continue;
      if (probeY > 250 || probeX > 250 || C(F, probeY, probeX).MoveDist > 10) {
        result = false;
        break;
      }
    }
    ++steps;
  } while ((std::abs(px - qx) > 10 || std::abs(py - qy) > 10) && result && steps <= 800);
  return result;
}

// State is 0 on the first call and then the direction of the last step: 1 right, 2 left, 3 down, 4
// up. A result of 5 to 8 means arrival, 0 a dead end, and 1 to 4 that the corner limit stopped the
// walk.
inline uint8_t FindBattlePath(TDZ_Fight& F, uint8_t State, uint8_t Y, uint8_t X, uint8_t TY, uint8_t TX,
                              uint8_t List, int Slot) {
  Human& u = List == 1 ? F.FPlayers[Slot] : F.FNpcs[Slot];
  uint8_t entry = State;
  int next = -1;
  if (State == 0) {
    u.PathCount = 1;
    u.Path[0].Y = Y;
    u.Path[0].X = X;
    for (int i = 1; i <= 5; ++i) u.Path[i].Y = u.Path[i].X = 0;
    if (IsLineClear(F, Y, X, TY, TX)) {
      next = 5;
    } else if (gFreeY != 0 && gFreeX != 0) {
      const uint8_t freeY = gFreeY, freeX = gFreeX;
      // Distances now grow from the free cell. If a neighbour of the start was reached, the free
      // cell becomes the goal; otherwise the field is filled again from the real target.
      MarkReachableCells(F, freeY, freeX, u.Side, u.MoveRadius, 0);
      const int nb[4][2] = {{Y, X + 1}, {Y, X - 1}, {Y + 1, X}, {Y - 1, X}};
      bool found = false;
      for (const auto& n : nb) {
        const int ny = std::max(n[0], 0), nx = std::max(n[1], 0);
        if (C(F, ny, nx).MoveDist < 99 && Open(F, ny, nx)) found = true;
      }
      if (found) {
        TY = freeY;
        TX = freeX;
      } else {
        MarkReachableCells(F, TY, TX, u.Side, u.MoveRadius, 0);
      }
    }
  }
  const int ny[5] = {Y, Y, Y, Y + 1, std::max(Y - 1, 0)};
  const int nx[5] = {X, X + 1, std::max(X - 1, 0), X, X};
  if (next < 0) {
    // Both tables put the current direction first, so a walk runs straight on while it can and
    // adds fewer corners.
    static constexpr int kArrive[5][4] = {{5, 6, 7, 8}, {5, 6, 7, 8}, {6, 5, 7, 8}, {7, 5, 6, 8}, {8, 5, 6, 7}};
    static constexpr int kDirs[5][4] = {{1, 2, 3, 4}, {1, 2, 3, 4}, {2, 1, 3, 4}, {3, 1, 2, 4}, {4, 1, 2, 3}};
    const int (&arrive)[4] = kArrive[entry <= 4 ? entry : 0];
    const int (&dirs)[4] = kDirs[entry <= 4 ? entry : 0];
    for (int a : arrive)
      if (next < 0 && ny[a - 4] == TY && nx[a - 4] == TX) next = a;
    for (int d : dirs) {
      if (next >= 0) break;
      const int yy = ny[d], xx = nx[d];
      // Takes the first neighbour lower than the current cell, not the lowest. The strict fall in
      // value also keeps the walk from circling.
      if (Open(F, yy, xx) && C(F, yy, xx).MoveDist < C(F, Y, X).MoveDist && C(F, yy, xx).MoveDist < 99) next = d;
    }
    if (next < 0) next = 0;
    // Path[0] already holds the start, so the first step must not count as a turn.
    if (State == 0 && next >= 1 && next <= 4) entry = static_cast<uint8_t>(next);
  }
  const auto append = [&] {
    u.Path[u.PathCount].Y = Y;
    u.Path[u.PathCount].X = X;
    ++u.PathCount;
  };
  if (next >= 1 && next <= 4) {
    if (next != entry) append();
  } else if (next == 0) {
    if (entry != 0) append();
  } else {
    // The goal is stored at PathCount without raising it, and PathCursor points there. A clear
    // line from 5, 5 to 9, 9 gives 5, 5 in entries 0 and 1, then 9, 9 in entry 2 with the cursor
    // at 2.
    if (next - 4 != entry) append();
    u.Path[u.PathCount].Y = TY;
    u.Path[u.PathCount].X = TX;
    u.PathCursor = u.PathCount;
  }
  if (next >= 1 && next <= 4 && u.PathCount < 7)
    return FindBattlePath(F, static_cast<uint8_t>(next), static_cast<uint8_t>(ny[next]),
                          static_cast<uint8_t>(nx[next]), TY, TX, List, Slot);
  return static_cast<uint8_t>(next);
}

}  // namespace oracle
