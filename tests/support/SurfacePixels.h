#pragma once
// How many pixels of a rectangle of a surface have one colour.
#include <cstdint>

#include "platform/Surface.h"

inline int CountPixels(const TDirectDrawSurface& s, const TRect& r, uint16_t colour) {
  int n = 0;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) n += s.Pixel(x, y) == colour;
  return n;
}
