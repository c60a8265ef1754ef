/*
 * Two independent searches over a rectangular grid that needs at least one row, each building its
 * working state afresh on every call. GridPath numbers cells outward from the target, so following
 * falling numbers from the start yields the path in walking order. DiamondPath searches from the
 * start and records parents, so its route comes out goal first. Both step to eight neighbours and
 * let a diagonal pass between two blocked cells. Ties are settled by the order of the direction
 * tables and, in DiamondPath, by order of first reach, so reordering either can change the paths.
 */
#pragma once
// The path finders as they were before they were made fast, kept as the reference
// the fast ones must agree with path for path: a ring-by-ring wave on a grid
// refilled for every search, and an A* whose open list is a heap.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/Types.h"

namespace reference {

// blocked[y][x]. Returns the path from From to To (empty when none), exactly as
// the wave and back-trace of the grid finder pick it.
inline std::vector<TPoint> GridPath(const std::vector<std::vector<bool>>& blocked, int32_t maxSteps, TPoint from,
                                    TPoint to) {
  // Straight directions come before diagonals, so the back-trace prefers a straight step whenever
  // both lead to the next lower number.
  static constexpr int kDX[8] = {0, -1, 0, 1, -1, -1, 1, 1};
  static constexpr int kDY[8] = {-1, 0, 1, 0, -1, 1, 1, -1};
  const int h = static_cast<int>(blocked.size()), w = static_cast<int>(blocked[0].size());
  std::vector<int16_t> grid(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) grid[static_cast<size_t>(y) * w + x] = blocked[y][x] ? -1 : 0;
  auto at = [&](int x, int y) -> int16_t& { return grid[static_cast<size_t>(y) * w + x]; };
  auto inside = [&](int x, int y) { return x >= 0 && x < w && y >= 0 && y < h; };
  if (maxSteps < 1 || at(to.X, to.Y) == -1) return {};
  at(to.X, to.Y) = 1;
  std::vector<TPoint> ring{to}, next;
  int32_t reachedAt = from == to ? 1 : 0;
  // Ring numbers stop at maxSteps, which therefore bounds the points in the path, both ends
  // included: with 3, passes 1 and 2 write numbers 2 and 3.
  for (int32_t pass = 1; reachedAt == 0 && pass < maxSteps; ++pass) {
    const auto number = static_cast<int16_t>(pass + 1);
    next.clear();
    for (size_t k = ring.size(); k-- > 0;) {
      for (int d = 0; d < 8; ++d) {
        const TPoint n{ring[k].X + kDX[d], ring[k].Y + kDY[d]};
        if (!inside(n.X, n.Y)) continue;
        const bool isFrom = n == from;
        // The start is exempt, so it may stand on a blocked cell; several cells of one ring may
        // reach it, all writing the same number.
        if (at(n.X, n.Y) != 0 && !isFrom) continue;
        at(n.X, n.Y) = number;
        next.push_back(n);
        if (isFrom) reachedAt = number;
      }
    }
    if (next.empty()) return {};
    std::swap(ring, next);
  }
  if (reachedAt == 0) return {};
  std::vector<TPoint> path{from};
  TPoint c = from;
  // Starts one below the start's own number and takes the first neighbour holding n, down to the
  // target's 1.
  for (int32_t n = reachedAt - 1; n >= 1; --n) {
    bool found = false;
    for (int d = 0; d < 8 && !found; ++d) {
      const int nx = c.X + kDX[d], ny = c.Y + kDY[d];
      if (inside(nx, ny) && at(nx, ny) == n) {
        c = TPoint{nx, ny};
        found = true;
      }
    }
    if (!found) return {};
    path.push_back(c);
  }
  return path;
}

// When start and goal coincide, Found is true with an empty Route.
struct TDiamondResult {
  bool Found = false;
  // Row, column of every cell from the goal back to the start, start excluded.
  std::vector<std::pair<int, int>> Route;
};

// blocked[row][col]; the diamond finder's A*, open list a heap on score and order
// of first reach.
inline TDiamondResult DiamondPath(const std::vector<std::vector<bool>>& blocked, int sr, int sc, int gr, int gc) {
  static constexpr int kDR[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
  static constexpr int kDC[8] = {0, 1, 1, 1, 0, -1, -1, -1};
  const int rows = static_cast<int>(blocked.size()), cols = static_cast<int>(blocked[0].size());
  struct TCell {
    int32_t Cost = 0, Score = 0, ParentRow = -1, ParentCol = -1, Order = 0;
    bool IsOpen = true;
  };
  std::vector<TCell> cells(static_cast<size_t>(rows) * cols);
  auto at = [&](int r, int c) -> TCell& { return cells[static_cast<size_t>(r) * cols + c]; };
  auto cheb = [](int dr, int dc) { return std::max(std::abs(dr), std::abs(dc)); };
  struct TEntry {
    int32_t Score, Order, Cell;
  };
  // The standard heap keeps its largest entry in front, so this reversed comparison brings out the
  // lowest score, then the lowest Order.
  auto later = [](const TEntry& a, const TEntry& b) { return a.Score != b.Score ? a.Score > b.Score : a.Order > b.Order; };
  std::vector<TEntry> open;
  int32_t reached = 0;
  auto push = [&](int r, int c) {
    open.push_back(TEntry{at(r, c).Score, at(r, c).Order, r * cols + c});
    std::push_heap(open.begin(), open.end(), later);
  };
  auto expand = [&](int r, int c) {
    TCell& cur = at(r, c);
    const bool hasIncoming = cur.ParentRow >= 0;
    const int inR = r - cur.ParentRow, inC = c - cur.ParentCol;
    for (int d = 0; d < 8; ++d) {
      const int nr = r + kDR[d], nc = c + kDC[d];
      if (nr < 0 || nr >= rows || nc < 0 || nc >= cols) continue;
      TCell& n = at(nr, nc);
      if (blocked[nr][nc] || !n.IsOpen) continue;
      const int32_t h = cheb(gr - nr, gc - nc);
      // A first reach costs 10 even on a turn; the extra 1 is charged only when a later offer
      // competes.
      if (n.ParentRow < 0) {
        n.Cost = cur.Cost + 10;
        n.Score = n.Cost + 10 * h;
        n.ParentRow = r;
        n.ParentCol = c;
        n.Order = reached++;
        push(nr, nc);
        continue;
      }
      const bool straight = hasIncoming && kDR[d] == inR && kDC[d] == inC;
      // If n costs 31 and cur costs 20, going straight offers 30 and wins, while turning offers 31
      // and leaves the parent alone.
      const int32_t candidate = cur.Cost + (straight ? 10 : 11);
      if (n.Cost > candidate) {
        n.Cost = candidate;
        n.Score = candidate + 10 * h;
        n.ParentRow = r;
        n.ParentCol = c;
        // The older heap entry stays behind with its higher score, and Order keeps its first
        // value.
        push(nr, nc);
      }
    }
  };
  TDiamondResult result;
  // Needed because the start is closed without entering the heap, so the loop below could never
  // choose it as goal.
  if (sr == gr && sc == gc) {
    result.Found = true;
    return result;
  }
  at(sr, sc).Score = 10 * cheb(gr - sr, gc - sc);
  expand(sr, sc);
  // Closing the start before other cells expand keeps it from gaining a parent.
  at(sr, sc).IsOpen = false;
  for (;;) {
    bool chosen = false;
    int r = 0, c = 0;
    while (!open.empty() && !chosen) {
      const TEntry top = open.front();
      std::pop_heap(open.begin(), open.end(), later);
      open.pop_back();
      const TCell& cell = cells[static_cast<size_t>(top.Cell)];
      // Drops entries for closed cells and those outdated by a cheaper cost.
      if (cell.IsOpen && cell.Score == top.Score) {
        r = top.Cell / cols;
        c = top.Cell % cols;
        chosen = true;
      }
    }
    if (!chosen) return result;
    // The search ends when the goal is taken from the heap, not when first reached, so a cheaper
    // parent can still replace its first one.
    if (r == gr && c == gc) break;
    expand(r, c);
    at(r, c).IsOpen = false;
  }
  result.Found = true;
  for (int r = gr, c = gc; !(r == sr && c == sc);) {
    result.Route.emplace_back(r, c);
    const TCell& cell = at(r, c);
    r = cell.ParentRow;
    c = cell.ParentCol;
  }
  return result;
}

}  // namespace reference
