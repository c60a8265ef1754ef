#include "text/BoxFont.h"

#include "text/Fonts.h"

IBoxFont::TGlyph TTextBoxFont::Glyph(std::string_view text) const {
  TGlyph g;
  const auto first = static_cast<uint8_t>(text[0]);
  // The renderer's reading of a text: a pair that maps to a glyph is one character,
  // a pair it cannot map shows '?', a character Big5 lacks is a full-width gap,
  // anything else is one byte.
  const TGlyphRead read = ReadGlyph(text.data(), text.size());
  const int number = read.Glyph;
  const uint8_t* bits = nullptr;
  if (read.Blank) {
    g.Bytes = 2;
    g.Advance = 16;
    return g;
  }
  if (number >= 0 && number <= kLastGlyph) {
    g.Bytes = 2;
    g.Advance = 16;
    bits = FullGlyphBits(false, number);
    if (bits)
      for (int r = 0; r < 15; ++r) g.Rows[static_cast<size_t>(r)] = static_cast<uint16_t>(bits[2 * r] << 8 | bits[2 * r + 1]);
    return g;
  }
  g.Bytes = number == kGlyphInvalid ? 2 : 1;
  g.Advance = 8;
  bits = HalfGlyphBits(false, number == kGlyphInvalid ? static_cast<uint8_t>('?') : first);
  if (bits)
    for (int r = 0; r < 15; ++r) g.Rows[static_cast<size_t>(r)] = static_cast<uint16_t>(bits[r] << 8);
  return g;
}

namespace {
const TTextBoxFont gTextBoxFont;
}  // namespace

void InstallTextBoxFont() { SetBoxFont(&gTextBoxFont); }
void RemoveTextBoxFont() { SetBoxFont(nullptr); }
