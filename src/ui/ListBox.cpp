/*
 * Keeps text rows and finds them by geometry. Drawing, highlighting and clicking share RowRect, so
 * what is lit is what a press selects. Rows are computed from the current origin and cell size
 * each time, so moving the box needs no update.
 */
#include "ui/ListBox.h"

#include <algorithm>

#include "ui/MarkupText.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

Twb_ListBox::Twb_ListBox(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  SetBounds(0, 0, 50, 50);
  Twb_ListBox::SetFontSize(0);
}

void Twb_ListBox::SetFontSize(uint8_t size) {
  FontSize = size;
  // Seeded with the current cell because an unknown size leaves it untouched.
  TPoint cell{CellWidth, CellHeight};
  GetFontCellSize(size, cell);
  CellWidth = cell.X;
  CellHeight = cell.Y;
}

void Twb_ListBox::Clear() {
  Items.clear();
  Selected = -1;
}

void Twb_ListBox::AddItem(const std::string& text) {
  Items.push_back(text);
  if (!AutoSize) return;
  Height += CellHeight + 5;
  Width = std::max<int32_t>(Width, static_cast<int32_t>(text.size()) * CellWidth + 16);
}

TRect Twb_ListBox::RowRect(int i, TPoint origin) const {
  // With a pitch of 15 and the box at (100, 50), row 2 starts at (120, 90).
  const int32_t x = origin.X + 20, y = origin.Y + 10 + i * CellHeight;
  return TRect{x, y, x + static_cast<int32_t>(Items[static_cast<size_t>(i)].size()) * CellWidth, y + CellHeight};
}

void Twb_ListBox::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  const TPoint o = ScreenOrigin();
  IWidgetPaint& p = WidgetPaint();
  p.FillRect(TRect{o.X, o.Y, o.X + Width, o.Y + Height}, 2016);
  // Rows are written in the small font whatever the size; only the pitch follows it.
  const int count = static_cast<int>(Items.size());
  for (int i = 0; i < count; ++i) {
    // The selected row is drawn after the loop in its own colours, so it never lights up under the
    // mouse.
    if (i == Selected) continue;
    const TRect r = RowRect(i, o);
    const bool lit = r.Contains(handler.MouseX, handler.MouseY);
    p.DrawText(0, r.Left, r.Top, 1, Items[static_cast<size_t>(i)], CellHeight, Width, lit ? 0xF800 : 0,
               lit ? 2016 : 0xF800, 0);
  }
  // Selected is a public field, so it is checked against the rows before it indexes them.
  if (Selected >= 0 && Selected < count) {
    const TRect r = RowRect(Selected, o);
    p.DrawText(0, r.Left, r.Top, 0, Items[static_cast<size_t>(Selected)], CellHeight, Width, 31, 0xFFE0, 0);
  }
  HoverIfInside(handler);
}

void Twb_ListBox::MouseDown(TShiftState, int x, int y) {
  const TPoint o = ScreenOrigin();
  // Only the text's own width counts as a hit; a press beside it keeps the old selection.
  for (int i = 0; i < static_cast<int>(Items.size()); ++i)
    if (RowRect(i, o).Contains(x, y)) {
      Selected = i;
      break;
    }
  if (OnSelect) OnSelect(Selected);
}
