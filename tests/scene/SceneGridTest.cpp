// The element scene's walk grid: walk tests at the edges, the free-spot search and its
// end, statue footprints, the nearest battle area and the anchor square.
#include <gtest/gtest.h>

#include <memory>

#include "engine/LogCapture.h"
#include "scene/SC_SceneHandle.h"

namespace {

class SceneGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    FHandle = std::make_unique<TSC_SceneHandle>();  // no archives: log lines, no scene
    Size(20, 20);
  }
  void Size(uint16_t Cols, uint16_t Rows) {
    FHandle->FCols = Cols;
    FHandle->FRows = Rows;
    FHandle->FPixelWidth = static_cast<uint16_t>(Cols * 20);
    FHandle->FPixelHeight = static_cast<uint16_t>(Rows * 20);
  }
  void Block(int Row, int Col) { FHandle->FWalkGrid[static_cast<size_t>(Row)][static_cast<size_t>(Col)] = 1; }
  void BlockAll() {
    for (int r = 0; r < FHandle->FRows; ++r)
      for (int c = 0; c < FHandle->FCols; ++c) Block(r, c);
  }

  TLogCapture FQuiet;
  std::unique_ptr<TSC_SceneHandle> FHandle;
};

TEST_F(SceneGrid, CellsOffTheGridAreBlockedAndCellsOnItAreRead) {
  Block(19, 19);
  EXPECT_TRUE(FHandle->IsBlocked(-1, 0));
  EXPECT_TRUE(FHandle->IsBlocked(0, -1));
  EXPECT_TRUE(FHandle->IsBlocked(0, 20));
  EXPECT_TRUE(FHandle->IsBlocked(20, 0));
  EXPECT_TRUE(FHandle->IsBlocked(19, 19));
  EXPECT_FALSE(FHandle->IsBlocked(19, 18));
  EXPECT_FALSE(FHandle->IsBlocked(0, 0));
  Size(0, 0);  // no scene loaded: everything blocked
  EXPECT_TRUE(FHandle->IsBlocked(0, 0));
}

TEST_F(SceneGrid, AFreePointStaysAndAPointOffTheSceneStartsFrom200) {
  int32_t x = 55, y = 66;
  EXPECT_TRUE(FHandle->FindFreeSpot(x, y));
  EXPECT_EQ(x, 55);
  EXPECT_EQ(y, 66);
  const struct {
    int32_t X, Y, WantX, WantY;
  } cases[] = {{399, 10, 200, 10}, {398, 10, 398, 10}, {-1, 10, 200, 10}, {10, 399, 10, 200}, {10, -5, 10, 200}};
  for (const auto& c : cases) {
    x = c.X, y = c.Y;
    FHandle->FindFreeSpot(x, y);
    EXPECT_EQ(x, c.WantX) << c.X << "," << c.Y;
    EXPECT_EQ(y, c.WantY) << c.X << "," << c.Y;
  }
}

TEST_F(SceneGrid, ABlockedPointTakesTheFirstFreeProbe) {
  Block(5, 5);
  Block(5, 4);
  Block(4, 4);
  int32_t x = 100, y = 100;
  ASSERT_TRUE(FHandle->FindFreeSpot(x, y));
  EXPECT_EQ(x, 120);
  EXPECT_EQ(y, 80);
}

TEST_F(SceneGrid, TheProbesWalkTheirRingsInOrder) {
  // Everything blocked but one cell: the probe that finds it is the k-th of the
  // sequence, so each position of the first two rings is reached in turn.
  const struct {
    int Dx, Dy;
  } order[] = {{-1, 0}, {-1, -1}, {1, -1}, {2, -1}, {2, 1}, {2, 2}, {-1, 2}, {-2, 2},
               {-1, 2}, {-1, -3}, {3, -3}, {4, -3}, {4, 3}, {4, 4}, {-3, 4}, {-4, 4}};
  for (const auto& o : order) {
    for (auto& row : FHandle->FWalkGrid) row.fill(1);
    FHandle->FWalkGrid[static_cast<size_t>(10 + o.Dy)][static_cast<size_t>(10 + o.Dx)] = 0;
    int32_t x = 200, y = 200;
    ASSERT_TRUE(FHandle->FindFreeSpot(x, y)) << o.Dx << "," << o.Dy;
    EXPECT_EQ(x, 200 + o.Dx * 20);
    EXPECT_EQ(y, 200 + o.Dy * 20);
  }
}

