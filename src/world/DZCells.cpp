#include "world/DZCells.h"

#include <cstdint>

namespace {

// In 64 bits: a pixel far off the map (a fuzzed message, a stray click) must not
// overflow on its way to a cell.
int64_t BoxLeft(int64_t x, int64_t y, int64_t OffX, int32_t MapW) { return MapW / 2 + OffX - 96 + 48 * (y - x); }
int64_t BoxTop(int64_t x, int64_t y, int64_t OffY, int32_t MapH) { return OffY - MapH / 2 + 16 * (x + y); }

// Nearest integer of Num / Den (Den > 0), halves to even, clamped into 32 bits so
// that a pixel far off any map still gives a defined cell. The sums are taken over
// one denominator in whole numbers: a sum of rounded thirds and sixty-fourths lands
// beside a half now and then, on the very border pixels where the guess is kept.
int32_t NearestEven(int64_t Num, int64_t Den) {
  int64_t q = Num / Den, r = Num % Den;
  if (r < 0) {  // floor, so that the remainder is 0 .. Den - 1
    --q;
    r += Den;
  }
  if (2 * r > Den || (2 * r == Den && (q & 1) != 0)) ++q;
  if (q < INT32_MIN) return INT32_MIN;
  if (q > INT32_MAX) return INT32_MAX;
  return static_cast<int32_t>(q);
}

}  // namespace

void TDZCells::CellToPixel(int32_t& X, int32_t& Y, int32_t x, int32_t y, int32_t OffX, int32_t OffY, int32_t MapW,
                           int32_t MapH) {
  X = static_cast<int32_t>(BoxLeft(x, y, OffX, MapW) + 48);
  Y = static_cast<int32_t>(BoxTop(x, y, OffY, MapH) + 16);
}

bool TDZCells::IsPixelInCell(int32_t x, int32_t y, int32_t PX, int32_t PY, int32_t OffX, int32_t OffY, int32_t MapW,
                             int32_t MapH) {
  const int64_t dx = PX - BoxLeft(x, y, OffX, MapW);
  const int64_t dy = PY - BoxTop(x, y, OffY, MapH);
  if (dx <= 0 || dx >= 96 || dy <= 0 || dy >= 32) return false;
  const double slant = 0.333 * static_cast<double>(dx) + static_cast<double>(dy);
  if (!(slant > 16.0 && slant < 48.0)) return false;
  return 3 * dy - 48 < dx && dx < 3 * dy + 48;
}

void TDZCells::PixelToCell(int32_t& x, int32_t& y, int32_t PX, int32_t PY, int32_t OffX, int32_t OffY, int32_t MapW,
                           int32_t MapH) {
  // Row: (PY - OffY) / 32 + (PX - OffX) / 96 - MapW / 192 + MapH / 64, over 192;
  // column: (PY - OffY) / 16 + MapH / 32 - row - 1, over 32. Every term stays below
  // 2^37, so the 64-bit sums are exact.
  const int64_t dy = int64_t{PY} - OffY, dx = int64_t{PX} - OffX;
  const int32_t ey = NearestEven(6 * dy + 2 * dx - MapW + 3 * int64_t{MapH}, 192);
  const int32_t ex = NearestEven(2 * dy + MapH - 32 * (int64_t{ey} + 1), 32);
  static constexpr int32_t kTry[9][2] = {{0, 0}, {-1, 0}, {0, -1}, {-1, -1}, {-1, 1},
                                         {1, -1}, {1, 1},  {1, 0},  {0, 1}};
  x = ex;
  y = ey;
  // The neighbours are only tried where they exist as 32-bit indices.
  if (ex > INT32_MIN && ex < INT32_MAX && ey > INT32_MIN && ey < INT32_MAX) {
    for (const auto& t : kTry) {
      if (IsPixelInCell(ex + t[0], ey + t[1], PX, PY, OffX, OffY, MapW, MapH)) {
        x = ex + t[0];
        y = ey + t[1];
        break;
      }
    }
  }
  if (x < 0) x = 0;
  if (y < 0) y = 0;
}

bool TDZCells::IsCellOnScreen(int32_t x, int32_t y, int32_t OffX, int32_t OffY, int32_t MapW, int32_t MapH,
                              int32_t ExtraRows, uint8_t ExtraScreens) {
  const int64_t left = BoxLeft(x, y, OffX, MapW);
  const int64_t top = BoxTop(x, y, OffY, MapH);
  return left >= -296 && left < 1000 && top >= -32 && top < int64_t{ExtraScreens} * 600 + int64_t{ExtraRows} * 32;
}
