#pragma once
// A label of the TB kit that reports a press with its Tag.
#include <cstdint>
#include <functional>

#include "ui/Label.h"

class TB_Label : public Twb_Label {
 public:
  explicit TB_Label(Twb_GrBasic* parent);

  std::function<void(int32_t)> OnClick;

  void MouseDown(TShiftState shift, int x, int y) override;
};
