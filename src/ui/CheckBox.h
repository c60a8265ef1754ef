#pragma once
// Check boxes and radio buttons: a small box with its caption to the right. A press
// anywhere on the widget turns a check box over; a radio button is ticked and the
// radio buttons of its group among its siblings are unticked. A change fires OnChange
// whether the player or the program made it; a disabled box takes no press.
#include <cstdint>
#include <functional>

#include "ui/GrBasic.h"
#include "ui/Notify.h"

class Twb_CheckBox : public Twb_GrBasic {
 public:
  explicit Twb_CheckBox(Twb_GrBasic* parent = nullptr);

  static constexpr int32_t kBoxSize = 12;
  bool Checked = false;
  TNotify OnChange;

  virtual void SetChecked(bool value);
  void MouseDown(TShiftState shift, int x, int y) override;
  void Paint() override;
};

class Twb_RadioButton : public Twb_CheckBox {
 public:
  using Twb_CheckBox::Twb_CheckBox;

  int32_t Group = 0;

  // Ticking unticks the other radio buttons of the group under the same parent.
  void SetChecked(bool value) override;
  void MouseDown(TShiftState shift, int x, int y) override;
};
