#pragma once
// An 8-bit picture of palette indexes seen through a table of 256 RGB565 colours,
// drawn with colour 0 transparent straight from the indexes: the figure composer's
// layers reach the screen without being expanded into 16-bit pixels first.
#include <cstdint>

#include "platform/Types.h"

struct TIndexedPicture {
  const uint8_t* Indexes = nullptr;  // rows of SourceWidth indexes, top to bottom
  int SourceWidth = 0;
  int Width = 0;  // as drawn
  int Height = 0;
  const uint16_t* Colours = nullptr;  // 256
  // Three-quarter size: every source row and column whose number is a multiple of 4
  // is dropped, so drawn column c is source column c + c / 3 + 1 (rows alike).
  bool Reduced = false;
  // The chequer of half-transparent drawing: drawn pixel (c, r) is left out where
  // ChequerParity + c + r is even.
  bool Chequer = false;
  int ChequerParity = 0;

  const uint8_t* SourceRow(int y) const {
    const int64_t row = Reduced ? int64_t{y} + y / 3 + 1 : y;
    return Indexes + row * SourceWidth;
  }
  static int SourceColumn(int x, bool reduced) { return reduced ? x + x / 3 + 1 : x; }
  // The colour drawn at (x, y) inside the picture, 0 where nothing is drawn.
  uint16_t At(int x, int y) const {
    if (Chequer && ((ChequerParity + x + y) & 1) == 0) return 0;
    return Colours[SourceRow(y)[SourceColumn(x, Reduced)]];
  }
};

// Draws the Part of Src (in drawn coordinates) with its top-left pixel at (DstX, DstY)
// of Dst, whose rows are DstPitch bytes apart; the caller clips.
void DrawIndexedRows(const TIndexedPicture& Src, const TRect& Part, uint16_t* Dst, int DstX, int DstY, int DstPitch);

// How the indexes are looked up: one at a time (the plain path, also SSE2's: it has no
// lookup wider than sixteen bytes); 16 a step with AVX2 gathers from the colours
// widened to 32 bits, the zero colour masked and the drawn ones blended into the
// target; 32 a step (24 at three-quarter size) with AVX2 byte shuffles from the
// colours split into sixteen-entry tables of their low and high bytes (faster than the
// gathers, which remain for the columns left over and for narrower pictures); 32 a step with AVX-512 BW word permutes (full size
// only, three-quarter pictures go by shuffles); or 32 a step with VBMI byte permutes. The best the
// processor has within SimdLevel() (platform/SimdLevel.h) is used; SetIndexedPath
// keeps to at most Path as well (so that the tests can check each one the processor
// has) and returns the path set before.
enum class TIndexedPath { Plain, Gather, Shuffles, Words, Bytes };
TIndexedPath SetIndexedPath(TIndexedPath Path);
