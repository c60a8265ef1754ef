#pragma once
// A box font of full blocks, 10 pixels wide and 12 high, taking double-byte
// characters whole: widths and drawn pixels count exactly.
#include "platform/BoxFont.h"

class TBlockFont final : public IBoxFont {
 public:
  int Height() const override { return 12; }
  TGlyph Glyph(std::string_view text) const override {
    TGlyph g;
    g.Advance = 10;
    g.Bytes = static_cast<uint8_t>(text[0]) >= 0x80 && text.size() > 1 ? 2 : 1;
    for (int r = 0; r < 12; ++r) g.Rows[static_cast<size_t>(r)] = 0xFFC0;
    return g;
  }
};
