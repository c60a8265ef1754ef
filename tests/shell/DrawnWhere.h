#pragma once
// What a window or the map must show, said as rules of what is drawn where rather than
// as a sum of a frame's pixels: an interface picture standing at its own place (the
// share of its opaque pixels the frame shows alike), a text heard drawn inside a box
// and shown whole in its colour.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "DrawnTexts.h"
#include "FrameText.h"
#include "engine/pictures/CachePicDB.h"
#include "platform/Types.h"
#include "ui/GrBasic.h"

// The share of the opaque pixels of the part Src of interface picture No, drawn at
// (X, Y), that the frame shows alike; 0 for a picture not in memory.
inline double PictureShareAt(const std::vector<uint16_t>& Frame, int No, int X, int Y, TRect Src = {0, 0, 0, 0}) {
  int w = 0, h = 0;
  if (!wb_CachePicDB || No < 0 || !wb_CachePicDB->PictureSize(No, w, h)) return 0;
  if (Src.Right <= Src.Left || Src.Bottom <= Src.Top) Src = TRect{0, 0, w, h};
  int opaque = 0, matched = 0;
  for (int y = std::max(Src.Top, 0); y < std::min(Src.Bottom, h); ++y)
    for (int x = std::max(Src.Left, 0); x < std::min(Src.Right, w); ++x) {
      if (!wb_CachePicDB->IsOpaqueAt(No, x, y)) continue;
      const int fx = X + x - Src.Left, fy = Y + y - Src.Top;
      ++opaque;
      matched += fx >= 0 && fy >= 0 && fx < 800 && fy < 600 &&
                 Frame[static_cast<size_t>(fy) * 800 + static_cast<size_t>(fx)] == wb_CachePicDB->GetPixel(No, x, y);
    }
  return opaque > 0 ? static_cast<double>(matched) / opaque : 0;
}

// A button's frame State of its picture strip (frames side by side, each the widget's
// size) at the widget's place on the screen.
inline double StripFrameShare(const std::vector<uint16_t>& Frame, const Twb_GrBasic& W, int State = 0) {
  const TPoint o = W.ScreenOrigin();
  return PictureShareAt(Frame, W.Picture, o.X, o.Y, TRect{State * W.Width, 0, State * W.Width + W.Width, W.Height});
}

// Whether a text heard in the frames listened to, written with its top-left corner
// inside Box, is shown whole by the frame.
inline bool TextShownIn(const TDrawnTexts& Drawn, const std::vector<uint16_t>& Frame, std::string_view Text,
                        const TRect& Box) {
  for (const TDrawnText& t : Drawn.Texts())
    if (t.Text == Text && t.X >= Box.Left && t.X < Box.Right && t.Y >= Box.Top && t.Y < Box.Bottom &&
        TDrawnTexts::Look(Frame, t).Shown)
      return true;
  return false;
}

// Whether any text heard holds Part.
inline bool AnyTextHolds(const TDrawnTexts& Drawn, std::string_view Part) {
  return std::any_of(Drawn.Texts().begin(), Drawn.Texts().end(),
                     [&](const TDrawnText& t) { return t.Text.find(Part) != std::string::npos; });
}

// A widget's box on the screen.
inline TRect ScreenBox(const Twb_GrBasic& W) {
  const TPoint o = W.ScreenOrigin();
  return TRect{o.X, o.Y, o.X + W.Width, o.Y + W.Height};
}

// The colour classes of pixels a scene's light has tinted: night darkens the scene's
// picture and the lantern's glow warms it, so a name written into it keeps its hue
// rather than its colour.
struct TRgb {
  int R, G, B;
};
inline TRgb RgbOf(uint16_t c) { return {(c >> 11) * 255 / 31, ((c >> 5) & 63) * 255 / 63, (c & 31) * 255 / 31}; }
inline bool Yellowish(uint16_t c) {
  const TRgb p = RgbOf(c);
  return p.R * 10 > p.B * 16 + 100 && p.G * 10 > p.B * 16 + 100;
}
inline bool Whitish(uint16_t c) {
  const TRgb p = RgbOf(c);
  return std::min({p.R, p.G, p.B}) >= 72 && std::max({p.R, p.G, p.B}) - std::min({p.R, p.G, p.B}) <= 48;
}

// Where in the area (the top-left corners tried) the text's glyphs stand in a tinted
// picture, and how surely: the share of its ink pixels of the hue less the share of the
// other pixels of its box of the hue, at the best place.
struct TTintedText {
  TPoint At{-1, -1};
  double Score = 0;
};
template <class THue>
TTintedText FindTintedText(const std::vector<uint16_t>& Frame, const TRect& Area, std::string_view Text, THue Hue) {
  TTintedText best;
  const TTextInk ink = InkOf(Text, 0xFFFF);
  for (int y = Area.Top; y < Area.Bottom; ++y)
    for (int x = Area.Left; x < Area.Right; ++x) {
      int inkAll = 0, inkHue = 0, backAll = 0, backHue = 0;
      for (int iy = 0; iy < ink.Height; ++iy)
        for (int ix = 0; ix < ink.Width; ++ix) {
          const int fx = x + ix, fy = y + iy;
          if (fx < 0 || fy < 0 || fx >= 800 || fy >= 600) continue;
          const bool hue = Hue(Frame[static_cast<size_t>(fy) * 800 + static_cast<size_t>(fx)]);
          if (ink.At(ix, iy)) {
            ++inkAll;
            inkHue += hue;
          } else {
            ++backAll;
            backHue += hue;
          }
        }
      if (inkAll == 0) continue;
      const double score = static_cast<double>(inkHue) / inkAll - (backAll ? static_cast<double>(backHue) / backAll : 0);
      if (score > best.Score) best = {{x, y}, score};
    }
  return best;
}
