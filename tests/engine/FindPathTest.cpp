/*
 * Checks a grid path finder against hand-drawn pictures, a plain breadth-first search and a
 * reference finder that returns whole routes. The fixture paints walls as -1 and free cells as 0,
 * runs a search, then reads the route from the first PathCount entries of the finder's Path
 * buffer. Turn lists are built in a second step from the path the finder holds at that moment, so
 * they must follow the search. The later tests use finders of their own with fixed seeds and check
 * that a search leaves the cell values as they were.
 */
#include "engine/util/FindPath.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "GridBfs.h"
#include "ReferenceFinders.h"

namespace {

using TPath = std::vector<TPoint>;

class FindPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FFinder.SetSize(51, 39);
    FFinder.SetMaxSteps(360);
  }
  // Rows of the picture from the top: '#' blocked, anything else free.
  void Fill(const std::vector<std::string>& rows) {
    // Writes the whole grid, not only the picture: cells beyond it become free, so walls of an
    // earlier Fill can't linger and Fill({}) gives an open grid.
    for (int y = 0; y < FFinder.Height; ++y)
      for (int x = 0; x < FFinder.Width; ++x) {
        const bool wall = y < static_cast<int>(rows.size()) && x < static_cast<int>(rows[y].size()) && rows[y][x] == '#';
        FFinder.SetCell(x, y, wall ? -1 : 0);
      }
  }
  TPath Path() const { return TPath(FFinder.Path.begin(), FFinder.Path.begin() + FFinder.PathCount); }
  // Each entry is an index into Path where a new direction starts, not a cell.
  std::vector<int> Turns() {
    FFinder.BuildTurnList();
    return std::vector<int>(FFinder.Turns.begin(), FFinder.Turns.begin() + FFinder.TurnCount);
  }
  Twb_FindPath FFinder;
};

TEST_F(FindPathTest, OpenGridPaths) {
  struct Case {
    TPoint from, to;
    TPath path;
    std::vector<int> turns;
  };
  // Straight steps come first and diagonal ones last. From (0,0) to (5,2) that is three steps
  // right, then two diagonal, so directions start at path indexes 0 and 3. A walk to the own cell
  // is a path of one cell without turns.
  const Case cases[] = {
      {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {0}},
      {{0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 2}}, {0, 3}},
      {{5, 5}, {2, 3}, {{5, 5}, {4, 5}, {3, 4}, {2, 3}}, {0, 1}},
      {{7, 7}, {7, 7}, {{7, 7}}, {}},
  };
  for (const auto& c : cases) {
    Fill({});
    ASSERT_TRUE(FFinder.FindPath(c.from.X, c.from.Y, c.to.X, c.to.Y));
    EXPECT_EQ(Path(), c.path);
    EXPECT_EQ(Turns(), c.turns);
  }
}

TEST_F(FindPathTest, PathsAroundWalls) {
  Fill({"...",
        ".#.",
        "..."});
  ASSERT_TRUE(FFinder.FindPath(0, 1, 2, 1));
  EXPECT_EQ(Path(), (TPath{{0, 1}, {1, 2}, {2, 1}}));  // down-right before up-right

  Fill({"..#..",
        "..#..",
        "..#..",
        "..#..",
        "..#.."});
  // The grid goes on below the five drawn rows, so the way round leads through the free cell
  // (2,5). Directions start at 0 (down), 3 (down-right), 5 (up-right), 6 (up) and 9 (up-right);
  // the last cell adds no entry.
  ASSERT_TRUE(FFinder.FindPath(0, 0, 4, 0));
  EXPECT_EQ(Path(), (TPath{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 4}, {2, 5}, {3, 4}, {3, 3}, {3, 2}, {3, 1}, {4, 0}}));
  EXPECT_EQ(Turns(), (std::vector<int>{0, 3, 5, 6, 9}));
}

TEST_F(FindPathTest, DiagonalStepsPassBetweenBlockedCells) {
  Fill({".#",
        "#."});
  ASSERT_TRUE(FFinder.FindPath(0, 0, 1, 1));
  EXPECT_EQ(Path(), (TPath{{0, 0}, {1, 1}}));
}

TEST_F(FindPathTest, BlockedDestinationFailsAndLeavesTheGrid) {
  Fill({"....#"});
  EXPECT_FALSE(FFinder.FindPath(0, 0, 4, 0));
  EXPECT_EQ(FFinder.PathCount, 0);
  // Free cells must still read 0, because a leftover value would act as a wall in the next search.
  EXPECT_EQ(FFinder.GetCell(0, 0), 0);
  EXPECT_EQ(FFinder.GetCell(3, 0), 0);
}

TEST_F(FindPathTest, BlockedWalkerCellIsStillReached) {
  Fill({"#...."});
  // The blocked start counts as the first of the five cells. The straight walk below is stricter
  // and yields no cell at all from such a start.
  ASSERT_TRUE(FFinder.FindPath(0, 0, 4, 0));
  EXPECT_EQ(FFinder.PathCount, 5);
  Fill({"#...."});
  FFinder.FindStraightPath(0, 0, 4, 0);
  EXPECT_EQ(FFinder.PathCount, 0);
}

