/*
 * Draw paints the button and then makes two mouse tests: the rectangle decides the caption, the
 * visible frame decides the hover. The caption can therefore show over a transparent corner that
 * takes no press.
 */
#include "ui/CartButton.h"

#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

void TOzm_CartButton::Paint() {
  ReleasePressed();
  DrawFrame(1);
}

void TOzm_CartButton::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  TPoint at;
  if (!MouseInside(handler, at)) return;
  if (OverFrame(handler)) handler.Hover = this;
  // The caption shows under the button while the mouse is over its rectangle.
  if (!Caption.empty()) {
    const TPoint p = ParentOrigin();
    WidgetPaint().DrawText(0, p.X + TextX, p.Y + TextY + 30, 1, Caption, 15, 100, 0xFFE0, 2113, 0);
  }
}

void TOzm_CartButton::DrawHint() {
  const TPoint o = ScreenOrigin();
  // Eight pixels per byte plus a margin of 2 on each side: a 10-byte hint gets a box 84 wide.
  const int boxWidth = 8 * static_cast<int>(Hint.size()) + 4;
  IWidgetPaint& p = WidgetPaint();
  p.FillRect(TRect{o.X, o.Y, o.X + boxWidth, o.Y + 19}, 0xFFE0);
  p.DrawText(0, o.X + 2, o.Y + 2, 1, Hint, 19, boxWidth, 0, 2113, 0);
}

void TOzm_CartButton::MouseDown(TShiftState shift, int x, int) {
  if (!StartPress()) return;
  if (OnPress) OnPress(shift, x);
  if (OnTagClick) OnTagClick(Tag);
}
