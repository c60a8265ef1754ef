#pragma once
// The plus and minus buttons beside numbers: a strip of three frames (normal,
// pressed, disabled) that reports a press with the button's tag. The pressed frame
// shows on the frame of the press and the next; a disabled button shows frame 2 and
// ignores presses. Only opaque pixels of the frame shown catch the mouse.
#include <cstdint>
#include <functional>

#include "ui/Button.h"

class Twb_AddButton : public Twb_Button {
 public:
  using Twb_Button::Twb_Button;

  // Frames drawn since the press.
  uint32_t PressFrames = 0;
  // (Tag, mouse x); the press event of this button in place of Twb_Button's.
  std::function<void(int32_t, int)> OnPress;

  // Also the look: frame 0 enabled, 2 disabled.
  void SetEnabled(bool value);
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
};
