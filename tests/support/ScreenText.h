#pragma once
// A line of text found on the screen by its pixels: the small font's glyphs of a GBK
// line, each in its cell from a point on (16 pixels a full-width glyph, 8 a half-width
// one, 15 rows), drawn plain: every lit bit of a glyph in the text colour and no other
// pixel of its cell in that colour. The fonts of the demo folder must be loaded.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/ChineseOrder.h"
#include "text/Fonts.h"

// Empty when the line stands at (X, Y) of the 800 x 600 frame in Colour; otherwise
// where it first differs.
inline std::string SmallLineAt(const std::vector<uint16_t>& frame, int x, int y, std::string_view gbk,
                               uint16_t colour) {
  constexpr int kRows = 15;
  size_t i = 0;
  while (i < gbk.size()) {
    const auto lead = static_cast<uint8_t>(gbk[i]);
    const uint8_t* bits = nullptr;
    int width = 8, rowBytes = 1;
    if (lead >= 0x80 && i + 1 < gbk.size()) {
      uint8_t big5[2];
      GBPairToBig5(lead, static_cast<uint8_t>(gbk[i + 1]), big5);
      const uint16_t g = GlyphIndex(big5[0], big5[1]);
      if (g > kLastGlyph) return "byte " + std::to_string(i) + " has no glyph";
      bits = FullGlyphBits(false, g);
      width = 16;
      rowBytes = 2;
      i += 2;
    } else {
      bits = HalfGlyphBits(false, lead);
      i += 1;
    }
    if (!bits) return "no fonts loaded";
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < width; ++c) {
        const int px = x + c, py = y + r;
        if (px < 0 || px >= 800 || py < 0 || py >= 600) return "outside the screen";
        const bool lit = (bits[r * rowBytes + c / 8] & (0x80 >> (c % 8))) != 0;
        const bool coloured = frame[static_cast<size_t>(py) * 800 + static_cast<size_t>(px)] == colour;
        if (lit != coloured)
          return "the glyph ending at byte " + std::to_string(i) + " differs at (" + std::to_string(px) + ", " +
                 std::to_string(py) + ")";
      }
    x += width;
  }
  return std::string();
}
