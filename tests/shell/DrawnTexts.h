#pragma once
// Every text the client writes onto the screen's buffer, heard from the text renderer's
// tap while frames are drawn, and what the presented frame shows of each: whether each
// of its characters has a glyph (a character the renderer cannot map comes out as a
// "?" box, one the code tables lack as a blank), and how well the ink stands out from
// the picture behind it (the contrast of the ink colour against the mean of the other
// pixels of the text's box, 1 to 21).
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "FrameText.h"
#include "engine/util/BackBuffer.h"
#include "platform/CodePage.h"
#include "platform/Surface.h"
#include "text/Chinese.h"
#include "text/ChineseOrder.h"
#include "text/Fonts.h"

struct TDrawnText {
  int X = 0, Y = 0;
  std::string Text;
  int LineHeight = 0, Width = 0;
  int32_t BackColor = 0, FontColor = 0;
  uint8_t Style = 0;
  int Size = 0;
};

// What the frame shows of a drawn text.
struct TDrawnTextLook {
  bool Shown = false;  // every pixel of its ink is in the frame in its colour
  double Contrast = 1;
  int Lost = 0;  // characters drawn as a "?" box or a blank
};

// The characters of a GBK text the renderer draws without their glyph: a pair it
// cannot map (drawn as "?") or one the code tables give no Big5 place (drawn blank).
inline int CharactersWithoutGlyph(std::string_view Text) {
  int lost = 0;
  for (size_t i = 0; i < Text.size();) {
    const auto first = static_cast<uint8_t>(Text[i]);
    if (first < 0x81 || i + 1 >= Text.size()) {
      ++i;
      continue;
    }
    const auto second = static_cast<uint8_t>(Text[i + 1]);
    uint8_t big5[2];
    GBPairToBig5(first, second, big5);
    const uint16_t g = GlyphIndex(big5[0], big5[1]);
    if (g <= kLastGlyph || (first == 0xA1 && second == 0xA1)) {
      i += 2;
    } else {
      // "?" for a pair the renderer cannot map; a lead byte drawn alone for one the
      // tables give no Big5 place (and the bytes after it slid by one).
      ++lost;
      i += g == kGlyphInvalid ? 2 : 1;
    }
  }
  return lost;
}

class TDrawnTexts {
 public:
  TDrawnTexts() {
    Current() = this;
    Twb_Chinese::TextTap = &Heard;
  }
  ~TDrawnTexts() {
    Twb_Chinese::TextTap = nullptr;
    Current() = nullptr;
  }
  TDrawnTexts(const TDrawnTexts&) = delete;
  TDrawnTexts& operator=(const TDrawnTexts&) = delete;

  // Forgets what was heard: the next frame's texts are heard alone.
  void Clear() { FTexts.clear(); }
  const std::vector<TDrawnText>& Texts() const { return FTexts; }

  // What the frame shows of the text, drawn once more by the renderer alone.
  static TDrawnTextLook Look(const std::vector<uint16_t>& Frame, const TDrawnText& T) {
    TDrawnTextLook look;
    look.Lost = CharactersWithoutGlyph(T.Text);
    if (!wb_Chinese) return look;
    const uint16_t colour = T.FontColor < 0 || T.FontColor > 0xFFFE ? 0xFFFF : static_cast<uint16_t>(T.FontColor);
    // Ink in a marker colour the glyphs' edges and shadows never take.
    constexpr uint16_t kMark = 0xFFFF, kEdgeMark = 0x0001;
    TDirectDrawSurface scratch(800, 600);
    scratch.Fill(kEdgeMark);
    int bottom = T.Y;
    if (T.Size == 1)
      bottom = wb_Chinese->DrawMiddleText(T.X, T.Y, 1, scratch, T.Text, T.LineHeight, T.Width, 0, kMark, T.Style);
    else if (T.Size == 2)
      bottom = wb_Chinese->DrawLargeText(T.X, T.Y, 1, scratch, T.Text, T.LineHeight, T.Width, 0, kMark, T.Style);
    else
      bottom = wb_Chinese->DrawText(T.X, T.Y, 1, scratch, T.Text, T.LineHeight, T.Width, 0, kMark, T.Style);
    const int glyphRows = T.Size == 2 ? 24 : T.Size == 1 ? 19 : 15;
    const int top = std::max(T.Y, 0), last = std::min(std::max(bottom - T.LineHeight + glyphRows, T.Y + glyphRows), 600);
    int right = T.X;
    for (int y = top; y < last; ++y)
      for (int x = std::max(T.X, 0); x < 800; ++x)
        if (scratch.Pixel(x, y) == kMark) right = std::max(right, x + 1);
    int ink = 0, matched = 0, behindCount = 0;
    double behind = 0;
    for (int y = top; y < last; ++y)
      for (int x = std::max(T.X, 0); x < std::min(right, 800); ++x) {
        const uint16_t shown = Frame[static_cast<size_t>(y) * 800 + static_cast<size_t>(x)];
        const uint16_t own = scratch.Pixel(x, y);
        if (own == kMark) {
          ++ink;
          matched += shown == colour;
        } else if (own == kEdgeMark && shown != colour) {
          // Behind the text: neither its ink nor its own edges and shadow.
          behind += FrameLuminance(shown);
          ++behindCount;
        }
      }
    look.Shown = ink > 0 && matched == ink;
    if (behindCount > 0) {
      const double a = FrameLuminance(colour), b = behind / behindCount;
      look.Contrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    }
    return look;
  }

  // The texts of the last frames heard that the frame shows whole and that stand out
  // from what is behind them by less than Least, or lose a glyph; one line each, empty
  // when every text reads. A text on a back colour of its own is measured for its
  // glyphs only: the client paints both its colours. Passed over: texts (GBK) a caller
  // names with the reason it gives.
  std::string Unreadable(const std::vector<uint16_t>& Frame, double Least = 4.5,
                         const std::vector<std::string>& PassedOver = {}) const {
    std::ostringstream out;
    std::vector<std::string> told;
    for (const TDrawnText& t : FTexts) {
      if (std::find(PassedOver.begin(), PassedOver.end(), t.Text) != PassedOver.end()) continue;
      const TDrawnTextLook look = Look(Frame, t);
      const bool ownBack = t.BackColor != 0;
      if (!look.Shown || ((ownBack || look.Contrast >= Least) && look.Lost == 0)) continue;
      std::ostringstream line;
      line << "\"" << GbkToUtf8(t.Text) << "\" at (" << t.X << ", " << t.Y << ") in " << t.FontColor << ": contrast "
           << look.Contrast;
      if (look.Lost > 0) line << ", " << look.Lost << " characters without a glyph";
      if (std::find(told.begin(), told.end(), line.str()) != told.end()) continue;
      told.push_back(line.str());
      out << line.str() << "\n";
    }
    return out.str();
  }

  // How many of the texts heard the frame shows whole.
  int ShownCount(const std::vector<uint16_t>& Frame) const {
    int n = 0;
    for (const TDrawnText& t : FTexts) n += Look(Frame, t).Shown ? 1 : 0;
    return n;
  }

 private:
  static TDrawnTexts*& Current() {
    static TDrawnTexts* current = nullptr;
    return current;
  }
  static void Heard(const TTextDrawn& T) {
    TDrawnTexts* self = Current();
    if (!self || T.Surface != GameBackBuffer() || T.Text.empty()) return;
    self->FTexts.push_back({T.X, T.Y, std::string(T.Text), T.LineHeight, T.Width, T.BackColor, T.FontColor, T.Style, T.Size});
  }

  std::vector<TDrawnText> FTexts;
};
