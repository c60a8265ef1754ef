#pragma once
// The isometric cell geometry the battle scene shares with the building views: cells
// of 96 x 32 pixels laid as diamonds. The battle scene (battle/DZ.h) owns these
// routines; they live here, under the scene layer, so that the house and
// headquarters views call the very same ones.
//
// Every routine takes the caller's screen offset (OffX, OffY: the negated view
// origin; 0, 0 for map pixels) and the whole map's pixel size (MapW, MapH). Cell
// (x, y) fills the 96 x 32 box whose top-left corner is
//   left = MapW div 2 + OffX - 96 + 48 (y - x),  top = OffY - MapH div 2 + 16 (x + y).
#include <cstdint>

class TDZCells {
 public:
  // Centre of cell (x, y) in screen pixels.
  static void CellToPixel(int32_t& X, int32_t& Y, int32_t x, int32_t y, int32_t OffX, int32_t OffY, int32_t MapW,
                          int32_t MapH);
  // The cell under a screen pixel, both indices at least 0. The first guess comes from
  // the diamond formulas (exact, halves to even); the guess and its eight
  // neighbours are then hit-tested, and a pixel no diamond holds keeps the guess.
  static void PixelToCell(int32_t& x, int32_t& y, int32_t PX, int32_t PY, int32_t OffX, int32_t OffY, int32_t MapW,
                          int32_t MapH);
  // The hit test: strictly inside the diamond inscribed in the cell's box, its slanted
  // edges measured with the factor 0.333 (not a third) on one pair.
  static bool IsPixelInCell(int32_t x, int32_t y, int32_t PX, int32_t PY, int32_t OffX, int32_t OffY, int32_t MapW,
                            int32_t MapH);
  // Whether the cell's box starts inside the screen band the headquarters view draws:
  // -296 <= left < 1000 and -32 <= top < ExtraScreens x 600 + ExtraRows x 32.
  static bool IsCellOnScreen(int32_t x, int32_t y, int32_t OffX, int32_t OffY, int32_t MapW, int32_t MapH,
                             int32_t ExtraRows, uint8_t ExtraScreens);
  // The 16-pixel index of a coordinate, truncating toward zero.
  static int32_t CellIndex16(int32_t P) { return P / 16; }
};
