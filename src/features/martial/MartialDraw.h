#pragma once
// The text drawing the learning and practice windows share: line step 20, the colours
// in the order the painter takes them (back, then text; a back of 0 leaves the back
// clear), numbers right-aligned at 8 pixels a byte.
#include <cstdint>
#include <string>

#include "ui/WidgetPaint.h"

namespace martial_draw {

constexpr int kLargeFont = 2;

// The list of the two practice windows: rows from 80, 21 apart, 16 high.
constexpr int32_t kDrillRowTop = 80, kDrillRowStep = 21, kDrillRowHeight = 16;

inline void Text(int32_t x, int32_t y, const std::string& text, int32_t wrap, uint16_t back, uint16_t fore,
                 int font = 0) {
  WidgetPaint().DrawText(font, x, y, back == 0 ? 1 : 0, text, 20, wrap, back, fore, 0);
}

inline void RightNumber(int32_t right, int32_t y, int64_t value, int32_t wrap, uint16_t back, uint16_t fore) {
  const std::string s = std::to_string(value);
  Text(right - 8 * static_cast<int32_t>(s.size()), y, s, wrap, back, fore);
}

// The rows of a list: row slot i (First .. Shown - 1) shows entry Top + i (up to
// Count) at y = RowTop + RowStep x i, relative to the window. A row whose box (x from
// HoverLeft to HoverRight, HoverHeight high) holds the mouse is drawn in (red, HoverFore),
// any other in (0, white); the Selected entry is drawn once more in (0, yellow).
// DrawRow(entry, y, back, fore) draws one pass of a row.
struct TRowLayout {
  int32_t RowTop, RowStep, HoverLeft, HoverRight, HoverHeight;
  uint16_t HoverFore;
};
template <class TDrawRow>
void DrawRows(const TRowLayout& L, int32_t First, int32_t Shown, int32_t Top, int32_t Count, int32_t Selected,
              int32_t MouseX, int32_t MouseY, TDrawRow DrawRow) {
  constexpr uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0, kRed = 0xF800;
  for (int32_t i = First; i < Shown; ++i) {
    const int32_t entry = Top + i;
    if (entry < 0 || entry >= Count) break;
    const int32_t y = L.RowTop + L.RowStep * i;
    const bool hover = MouseX >= L.HoverLeft && MouseX <= L.HoverRight && MouseY >= y && MouseY <= y + L.HoverHeight;
    DrawRow(static_cast<size_t>(entry), y, hover ? kRed : uint16_t{0}, hover ? L.HoverFore : kWhite);
    if (entry == Selected) DrawRow(static_cast<size_t>(entry), y, uint16_t{0}, kYellow);
  }
}

}  // namespace martial_draw
