#pragma once
// Every text the client writes onto the screen's buffer, heard from the text renderer's
// tap while frames are drawn, and what the presented frame shows of each, glyph by
// glyph: whether each character has a glyph (a character the renderer cannot map comes
// out as a "?" box, one the code tables lack as a blank), which glyphs the frame shows
// (a text cut at a box's edge, or partly under a window drawn later, shows only some),
// and how well the ink of those stands out from the picture behind them (the contrast
// of the ink colour against the mean of the other pixels of their cells, 1 to 21).
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "FrameText.h"
#include "engine/pictures/CachePicDB.h"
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
  // The interface pictures the frame had drawn on the screen's buffer before it.
  int PicturesBefore = 0;
  bool operator==(const TDrawnText&) const = default;
};

// The interface pictures drawn on the screen's buffer in the frame so far, while a
// listener asks for them (TDrawnTexts::ListenToPictures).
inline std::vector<TPictureDrawn>& FramePictures() {
  static std::vector<TPictureDrawn> drawn;
  return drawn;
}

// What the frame shows of a drawn text.
struct TDrawnTextLook {
  int Glyphs = 0;  // characters that ink pixels (a space inks none)
  int Shown = 0;   // of those, the ones the frame shows: most of their ink in its colour
  // The ink colour against the mean of the other pixels of the shown glyphs' cells:
  // those of a glyph cut at an edge only around the part of it that shows.
  double Contrast = 1;
  int Lost = 0;  // characters drawn as a "?" box or a blank
  bool Whole() const { return Glyphs > 0 && Shown == Glyphs; }
};

// One character's place as the renderer lays a text out: its cell, and whether it is
// drawn without its glyph.
struct TGlyphCell {
  int X = 0, Y = 0, W = 0;
  bool Lost = false;
};

// The cells of a text, laid out as the renderer lays them (a line wraps where the next
// character would pass the width).
inline std::vector<TGlyphCell> GlyphCells(const TDrawnText& T) {
  const int w = (T.Size == 2 ? 12 : T.Size == 1 ? 10 : 8) + (T.Style == tsBold ? 1 : 0);
  std::vector<TGlyphCell> cells;
  int x = T.X, y = T.Y;
  const auto place = [&](int advance, bool lost) {
    if (x + advance - T.X > T.Width) {
      x = T.X;
      y += T.LineHeight;
    }
    cells.push_back({x, y, advance, lost});
    x += advance;
  };
  const std::string_view text = T.Text;
  for (size_t i = 0; i < text.size();) {
    const auto first = static_cast<uint8_t>(text[i]);
    int g = -1;
    if (i + 1 < text.size()) {
      uint8_t big5[2];
      GBPairToBig5(first, static_cast<uint8_t>(text[i + 1]), big5);
      g = GlyphIndex(big5[0], big5[1]);
    }
    if (g == kGlyphInvalid) {
      place(w, true);  // drawn as "?"
      i += 2;
    } else if (g >= 0 && g <= kLastGlyph) {
      place(2 * w, false);
      i += 2;
    } else {
      // A lead byte the tables give no Big5 place is drawn alone, blank; the
      // ideographic space is meant to be blank (its entry is two blanks), so its
      // bytes drawn alone, each beside another 0xA1, lose nothing.
      const auto at = [&](size_t k) { return k < text.size() ? static_cast<uint8_t>(text[k]) : uint8_t{0}; };
      const bool space = first == 0xA1 && (at(i + 1) == 0xA1 || (i > 0 && at(i - 1) == 0xA1));
      place(w, first >= 0x81 && !space);
      i += 1;
    }
  }
  return cells;
}

// The characters of a GBK text the renderer draws without their glyph: a pair it
// cannot map (drawn as "?") or one the code tables give no Big5 place (drawn blank).
inline int CharactersWithoutGlyph(std::string_view Text) {
  TDrawnText t;
  t.Text = std::string(Text);
  t.Width = 1 << 20;
  int lost = 0;
  for (const TGlyphCell& c : GlyphCells(t)) lost += c.Lost ? 1 : 0;
  return lost;
}

