/*
 * MouseDown starts the pressed frame and reports the tag, while Paint counts its own calls to end
 * it, where Twb_Button goes by time.
 */
#include "ui/AddButton.h"

#include "ui/MenuHandler.h"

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
    // The first two paints raise the count to 1 and 2; the third resets both fields and draws
    // frame 0.
    if (PressFrames >= 2) {
      State = 0;
      PressFrames = 0;
    } else {
      ++PressFrames;
    }
  }
  DrawFrame(1);
  DrawCaption();
}

void Twb_AddButton::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (OverFrame(handler)) handler.Hover = this;
}