TEST_F(FindPathTest, UnreachableAndTooFar) {
  Fill({"..#..",
        "###..",
        "....."});
  EXPECT_FALSE(FFinder.FindPath(0, 0, 4, 2));
  EXPECT_EQ(FFinder.PathCount, 0);
  // Nine steps need ten cells.
  FFinder.SetMaxSteps(9);
  Fill({});
  EXPECT_FALSE(FFinder.FindPath(0, 0, 9, 0));
  FFinder.SetMaxSteps(10);
  Fill({});
  EXPECT_TRUE(FFinder.FindPath(0, 0, 9, 0));
  EXPECT_EQ(FFinder.PathCount, 10);
}

TEST_F(FindPathTest, StraightWalks) {
  struct Case {
    TPoint to;
    TPath cells;
  };
  Fill({});
  for (const auto& c : {Case{{3, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}}, Case{{1, 3}, {{0, 0}, {0, 1}, {0, 2}, {1, 3}}},
                        Case{{2, 2}, {{0, 0}, {1, 1}, {2, 2}}}, Case{{0, 0}, {{0, 0}}}, Case{{0, 2}, {{0, 0}, {0, 1}, {0, 2}}}}) {
    FFinder.FindStraightPath(0, 0, c.to.X, c.to.Y);
    EXPECT_EQ(Path(), c.cells) << c.to.X << "," << c.to.Y;
  }
  Fill({"..#.."});
  FFinder.FindStraightPath(0, 0, 4, 0);
  EXPECT_EQ(Path(), (TPath{{0, 0}, {1, 0}}));  // stops before the first blocked cell
  FFinder.FindStraightPath(4, 0, 0, 0);
  EXPECT_EQ(Path(), (TPath{{4, 0}, {3, 0}}));
}

TEST_F(FindPathTest, TurnListOfAPath) {
  // The path is written by hand, without a search. It goes right twice and then diagonally, so
  // directions start at 0 and 2.
  FFinder.Path[0] = {0, 0};
  FFinder.Path[1] = {1, 0};
  FFinder.Path[2] = {2, 0};
  FFinder.Path[3] = {3, 1};
  FFinder.Path[4] = {4, 2};
  FFinder.PathCount = 5;
  EXPECT_EQ(Turns(), (std::vector<int>{0, 2}));
}

TEST_F(FindPathTest, CellsOutsideTheGridAreRangeErrors) {
  EXPECT_THROW(FFinder.SetCell(51, 0, 0), std::out_of_range);
  EXPECT_THROW(FFinder.GetCell(0, -1), std::out_of_range);
  EXPECT_THROW(FFinder.FindPath(0, 0, 0, 39), std::out_of_range);
  EXPECT_THROW(FFinder.SetMaxSteps(40000), std::out_of_range);
}

// The rings of the finder hold a whole grid: a long winding path with obstacles,
// 360 steps and more than 255 turns.
TEST_F(FindPathTest, LongSerpentineWithManyTurns) {
  std::vector<std::string> rows(39, std::string(51, '.'));
  // Walls stand on the odd columns, with the gap at the bottom for x = 1, 5, 9 and at the top for
  // x = 3, 7, 11, so the walker must run nearly the full height of the grid between two walls.
  for (int x = 1; x < 51; x += 2)
    for (int y = 0; y < 39; ++y)
      if ((x / 2) % 2 == 0 ? y < 38 : y > 0) rows[y][x] = '#';
  Fill(rows);
  FFinder.SetMaxSteps(32767);
  ASSERT_TRUE(FFinder.FindPath(0, 0, 50, 0));
  std::vector<std::vector<bool>> blocked(39, std::vector<bool>(51));
  for (int y = 0; y < 39; ++y)
    for (int x = 0; x < 51; ++x) blocked[y][x] = rows[y][x] == '#';
  EXPECT_EQ(FFinder.PathCount - 1, BfsDistance(blocked, 0, 0, 50, 0));
  EXPECT_GT(FFinder.PathCount, 360);
  FFinder.BuildTurnList();
  EXPECT_GT(FFinder.TurnCount, 0);
  // Entries are path indexes, so a last one above 255 shows that they don't fit a byte.
  EXPECT_GT(FFinder.Turns[FFinder.TurnCount - 1], 255);
}