class TDrawnTexts {
 public:
  // Every listener hears every text, the newest last.
  TDrawnTexts() {
    Listeners().push_back(this);
    Twb_Chinese::TextTap = &Heard;
  }
  ~TDrawnTexts() {
    auto& all = Listeners();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    if (all.empty()) Twb_Chinese::TextTap = nullptr;
    if (FPictures) Twb_CachePicDB::PictureTap = nullptr;
  }
  TDrawnTexts(const TDrawnTexts&) = delete;
  TDrawnTexts& operator=(const TDrawnTexts&) = delete;

  // Forgets what was heard: the next frame's texts are heard alone.
  void Clear() {
    FTexts.clear();
    FramePictures().clear();
  }
  // The pictures drawn are heard too (FramePictures), until the listener goes.
  void ListenToPictures() {
    Twb_CachePicDB::PictureTap = [](const TPictureDrawn& P) {
      if (P.Surface == GameBackBuffer()) FramePictures().push_back(P);
    };
    FPictures = true;
  }
  const std::vector<TDrawnText>& Texts() const { return FTexts; }
  // What was heard, handed over; nothing is left.
  std::vector<TDrawnText> Take() { return std::move(FTexts); }

  // The glyph rows of a font size.
  static int GlyphRows(int Size) { return Size == 2 ? 24 : Size == 1 ? 19 : 15; }

  // The box of a text's cells on the screen, a pixel more each way for what a glyph's
  // edge spills (right and bottom excluded; not cut to the screen).
  static TRect CellBox(const TDrawnText& T, const std::vector<TGlyphCell>& Cells) {
    const int rows = GlyphRows(T.Size);
    int left = T.X, right = T.X, bottom = T.Y;
    for (const TGlyphCell& c : Cells) {
      left = std::min(left, c.X);
      right = std::max(right, c.X + c.W + 2);
      bottom = std::max(bottom, c.Y + rows + 2);
    }
    return {left - 1, T.Y - 1, right, bottom};
  }
  static TRect CellBox(const TDrawnText& T) { return CellBox(T, GlyphCells(T)); }

  // What the frame shows of the text, drawn once more by the renderer alone into a
  // scratch picture of the text's own box.
  static TDrawnTextLook Look(const std::vector<uint16_t>& Frame, const TDrawnText& T) {
    TDrawnTextLook look;
    const std::vector<TGlyphCell> cells = GlyphCells(T);
    for (const TGlyphCell& c : cells) look.Lost += c.Lost ? 1 : 0;
    if (!wb_Chinese || cells.empty()) return look;
    const uint16_t colour = T.FontColor < 0 || T.FontColor > 0xFFFE ? 0xFFFF : static_cast<uint16_t>(T.FontColor);
    const int rows = GlyphRows(T.Size);
    const TRect box = CellBox(T, cells);
    const int left = std::max(box.Left, 0), top = std::max(box.Top, 0);
    const int right = std::min(box.Right, 800), bottom = std::min(box.Bottom, 600);
    if (right <= left || bottom <= top) return look;
    // Ink in a marker colour the glyphs' edges and shadows never take.
    constexpr uint16_t kMark = 0xFFFF, kEdgeMark = 0x0001;
    const int bw = right - left, bh = bottom - top;
    TDirectDrawSurface scratch(bw, bh);
    scratch.Fill(kEdgeMark);
    const int dx = T.X - left, dy = T.Y - top;
    if (T.Size == 1)
      wb_Chinese->DrawMiddleText(dx, dy, 1, scratch, T.Text, T.LineHeight, T.Width, 0, kMark, T.Style);
    else if (T.Size == 2)
      wb_Chinese->DrawLargeText(dx, dy, 1, scratch, T.Text, T.LineHeight, T.Width, 0, kMark, T.Style);
    else
      wb_Chinese->DrawText(dx, dy, 1, scratch, T.Text, T.LineHeight, T.Width, 0, kMark, T.Style);
    const auto shownAt = [&](int x, int y) { return Frame[static_cast<size_t>(y) * 800 + static_cast<size_t>(x)]; };
    double behind = 0;
    int behindCount = 0;
    for (const TGlyphCell& c : cells) {
      // The cell on the screen, the glyph's own spill included.
      const int cl = std::max(c.X, left), cr = std::min(c.X + c.W + 1, right);
      const int ct = std::max(c.Y, top), cb = std::min(c.Y + rows + 1, bottom);
      int ink = 0, matched = 0, ml = cr, mt = cb, mr = cl, mb = ct;
      for (int y = ct; y < cb; ++y)
        for (int x = cl; x < cr; ++x) {
          if (scratch.Pixel(x - left, y - top) != kMark) continue;
          ++ink;
          if (shownAt(x, y) != colour) continue;
          ++matched;
          ml = std::min(ml, x), mt = std::min(mt, y), mr = std::max(mr, x + 1), mb = std::max(mb, y + 1);
        }
      // A glyph partly off the screen counts what the screen holds of it.
      if (ink == 0) continue;
      ++look.Glyphs;
      // Shown: most of its ink, in its colour (a glyph under a window drawn later keeps
      // a stray pixel or two where the window happens to have the same colour).
      if (matched * 3 < ink * 2) continue;
      ++look.Shown;
      // What lies behind it: the cell, or for a glyph cut at an edge the part around
      // its ink that shows.
      const bool whole = matched == ink;
      const int bl = whole ? cl : std::max(ml - 1, cl), br = whole ? cr : std::min(mr + 1, cr);
      const int bt = whole ? ct : std::max(mt - 1, ct), bb = whole ? cb : std::min(mb + 1, cb);
      for (int y = bt; y < bb; ++y)
        for (int x = bl; x < br; ++x) {
          const uint16_t own = scratch.Pixel(x - left, y - top);
          const uint16_t shown = shownAt(x, y);
          // Neither its ink nor its own edges and shadow.
          if (own != kEdgeMark || shown == colour) continue;
          behind += FrameLuminance(shown);
          ++behindCount;
        }
    }
    if (behindCount > 0) {
      const double a = FrameLuminance(colour), b = behind / behindCount;
      look.Contrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    }
    return look;
  }

