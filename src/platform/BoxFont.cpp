/*
 * Holds the installed message-box font and a fallback face of 8 x 8 glyphs, used while none is
 * installed.
 */
#include "platform/BoxFont.h"

#include "platform/Font8x8.h"

namespace {

class TBuiltInBoxFont final : public IBoxFont {
 public:
  int Height() const override { return 8; }
  TGlyph Glyph(std::string_view text) const override {
    TGlyph g;
    g.Advance = 8;
    auto c = static_cast<uint8_t>(text[0]);
    if (c >= 0x80) {
      // A double-byte character this face cannot draw.
      g.Bytes = text.size() > 1 ? 2 : 1;
      c = '?';
    }
    // The shift puts the row in the high byte, so 0x81 becomes 0x8100. Without rows the glyph
    // stays blank but still advances.
    if (const uint8_t* rows = Font8x8Glyph(c))
      for (int r = 0; r < 8; ++r) g.Rows[static_cast<size_t>(r)] = static_cast<uint16_t>(rows[r] << 8);
    return g;
  }
};

const TBuiltInBoxFont gBuiltIn;
const IBoxFont* gFont = nullptr;

}  // namespace

void SetBoxFont(const IBoxFont* font) { gFont = font; }

const IBoxFont& BoxFont() { return gFont ? *gFont : gBuiltIn; }
