#pragma once
// A text looked for in the presented frame by its pixels: the client's own renderer
// draws the text once more into a scratch surface, which gives the pixels its glyphs
// ink; the frame shows the text at (X, Y) when those pixels hold the ink colour there.
// The probe also says how well the ink stands out from what lies behind it: the
// contrast of the ink colour against the pixels of the text's box that are not ink.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/MemSur.h"
#include "fixtures/demo/TextGrounds.h"
#include "platform/Surface.h"
#include "text/Chinese.h"

struct TTextProbe {
  int Ink = 0;      // pixels the glyphs ink
  int Matched = 0;  // of those, the ones the frame shows in the ink colour
  // Ink colour against the mean of the box's other pixels: 1 (the same) to 21 (black
  // on white).
  double Contrast = 1;
  // The whole text stands at the place, each of its glyphs whole.
  bool Shown() const { return Ink > 0 && Matched == Ink; }
  // Shown, and the ink stands out from what lies behind it.
  bool Readable(double Least = 3) const { return Shown() && Contrast >= Least; }
};

// The relative luminance of a frame's colour (0 black .. 1 white), as the demo writer
// judges its grounds.
inline double FrameLuminance(uint16_t c) { return fixtures::Luminance565(c); }

// The glyphs' ink of a text: the pixels of its box that the renderer paints, in
// font size 0, 1 or 2 as the widgets give it, on one line.
struct TTextInk {
  int Width = 0, Height = 0;
  uint16_t Colour = 0;
  std::vector<bool> On;
  bool At(int x, int y) const { return On[static_cast<size_t>(y * Width + x)]; }
};

inline TTextInk InkOf(std::string_view Text, uint16_t Colour, int FontSize = 0, uint8_t Style = 0) {
  TTextInk ink;
  ink.Colour = Colour;
  if (!wb_Chinese || Text.empty()) return ink;
  ink.Width = FontSize == 1   ? Twb_Chinese::MiddleTextWidth(Text, Style)
              : FontSize == 2 ? Twb_Chinese::LargeTextWidth(Text, Style)
                              : Twb_Chinese::TextWidth(Text, Style);
  ink.Height = FontSize == 1 ? 19 : FontSize == 2 ? 24 : 15;
  TDirectDrawSurface scratch(ink.Width + 4, ink.Height + 4);
  scratch.Fill(0);
  const int oneLine = 1 << 20;
  if (FontSize == 1)
    wb_Chinese->DrawMiddleText(0, 0, 1, scratch, Text, ink.Height, oneLine, 0, Colour, Style);
  else if (FontSize == 2)
    wb_Chinese->DrawLargeText(0, 0, 1, scratch, Text, ink.Height, oneLine, 0, Colour, Style);
  else
    wb_Chinese->DrawText(0, 0, 1, scratch, Text, ink.Height, oneLine, 0, Colour, Style);
  ink.On.resize(static_cast<size_t>(ink.Width * ink.Height));
  for (int y = 0; y < ink.Height; ++y)
    for (int x = 0; x < ink.Width; ++x)
      ink.On[static_cast<size_t>(y * ink.Width + x)] = Colour != 0 && scratch.Pixel(x, y) == Colour;
  return ink;
}

inline TTextProbe ProbeInk(const std::vector<uint16_t>& Frame, int X, int Y, const TTextInk& Ink) {
  TTextProbe probe;
  double behind = 0;
  int behindCount = 0;
  for (int y = 0; y < Ink.Height; ++y)
    for (int x = 0; x < Ink.Width; ++x) {
      const int fx = X + x, fy = Y + y;
      const bool inside = fx >= 0 && fy >= 0 && fx < 800 && fy < 600;
      const uint16_t shown = inside ? Frame[static_cast<size_t>(fy) * 800 + static_cast<size_t>(fx)] : 0;
      if (Ink.At(x, y)) {
        ++probe.Ink;
        probe.Matched += inside && shown == Ink.Colour ? 1 : 0;
      } else if (inside && shown != Ink.Colour) {
        behind += FrameLuminance(shown);
        ++behindCount;
      }
    }
  if (behindCount > 0) {
    const double a = FrameLuminance(Ink.Colour), b = behind / behindCount;
    probe.Contrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
  }
  return probe;
}

