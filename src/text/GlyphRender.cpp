#include "text/GlyphRender.h"

#include <algorithm>

namespace {

constexpr TGlyphShape kShapes[gkKindCount] = {
    // cell     glyph    box      draw/bold  height
    {10, 17, 8, 15, 8, 15, 8, 9, 15},       // small half
    {12, 21, 10, 19, 10, 19, 10, 11, 19},   // middle half
    {18, 26, 16, 24, 16, 24, 12, 13, 24},   // large half: all 16 bits of a row are read
    {18, 17, 16, 15, 16, 15, 16, 18, 15},   // small full
    {22, 21, 20, 19, 20, 19, 20, 22, 19},   // middle full
    {26, 26, 24, 24, 24, 24, 24, 26, 24},   // large full
};

// Nearest-pixel scaling of the small bitmaps to the middle size.
constexpr int kMiddleRows[19] = {0, 1, 2, 2, 3, 4, 5, 6, 6, 7, 8, 9, 10, 10, 11, 12, 13, 13, 14};
constexpr int kMiddleHalfCols[10] = {0, 1, 1, 2, 3, 4, 5, 5, 6, 7};
constexpr int kMiddleFullCols[20] = {0, 1, 2, 3, 3, 4, 5, 6, 7, 7, 8, 9, 10, 11, 11, 12, 13, 14, 14, 15};

// Bytes per bitmap row of each kind as stored (the middle kinds read the small ones).
constexpr int kRowBytes[gkKindCount] = {1, 1, 2, 2, 2, 3};

bool BitAt(const uint8_t* bits, int rowBytes, int row, int col) {
  return (bits[row * rowBytes + col / 8] & (0x80 >> (col % 8))) != 0;
}

}  // namespace

const TGlyphShape& GlyphShapeOf(TGlyphKind Kind) { return kShapes[Kind]; }

void RenderGlyph(uint16_t* Cell, TGlyphKind Kind, const uint8_t* Bits, const TGlyphPaint& Paint) {
  const TGlyphShape& s = kShapes[Kind];
  const int cw = s.CellWidth, ch = s.CellHeight;
  auto px = [&](int r, int c) -> uint16_t& { return Cell[r * cw + c]; };

  switch (Paint.Style) {
    case tsBold:
      std::fill(Cell, Cell + cw * ch, Paint.Back);
      break;
    case tsPlain:
      std::fill(Cell, Cell + cw * ch, uint16_t{0});
      for (int r = 0; r < s.BoxHeight; ++r) std::fill(&px(r, 0), &px(r, 0) + s.BoxWidth, Paint.Back);
      break;
    default:
      std::fill(Cell, Cell + cw * ch, uint16_t{0});
      break;
  }
  if (!Bits) return;

  const int rowBytes = kRowBytes[Kind];
  auto isSet = [&](int r, int c) {
    if (Kind == gkMiddleHalf) return BitAt(Bits, rowBytes, kMiddleRows[r], kMiddleHalfCols[c]);
    if (Kind == gkMiddleFull) return BitAt(Bits, rowBytes, kMiddleRows[r], kMiddleFullCols[c]);
    return BitAt(Bits, rowBytes, r, c);
  };
  auto edge = [&](int r, int c) {
    if (r < ch && c < cw && px(r, c) != Paint.Font) px(r, c) = Paint.Edge;
  };
  auto shade = [&](int r, int c) {
    if (r < ch && c < cw && px(r, c) == 0) px(r, c) = Paint.Shadow;
  };

  // Last row first, last column first: a glyph pixel visited later is never painted
  // over by the edge of an earlier one.
  for (int r = s.GlyphHeight - 1; r >= 0; --r) {
    for (int c = s.GlyphWidth - 1; c >= 0; --c) {
      if (!isSet(r, c)) continue;
      if (Paint.Style == tsShadow) {
        if (px(r + 1, c + 1) != Paint.Font) px(r + 1, c + 1) = Paint.Shadow;
      } else if (Paint.Style == tsBold) {
        edge(r, c + 1);
        edge(r + 1, c + 1);
        edge(r + 1, c);
        shade(r, c + 2);
        shade(r + 1, c + 2);
        shade(r + 2, c + 2);
        shade(r + 2, c);
        shade(r + 2, c + 1);
      }
      px(r, c) = Paint.Font;
    }
  }
}
