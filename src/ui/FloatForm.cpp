#include "ui/FloatForm.h"

Twix_FloatForm::Twix_FloatForm(uint8_t draggable) : Draggable(draggable == 1 ? 1 : 0) {}

void Twix_FloatForm::MouseDown(TShiftState, int x, int y) {
  if (!Draggable || !GetBoundsRect().Contains(x, y)) return;
  Dragging = 1;
  GrabX = x - Left;
  GrabY = y - Top;
}

void Twix_FloatForm::MouseUp(TShiftState, int, int) { Dragging = 0; }

void Twix_FloatForm::MouseMove(TShiftState, int x, int y) {
  if (!Dragging) return;
  // Past the left or top edge the window stops at 0.
  SetLeft(x - GrabX);
  SetTop(y - GrabY);
}
