#pragma once
// An equipment slot of the bag window: shows the piece worn in the own character's
// slot (its Tag, 1..9), or the slot's name while the mouse is on an empty one; a
// double click or the right button takes it off, a drag carries it (the window
// decides where it may go); the description shows after the mouse rested on it.
#include <cstdint>

#include "ui/RestingImage.h"

class Twb_EquipImage : public Twb_RestingImage {
 public:
  explicit Twb_EquipImage(Twb_GrBasic* parent, int32_t slot);

  // Called after a take-off, so the owner can show the bag as it is now.
  std::function<void()> OnTakenOff;

  // The name an empty slot shows; empty outside 1..9.
  static const char* SlotName(int32_t Slot);

  void Paint() override;
  void DblClick() override;
  void RightMouseDown(TShiftState shift, int x, int y) override;
  // The drag starts; a filled slot also answers Ctrl (item link) and the summoning
  // rings.
  void MouseDown(TShiftState shift, int x, int y) override;

 private:
  void TakeOff();
};
