#pragma once
// A window that the player drags across the screen with the left button when its
// owner made it draggable. It draws nothing of its own; its children move with it.
#include <cstdint>

#include "ui/Form.h"

class Twix_FloatForm : public Twb_Form {
 public:
  // 1 makes it draggable; any other value does not.
  explicit Twix_FloatForm(uint8_t draggable);

  uint8_t Draggable = 0;
  uint8_t Dragging = 0;
  // The mouse against the window's Left and Top when the drag started.
  int32_t GrabX = 0, GrabY = 0;

  void MouseDown(TShiftState shift, int x, int y) override;
  void MouseUp(TShiftState shift, int x, int y) override;
  // The window stack hands the moves to the pressed window while the button is held.
  void MouseMove(TShiftState shift, int x, int y) override;
};
