#include "ui/MarkupText.h"

#include <algorithm>

#include "text/TextColors.h"
#include "engine/util/FrameClock.h"
#include "ui/WidgetPaint.h"

void GetFontCellSize(int Size, TPoint& Cell) {
  switch (Size) {
    case 0:
      Cell = TPoint{8, 15};
      break;
    case 1:
      Cell = TPoint{10, 19};
      break;
    case 2:
      Cell = TPoint{12, 24};
      break;
    default:
      break;
  }
}

uint16_t LabelShadeColor(uint16_t Color) {
  const int r = Color >> 11;
  const int g = (Color >> 5) & 63;
  const int b = Color & 31;
  const int g5 = g >> 1;
  const uint16_t rotated = static_cast<uint16_t>((g5 << 11) + ((2 * b) << 5) + r);
  if (rotated != Color) return rotated;
  return static_cast<uint16_t>((std::min(2 * g5, 31) << 11) + (b << 5) + std::min(2 * r, 31));
}

uint16_t LabelPaintColor(uint8_t Blink, uint8_t& BlinkPhase, uint32_t& BlinkTime, uint16_t Color, uint16_t Shade) {
  if (Blink && wb_NowTime - BlinkTime > 250) {
    BlinkTime = wb_NowTime;
    BlinkPhase ^= 1;
  }
  return Blink && BlinkPhase ? Shade : Color;
}

namespace {
// Where the next piece of text goes: plain text before a block is drawn in pieces
// that fill the rest of the current line, so a block may change colour mid-line and
// the text after it continues where the last piece ended.
struct TPen {
  int X0 = 0;
  int Y = 0;
  int Column = 0;       // cells used on the current line
  int Cells = 1;        // cells per line
  TPoint Cell{8, 15};
  int Width = 0;
  uint16_t Fore = 0;
  uint16_t Back = 0;

  void NewLine() {
    Column = 0;
    Y += Cell.Y;
  }

  void Draw(std::string_view piece) {
    size_t i = 0;
    while (i < piece.size()) {
      const int room = Cells - Column;
      size_t j = i;
      int used = 0;
      while (j < piece.size()) {
        // A double-byte character is never split over two lines.
        const int w = static_cast<uint8_t>(piece[j]) >= 0x80 && j + 1 < piece.size() ? 2 : 1;
        if (used + w > room) break;
        used += w;
        j += static_cast<size_t>(w);
      }
      if (j == i) {
        if (Column > 0) {
          NewLine();
          continue;
        }
        // Wider than a whole line: it goes alone.
        j = i + (static_cast<uint8_t>(piece[i]) >= 0x80 && i + 1 < piece.size() ? 2 : 1);
        used = static_cast<int>(j - i);
      }
      WidgetPaint().DrawText(0, X0 + Column * Cell.X, Y, 1, piece.substr(i, j - i), Cell.Y, Width, Back, Fore, 0);
      Column += used;
      i = j;
      if (Column >= Cells) NewLine();
    }
  }
};

// Applies the entries of one block; false when a colour value names no colour.
bool ApplyBlock(std::string_view content, TPen& pen) {
  size_t i = 0;
  while (i < content.size()) {
    size_t end = content.find(' ', i);
    if (end == std::string_view::npos) end = content.size();
    const std::string_view entry = content.substr(i, end - i);
    i = end + 1;
    const size_t eq = entry.find('=');
    if (entry.empty() || eq == std::string_view::npos) continue;
    const std::string_view name = entry.substr(0, eq);
    const bool fore = name == "FontColor";
    if (!fore && name != "BackColor") continue;
    const int index = TextColorIndex(entry.substr(eq + 1));
    if (index < 0) return false;
    (fore ? pen.Fore : pen.Back) = wb_TextColors[static_cast<size_t>(index)];
  }
  return true;
}
}  // namespace

void DrawMarkupText(int X, int Y, int Width, uint16_t ColorA, uint16_t ColorB, int FontSize, std::string_view Text) {
  if (Text.empty()) return;
  TPen pen;
  GetFontCellSize(FontSize, pen.Cell);
  pen.X0 = X;
  pen.Y = Y;
  pen.Width = Width;
  pen.Cells = std::max(1, Width / pen.Cell.X);
  pen.Fore = ColorA;
  pen.Back = ColorB;
  while (!Text.empty()) {
    const size_t p = Text.find("[[[");
    const size_t q = Text.find("]]]");
    if (p == std::string_view::npos || q == std::string_view::npos || q <= p) {
      pen.Draw(Text);
      return;
    }
    pen.Draw(Text.substr(0, p));
    const std::string_view content = Text.substr(p + 3, q > p + 3 ? q - p - 3 : 0);
    Text.remove_prefix(q + 3);
    if (!ApplyBlock(content, pen)) return;
  }
}

std::string StripMarkup(std::string Text) {
  for (;;) {
    const size_t p = Text.find("[[[");
    const size_t q = Text.find("]]]");
    if (p == std::string::npos || q == std::string::npos || q <= p) return Text;
    Text.erase(p, q + 3 - p);
  }
}