TEST(FindPathRandom, EveryPathIsAShortestPath) {
  std::mt19937 rng(2024);
  Twb_FindPath f;
  const int w = 41, h = 31;
  f.SetSize(w, h);
  // BfsDistance knows no limit, so 288 cells must cover the longest route these grids yield, or
  // found and expected would disagree.
  f.SetMaxSteps(288);
  for (int round = 0; round < 300; ++round) {
    const double density = (round % 5) * 0.1 + 0.05;
    std::vector<std::vector<bool>> blocked(h, std::vector<bool>(w));
    std::bernoulli_distribution wall(density);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        blocked[y][x] = wall(rng);
        f.SetCell(x, y, blocked[y][x] ? -1 : 0);
      }
    std::uniform_int_distribution<int> rx(0, w - 1), ry(0, h - 1);
    const int fx = rx(rng), fy = ry(rng), tx = rx(rng), ty = ry(rng);
    const int expected = BfsDistance(blocked, fx, fy, tx, ty);
    const bool found = f.FindPath(fx, fy, tx, ty);
    ASSERT_EQ(found, expected >= 0) << round;
    if (!found) continue;
    ASSERT_EQ(f.PathCount - 1, expected) << round;
    EXPECT_EQ(f.Path[0], (TPoint{fx, fy}));
    EXPECT_EQ(f.Path[f.PathCount - 1], (TPoint{tx, ty}));
    // Starts at the second cell, because the walker's own cell may be blocked.
    for (int i = 1; i < f.PathCount; ++i) {
      const TPoint a = f.Path[i - 1], b = f.Path[i];
      EXPECT_LE(std::abs(a.X - b.X), 1);
      EXPECT_LE(std::abs(a.Y - b.Y), 1);
      EXPECT_FALSE(blocked[b.Y][b.X]) << round;
    }
  }
}

// A search puts back every cell it wrote, the walker's and the destination's own
// values too, whether it finds a path or not.
TEST(FindPathGrid, SearchesLeaveTheGridAsFilled) {
  Twb_FindPath f;
  f.SetSize(9, 7);
  f.SetMaxSteps(63);
  std::vector<std::vector<int16_t>> filled(7, std::vector<int16_t>(9, 0));
  for (int y = 0; y < 7; ++y) filled[y][4] = y == 6 ? 0 : -1;  // a wall with a gap at the bottom
  filled[0][0] = -1;                                            // the walker stands on a blocked cell
  filled[3][8] = 5;                                             // a stray value stops the wave like a wall
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 9; ++x) f.SetCell(x, y, filled[y][x]);
  auto expectAsFilled = [&](const char* what) {
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 9; ++x) ASSERT_EQ(f.GetCell(x, y), filled[y][x]) << what << " " << x << "," << y;
  };
  EXPECT_TRUE(f.FindPath(0, 0, 8, 0));
  expectAsFilled("found");
  EXPECT_FALSE(f.FindPath(0, 0, 4, 2));
  expectAsFilled("blocked destination");
  // Through the gap at (4,6) the route takes 6 + 6 = 12 steps, or 13 cells, so a limit of 5 stops
  // the search part-way.
  f.SetMaxSteps(5);
  EXPECT_FALSE(f.FindPath(0, 0, 8, 0));
  expectAsFilled("too far");
  f.SetMaxSteps(63);
  EXPECT_TRUE(f.FindPath(3, 3, 3, 3));
  expectAsFilled("same cell");
}

// The wave that restores only what it touched finds, search after search on a grid
// filled once, exactly the paths of the ring wave on a grid filled anew each time.
TEST(FindPathGrid, SamePathsAsTheRingWaveOnAFreshGrid) {
  std::mt19937 rng(4711);
  Twb_FindPath f;
  for (int round = 0; round < 60; ++round) {
    const int w = 5 + static_cast<int>(rng() % 40), h = 3 + static_cast<int>(rng() % 30);
    f.SetSize(w, h);
    // One round in four draws a limit of 1 to 20 cells, so reachable goals can fail as too far; w
    // * h holds any route, since a shortest one enters no cell twice.
    const int32_t maxSteps = round % 4 == 0 ? 1 + static_cast<int32_t>(rng() % 20) : w * h;
    f.SetMaxSteps(maxSteps);
    std::bernoulli_distribution wall((round % 6) * 0.08);
    std::vector<std::vector<bool>> blocked(h, std::vector<bool>(w));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Every third round a serpentine: walls on odd columns with one gap each.
        const bool serpentine = round % 3 == 2 && x % 2 == 1 && x < w - 1 && ((x / 2) % 2 == 0 ? y < h - 1 : y > 0);
        // Random walls come on top of the serpentine: where round % 3 is 2, round % 6 is 2 or 5, a
        // density of 0.16 or 0.4.
        blocked[y][x] = serpentine || wall(rng);
        f.SetCell(x, y, blocked[y][x] ? -1 : 0);
      }
    std::uniform_int_distribution<int> rx(0, w - 1), ry(0, h - 1);
    for (int search = 0; search < 25; ++search) {
      const TPoint from{rx(rng), ry(rng)}, to{rx(rng), ry(rng)};
      const auto expected = reference::GridPath(blocked, maxSteps, from, to);
      const bool found = f.FindPath(from.X, from.Y, to.X, to.Y);
      ASSERT_EQ(found, !expected.empty()) << round << "/" << search;
      // Compared after failures too: the reference route is empty then, so PathCount must be 0.
      ASSERT_EQ(TPath(f.Path.begin(), f.Path.begin() + f.PathCount), expected) << round << "/" << search;
    }
  }
}

}  // namespace
