#include "ui/AddButton.h"

#include "ui/MenuHandler.h"
#include "ui/PictureStrip.h"

void Twb_AddButton::SetEnabled(bool value) {
  Twb_GrBasic::SetEnabled(value);
  State = value ? 0 : 2;
}

void Twb_AddButton::MouseDown(TShiftState, int x, int) {
  if (!Enabled) return;
  State = 1;
  if (OnPress) OnPress(Tag, x);
}

void Twb_AddButton::Paint() {
  // The pressed frame is shown on the two frames after the press.
  if (State == 1) {
    if (PressFrames >= 2) {
      State = 0;
      PressFrames = 0;
    } else {
      ++PressFrames;
    }
  }
  DrawStripFrame(*this, State, true);
  DrawCaption();
}

void Twb_AddButton::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (OverOpaqueFrame(*this, State, handler)) handler.Hover = this;
}
