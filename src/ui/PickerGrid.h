#pragma once
// What the month and day pickers share: numbered entries 1..Count laid out in a grid
// over the picker's background picture, the entry under the mouse lit, and a press
// that takes the entry under the window stack's mouse into the picker's Tag.
#include <cstdint>

#include "platform/Types.h"

class Twb_Form;
class Twb_MenuHandler;

struct TPickerGrid {
  int Count;
  int Columns;
  // Entry 1's offset from the picker's top-left corner, the pitch, the entry's size.
  int X, Y, StepX, StepY, Width, Height;
};

// Entry I (1..Count) on the screen, for a picker whose top-left corner is at Origin.
TRect PickerEntryRect(const TPickerGrid& grid, int i, TPoint origin);
// The background picture, every entry (lit under the mouse), then the window's own
// draw (its hover and children).
void DrawPicker(Twb_Form& picker, const TPickerGrid& grid, Twb_MenuHandler& handler);
// The entry under the handler's mouse becomes the picker's Tag; false (Tag kept)
// when the mouse is on no entry.
bool PickEntry(Twb_Form& picker, const TPickerGrid& grid, const Twb_MenuHandler& handler);
