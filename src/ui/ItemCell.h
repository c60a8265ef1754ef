#pragma once
// An item cell of a window that shows items in places of its own (a bag strip, a
// trade's places): shown and enabled, empty until its Paint draws an item, whose
// description shows once the mouse has rested on the cell for kDescriptionDelay ms
// and goes when the mouse leaves.
#include <cstdint>

#include "ui/Image.h"
#include "ui/ItemHoverTimer.h"

class Twb_ItemCell : public Twb_Image {
 public:
  static constexpr uint32_t kDescriptionDelay = 400;
  explicit Twb_ItemCell(Twb_GrBasic* Parent);

  void MouseEnter(int32_t a, int32_t b) override;
  void MouseLeave(int32_t a, int32_t b) override;

  TItemHoverTimer FHoverTimer;

 protected:
  // The cell holds Item: its icon, and its description when the wait is over.
  void PaintItem(uint16_t Item, uint16_t Value, int32_t Wear);
};