// The text at (X, Y) of the frame.
inline TTextProbe ProbeText(const std::vector<uint16_t>& Frame, int X, int Y, std::string_view Text, uint16_t Colour,
                            int FontSize = 0, uint8_t Style = 0) {
  return ProbeInk(Frame, X, Y, InkOf(Text, Colour, FontSize, Style));
}

// The first place in the area (left, top, right, bottom of the places tried) where the
// text is shown whole in the colour; (-1, -1) when there is none.
inline TPoint FindText(const std::vector<uint16_t>& Frame, const TRect& Area, std::string_view Text, uint16_t Colour,
                       int FontSize = 0) {
  const TTextInk ink = InkOf(Text, Colour, FontSize);
  for (int y = Area.Top; y < Area.Bottom; ++y)
    for (int x = Area.Left; x < Area.Right; ++x)
      if (ProbeInk(Frame, x, y, ink).Shown()) return {x, y};
  return {-1, -1};
}

// How many characters of the text stand each in its own cell from (X, Y) (16 pixels a
// double-byte character, 8 a single byte), each drawn alone by the renderer with ink
// of its own: a probe of the whole text cannot see a character the renderer maps to
// nothing and the bytes after it shifted, as the frame and the probe shift alike.
inline int CharactersShown(const std::vector<uint16_t>& Frame, int X, int Y, std::string_view Text, uint16_t Colour) {
  int shown = 0;
  for (size_t i = 0; i < Text.size();) {
    const size_t n = static_cast<unsigned char>(Text[i]) >= 0x80 && i + 1 < Text.size() ? 2 : 1;
    shown += ProbeText(Frame, X, Y, Text.substr(i, n), Colour).Shown() ? 1 : 0;
    X += 8 * static_cast<int>(n);
    i += n;
  }
  return shown;
}

// A picture of the interface cache found by its pixels: the part Src of the picture
// named Key, drawn with its transparent colour at (X, Y), stands there when every one
// of its opaque pixels shows in the frame.
struct TPictureProbe {
  int Opaque = 0;   // pixels the picture's part covers
  int Matched = 0;  // of those, the ones the frame shows alike
  bool Shown() const { return Opaque > 0 && Matched == Opaque; }
  // The part of it the frame shows: what is drawn over the picture later (a gauge in
  // its frame, a label on its face) takes a little off.
  double Share() const { return Opaque > 0 ? static_cast<double>(Matched) / Opaque : 0; }
};

inline TPictureProbe ProbePicture(const std::vector<uint16_t>& Frame, int X, int Y, const std::string& Key,
                                  const TRect& Src) {
  TPictureProbe probe;
  const int no = wb_CachePicDB ? wb_CachePicDB->GetPictureNo(Key) : -1;
  if (no < 0) return probe;
  for (int y = Src.Top; y < Src.Bottom; ++y)
    for (int x = Src.Left; x < Src.Right; ++x) {
      if (!wb_CachePicDB->IsOpaqueAt(no, x, y)) continue;
      const int fx = X + x - Src.Left, fy = Y + y - Src.Top;
      ++probe.Opaque;
      probe.Matched += fx >= 0 && fy >= 0 && fx < 800 && fy < 600 &&
                       Frame[static_cast<size_t>(fy) * 800 + static_cast<size_t>(fx)] == wb_CachePicDB->GetPixel(no, x, y);
    }
  return probe;
}