TEST_F(SceneGrid, TheSearchEndsOnceItsRingLiesWhollyOffTheGrid) {
  BlockAll();
  int32_t x = 100, y = 120;
  EXPECT_FALSE(FHandle->FindFreeSpot(x, y));
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 120);
  // No grid at all (no scene): from 200, 200, at once.
  Size(0, 0);
  x = 5, y = 5;
  EXPECT_FALSE(FHandle->FindFreeSpot(x, y));
  EXPECT_EQ(x, 200);
  EXPECT_EQ(y, 200);
  // The largest grid, blocked whole.
  Size(343, 350);
  BlockAll();
  x = 3000, y = 3000;
  EXPECT_FALSE(FHandle->FindFreeSpot(x, y));
}

// The free-spot search as its rules read, one probe at a time, with no bound but a
// number of steps far past every grid used here. False when no probe was free.
bool ProbeByTheRules(const TSC_SceneHandle& h, int32_t& X, int32_t& Y) {
  if (X >= h.FPixelWidth - 1 || X < 0) X = 200;
  if (Y >= h.FPixelHeight - 1 || Y < 0) Y = 200;
  const int32_t x0 = X, y0 = Y;
  int32_t px = x0, py = y0, i = 0, k = -1;
  while (h.IsBlocked(py / 20, px / 20)) {
    if (i == 8 * 200) return false;
    switch (i % 8) {
      case 0: px = x0 - 20; k = k + 1; break;
      case 1: py = y0 - (2 * k + 1) * 20; break;
      case 2: px = x0 + (2 * k + 1) * 20; break;
      case 3: px = x0 + (2 * k + 2) * 20; break;
      case 4: py = y0 + (2 * k + 1) * 20; break;
      case 5: py = y0 + (2 * k + 2) * 20; break;
      case 6: px = x0 - (2 * k + 1) * 20; break;
      case 7: px = x0 - (2 * k + 2) * 20; break;
    }
    i = i + 1;
  }
  X = px;
  Y = py;
  return true;
}

TEST_F(SceneGrid, TheSearchFindsWhatTheProbeOrderFindsFromInsideOnTheEdgeAndOutside) {
  const struct {
    uint16_t Cols, Rows;
  } grids[] = {{20, 5}, {5, 20}, {7, 9}, {12, 12}, {1, 1}, {30, 4}, {4, 30}, {3, 2}};
  uint32_t seed = 7;
  for (const auto& g : grids) {
    for (int density : {0, 50, 90, 100}) {
      Size(g.Cols, g.Rows);
      for (auto& row : FHandle->FWalkGrid) row.fill(0);
      for (int r = 0; r < g.Rows; ++r)
        for (int c = 0; c < g.Cols; ++c) {
          seed = seed * 1103515245u + 12345u;
          if (static_cast<int>((seed >> 16) % 100) < density) Block(r, c);
        }
      const int32_t w = g.Cols * 20, h = g.Rows * 20;
      // Inside, on each edge (the last pixel falls back, the one before does not) and
      // beyond every side, with the fallback point 200 on and off the grid.
      const int32_t xs[] = {-500, -20, -1, 0, 10, w / 2, w - 2, w - 1, w, w + 35, 150, 200, 1000};
      const int32_t ys[] = {-500, -20, -1, 0, 10, h / 2, h - 2, h - 1, h, h + 35, 150, 200, 1000};
      for (int32_t sx : xs)
        for (int32_t sy : ys) {
          int32_t wantX = sx, wantY = sy, x = sx, y = sy;
          const bool found = ProbeByTheRules(*FHandle, wantX, wantY);
          SCOPED_TRACE(testing::Message() << g.Cols << "x" << g.Rows << " density " << density << " from " << sx
                                          << "," << sy);
          EXPECT_EQ(FHandle->FindFreeSpot(x, y), found);
          if (found) {
            EXPECT_EQ(x, wantX);
            EXPECT_EQ(y, wantY);
            EXPECT_FALSE(FHandle->IsBlocked(y / 20, x / 20));
          } else {
            // Not found: the point after the fallback.
            EXPECT_EQ(x, sx >= w - 1 || sx < 0 ? 200 : sx);
            EXPECT_EQ(y, sy >= h - 1 || sy < 0 ? 200 : sy);
          }
        }
    }
  }
}

