/*
 * Renders hand-made bitmaps into 16-bit cells and checks single pixels, then compares TGlyphCache
 * with a plain array. Cells are stored row by row, so a pixel is found at row * cell width +
 * column. The widths used here are 10 for small half, 12 and 22 for middle half and full, 18 for
 * large half and 26 for large full.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "text/GlyphCache.h"
#include "text/GlyphRender.h"

namespace {

// The four colours differ from each other and from 0, so a pixel's value tells which pass painted
// it.
constexpr uint16_t F = 0xF800, B = 0x0011, E = 0xA800, S = 0x1082;

std::vector<uint16_t> Render(TGlyphKind kind, const std::vector<uint8_t>& bits, uint8_t style, uint16_t back = B) {
  const TGlyphShape& s = GlyphShapeOf(kind);
  // The 0x7777 filling shows that RenderGlyph clears the cell itself: pixels outside the glyph's
  // box must come out as 0, not as this value.
  std::vector<uint16_t> cell(static_cast<size_t>(s.CellWidth) * s.CellHeight, 0x7777);
  RenderGlyph(cell.data(), kind, bits.data(), TGlyphPaint{F, back, E, S, style});
  return cell;
}

// A small half-width glyph with the single pixel (row 1, column 2).
std::vector<uint8_t> OnePixel() {
  std::vector<uint8_t> bits(15, 0);
  // The highest bit is column 0, so 0x20 is column 2.
  bits[1] = 0x20;
  return bits;
}

TEST(GlyphRenderTest, PlainFillsTheBackBoxOnly) {
  const auto cell = Render(gkSmallHalf, OnePixel(), tsPlain);
  EXPECT_EQ(cell[1 * 10 + 2], F);
  EXPECT_EQ(cell[0], B);
  EXPECT_EQ(cell[14 * 10 + 7], B);
  EXPECT_EQ(cell[14 * 10 + 8], 0);  // outside the 8 x 15 box
  EXPECT_EQ(cell[15 * 10 + 0], 0);
}

TEST(GlyphRenderTest, ShadowMarksBelowRight) {
  const auto cell = Render(gkSmallHalf, OnePixel(), tsShadow);
  EXPECT_EQ(cell[1 * 10 + 2], F);
  EXPECT_EQ(cell[2 * 10 + 3], S);
  int marked = 0;
  for (uint16_t p : cell) marked += p != 0;
  // Only the glyph pixel and its shadow are set; unlike the plain style, this one leaves the back
  // colour out.
  EXPECT_EQ(marked, 2);
}

TEST(GlyphRenderTest, BoldAddsEdgeAndOuterShadowWhereZero) {
  // With back colour 0 the outer shadow shows; with another back colour it does not.
  for (uint16_t back : {uint16_t{0}, B}) {
    const auto cell = Render(gkSmallHalf, OnePixel(), tsBold, back);
    auto at = [&](int r, int c) { return cell[r * 10 + c]; };
    EXPECT_EQ(at(1, 2), F);
    EXPECT_EQ(at(1, 3), E);
    EXPECT_EQ(at(2, 3), E);
    EXPECT_EQ(at(2, 2), E);
    // The outer shadow goes only onto pixels that are still 0, so a back colour of 0x0011 keeps it
    // away.
    const uint16_t outer = back == 0 ? S : back;
    EXPECT_EQ(at(1, 4), outer);
    EXPECT_EQ(at(2, 4), outer);
    EXPECT_EQ(at(3, 4), outer);
    EXPECT_EQ(at(3, 2), outer);
    EXPECT_EQ(at(3, 3), outer);
    EXPECT_EQ(at(0, 0), back);
  }
}

TEST(GlyphRenderTest, LaterGlyphPixelsAreNeverPaintedOver) {
  // Two neighbouring pixels: the edge of the left one must not cover the right one.
  std::vector<uint8_t> bits(15, 0);
  // 0xC0 sets columns 0 and 1. The edge of column 0 falls on column 1, which must stay F, and only
  // column 2 shows an edge.
  bits[0] = 0xC0;
  const auto cell = Render(gkSmallHalf, bits, tsBold);
  EXPECT_EQ(cell[0], F);
  EXPECT_EQ(cell[1], F);
  EXPECT_EQ(cell[2], E);
}

TEST(GlyphRenderTest, MiddleSizeScalesByNearestRowAndColumn) {
  // Source (row 2, column 1) appears at target rows 2, 3 and columns 1, 2.
  std::vector<uint8_t> bits(15, 0);
  bits[2] = 0x40;
  const auto cell = Render(gkMiddleHalf, bits, tsPlain, 0);
  std::vector<std::pair<int, int>> set;
  for (int r = 0; r < 21; ++r)
    for (int c = 0; c < 12; ++c)
      if (cell[r * 12 + c] == F) set.emplace_back(r, c);
  // Scaling is uneven: this source pixel becomes a 2 x 2 block, while the last row and column
  // below give a single pixel.
  EXPECT_EQ(set, (std::vector<std::pair<int, int>>{{2, 1}, {2, 2}, {3, 1}, {3, 2}}));
  // Full width: source column 15 is read by target columns 19 only.
  std::vector<uint8_t> full(30, 0);
  full[2 * 14 + 1] = 0x01;  // row 14, column 15
  const auto big = Render(gkMiddleFull, full, tsPlain, 0);
  std::vector<std::pair<int, int>> bset;
  for (int r = 0; r < 21; ++r)
    for (int c = 0; c < 22; ++c)
      if (big[r * 22 + c] == F) bset.emplace_back(r, c);
  EXPECT_EQ(bset, (std::vector<std::pair<int, int>>{{18, 19}}));
}

TEST(GlyphRenderTest, LargeHalfReadsAllSixteenBits) {
  std::vector<uint8_t> bits(48, 0);
  // Each row takes two bytes, so row 23 starts at byte 46 and the lowest bit of byte 47 is column
  // 15.
  bits[2 * 23 + 1] = 0x01;  // row 23, column 15
  const auto cell = Render(gkLargeHalf, bits, tsPlain, 0);
  EXPECT_EQ(cell[23 * 18 + 15], F);
}

TEST(GlyphRenderTest, MissingBitmapRendersTheBackgroundOnly) {
  const TGlyphShape& s = GlyphShapeOf(gkLargeFull);
  std::vector<uint16_t> cell(static_cast<size_t>(s.CellWidth) * s.CellHeight, 0x7777);
  // A null bitmap is allowed: the back box is still painted and the rest of the cell cleared.
  RenderGlyph(cell.data(), gkLargeFull, nullptr, TGlyphPaint{F, B, E, S, tsPlain});
  EXPECT_EQ(cell[0], B);
  EXPECT_EQ(cell[25 * 26 + 25], 0);
}

// The hashed index must answer exactly as a linear scan of the slots would.
TEST(GlyphCacheTest, IndexAgreesWithALinearScan) {
  TGlyphCache cache(37, 2, 2);
  std::vector<TGlyphKey> model(37);
  int replace = 0;
  // The fixed seed repeats the same keys in each run, so a failing step can be reproduced.
  std::mt19937 rng(7);
  for (int step = 0; step < 20000; ++step) {
    // 60 * 3 * 2 * 2 gives 720 possible keys for 37 slots, so slots are reused constantly and
    // stale index entries would show up.
    TGlyphKey key{static_cast<uint16_t>(rng() % 60), static_cast<uint8_t>(rng() % 3),
                  static_cast<uint16_t>(rng() % 2), 0xFFFF, static_cast<uint16_t>(rng() % 2)};
    int expected = -1;
    for (int i = 0; i < 37; ++i)
      if (model[i] == key) {
        expected = i;
        break;
      }
    // -5 is neither a slot nor the -1 of a miss, so a result that Find leaves unset is noticed.
    int newSlot = -5, slot = -5;
    cache.Find(key, newSlot, slot);
    ASSERT_EQ(slot, expected) << step;
    if (slot < 0) {
      // On a miss Find proposes slots in turn, 0 to 36 and then 0 again. The key is stored by
      // Assign, and the model has to follow with the same slot.
      ASSERT_EQ(newSlot, replace);
      replace = (replace + 1) % 37;
      cache.Assign(newSlot, key);
      model[newSlot] = key;
    }
  }
}

}  // namespace
