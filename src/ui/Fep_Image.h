#pragma once
// An image slot that shows an interface picture instead of an item icon: the picture
// is drawn whole and opaque, also while the slot counts as empty.
#include "ui/Image.h"

class TFep_Image : public Twb_Image {
 public:
  using Twb_Image::Twb_Image;
  void Paint() override;
};
