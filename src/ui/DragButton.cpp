#include "ui/DragButton.h"

#include "ui/Button.h"
#include "ui/FrameClock.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

Twb_DragButton::Twb_DragButton(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  Picture = -1;
  Enabled = true;
}

void Twb_DragButton::Paint() {
  if (State == 1 && wb_NowTime - PressTime > Twb_Button::kPressedMs) State = 0;
  if (Picture == -1) return;
  const TPoint o = ScreenOrigin();
  WidgetPaint().DrawPictureRect(Picture, o.X, o.Y, TRect{State * Width, 0, State * Width + Width, Height}, true);
}

void Twb_DragButton::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (Picture == -1) return;
  const TPoint o = ScreenOrigin();
  const int x = handler.MouseX - o.X;
  const int y = handler.MouseY - o.Y;
  if (x < 0 || y < 0 || x >= Width || y >= Height) return;
  if (WidgetPaint().IsOpaqueAt(Picture, x + State * Width, y)) handler.Hover = this;
}

void Twb_DragButton::MouseDown(TShiftState, int, int) {
  if (!Enabled || State == 1) return;
  PressTime = wb_NowTime;
  State = 1;
}

void Twb_DragButton::MouseMove(TShiftState, int x, int y) {
  // Centred on the mouse; placed against the parent's origin so that a button on a
  // window follows the mouse as a top-level one does.
  const TPoint o = ParentOrigin();
  Dragged = 1;
  Left = x - o.X - Width / 2;
  Top = y - o.Y - Height / 2;
}

void Twb_DragButton::MouseUp(TShiftState, int, int) {
  const bool dragged = Dragged != 0;
  Dragged = 0;
  if (dragged) {
    if (OnDrop) OnDrop(this, wb_MenuHandler ? wb_MenuHandler->Hover : nullptr);
  } else if (OnClick) {
    OnClick(Tag);
  }
}
