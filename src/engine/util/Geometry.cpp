/*
 * Stateless integer arithmetic for points on a segment, grid slots and screen directions.
 */
#include "engine/util/Geometry.h"

#include <cstdlib>

TPoint LinePointAtStep(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t StepX, int32_t StepY, int32_t N) {
  const int64_t dx = static_cast<int64_t>(X2) - X1;
  const int64_t dy = static_cast<int64_t>(Y2) - Y1;
  if (std::llabs(StepX) < std::llabs(StepY)) {
    const int64_t y = Y1 + static_cast<int64_t>(N) * StepY;
    const int64_t x = dy == 0 ? X1 : X1 + (y - Y1) * dx / dy;
    return TPoint{static_cast<int>(x), static_cast<int>(y)};
  }
  const int64_t x = X1 + static_cast<int64_t>(N) * StepX;
  // From (0, 0) to (10, 4) with StepX 1 and N 3, y is 3 * 4 / 10 = 1.
  const int64_t y = dx == 0 ? Y1 : Y1 + (x - X1) * dy / dx;
  return TPoint{static_cast<int>(x), static_cast<int>(y)};
}

TPoint IndexToCell(int32_t Width, int32_t Index) {
  if (Width < 1 || Index < 1) return TPoint{};
  // With Width 8, Index 9 gives (0, 1).
  return TPoint{(Index - 1) % Width, (Index - 1) / Width};
}

int QuadrantOf(TPoint From, TPoint To) {
  if (From == To) return 0;
  // Straight up and straight right give 1, straight down 2, straight left 3.
  if (To.X >= From.X && To.Y <= From.Y) return 1;
  if (To.X >= From.X && To.Y >= From.Y) return 2;
  if (To.X <= From.X && To.Y >= From.Y) return 3;
  return 4;
}
