#include "world/DZCells.h"

#include <cmath>
#include <limits>

namespace {

// In 64 bits: a pixel far off the map (a fuzzed message, a stray click) must not
// overflow on its way to a cell.
int64_t BoxLeft(int64_t x, int64_t y, int64_t OffX, int32_t MapW) { return MapW / 2 + OffX - 96 + 48 * (y - x); }
int64_t BoxTop(int64_t x, int64_t y, int64_t OffY, int32_t MapH) { return OffY - MapH / 2 + 16 * (x + y); }

// 2 to the power of the mantissa's width less one: from there on every long double is
// a whole number.
constexpr long double kWhole = [] {
  long double s = 1;
  for (int i = 1; i < std::numeric_limits<long double>::digits; ++i) s *= 2;
  return s;
}();

// Nearest integer, halves to even (the default rounding mode), clamped into 32 bits
// so that a pixel far off any map still gives a defined cell. Adding and taking off
// kWhole leaves exactly what nearbyint gives, without the library call that saves and
// restores the floating-point state each time: the battle's line tests convert a
// pixel to a cell thousands of times a frame.
int32_t NearestEven(long double v) {
  long double r = v;
  if (v > 0 && v < kWhole) {
    r = (v + kWhole) - kWhole;
  } else if (v < 0 && v > -kWhole) {
    r = (v - kWhole) + kWhole;
  }
  if (!(r > -2147483648.0L)) return INT32_MIN;
  if (!(r < 2147483647.0L)) return INT32_MAX;
  return static_cast<int32_t>(r);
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
  using LD = long double;
  const int32_t ey = NearestEven(LD(PY) / 32 + LD(PX) / 96 - LD(OffY) / 32 - LD(MapW) / 192 + LD(MapH) / 64 -
                                 LD(OffX) / 96);
  const int32_t ex = NearestEven(LD(PY) / 16 - LD(OffY) / 16 + LD(MapH) / 32 - LD(ey) - 1);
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
