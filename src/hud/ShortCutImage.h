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
  void DblClick() override;
  void RightMouseDown(TShiftState shift, int x, int y) override;
};
