/*
 * Lays out and draws a picker's numbered grid and turns the mouse position into an entry number.
 * Drawing and picking both take their rectangles from PickerEntryRect, so the entry that lights up
 * is the one a press stores in Tag.
 */
#include "ui/PickerGrid.h"

#include <string>

#include "ui/Form.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

namespace {

// The number right-aligned in two characters.
std::string EntryText(int i) { return i < 10 ? " " + std::to_string(i) : std::to_string(i); }
}  // namespace

TRect PickerEntryRect(const TPickerGrid& grid, int i, TPoint origin) {
  // Entries count from 1, hence i - 1: with 7 columns entry 9 has index 8 and lands in column 1 of
  // row 1, one StepX and one StepY from entry 1.
  const int x = origin.X + grid.X + grid.StepX * ((i - 1) % grid.Columns);
  const int y = origin.Y + grid.Y + grid.StepY * ((i - 1) / grid.Columns);
  return TRect{x, y, x + grid.Width, y + grid.Height};
}

void DrawPicker(Twb_Form& picker, const TPickerGrid& grid, Twb_MenuHandler& handler) {
  if (!picker.Visible) return;
  IWidgetPaint& p = WidgetPaint();
  const TPoint o = picker.ScreenOrigin();
  p.DrawPicture(picker.Picture, o.X, o.Y, false);
  for (int i = 1; i <= grid.Count; ++i) {
    const TRect r = PickerEntryRect(grid, i, o);
    if (r.Contains(handler.MouseX, handler.MouseY))
      p.DrawText(0, r.Left, r.Top, 0, EntryText(i), 15, 20, 0xF800, 2016, 0);
    else
      p.DrawText(0, r.Left, r.Top, 1, EntryText(i), 15, 20, 0, 2113, 0);
  }
  // The qualified name bypasses virtual dispatch, so a picker whose own Draw calls DrawPicker does
  // not recurse.
  picker.Twb_Form::Draw(handler);
}

bool PickEntry(Twb_Form& picker, const TPickerGrid& grid, const Twb_MenuHandler& handler) {
  const TPoint o = picker.ScreenOrigin();
  for (int i = 1; i <= grid.Count; ++i)
    if (PickerEntryRect(grid, i, o).Contains(handler.MouseX, handler.MouseY)) {
      picker.Tag = i;
      return true;
    }
  return false;
}
