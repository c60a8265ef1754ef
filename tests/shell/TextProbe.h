#pragma once
// What the player reads on the frame last drawn: a text found by the pixels of its
// glyphs. The text is drawn once more with the client's own small font on an empty
// surface; the frame shows it at (X, Y) when every pixel of those glyphs has the
// colour there. Stray counts the other pixels of Around that have the colour too:
// whatever else is written in that colour under or beside the text.
#include <string_view>

#include "engine/util/BackBuffer.h"
#include "platform/Surface.h"
#include "text/Chinese.h"

struct TBackBufferProbe {
  int Glyph = 0;    // pixels of the text's glyphs
  int Missing = 0;  // of those, pixels the frame shows in another colour
  int Stray = 0;    // pixels of Around outside the glyphs in the text's colour
  bool Shown() const { return Glyph > 0 && Missing == 0; }
};

inline TBackBufferProbe ProbeText(int X, int Y, std::string_view Gbk, uint16_t Colour, TRect Around = {}) {
  TBackBufferProbe probe;
  const TDirectDrawSurface* frame = GameBackBuffer();
  if (!frame || !wb_Chinese) return probe;
  const int w = frame->Width(), h = frame->Height();
  TDirectDrawSurface mask(w, h);
  mask.Fill(0);
  wb_Chinese->DrawText(X, Y, 1, mask, Gbk, 20, w, 0, 0xFFFF, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (mask.Pixel(x, y) != 0) {
        ++probe.Glyph;
        probe.Missing += frame->Pixel(x, y) != Colour;
      } else if (Around.Contains(x, y)) {
        probe.Stray += frame->Pixel(x, y) == Colour;
      }
    }
  return probe;
}
