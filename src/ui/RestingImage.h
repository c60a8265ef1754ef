#pragma once
// An item slot that shows the item's description once the mouse has rested on it
// long enough: entering starts the wait, leaving, pressing or showing ends it, so the
// description opens once per visit. Leaving also closes an open description.
#include <cstdint>

#include "ui/Image.h"

class Twb_RestingImage : public Twb_Image {
 public:
  using Twb_Image::Twb_Image;

  uint8_t HoverPending = 0;
  uint32_t HoverTime = 0;

  // The description shows once the mouse has rested longer than this.
  static constexpr uint32_t kInfoDelayMs = 400;

  void MouseEnter(int32_t a, int32_t b) override;
  void MouseLeave(int32_t a, int32_t b) override;
  // True once per visit, at the first call after the delay; the caller shows it.
  bool InfoDue();
};
