#include "engine/util/FindDiamondPath.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "GridBfs.h"
#include "ReferenceFinders.h"

namespace {

using TRC = Twb_FindDiamondPath::TRowCol;
using TRoute = std::vector<TRC>;

class FindDiamondPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FFinder.SetSize(28, 28);
    FFinder.SetMaxSteps(224);
  }
  void Prepare(const std::vector<TRC>& walls = {}) {
    FFinder.ResetSearch();
    for (int r = 0; r < 28; ++r)
      for (int c = 0; c < 28; ++c) FFinder.SetCell(r, c, 0);
    for (auto w : walls) FFinder.SetCell(w.Row, w.Col, 1);
  }
  // The cells walked, start excluded, by the parents from the goal back.
  TRoute Route(TRC start, TRC goal) const {
    TRoute back;
    for (TRC c = goal; !(c == start);) {
      back.insert(back.begin(), c);
      const auto& cell = FFinder.GetCell(c.Row, c.Col);
      c = TRC{cell.ParentRow, cell.ParentCol};
    }
    return back;
  }
  TRoute Waypoints() const {
    return TRoute(FFinder.Waypoints.begin(), FFinder.Waypoints.begin() + FFinder.WaypointCount);
  }
  Twb_FindDiamondPath FFinder;
};

TEST_F(FindDiamondPathTest, Routes) {
  struct Case {
    TRC start, goal;
    std::vector<TRC> walls;
    TRoute route, waypoints;
  };
  const Case cases[] = {
      {{0, 0}, {3, 3}, {}, {{1, 1}, {2, 2}, {3, 3}}, {{3, 3}}},
      {{0, 0}, {0, 3}, {}, {{0, 1}, {0, 2}, {0, 3}}, {{0, 3}}},
      {{0, 0}, {3, 0}, {}, {{1, 1}, {2, 1}, {3, 0}}, {{3, 0}, {2, 1}, {1, 1}}},
      {{10, 10}, {10, 14}, {}, {{9, 11}, {8, 12}, {9, 13}, {10, 14}}, {{10, 14}, {8, 12}}},
      {{1, 0}, {1, 2}, {{1, 1}}, {{0, 1}, {1, 2}}, {{1, 2}, {0, 1}}},
      {{0, 0},
       {0, 4},
       {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}},
       {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {4, 3}, {3, 3}, {2, 3}, {1, 3}, {0, 4}},
       {{0, 4}, {1, 3}, {4, 3}, {5, 2}, {4, 1}, {1, 1}}},
  };
  for (const auto& c : cases) {
    Prepare(c.walls);
    ASSERT_TRUE(FFinder.FindPath(c.start.Row, c.start.Col, c.goal.Row, c.goal.Col));
    EXPECT_EQ(FFinder.StepCount, static_cast<int>(c.route.size()));
    EXPECT_EQ(Route(c.start, c.goal), c.route) << c.goal.Row << "," << c.goal.Col;
    EXPECT_EQ(Waypoints(), c.waypoints) << c.goal.Row << "," << c.goal.Col;
  }
}

TEST_F(FindDiamondPathTest, FailedSearchLeavesNoOldWaypoints) {
  Prepare();
  ASSERT_TRUE(FFinder.FindPath(0, 0, 5, 5));
  ASSERT_GT(FFinder.WaypointCount, 0);
  Prepare({{5, 5}});
  EXPECT_FALSE(FFinder.FindPath(0, 0, 5, 5));  // blocked goal
  EXPECT_EQ(FFinder.WaypointCount, 0);
  EXPECT_EQ(FFinder.StepCount, 0);
  Prepare({{0, 9}, {1, 9}, {1, 10}, {1, 11}, {0, 11}});
  EXPECT_FALSE(FFinder.FindPath(20, 20, 0, 10));  // walled off
  EXPECT_EQ(FFinder.WaypointCount, 0);
}

TEST_F(FindDiamondPathTest, StartEqualsGoal) {
  Prepare();
  ASSERT_TRUE(FFinder.FindPath(0, 0, 3, 3));
  Prepare();
  EXPECT_TRUE(FFinder.FindPath(4, 4, 4, 4));
  EXPECT_EQ(FFinder.StepCount, 0);
  EXPECT_EQ(FFinder.WaypointCount, 0);
}

TEST_F(FindDiamondPathTest, CellsOutsideTheGridAreRangeErrors) {
  EXPECT_THROW(FFinder.SetCell(28, 0, 1), std::out_of_range);
  EXPECT_THROW(FFinder.FindPath(0, 0, 0, 28), std::out_of_range);
  EXPECT_THROW(FFinder.SetSize(0, 5), std::out_of_range);
}

