#include "ui/DragButton.h"

#include "ui/MenuHandler.h"
#include "ui/PictureStrip.h"
#include "ui/WidgetPaint.h"

Twb_DragButton::Twb_DragButton(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  Picture = -1;
  Enabled = true;
}

void Twb_DragButton::Paint() {
  EndPressedFrame(State, PressTime);
  if (StripMissing(*this, PictureKeyMissing)) return DrawStandInFrame(*this, State, std::string(), 0);
  DrawStripFrame(*this, State, true);
}

void Twb_DragButton::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (OverFrameOrStandIn(*this, State, PictureKeyMissing, handler)) handler.Hover = this;
}

void SetButtonPicture(Twb_DragButton& Button, const std::string& Key) {
  Button.Picture = WidgetPaint().PictureNo(Key);
  Button.PictureKeyMissing = Button.Picture < 0;
}

void Twb_DragButton::MouseDown(TShiftState, int, int) { StartPressedFrame(Enabled, State, PressTime); }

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
