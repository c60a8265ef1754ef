#pragma once
// A tab: a picture button that shows its normal or its selected frame (side by side in
// one picture) until its window selects another tab, and that tells its window which
// tab was pressed by copying its Tag into the window's Tag before the click events
// fire. Only the opaque pixels of the frame shown catch the mouse.
#include <cstdint>

#include "ui/Button.h"

class Twb_TabButton : public Twb_Button {
 public:
  using Twb_Button::Twb_Button;

  uint8_t Selected = 0;

  // The frame follows: 1 when selected, else 0.
  void SetSelected(uint8_t value);
  // The frame stays as it is: a selected tab keeps its frame.
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
};
