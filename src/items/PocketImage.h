#pragma once
// A waist-pouch slot of the bag window (Tag 0..6): shows the piece in the own
// character's pouch slot while the pouch carrier (item 40943) is carried; a double
// click takes the piece out into the bag, a drag carries it (the window decides where
// it may go); the description shows after the mouse rested on it.
#include <cstdint>

#include "ui/RestingImage.h"

class TOzm_PocketImage : public Twb_RestingImage {
 public:
  explicit TOzm_PocketImage(Twb_GrBasic* parent, int32_t slot);

  // Called after a take-out, so the owner can show the bag as it is now.
  std::function<void()> OnTakenOut;

  void Paint() override;
  // Without the carrier the row is not there: nothing drawn, nothing hovered.
  void Draw(Twb_MenuHandler& handler) override;
  void DblClick() override;
  void MouseDown(TShiftState shift, int x, int y) override;

  static bool CarriesPouch();
};