TEST_F(FindDiamondPathTest, ASearchWithoutResetEnds) {
  const std::vector<TRC> wall{{3, 0}, {3, 1}, {3, 2}, {3, 3}};
  Prepare(wall);
  ASSERT_TRUE(FFinder.FindPath(0, 0, 6, 0));
  const TRoute first = Waypoints();
  // Stale links and parents from the search before: the result may be anything, but
  // the search must end, and what it reports stays inside the finder's own bounds.
  for (int i = 0; i < 5; ++i) {
    if (FFinder.FindPath(6, 0, 0, i)) {
      EXPECT_GE(FFinder.WaypointCount, 1) << "a path found names its waypoints";
      EXPECT_LE(FFinder.WaypointCount, FFinder.MaxSteps);
      EXPECT_LE(FFinder.StepCount, FFinder.MaxSteps);
    } else {
      EXPECT_EQ(FFinder.StepCount, 0) << "nothing of an older search is reported";
      EXPECT_EQ(FFinder.WaypointCount, 0);
    }
  }
  // A reset makes the finder whole again: the first search's route once more.
  Prepare(wall);
  ASSERT_TRUE(FFinder.FindPath(0, 0, 6, 0));
  EXPECT_EQ(Waypoints(), first);
}

TEST(FindDiamondPathRandom, RoutesAreValidAndShortest) {
  std::mt19937 rng(99);
  Twb_FindDiamondPath f;
  const int n = 28;
  f.SetSize(n, n);
  f.SetMaxSteps(224);
  for (int round = 0; round < 300; ++round) {
    std::bernoulli_distribution wall((round % 4) * 0.12);
    std::vector<std::vector<bool>> blocked(n, std::vector<bool>(n));
    f.ResetSearch();
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        blocked[r][c] = wall(rng);
        f.SetCell(r, c, blocked[r][c] ? 1 : 0);
      }
    std::uniform_int_distribution<int> any(0, n - 1);
    const int sr = any(rng), sc = any(rng), gr = any(rng), gc = any(rng);
    if (sr == gr && sc == gc) continue;
    // The start may stand on a blocked cell; BfsDistance lets the search leave it.
    const int expected = BfsDistance(blocked, sc, sr, gc, gr);
    const bool found = f.FindPath(sr, sc, gr, gc);
    ASSERT_EQ(found, expected >= 0) << round;
    if (!found) continue;
    EXPECT_EQ(f.StepCount, expected) << round;
    EXPECT_EQ(f.Waypoints[0], (TRC{gr, gc}));
    int r = gr, c = gc, steps = 0;
    while (!(r == sr && c == sc) && steps <= n * n) {
      const auto& cell = f.GetCell(r, c);
      ASSERT_LE(std::abs(cell.ParentRow - r), 1);
      ASSERT_LE(std::abs(cell.ParentCol - c), 1);
      ASSERT_FALSE(blocked[r][c]);
      r = cell.ParentRow;
      c = cell.ParentCol;
      ++steps;
    }
    EXPECT_EQ(steps, f.StepCount);
  }
}

// Grids cut in two by a wall, closed or with one gap, searched again and again on
// one finder: each search as long as the plain BFS says, or none where it finds
// none, whatever the searches before it reached.
TEST(FindDiamondPathRandom, GridsSplitInTwoAgreeWithTheBfs) {
  std::mt19937 rng(251);
  const int n = 61;
  Twb_FindDiamondPath f;
  f.SetSize(n, n);
  f.SetMaxSteps(n * n);
  for (int round = 0; round < 40; ++round) {
    const int wallCol = 1 + static_cast<int>(rng() % (n - 2));
    const int gap = round % 2 == 0 ? -1 : static_cast<int>(rng() % n);
    std::vector<std::vector<bool>> blocked(n, std::vector<bool>(n));
    f.ResetSearch();
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        blocked[r][c] = (c == wallCol && r != gap) || rng() % 20 == 0;
        f.SetCell(r, c, blocked[r][c] ? 1 : 0);
      }
    for (int search = 0; search < 4; ++search) {
      const int sr = static_cast<int>(rng() % n), sc = static_cast<int>(rng() % wallCol);
      const int gr = static_cast<int>(rng() % n), gc = wallCol + 1 + static_cast<int>(rng() % (n - wallCol - 1));
      if (blocked[sr][sc] || blocked[gr][gc]) continue;
      const int expected = BfsDistance(blocked, sc, sr, gc, gr);
      f.ResetSearch();
      const bool found = f.FindPath(sr, sc, gr, gc);
      ASSERT_EQ(found, expected >= 0) << round << "/" << search;
      if (found) { EXPECT_EQ(f.StepCount, expected) << round << "/" << search; }
    }
  }
}

