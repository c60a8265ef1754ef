#pragma once
// A locked surface's pixels as a picture to draw on (RGB565, as the screen picture).
// The draws refuse a picture that holds no pixels of its own, so the view counts as
// holding them while it lives; it has no store of its own, so nothing is freed with it.
#include "engine/pictures/PlainPic.h"
#include "platform/Surface.h"

class TBackBufferView final : public Twb_PlainPic {
 public:
  explicit TBackBufferView(const TLockedRect& L) {
    Width = L.Width;
    Height = L.Height;
    Pitch = L.Pitch;
    Pixels = L.Bits;
    OwnsPixels = L.Bits != nullptr;
  }
  ~TBackBufferView() override {
    Pixels = nullptr;
    OwnsPixels = false;
  }
};
