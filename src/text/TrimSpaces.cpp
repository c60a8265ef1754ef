/*
 * The text is split into one-byte and two-byte characters, each marked blank or not, and two
 * indexes then close in from both ends to the part that is kept.
 */
#include "text/TrimSpaces.h"

#include <vector>

#include "text/Chinese.h"

namespace {
constexpr uint16_t kFullWidthSpaceGlyph = 13094;
}  // namespace

std::string TrimSpaces(const std::string& Text) {
  // The characters from the start: a lead byte (0x81 and up) takes the next byte with it.
  struct TChar {
    size_t At, Size;
    bool Blank;
  };
  std::vector<TChar> chars;
  for (size_t i = 0; i < Text.size();) {
    const auto b = static_cast<uint8_t>(Text[i]);
    // A lead byte that ends the text has no trail byte; it becomes a one-byte character and, being
    // above 0x20, is kept.
    if (b >= 0x81 && i + 1 < Text.size()) {
      const auto t = static_cast<uint8_t>(Text[i + 1]);
      chars.push_back({i, 2, Twb_Chinese::GetGlyphIndex(b, t) == kFullWidthSpaceGlyph});
      i += 2;
    } else {
      chars.push_back({i, 1, b <= 0x20});
      ++i;
    }
  }
  size_t first = 0, last = chars.size();
  while (first < last && chars[first].Blank) ++first;
  while (last > first && chars[last - 1].Blank) --last;
  if (first == last) return std::string();
  // For the bytes A1 40 41 20 the kept character is at 2 with size 1, so from = 2, to = 3 and "A"
  // remains.
  const size_t from = chars[first].At, to = chars[last - 1].At + chars[last - 1].Size;
  return Text.substr(from, to - from);
}