// The bucketed search, reset only where it went and fed only the cells that change,
// picks exactly the routes of the heap search on a fresh grid: blocked starts,
// blocked and walled-in goals, walls that move between searches.
TEST(FindDiamondPathRandom, SameRoutesAsTheHeapSearchOnAFreshGrid) {
  std::mt19937 rng(1234);
  Twb_FindDiamondPath f;
  for (int round = 0; round < 50; ++round) {
    const bool building = round % 5 != 0;  // mostly the building grid, some odd shapes
    const int rows = building ? 28 : 10 + static_cast<int>(rng() % 30);
    const int cols = building ? 28 : 10 + static_cast<int>(rng() % 30);
    f.SetSize(cols, rows);
    f.SetMaxSteps(rows * cols);
    std::bernoulli_distribution wall((round % 6) * 0.08);
    std::vector<std::vector<bool>> blocked(rows, std::vector<bool>(cols));
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        blocked[r][c] = wall(rng);
        f.SetCell(r, c, blocked[r][c] ? 1 : 0);
      }
    std::uniform_int_distribution<int> anyRow(0, rows - 1), anyCol(0, cols - 1);
    for (int search = 0; search < 40; ++search) {
      if (search % 10 == 9) {  // a few walls come and go
        for (int k = 0; k < 5; ++k) {
          const int r = anyRow(rng), c = anyCol(rng);
          blocked[r][c] = !blocked[r][c];
          f.SetCell(r, c, blocked[r][c] ? 1 : 0);
        }
      }
      const int sr = anyRow(rng), sc = anyCol(rng), gr = anyRow(rng), gc = anyCol(rng);
      if (search % 4 == 1) {  // the start stands on a blocked cell
        blocked[sr][sc] = true;
        f.SetCell(sr, sc, 1);
      }
      if (search % 7 == 3 && gr > 1 && gc > 1 && gr < rows - 2 && gc < cols - 2) {  // wall the goal in
        for (int dr = -1; dr <= 1; ++dr)
          for (int dc = -1; dc <= 1; ++dc)
            if ((dr != 0 || dc != 0) && !(gr + dr == sr && gc + dc == sc)) {
              blocked[gr + dr][gc + dc] = true;
              f.SetCell(gr + dr, gc + dc, 1);
            }
      }
      const auto expected = reference::DiamondPath(blocked, sr, sc, gr, gc);
      f.ResetSearch();
      const bool found = f.FindPath(sr, sc, gr, gc);
      ASSERT_EQ(found, expected.Found) << round << "/" << search;
      if (!found || (sr == gr && sc == gc)) continue;
      std::vector<std::pair<int, int>> route;
      for (int r = gr, c = gc; !(r == sr && c == sc) && route.size() <= expected.Route.size();) {
        route.emplace_back(r, c);
        const auto cell = f.GetCell(r, c);
        r = cell.ParentRow;
        c = cell.ParentCol;
      }
      ASSERT_EQ(route, expected.Route) << round << "/" << search;
      EXPECT_EQ(f.StepCount, static_cast<int>(expected.Route.size()));
    }
  }
}

// Small crowded rooms: the start often stands on a blocked cell with the goal in a
// pocket behind it, where the search must still find its way.
TEST(FindDiamondPathRandom, SameRoutesInSmallCrowdedRooms) {
  std::mt19937 rng(77);
  Twb_FindDiamondPath f;
  f.SetSize(8, 8);
  f.SetMaxSteps(64);
  int found = 0;
  for (int round = 0; round < 3000; ++round) {
    std::bernoulli_distribution wall(0.3 + (round % 4) * 0.05);
    std::vector<std::vector<bool>> blocked(8, std::vector<bool>(8));
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c) {
        blocked[r][c] = wall(rng);
        f.SetCell(r, c, blocked[r][c] ? 1 : 0);
      }
    const int sr = static_cast<int>(rng() % 8), sc = static_cast<int>(rng() % 8);
    const int gr = static_cast<int>(rng() % 8), gc = static_cast<int>(rng() % 8);
    blocked[sr][sc] = true;
    f.SetCell(sr, sc, 1);
    const auto expected = reference::DiamondPath(blocked, sr, sc, gr, gc);
    f.ResetSearch();
    ASSERT_EQ(f.FindPath(sr, sc, gr, gc), expected.Found) << round;
    if (!expected.Found) continue;
    ++found;
    EXPECT_EQ(f.StepCount, static_cast<int>(expected.Route.size())) << round;
  }
  EXPECT_GT(found, 300);
}

// After a reset every cell is open and without parent again, and keeps its
// blocked value, also where a search stood on or went through it.
TEST(FindDiamondPathReset, ResetOpensEveryCellAndKeepsTheWalls) {
  Twb_FindDiamondPath f;
  f.SetSize(12, 9);
  f.SetMaxSteps(108);
  f.ResetSearch();
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 12; ++c) f.SetCell(r, c, c == 6 && r < 8 ? 1 : 0);
  f.SetCell(0, 0, 1);  // the start stands on a blocked cell
  ASSERT_TRUE(f.FindPath(0, 0, 0, 11));
  EXPECT_EQ(f.GetCell(0, 0).IsOpen, 0);
  f.ResetSearch();
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 12; ++c) {
      const auto cell = f.GetCell(r, c);
      EXPECT_EQ(cell.Blocked, (c == 6 && r < 8) || (r == 0 && c == 0) ? 1 : 0) << r << "," << c;
      EXPECT_EQ(cell.IsOpen, 1);
      EXPECT_EQ(cell.ParentRow, -1);
      EXPECT_EQ(cell.ParentCol, -1);
    }
  // The blocked start is still a wall for a search that passes by it.
  ASSERT_TRUE(f.FindPath(1, 0, 0, 1));
  EXPECT_EQ(f.StepCount, 1);
  f.ResetSearch();
  EXPECT_FALSE(f.FindPath(1, 1, 0, 0));
}

}  // namespace