TEST_F(SceneGrid, AStatueBlocksItsFootprintBelowItsCell) {
  Size(40, 40);
  FHandle->BlockNpcFootprint(41378, 200, 100);
  const struct {
    int Row, First, Last;
  } rows[] = {{5, 4, 15}, {6, 4, 15}, {7, 3, 15}, {8, 3, 16}, {9, 2, 17}, {10, 4, 15}, {11, 6, 13}, {12, 9, 10}};
  for (const auto& r : rows)
    for (int c = 0; c < 40; ++c) EXPECT_EQ(FHandle->IsBlocked(r.Row, c), c >= r.First && c <= r.Last) << r.Row << "," << c;
  for (int c = 0; c < 40; ++c) {
    EXPECT_FALSE(FHandle->IsBlocked(4, c));
    EXPECT_FALSE(FHandle->IsBlocked(13, c));
  }
}

TEST_F(SceneGrid, OnlyStatueFiguresStampAndFootprintsOffTheGridAreCut) {
  Size(40, 40);
  for (uint16_t kind : {41377, 41391, 100}) FHandle->BlockNpcFootprint(kind, 200, 100);
  for (int r = 0; r < 40; ++r)
    for (int c = 0; c < 40; ++c) ASSERT_FALSE(FHandle->IsBlocked(r, c));
  FHandle->BlockNpcFootprint(41390, 200, 100);
  EXPECT_TRUE(FHandle->IsBlocked(5, 10));
  // At the corners of the grid array: what lies off it is skipped.
  FHandle->BlockNpcFootprint(41380, 0, 6980);
  FHandle->BlockNpcFootprint(41380, 6990, 0);
  EXPECT_EQ(FHandle->FWalkGrid[349][0], 1);
  EXPECT_EQ(FHandle->FWalkGrid[0][349], 1);
}

TEST_F(SceneGrid, TheNearestBattleAreaByItsCornerTiesToTheLargerIndex) {
  EXPECT_EQ(FHandle->NearestBattleArea(10, 0), 0);  // no areas
  FHandle->FAreaCount = 2;
  FHandle->FAreas[0].X1 = 0;
  FHandle->FAreas[1].X1 = 20;
  EXPECT_EQ(FHandle->NearestBattleArea(10, 0), 1);
  EXPECT_EQ(FHandle->NearestBattleArea(9, 0), 0);
  FHandle->FAreaCount = 3;
  FHandle->FAreas[2].X1 = 500;
  FHandle->FAreas[2].Y1 = 400;
  EXPECT_EQ(FHandle->NearestBattleArea(480, 390), 2);
  // Farther than 100,000 from every corner: the first area.
  EXPECT_EQ(FHandle->NearestBattleArea(-200000, 0), 0);
}

TEST(SceneAnchor, TheSquareRightOfAndBelowTheAnchorAndNoneWithoutAnchor) {
  EXPECT_FALSE(TSC_SceneHandle::IsInAnchorSquare(5, 0, 0, 0, 0));
  EXPECT_FALSE(TSC_SceneHandle::IsInAnchorSquare(5, 3, 3, 0, 0));
  EXPECT_TRUE(TSC_SceneHandle::IsInAnchorSquare(5, 10, 20, 10, 20));
  EXPECT_TRUE(TSC_SceneHandle::IsInAnchorSquare(5, 15, 25, 10, 20));
  EXPECT_FALSE(TSC_SceneHandle::IsInAnchorSquare(5, 16, 20, 10, 20));
  EXPECT_FALSE(TSC_SceneHandle::IsInAnchorSquare(5, 9, 20, 10, 20));
  EXPECT_FALSE(TSC_SceneHandle::IsInAnchorSquare(5, 10, 26, 10, 20));
}

}  // namespace
