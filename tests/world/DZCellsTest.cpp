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

// The guess in exact fractions, term by term as the formulas read (a view origin is
// the negated offset), reduced at every step; then the neighbours in their order.
struct TFraction {
  int64_t Num, Den;  // Den > 0 (a denominator stays at most 192: no product nears 2^63)
};
int64_t Gcd(int64_t a, int64_t b) {
  if (a < 0) a = -a;
  while (b != 0) {
    const int64_t t = a % b;
    a = b;
    b = t;
  }
  return a == 0 ? 1 : a;
}
TFraction operator+(TFraction a, TFraction b) {
  const int64_t n = a.Num * b.Den + b.Num * a.Den, d = a.Den * b.Den, g = Gcd(n, d);
  return {n / g, d / g};
}
TFraction operator-(TFraction a) { return {-a.Num, a.Den}; }
TFraction Over(int64_t n, int64_t d) { return TFraction{n, d} + TFraction{0, 1}; }
// Nearest whole number; a half goes to the even neighbour.
int64_t NearestEvenOf(TFraction v) {
  int64_t below = v.Num / v.Den;
  if (below * v.Den > v.Num) --below;
  const int64_t twiceRest = 2 * (v.Num - below * v.Den);
  if (twiceRest > v.Den || (twiceRest == v.Den && below % 2 != 0)) ++below;
  return below;
}

std::pair<int32_t, int32_t> ExactPixelToCell(int32_t PX, int32_t PY, int32_t OffX, int32_t OffY, int32_t W, int32_t H) {
  const int64_t viewX = -int64_t{OffX}, viewY = -int64_t{OffY};
  const int64_t row = NearestEvenOf(Over(PY + viewY, 32) + Over(PX + viewX, 96) + -Over(W, 192) + Over(H, 64));
  const int64_t column = NearestEvenOf(Over(PY + viewY, 16) + Over(H, 32) + Over(-row - 1, 1));
  const int32_t ey = static_cast<int32_t>(row), ex = static_cast<int32_t>(column);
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

bool RowIsAHalf(int32_t PX, int32_t PY, int32_t OffX, int32_t OffY, int32_t W, int32_t H) {
  const int64_t n = 6 * (int64_t{PY} - OffY) + 2 * (int64_t{PX} - OffX) - W + 3 * int64_t{H};
  return ((n % 192) + 192) % 192 == 96;
}
bool ColumnSumHasAHalf(int32_t PY, int32_t OffY, int32_t H) {
  return (((2 * (int64_t{PY} - OffY) + H) % 32) + 32) % 32 == 16;
}

TEST(DZCells, TheGuessIsTheExactNearestEven) {
  // Pixels on the diamonds' borders and corners make the sums land on halves: there
  // the guess rounds to even exactly, in both directions.
  std::srand(7);
  int32_t halves = 0;
  for (int32_t i = 0; i < 200'000; ++i) {
    const int32_t PX = std::rand() % 4000 - 1000, PY = std::rand() % 3000 - 1000;
    const int32_t OffX = (std::rand() % 2000 - 1000) & ~7, OffY = (std::rand() % 1000 - 500) & ~7;
    const int32_t W = 96 * (std::rand() % 60), H = 32 * (std::rand() % 120);
    int32_t x = -1, y = -1;
    TDZCells::PixelToCell(x, y, PX, PY, OffX, OffY, W, H);
    ASSERT_EQ(std::make_pair(x, y), ExactPixelToCell(PX, PY, OffX, OffY, W, H))
        << PX << "," << PY << " off " << OffX << "," << OffY << " map " << W << "x" << H;
    if ((PY - OffY + H / 2) % 16 == 8) ++halves;
  }
  EXPECT_GT(halves, 1'000);
}

TEST(DZCells, EveryCellOfTheBattleGridAgreesWithExactFractions) {
  // The battle grid's cells 0 .. 250 on a battle map of an area's extent plus 100,
  // through views whose origins share no factor with the cells' sizes (the second map
  // every fourth cell). In a cell's box: each pixel whose row sum is a half, every
  // twelfth pixel of each row whose column sum is a half and of the box's outline, where
  // no diamond holds the pixel and the guess itself is the answer.
  const struct {
    int32_t W, H, OffX, OffY;
  } maps[] = {{24'196, 8'132, 0, 0}, {24'101, 8'063, -7'777, -2'345}};
  int64_t rowHalves = 0, columnHalves = 0;
  for (const auto& m : maps) {
    const auto check = [&](int32_t PX, int32_t PY) {
      int32_t x = -1, y = -1;
      TDZCells::PixelToCell(x, y, PX, PY, m.OffX, m.OffY, m.W, m.H);
      const auto want = ExactPixelToCell(PX, PY, m.OffX, m.OffY, m.W, m.H);
      if (std::make_pair(x, y) == want) return true;
      ADD_FAILURE() << PX << "," << PY << " off " << m.OffX << "," << m.OffY << " map " << m.W << "x" << m.H << ": "
                    << x << "," << y << " want " << want.first << "," << want.second;
      return false;
    };
    for (int32_t cx = 0; cx <= 250; ++cx) {
      for (int32_t cy = 0; cy <= 250; ++cy) {
        if (&m != &maps[0] && (cx + cy) % 4 != 0) continue;
        const int32_t left = m.W / 2 + m.OffX - 96 + 48 * (cy - cx), top = m.OffY - m.H / 2 + 16 * (cx + cy);
        for (int32_t b = 0; b < 32; ++b) {
          const int32_t PY = top + b;
          const bool columnHalf = ColumnSumHasAHalf(PY, m.OffY, m.H), edge = b == 0 || b == 31;
          // The one column of this row (if any) whose row sum is a half: 2a = 96 - sum mod 192.
          const int64_t sum = 6 * (int64_t{PY} - m.OffY) + 2 * (int64_t{left} - m.OffX) - m.W + 3 * int64_t{m.H};
          const int64_t twice = ((96 - sum) % 192 + 192) % 192;
          if (twice % 2 == 0) {
            ASSERT_TRUE(RowIsAHalf(left + static_cast<int32_t>(twice / 2), PY, m.OffX, m.OffY, m.W, m.H));
            ++rowHalves;
            if (!check(left + static_cast<int32_t>(twice / 2), PY)) return;
          }
          if (columnHalf) {
            for (int32_t a = b % 12; a < 96; a += 12) {
              ++columnHalves;
              if (!check(left + a, PY)) return;
            }
          }
          if (edge) {
            for (int32_t a = (cx + cy) % 12; a < 96; a += 12)
              if (!check(left + a, PY)) return;
          } else if (b % 12 == (cx + cy) % 12 && !(check(left, PY) && check(left + 95, PY))) {
            return;
          }
        }
      }
    }
  }
  EXPECT_GT(rowHalves, 1'000'000);
  EXPECT_GT(columnHalves, 500'000);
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
