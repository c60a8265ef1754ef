#pragma once
// Shared by the picture tests: capturing the picture log, and small picture builders.
#include <cstdint>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/pictures/PlainPic.h"

inline void FillPic(Twb_PlainPic& pic, int w, int h, uint16_t colour) {
  pic.SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pic.At(x, y) = colour;
}

// A picture whose pixel (x, y) is given by f(x, y).
template <class F>
void MakePic(Twb_PlainPic& pic, int w, int h, F f) {
  pic.SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pic.At(x, y) = static_cast<uint16_t>(f(x, y));
}
