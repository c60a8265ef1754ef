#pragma once
// The close button in a window's corner: its click event runs at the press, and once
// the pressed frame has shown for 250 ms the window it sits on is hidden, unless that
// window closes itself (Twb_Form::ClosesItself). The close cursor shows over it.
#include "ui/Button.h"

class Twb_CloseButton : public Twb_Button {
 public:
  explicit Twb_CloseButton(Twb_GrBasic* parent = nullptr);
  void Paint() override;
};

// The close button ("cls002", 16 x 16) at (X, Y) on Parent, as nearly every window
// has one; what it shows and does beyond that is the caller's.
Twb_CloseButton* AddCloseButton(Twb_GrBasic* Parent, int32_t X, int32_t Y);