// A memory picture (one a window or a table loads from its archive) found by its
// pixels: the part Src drawn at (X, Y), its key colour left out when the picture keys
// plain draws, stands there when every pixel it covers shows in the frame.
inline TPictureProbe ProbeMemPicture(const std::vector<uint16_t>& Frame, int X, int Y, const Twb_MemSur& Pic,
                                     TRect Src = {0, 0, 0, 0}) {
  TPictureProbe probe;
  if (!Pic.Pixels) return probe;
  if (Src.Right <= Src.Left || Src.Bottom <= Src.Top) Src = TRect{0, 0, Pic.Width, Pic.Height};
  const bool keyed = (Pic.KeyFlags & 1) != 0;
  for (int y = std::max(Src.Top, 0); y < std::min(Src.Bottom, Pic.Height); ++y)
    for (int x = std::max(Src.Left, 0); x < std::min(Src.Right, Pic.Width); ++x) {
      const uint16_t want = Pic.At(x, y);
      if (keyed && want == Pic.KeyColor) continue;
      const int fx = X + x - Src.Left, fy = Y + y - Src.Top;
      ++probe.Opaque;
      probe.Matched += fx >= 0 && fy >= 0 && fx < 800 && fy < 600 &&
                       Frame[static_cast<size_t>(fy) * 800 + static_cast<size_t>(fx)] == want;
    }
  return probe;
}

// How many pixels of the area of the frame have the colour.
inline int CountColour(const std::vector<uint16_t>& Frame, const TRect& Area, uint16_t Colour) {
  int n = 0;
  for (int y = std::max(Area.Top, 0); y < std::min(Area.Bottom, 600); ++y)
    for (int x = std::max(Area.Left, 0); x < std::min(Area.Right, 800); ++x)
      n += Frame[static_cast<size_t>(y) * 800 + static_cast<size_t>(x)] == Colour;
  return n;
}

// How many pixels of the area differ between two frames.
inline int CountChanged(const std::vector<uint16_t>& A, const std::vector<uint16_t>& B, const TRect& Area) {
  int n = 0;
  for (int y = std::max(Area.Top, 0); y < std::min(Area.Bottom, 600); ++y)
    for (int x = std::max(Area.Left, 0); x < std::min(Area.Right, 800); ++x) {
      const size_t i = static_cast<size_t>(y) * 800 + static_cast<size_t>(x);
      n += A[i] != B[i];
    }
  return n;
}

// The whole picture of the interface cache named Key at (X, Y).
inline TPictureProbe ProbeWholePicture(const std::vector<uint16_t>& Frame, int X, int Y, const std::string& Key) {
  const int no = wb_CachePicDB ? wb_CachePicDB->GetPictureNo(Key) : -1;
  int w = 0, h = 0;
  if (no < 0 || !wb_CachePicDB->PictureSize(no, w, h)) return {};
  return ProbePicture(Frame, X, Y, Key, TRect{0, 0, w, h});
}

// The first place in the area (left, top, right, bottom of the top-left corners tried)
// where the whole memory picture stands; (-1, -1) when there is none.
inline TPoint FindMemPicture(const std::vector<uint16_t>& Frame, const TRect& Area, const Twb_MemSur& Pic) {
  if (!Pic.Pixels) return {-1, -1};
  const bool keyed = (Pic.KeyFlags & 1) != 0;
  for (int top = Area.Top; top < Area.Bottom; ++top)
    for (int left = Area.Left; left < Area.Right; ++left) {
      bool all = true;
      int opaque = 0;
      for (int y = 0; y < Pic.Height && all; ++y)
        for (int x = 0; x < Pic.Width && all; ++x) {
          const uint16_t want = Pic.At(x, y);
          if (keyed && want == Pic.KeyColor) continue;
          const int fx = left + x, fy = top + y;
          ++opaque;
          all = fx >= 0 && fy >= 0 && fx < 800 && fy < 600 &&
                Frame[static_cast<size_t>(fy) * 800 + static_cast<size_t>(fx)] == want;
        }
      if (all && opaque > 0) return {left, top};
    }
  return {-1, -1};
}
