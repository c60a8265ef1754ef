#pragma once
// An equipment slot of the bag window: shows the piece worn in the own character's
// slot (its Tag, 1..9); a double click or the right button takes it off.
#include "ui/Image.h"

class Twb_EquipImage : public Twb_Image {
 public:
  explicit Twb_EquipImage(Twb_GrBasic* parent, int32_t slot);

  // Called after a take-off, so the owner can show the bag as it is now.
  std::function<void()> OnTakenOff;

  void Paint() override;
  void DblClick() override;
  void RightMouseDown(TShiftState shift, int x, int y) override;
  // The worn piece is not dragged.
  void MouseDown(TShiftState, int, int) override {}
  void MouseUp(TShiftState, int, int) override {}

 private:
  void TakeOff();
};
