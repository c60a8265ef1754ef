#pragma once
// The face of the message boxes the host draws itself, when the system's own box
// cannot open. The text layer owns the client's bitmap font and installs it here once
// the fonts are loaded, so that Chinese reads in such a box; before that (a halt
// before or because of the fonts) the built-in 8 x 8 face draws the ASCII and shows
// every double-byte character as '?'.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

class IBoxFont {
 public:
  struct TGlyph {
    int Advance = 0;  // pixels, at most 16
    size_t Bytes = 1;  // of the text taken: 1, or 2 for a double-byte character
    // One row per line of pixels (Height() of them), leftmost pixel in bit 15.
    std::array<uint16_t, 16> Rows{};
  };
  virtual ~IBoxFont() = default;
  // The height of a glyph's pixels (at most 16).
  virtual int Height() const = 0;
  // The glyph of the character at the front of a text that is not empty (GBK).
  virtual TGlyph Glyph(std::string_view text) const = 0;
};

// Installs the font of the drawn message boxes; null goes back to the built-in face.
void SetBoxFont(const IBoxFont* font);
const IBoxFont& BoxFont();