  // A text that a frame shows (whole or in part) and that does not read: its shown
  // glyphs stand out from what is behind them by less than Least, or it loses a glyph.
  // A text on a back colour of its own is measured for its glyphs only: the client
  // paints both its colours.
  static bool Fails(const TDrawnText& T, const TDrawnTextLook& L, double Least) {
    if (L.Shown == 0) return false;
    return L.Lost > 0 || (T.BackColor == 0 && L.Contrast < Least);
  }
  static std::string Describe(const TDrawnText& T, const TDrawnTextLook& L) {
    std::ostringstream line;
    line << "\"" << GbkToUtf8(T.Text) << "\" at (" << T.X << ", " << T.Y << ") in " << T.FontColor << ": contrast "
         << L.Contrast;
    if (!L.Whole()) line << " over " << L.Shown << " of its " << L.Glyphs << " glyphs";
    if (L.Lost > 0) line << ", " << L.Lost << " characters without a glyph";
    return line.str();
  }

  // The texts of the last frames heard that the frame shows, whole or in part, and that
  // do not read (Fails); one line each, empty when every text reads. Passed over:
  // texts (GBK) a caller names with the reason it gives.
  std::string Unreadable(const std::vector<uint16_t>& Frame, double Least = 4.5,
                         const std::vector<std::string>& PassedOver = {}) const {
    std::ostringstream out;
    std::vector<std::string> told;
    for (const TDrawnText& t : FTexts) {
      if (std::find(PassedOver.begin(), PassedOver.end(), t.Text) != PassedOver.end()) continue;
      const TDrawnTextLook look = Look(Frame, t);
      if (!Fails(t, look, Least)) continue;
      const std::string line = Describe(t, look);
      if (std::find(told.begin(), told.end(), line) != told.end()) continue;
      told.push_back(line);
      out << line << "\n";
    }
    return out.str();
  }

  // How many of the texts heard the frame shows, whole or in part.
  int ShownCount(const std::vector<uint16_t>& Frame) const {
    int n = 0;
    for (const TDrawnText& t : FTexts) n += Look(Frame, t).Shown > 0 ? 1 : 0;
    return n;
  }

 private:
  static std::vector<TDrawnTexts*>& Listeners() {
    static std::vector<TDrawnTexts*> all;
    return all;
  }
  static void Heard(const TTextDrawn& T) {
    if (T.Surface != GameBackBuffer() || T.Text.empty()) return;
    for (TDrawnTexts* self : Listeners())
      self->FTexts.push_back({T.X, T.Y, std::string(T.Text), T.LineHeight, T.Width, T.BackColor, T.FontColor, T.Style,
                              T.Size, static_cast<int>(FramePictures().size())});
  }

  std::vector<TDrawnText> FTexts;
  bool FPictures = false;
};
