// The isometric cell geometry: cell centres, the hit test against the diamonds' own
// shape, the pixel-to-cell conversion over a grid against a search of every cell, the
// screen band and the 16-pixel index.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "world/DZCells.h"

namespace {

TEST(DZCells, CellCentresFollowTheMapSizeAndTheOffset) {
  const struct {
    int32_t x, y, OffX, OffY, W, H, X, Y;
  } cases[] = {
      {0, 0, 0, 0, 0, 0, -48, 16},       {1, 1, 0, 0, 0, 0, -48, 48},    {20, 20, 0, 0, 960, 640, 432, 336},
      {0, 1, 0, 0, 0, 0, 0, 32},         {1, 0, 0, 0, 0, 0, -96, 32},    {20, 20, -100, -50, 960, 640, 332, 286},
      {3, 5, 0, 0, 97, 65, 96, 112},     // div truncates: 97 / 2 = 48, 65 / 2 = 32
      {0, 0, 0, 0, -97, -65, -48 - 48, 16 + 32},           // and truncates toward zero below it
  };
  for (const auto& c : cases) {
    int32_t X = 0, Y = 0;
    TDZCells::CellToPixel(X, Y, c.x, c.y, c.OffX, c.OffY, c.W, c.H);
    EXPECT_EQ(std::make_pair(X, Y), std::make_pair(c.X, c.Y)) << c.x << "," << c.y << " W=" << c.W;
  }
}

TEST(DZCells, TheHitTestMatchesTheDiamondAwayFromItsEdges) {
  // Well inside or well outside the diamond |dx| / 48 + |dy| / 16 < 1 around the
  // centre, the test with its 0.333 factor agrees with the true shape.
  int32_t cx = 0, cy = 0;
  TDZCells::CellToPixel(cx, cy, 7, 4, 0, 0, 960, 640);
  for (int32_t dy = -20; dy <= 20; ++dy) {
    for (int32_t dx = -60; dx <= 60; ++dx) {
      const double f = std::abs(dx) / 48.0 + std::abs(dy) / 16.0;
      if (f > 0.97 && f < 1.03) continue;
      EXPECT_EQ(TDZCells::IsPixelInCell(7, 4, cx + dx, cy + dy, 0, 0, 960, 640), f < 1.0) << dx << "," << dy;
    }
  }
}

TEST(DZCells, PixelToCellFindsTheOneCellThatHoldsThePixel) {
  // Over a grid of screen pixels, with an offset: whenever a search of every nearby
  // cell finds exactly one that holds the pixel, the conversion gives it.
  const int32_t W = 960, H = 640, OffX = -130, OffY = -70;
  int32_t checked = 0;
  for (int32_t py = 0; py < 600; py += 3) {
    for (int32_t px = 0; px < 800; px += 5) {
      std::vector<std::pair<int32_t, int32_t>> holders;
      for (int32_t x = 0; x < 48; ++x)
        for (int32_t y = 0; y < 48; ++y)
          if (TDZCells::IsPixelInCell(x, y, px, py, OffX, OffY, W, H)) holders.emplace_back(x, y);
      int32_t x = -1, y = -1;
      TDZCells::PixelToCell(x, y, px, py, OffX, OffY, W, H);
      if (holders.size() == 1) {
        EXPECT_EQ(std::make_pair(x, y), holders[0]) << px << "," << py;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 25'000);
}

TEST(DZCells, PixelToCellEdgeCases) {
  const struct {
    int32_t PX, PY, OffX, OffY, W, H, x, y;
    const char* why;
  } cases[] = {
      {432, 336, 0, 0, 960, 640, 20, 20, "a cell's centre"},
      {332, 286, -100, -50, 960, 640, 20, 20, "the same centre on a scrolled screen"},
      {-100, -50, 0, 0, 0, 0, 0, 0, "left of and above the first cell"},
      {300, -400, 0, 0, 960, 640, 0, 0, "left of and above the first cell of a sized map"},
      // (432, 320) is the top corner of (20, 20) and lies on the border of the
      // diamonds above it: no diamond holds it, the rounded guess stays.
      {432, 320, 0, 0, 960, 640, 19, 20, "a border point keeps the guess"},
  };
  for (const auto& c : cases) {
    int32_t x = -1, y = -1;
    TDZCells::PixelToCell(x, y, c.PX, c.PY, c.OffX, c.OffY, c.W, c.H);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.x, c.y)) << c.why;
  }
  for (int32_t x = 18; x <= 21; ++x)
    for (int32_t y = 18; y <= 21; ++y) EXPECT_FALSE(TDZCells::IsPixelInCell(x, y, 432, 320, 0, 0, 960, 640));
}

// The rounded guess as written: the library's nearest integer, halves to even, of the
// long double sums; the neighbours tried in their order.
std::pair<int32_t, int32_t> LiteralPixelToCell(int32_t PX, int32_t PY, int32_t OffX, int32_t OffY, int32_t W,
                                               int32_t H) {
  using LD = long double;
  const auto round32 = [](LD v) { return static_cast<int32_t>(std::nearbyint(v)); };
  const int32_t ey = round32(LD(PY) / 32 + LD(PX) / 96 - LD(OffY) / 32 - LD(W) / 192 + LD(H) / 64 - LD(OffX) / 96);
  const int32_t ex = round32(LD(PY) / 16 - LD(OffY) / 16 + LD(H) / 32 - LD(ey) - 1);
  static constexpr int32_t kTry[9][2] = {{0, 0}, {-1, 0}, {0, -1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {1, 0}, {0, 1}};
  int32_t x = ex, y = ey;
  for (const auto& t : kTry) {
    if (TDZCells::IsPixelInCell(ex + t[0], ey + t[1], PX, PY, OffX, OffY, W, H)) {
      x = ex + t[0];
      y = ey + t[1];
      break;
    }
  }
  return {std::max(x, 0), std::max(y, 0)};
}

TEST(DZCells, TheRoundedGuessIsTheLibrarysNearestEven) {
  // Pixels on the diamonds' borders and corners make the sums land on halves: there
  // the guess must round to even exactly as the library does, in both directions.
  std::srand(7);
  int32_t halves = 0;
  for (int32_t i = 0; i < 200'000; ++i) {
    const int32_t PX = std::rand() % 4000 - 1000, PY = std::rand() % 3000 - 1000;
    const int32_t OffX = (std::rand() % 2000 - 1000) & ~7, OffY = (std::rand() % 1000 - 500) & ~7;
    const int32_t W = 96 * (std::rand() % 60), H = 32 * (std::rand() % 120);
    int32_t x = -1, y = -1;
    TDZCells::PixelToCell(x, y, PX, PY, OffX, OffY, W, H);
    ASSERT_EQ(std::make_pair(x, y), LiteralPixelToCell(PX, PY, OffX, OffY, W, H))
        << PX << "," << PY << " off " << OffX << "," << OffY << " map " << W << "x" << H;
    if ((PY - OffY + H / 2) % 16 == 8) ++halves;
  }
  EXPECT_GT(halves, 1'000);
}

TEST(DZCells, ExtremePixelsGiveADefinedCell) {
  for (int32_t v : {INT32_MIN, -1'000'000'000, 1'000'000'000, INT32_MAX}) {
    int32_t x = -1, y = -1;
    TDZCells::PixelToCell(x, y, v, v, v, -(v / 2), INT32_MAX, INT32_MIN);
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
  }
}

TEST(DZCells, CellOnScreenIsTheBandOfTheBoxCorner) {
  // With W = H = 0, cell (x, y) has its box at left OffX - 96 + 48 (y - x), top OffY +
  // 16 (x + y).
  const struct {
    int32_t x, y, OffY, Rows;
    uint8_t Screens;
    bool on;
  } cases[] = {
      {4, 0, 0, 0, 1, true},    // left -288
      {5, 0, 0, 0, 1, false},   // left -336, beyond -296
      {0, 22, 0, 0, 1, true},   // left 960
      {0, 23, 0, 0, 1, false},  // left 1008
      {0, 0, -32, 0, 1, true},  // top -32
      {0, 0, -33, 0, 1, false}, // top -33
      {18, 19, 0, 0, 1, true},  // top 592
      {19, 19, 0, 0, 1, false}, // top 608, past one screen
      {19, 19, 0, 1, 1, true},  // one extra row: below 632
      {19, 19, 0, 0, 2, true},  // two screens: below 1200
      {19, 19, 0, 0, 0, false}, // no screen at all
  };
  for (const auto& c : cases)
    EXPECT_EQ(TDZCells::IsCellOnScreen(c.x, c.y, 0, c.OffY, 0, 0, c.Rows, c.Screens), c.on) << c.x << "," << c.y;
}

TEST(DZCells, CellIndex16TruncatesTowardZero) {
  const std::pair<int32_t, int32_t> cases[] = {{-15, 0}, {0, 0}, {15, 0}, {16, 1}, {4'095, 255}, {4'080, 255}};
  for (const auto& [p, want] : cases) EXPECT_EQ(TDZCells::CellIndex16(p), want) << p;
}

}  // namespace
