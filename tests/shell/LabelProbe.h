#pragma once
// A label of the demo's pictures looked for in the presented frame (DemoLabels.h).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fixtures/DemoLabels.h"

// A pixel of the frame as bright as the ink: a JPEG blurs a thin line's colour into the
// picture around it (its colour is halved in resolution), yet the line stays far
// brighter than the sky, the lake or the felt the words stand on.
inline bool InkNear(uint16_t a, uint16_t c) {
  const auto sum = [](uint16_t v) { return (v >> 11) * 255 / 31 + ((v >> 5) & 63) * 255 / 63 + (v & 31) * 255 / 31; };
  return sum(a) * 10 >= sum(c) * 6;
}

// A label of the demo's pictures looked for in the frame: the painter writes the words
// once more into an empty box, which gives the pixels their ink; the frame shows the
// words when nearly all of those pixels, and few others of the box, are as bright as
// the ink there.
struct TLabelProbe {
  int Ink = 0, Matched = 0, Stray = 0;
  bool Shown() const { return Whole() && Stray * 4 <= Ink; }
  // Every stroke there, whatever else is as bright (the sun's light on the lake).
  bool Whole() const { return Ink > 0 && Matched * 10 >= Ink * 9; }
};

inline TLabelProbe ProbeLabel(const std::vector<uint16_t>& Frame, int X, int Y, int W, int H, const std::string& Gbk,
                              uint16_t Colour, int Size) {
  std::vector<uint16_t> ink(static_cast<size_t>(W) * H, 0);
  fixtures::PaintLabel(ink, W, 0, 0, W, H, Gbk, 1, Size);
  TLabelProbe p;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const int fx = X + x, fy = Y + y;
      if (fx < 0 || fy < 0 || fx >= 800 || fy >= 600) continue;
      const auto nearAt = [&](int ax, int ay) {
        return ax >= 0 && ay >= 0 && ax < 800 && ay < 600 &&
               InkNear(Frame[static_cast<size_t>(ay) * 800 + static_cast<size_t>(ax)], Colour);
      };
      const auto inkAt = [&](int ax, int ay) {
        return ax >= 0 && ay >= 0 && ax < W && ay < H && ink[static_cast<size_t>(ay) * W + ax] != 0;
      };
      // A JPEG spreads a line of one pixel over its neighbours: an ink pixel counts when
      // the colour is within a pixel of it, a stray one only two pixels away from every
      // ink pixel.
      bool inkNear = false, colourNear = false;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          inkNear = inkNear || inkAt(x + dx, y + dy);
          if (std::abs(dx) <= 1 && std::abs(dy) <= 1) colourNear = colourNear || nearAt(fx + dx, fy + dy);
        }
      if (inkAt(x, y)) {
        ++p.Ink;
        p.Matched += colourNear;
      } else if (!inkNear) {
        p.Stray += nearAt(fx, fy);
      }
    }
  return p;
}
