/*
 * Draws on small TDirectDrawSurface objects and checks the 16-bit pixels left behind. Keyed and
 * plain draws are held against Expected, a model that works from the target as it was before the
 * draw. Clipped lines are held against the same line on a larger surface, and other tests use
 * values written out by hand. Pixels returns the buffer row by row, so those lists read left to
 * right, then down. Several tests count on a new surface being all 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Surface.h"

namespace {

// The background is none of the source's values (0x100 to 0x123 and the key), so a pixel still
// holding it was not drawn and CountNot can count the drawn ones.
constexpr uint16_t kBackground = 0x1111;
constexpr uint16_t kKey = 0xF81F;

// A 4x3 source whose pixels are all different, with the colour key at (1, 1).
TDirectDrawSurface MakeSource() {
  TDirectDrawSurface src(4, 3);
  // The last hex digit is the column and the one before it the row: (3, 2) holds 0x123. A wrong
  // pixel in a failure message thus tells where it was copied from.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) src.SetPixel(x, y, static_cast<uint16_t>(0x100 + y * 16 + x));
  src.SetPixel(1, 1, kKey);
  src.TransparentColor = kKey;
  return src;
}

// What a keyed draw must leave, pixel by pixel, written the slow obvious way.
std::vector<uint16_t> Expected(const TDirectDrawSurface& dst, int x, int y, const TRect& srcRect,
                               const TDirectDrawSurface& src, bool transparent) {
  std::vector<uint16_t> out;
  for (int py = 0; py < dst.Height(); ++py)
    for (int px = 0; px < dst.Width(); ++px) {
      uint16_t c = dst.Pixel(px, py);
      // Maps a target pixel back to the source: with x = -2, target column 0 shows source column
      // 2. The sums are 64-bit because a left edge of 2,000,000,000 drawn at x = -2,000,000,000
      // would give 4,000,000,000, too much for an int.
      const int64_t sx = int64_t{srcRect.Left} + px - x, sy = int64_t{srcRect.Top} + py - y;
      // Two limits hold at once: the rectangle, whose right and bottom edges are exclusive, and
      // the source itself, since a rectangle may stick out of it. Pixel may be asked only after
      // both.
      const bool inside = sx >= srcRect.Left && sx < srcRect.Right && sy >= srcRect.Top && sy < srcRect.Bottom &&
                          sx >= 0 && sx < src.Width() && sy >= 0 && sy < src.Height();
      if (!inside) {
        out.push_back(c);
        continue;
      }
      const uint16_t p = src.Pixel(static_cast<int>(sx), static_cast<int>(sy));
      if (!(transparent && p == src.TransparentColor)) c = p;
      out.push_back(c);
    }
  return out;
}

// Takes the buffer as one unbroken run of Width * Height pixels, with no padding between rows.
std::vector<uint16_t> Pixels(const TDirectDrawSurface& s) {
  return std::vector<uint16_t>(s.Bits(), s.Bits() + s.Width() * s.Height());
}

int CountNot(const TDirectDrawSurface& s, uint16_t color) {
  int n = 0;
  for (uint16_t p : Pixels(s)) n += p != color;
  return n;
}

// Drawn is counted by hand, apart from the model, so a model and a Draw that clipped wrongly in
// the same way would still fail.
struct TDrawCase {
  const char* Name;
  int X, Y;
  TRect SrcRect;
  int Drawn;  // pixels changed on a 10x8 background with the key honoured
};

class SurfaceDrawClip : public ::testing::TestWithParam<TDrawCase> {};

TEST_P(SurfaceDrawClip, KeyedDrawMatchesPixelByPixelModel) {
  const TDrawCase& c = GetParam();
  const TDirectDrawSurface src = MakeSource();
  TDirectDrawSurface dst(10, 8);
  dst.Fill(kBackground);
  // The model reads dst for the pixels outside the clip, so it has to run before Draw changes
  // them.
  const auto expected = Expected(dst, c.X, c.Y, c.SrcRect, src, true);
  dst.Draw(c.X, c.Y, c.SrcRect, src, true);
  EXPECT_EQ(Pixels(dst), expected);
  EXPECT_EQ(CountNot(dst, kBackground), c.Drawn);

  // Without the key the hole is filled too: same clip, the key pixel copied when inside.
  TDirectDrawSurface opaque(10, 8);
  // A second surface is needed: on dst the keyed draw has already left its pixels, and the hole
  // could not be told from them.
  opaque.Fill(kBackground);
  const auto expectedOpaque = Expected(opaque, c.X, c.Y, c.SrcRect, src, false);
  opaque.Draw(c.X, c.Y, c.SrcRect, src, false);
  EXPECT_EQ(Pixels(opaque), expectedOpaque);
}

// Drawn is the visible part of the 4x3 source less the key pixel if that is visible: 12 - 1 = 11
// for Inside. SubRect takes 2x2 pixels with the key among them, so 3. SrcRectPastSource is cut to
// columns 2..3 and rows 1..2, which miss the key, so 4. The two huge rectangles differ in
// alignment: at -5 target column 0 falls on source column -1,999,999,995, while at -2,000,000,000
// it falls on column 0 and the whole source shows.
INSTANTIATE_TEST_SUITE_P(
    Edges, SurfaceDrawClip,
    ::testing::Values(
        TDrawCase{"Inside", 3, 2, Rect(0, 0, 4, 3), 11},
        TDrawCase{"PartlyLeft", -2, 2, Rect(0, 0, 4, 3), 6},   // columns 2,3 stay
        TDrawCase{"PartlyTop", 3, -1, Rect(0, 0, 4, 3), 7},    // rows 1,2 stay, key in row 1
        TDrawCase{"PartlyRight", 8, 2, Rect(0, 0, 4, 3), 5},   // columns 0,1 stay, key among them
        TDrawCase{"PartlyBottom", 3, 6, Rect(0, 0, 4, 3), 7},  // rows 0,1 stay
        TDrawCase{"TopLeftCorner", -3, -2, Rect(0, 0, 4, 3), 1},
        TDrawCase{"BottomRightCorner", 9, 7, Rect(0, 0, 4, 3), 1},
        TDrawCase{"FullyLeft", -4, 2, Rect(0, 0, 4, 3), 0},
        TDrawCase{"FullyRight", 10, 2, Rect(0, 0, 4, 3), 0},
        TDrawCase{"FullyAbove", 3, -3, Rect(0, 0, 4, 3), 0},
        TDrawCase{"FullyBelow", 3, 8, Rect(0, 0, 4, 3), 0},
        TDrawCase{"FarOutside", 2000000000, -2000000000, Rect(0, 0, 4, 3), 0},
        TDrawCase{"SubRect", 0, 0, Rect(1, 1, 3, 3), 3},
        TDrawCase{"SrcRectLeftOfSource", 5, 1, Rect(-2, 0, 2, 3), 5},   // lands at x 7, 8
        TDrawCase{"SrcRectAboveSource", 5, 1, Rect(0, -2, 4, 2), 7},    // lands at y 3, 4
        TDrawCase{"SrcRectPastSource", 0, 0, Rect(2, 1, 9, 9), 4},
        TDrawCase{"SrcRectOutsideSource", 0, 0, Rect(5, 5, 9, 9), 0},
        TDrawCase{"EmptySrcRect", 0, 0, Rect(2, 2, 2, 3), 0},
        TDrawCase{"HugeSrcRect", -5, -5, Rect(-2000000000, -2000000000, 2000000000, 2000000000), 0},
        TDrawCase{"HugeSrcRectAligned", -2000000000, -2000000000,
                  Rect(-2000000000, -2000000000, 2000000000, 2000000000), 11}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Surface, DrawOntoItselfCopiesTheOldPixelsOfAnOverlap) {
  TDirectDrawSurface s(6, 1);
  for (int x = 0; x < 6; ++x) s.SetPixel(x, 0, static_cast<uint16_t>(x + 1));
  // Source and target overlap by four pixels. A plain copy from left to right would read pixels it
  // had just written and leave 1 in all six places.
  s.Draw(1, 0, Rect(0, 0, 5, 1), s, false);
  EXPECT_EQ(Pixels(s), (std::vector<uint16_t>{1, 1, 2, 3, 4, 5}));
}

TEST(Surface, EmptySurfacesDrawNothing) {
  TDirectDrawSurface empty;
  TDirectDrawSurface dst(4, 4);
  // The empty surface serves first as source, then as target. In both roles the calls must return
  // without touching a pixel, and dst stays at its initial 0.
  dst.Draw(0, 0, empty, false);
  dst.StretchDraw(Rect(0, 0, 4, 4), Rect(0, 0, 1, 1), empty, false);
  empty.Draw(0, 0, dst, false);
  empty.LineTo(5, 5);
  empty.TextOut(0, 0, "x");
  EXPECT_EQ(CountNot(dst, 0), 0);
}

TEST(Surface, StretchDoublesEachPixel) {
  TDirectDrawSurface src(2, 2);
  src.SetPixel(0, 0, 1);
  src.SetPixel(1, 0, 2);
  src.SetPixel(0, 1, 3);
  src.SetPixel(1, 1, 4);
  TDirectDrawSurface dst(4, 4);
  // Each source pixel covers a 2x2 block, so target columns 0 and 1 show source column 0, and 2
  // and 3 show column 1.
  dst.StretchDraw(Rect(0, 0, 4, 4), src.ClientRect(), src, false);
  EXPECT_EQ(Pixels(dst), (std::vector<uint16_t>{1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}));
}

TEST(Surface, StretchDownPicksThePixelUnderEachCentre) {
  TDirectDrawSurface src(4, 1);
  for (int x = 0; x < 4; ++x) src.SetPixel(x, 0, static_cast<uint16_t>(10 + x));
  TDirectDrawSurface dst(2, 1);
  // The scale is 4 / 2 = 2. The centre of target pixel 0 is 0.5 * 2 = 1.0, source column 1 (11);
  // that of pixel 1 is 1.5 * 2 = 3.0, column 3 (13). Sampling at left edges would give 10 and 12.
  dst.StretchDraw(Rect(0, 0, 2, 1), src.ClientRect(), src, false);
  EXPECT_EQ(Pixels(dst), (std::vector<uint16_t>{11, 13}));
}

TEST(Surface, StretchClipsAtEveryEdgeAndHonoursTheKey) {
  TDirectDrawSurface src(2, 2);
  src.Fill(7);
  src.SetPixel(1, 1, kKey);
  src.TransparentColor = kKey;
  TDirectDrawSurface dst(4, 4);
  dst.Fill(kBackground);
  // 8x8 target centred on the 4x4 surface: every edge cut; each source pixel 4x4.
  dst.StretchDraw(Rect(-2, -2, 6, 6), src.ClientRect(), src, true);
  // Source pixel (1, 1) covers target columns and rows 2..5, of which 2..3 are on the surface. It
  // is the key, so the background stays in that 2x2 corner.
  EXPECT_EQ(Pixels(dst), (std::vector<uint16_t>{7, 7, 7, 7, 7, 7, 7, 7, 7, 7, kBackground, kBackground, 7, 7,
                                                kBackground, kBackground}));
}

TEST(Surface, StretchSourceRectPartlyOutsideSourceLeavesThatPartUndrawn) {
  TDirectDrawSurface src(2, 1);
  src.Fill(5);
  TDirectDrawSurface dst(4, 1);
  dst.Fill(kBackground);
  // Four source columns go onto four target columns, so x shows source column x - 1: columns 0 and
  // 3 ask for -1 and 2, which the two-pixel source does not have. The clipping must not stretch
  // the remaining part over the full target.
  dst.StretchDraw(Rect(0, 0, 4, 1), Rect(-1, 0, 3, 1), src, false);
  EXPECT_EQ(Pixels(dst), (std::vector<uint16_t>{kBackground, 5, 5, kBackground}));
}

TEST(Surface, StretchWithEmptyOrInvertedRectsDrawsNothing) {
  TDirectDrawSurface src(2, 2);
  src.Fill(5);
  TDirectDrawSurface dst(4, 4);
  // The left edge lies right of the right edge. That counts as empty, not as a mirrored draw.
  dst.StretchDraw(Rect(4, 0, 0, 4), src.ClientRect(), src, false);
  // Here the target is fine but the source rectangle has no width, so there is no pixel to pick.
  dst.StretchDraw(Rect(0, 0, 4, 4), Rect(0, 0, 0, 2), src, false);
  EXPECT_EQ(CountNot(dst, 0), 0);
}

// Every pixel a line may touch, drawn on a surface big enough to hold it whole.
std::vector<uint16_t> LineSeenThroughWindow(TPoint a, TPoint b, int w, int h) {
  // The margin must exceed the farthest any tested line runs outside the window. The table below
  // reaches 30 pixels out; a line reaching past 40 would be clipped on the big surface as well and
  // prove nothing.
  constexpr int kMargin = 40;
  TDirectDrawSurface big(w + 2 * kMargin, h + 2 * kMargin);
  big.MoveTo(a.X + kMargin, a.Y + kMargin);
  big.LineTo(b.X + kMargin, b.Y + kMargin);
  TDirectDrawSurface window(w, h);
  window.Draw(0, 0, Rect(kMargin, kMargin, kMargin + w, kMargin + h), big, false);
  return Pixels(window);
}

TEST(Surface, LineLeavesOutItsEndPoint) {
  TDirectDrawSurface s(5, 1);
  s.MoveTo(0, 0);
  // Pixels 0..3 are drawn and 4 is not, so joined lines do not draw their shared point twice. No
  // PenColor is set, so 0xFFFF is the pen a new surface starts with.
  s.LineTo(4, 0);
  EXPECT_EQ(Pixels(s), (std::vector<uint16_t>{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0}));
}

TEST(Surface, ClippedLinesDrawTheSamePixelsAsUnclippedOnes) {
  const std::vector<std::pair<TPoint, TPoint>> lines = {
      {{-10, 3}, {20, 7}},   {{5, -10}, {2, 20}},  {{-7, -7}, {17, 17}}, {{19, -3}, {-5, 11}},
      {{3, 9}, {3, -30}},    {{-30, 4}, {30, 4}},  {{12, 12}, {-20, -1}}, {{0, 0}, {9, 7}},
  };
  for (const auto& [a, b] : lines) {
    TDirectDrawSurface s(10, 8);
    s.MoveTo(a.X, a.Y);
    s.LineTo(b.X, b.Y);
    // Clipping must keep the steps of the whole line. Starting afresh from a rounded point on the
    // edge could shift a slanted line by a pixel here and there.
    EXPECT_EQ(Pixels(s), LineSeenThroughWindow(a, b, 10, 8)) << a.X << "," << a.Y << " -> " << b.X << "," << b.Y;
    // Without this, two blank surfaces would compare as equal.
    EXPECT_EQ(CountNot(s, 0) > 0, true) << "each of these lines crosses the surface";
  }
}

TEST(Surface, LineWithFarEndsDrawsOnlyItsVisiblePart) {
  TDirectDrawSurface s(6, 4);
  // The ends are 4,000,000,000 pixels apart, more than a 32-bit int holds, so the length has to be
  // worked out in a wider type.
  s.MoveTo(-2000000000, 2);
  s.LineTo(2000000000, 2);
  EXPECT_EQ(CountNot(s, 0), 6);
  for (int x = 0; x < 6; ++x) EXPECT_EQ(s.Pixel(x, 2), 0xFFFF);
}

TEST(Surface, FrameRectDrawsTheBorderInside) {
  TDirectDrawSurface s(5, 4);
  s.PenColor = 9;
  // Right and bottom are exclusive: the border runs along columns 1 and 4 and rows 0 and 3, and
  // the inside keeps its 0.
  s.FrameRect(Rect(1, 0, 5, 4));
  EXPECT_EQ(Pixels(s), (std::vector<uint16_t>{0, 9, 9, 9, 9, 0, 9, 0, 0, 9, 0, 9, 0, 0, 9, 0, 9, 9, 9, 9}));
}

TEST(Surface, TextOutDrawsGlyphsAndBoxesForOtherBytes) {
  TDirectDrawSurface s(16, 8);
  s.PenColor = 3;
  // The second byte is outside ASCII and gets a box. Cells are 8 pixels wide, so its box starts at
  // column 9.
  s.TextOut(0, 0, std::string("I") + static_cast<char>(0xB0));
  // 'I': a bar across rows 0 and 6, a stem in column 3.
  EXPECT_EQ(s.Pixel(2, 0), 3);
  EXPECT_EQ(s.Pixel(4, 0), 3);
  EXPECT_EQ(s.Pixel(3, 3), 3);
  EXPECT_EQ(s.Pixel(2, 3), 0);
  EXPECT_EQ(s.Pixel(3, 7), 0);
  // The box of the second cell: outline of columns 9..13, rows 0..6.
  EXPECT_EQ(s.Pixel(9, 0), 3);
  EXPECT_EQ(s.Pixel(13, 6), 3);
  EXPECT_EQ(s.Pixel(9, 3), 3);
  EXPECT_EQ(s.Pixel(11, 3), 0);
}

TEST(Surface, TextOutClipsAtTheEdges) {
  TDirectDrawSurface s(8, 8);
  // Glyph row 3 lands on surface row 0 here. The next string shows just its top two rows, on rows
  // 6 and 7, and runs far past the right edge.
  s.TextOut(-4, -3, "MM");
  s.TextOut(5, 6, "MMMMMMMMMM");
  s.TextOut(-2000000000, 0, "M");
  EXPECT_GT(CountNot(s, 0), 0);
}

TEST(Surface, EveryPrintableCharacterHasAGlyph) {
  // Runs from '!' to '~'. The space before them has no ink to count.
  for (int c = 0x21; c < 0x7F; ++c) {
    TDirectDrawSurface s(8, 8);
    s.TextOut(0, 0, std::string(1, static_cast<char>(c)));
    EXPECT_GT(CountNot(s, 0), 0) << static_cast<char>(c);
  }
}

}  // namespace

// The wide fill against one store per pixel: sizes around the 8-pixel store width,
// colours of one repeated byte (the memset path) and of two different bytes.
TEST(Surface, FillSetsEveryPixelLikeAPixelByPixelLoop) {
  // Against stores of 8 pixels, 7 never fills one, 8 fills one exactly and 9 leaves one pixel
  // over.
  const int sizes[][2] = {{1, 1}, {7, 1}, {8, 1}, {9, 1}, {3, 5}, {801, 3}, {800, 600}};
  const uint16_t colours[] = {0x0000, 0xFFFF, 0x1212, 0x1234, 0x00FF, 0xF800};
  for (const auto& size : sizes) {
    for (const uint16_t colour : colours) {
      TDirectDrawSurface surface(size[0], size[1]);
      // Marks the first and last pixel with a value that is none of the colours. Otherwise a fill
      // with 0x0000 that stopped short would go unseen on a new surface.
      surface.SetPixel(0, 0, 0xABCD);
      surface.SetPixel(size[0] - 1, size[1] - 1, 0xABCD);
      surface.Fill(colour);
      const std::vector<uint16_t> expected(static_cast<size_t>(size[0]) * size[1], colour);
      EXPECT_EQ(Pixels(surface), expected) << size[0] << "x" << size[1] << " colour " << colour;
    }
  }
  TDirectDrawSurface empty;
  empty.Fill(0x1234);  // no pixels, nothing to do
  EXPECT_TRUE(empty.Empty());
}

TEST(Surface, FillRectFillsTheClippedRectangleOnly) {
  // Widths around the 8-pixel stores, colours of one repeated byte and of two, and
  // rectangles partly or wholly outside the surface.
  struct TCase {
    TRect Rect;
    uint16_t Color;
  };
  const TCase cases[] = {{{3, 2, 4, 5}, 0x1234},     {{1, 1, 10, 3}, 0x1234},  {{0, 0, 17, 1}, 0x0000},
                         {{-5, 4, 26, 6}, 0xABAB},   {{20, -3, 60, 2}, 0xF81F}, {{5, 5, 5, 9}, 0x1234},
                         {{-9, -9, -1, 4}, 0x1234}, {{2, 7, 23, 40}, 0x07E0}};
  for (const TCase& c : cases) {
    TDirectDrawSurface s(25, 9);
    // No case fills with 0x5A5A, so a pixel written outside the rectangle shows up.
    s.Fill(0x5A5A);
    s.FillRect(c.Rect, c.Color);
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 25; ++x) {
        // The rectangle needs no clipping here, as the loops visit only pixels of the surface.
        const bool inside = x >= c.Rect.Left && x < c.Rect.Right && y >= c.Rect.Top && y < c.Rect.Bottom;
        ASSERT_EQ(s.Pixel(x, y), inside ? c.Color : 0x5A5A) << x << "," << y << " of " << c.Rect.Left << ","
                                                                << c.Rect.Top << "," << c.Rect.Right << ","
                                                                << c.Rect.Bottom;
      }
  }
}
