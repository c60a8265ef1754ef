/*
 * Draws a tab and passes on its press: SetSelected chooses the frame through State, painting
 * leaves State alone, and the parent's Tag is written first so that handlers run by the base press
 * can read it.
 */
#include "ui/TabButton.h"

#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

void Twb_TabButton::SetSelected(uint8_t value) {
  Selected = value;
  State = value ? 1 : 0;
}

void Twb_TabButton::Paint() {
  DrawFrame(1);
  if (Caption.empty()) return;
  const TPoint o = ParentOrigin();
  WidgetPaint().DrawText(FontSize, o.X + TextX, o.Y + TextY, 1, Caption, CellHeight, Width, BackColor, FontColor, 0);
}

void Twb_TabButton::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (OverFrame(handler)) handler.Hover = this;
}

void Twb_TabButton::MouseDown(TShiftState shift, int x, int y) {
  if (Parent) Parent->Tag = Tag;
  Twb_Button::MouseDown(shift, x, y);
}
