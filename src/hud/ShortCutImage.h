#pragma once
// A slot of the control panel's item short-cut row: it shows the icon of the own
// character's short-cut slot of its index (the widget's Tag, 0..7), read again on
// every paint, opens the item's description once the mouse has rested on it, is
// dragged with the left button (the panel's drop handler decides what the drop means)
// and uses the item on a right press.
#include <cstdint>

#include "ui/Image.h"

class Twb_ShortCutImage : public Twb_Image {
 public:
  // The description opens after the mouse rested longer than this.
  static constexpr uint32_t kInfoDelayMs = 400;

  explicit Twb_ShortCutImage(Twb_GrBasic* parent = nullptr) : Twb_Image(parent) {}

  // The mouse entered and the description has not opened since.
  uint8_t FHovered = 0;
  uint32_t FHoverStart = 0;

  void Paint() override;
  void MouseEnter(int32_t a, int32_t b) override;
  void MouseLeave(int32_t a, int32_t b) override;
  // Asks how many of the slot's item to put back from the item bar.
  void DblClick() override;
  // The answer: up to the bound the question named, the bar's entries of the item are
  // cleared.
  static void ReleaseAnswer(bool Ok, int32_t Number);
  void RightMouseDown(TShiftState shift, int x, int y) override;
};
