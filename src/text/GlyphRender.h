#pragma once
// Rendering one glyph bitmap into a cache cell in the renderer's colours and style.
#include <cstdint>

enum TTextStyle : uint8_t { tsPlain = 0, tsBold = 1, tsShadow = 2 };

// The six cell kinds, in the order of the renderer's caches.
enum TGlyphKind : int {
  gkSmallHalf = 0,
  gkMiddleHalf = 1,
  gkLargeHalf = 2,
  gkSmallFull = 3,
  gkMiddleFull = 4,
  gkLargeFull = 5,
  gkKindCount = 6
};

struct TGlyphShape {
  int CellWidth, CellHeight;    // the cell picture
  int GlyphWidth, GlyphHeight;  // pixels read from the bitmap (after scaling)
  int BoxWidth, BoxHeight;      // back-colour box of the plain style
  int DrawWidth, BoldWidth;     // drawn source rectangle: plain and shadow / bold
  int DrawHeight;
};
const TGlyphShape& GlyphShapeOf(TGlyphKind Kind);

struct TGlyphPaint {
  uint16_t Font, Back, Edge, Shadow;
  uint8_t Style;
};

// Renders into Cell (CellHeight rows of CellWidth pixels, no gaps). Bits is the glyph's
// bitmap as stored in the font (the small font's for the middle kinds); null renders
// the background only (a glyph the font does not have).
void RenderGlyph(uint16_t* Cell, TGlyphKind Kind, const uint8_t* Bits, const TGlyphPaint& Paint);
