#pragma once
// The text drawing the learning and practice windows share: line step 20, the colours
// in the order the painter takes them (back, then text; a back of 0 leaves the back
// clear), numbers right-aligned at 8 pixels a byte.
#include <cstdint>
#include <string>

#include "ui/WidgetPaint.h"

namespace martial_draw {

constexpr int kLargeFont = 2;

inline void Text(int32_t x, int32_t y, const std::string& text, int32_t wrap, uint16_t back, uint16_t fore,
                 int font = 0) {
  WidgetPaint().DrawText(font, x, y, back == 0 ? 1 : 0, text, 20, wrap, back, fore, 0);
}

inline void RightNumber(int32_t right, int32_t y, int64_t value, int32_t wrap, uint16_t back, uint16_t fore) {
  const std::string s = std::to_string(value);
  Text(right - 8 * static_cast<int32_t>(s.size()), y, s, wrap, back, fore);
}

}  // namespace martial_draw
