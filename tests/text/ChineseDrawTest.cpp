/*
 * Draws text with Twb_Chinese onto an 800 by 600 surface and reads the pixels back to learn which
 * glyphs landed where. The fonts are synthetic: a glyph's first row spells its own code or number
 * in bits, so one row of pixels identifies it. The fixture writes and loads the fonts before a
 * test draws, and Row turns pixels back into that number. Other tests look past the screen at the
 * glyph cache and the atlas surfaces behind it. Font mode and display depth are globals, so
 * whoever changes them must put them back.
 */
#include "TextTestSupport.h"
#include "engine/pictures/Rgb565.h"
#include "fixtures/FontWriter.h"
#include "engine/pictures/SharedSurfaces.h"
#include "text/Chinese.h"
#include "text/Fonts.h"

namespace {

class ChineseDrawTest : public TTextTest {
 protected:
  // Fonts for both modes are written, but mode 0 is loaded; the mode 1 files wait for the cache
  // test that switches over. The mode must be set before LoadFonts, which picks the files by it.
  void SetUp() override {
    TTextTest::SetUp();
    ASSERT_TRUE(fixtures::WriteSyntheticFonts(Folder.Real(), 0, 0));
    ASSERT_TRUE(fixtures::WriteSyntheticFonts(Folder.Real(), 1, 1));
    wb_TraditionalFonts = 0;
    ASSERT_TRUE(LoadFonts());
    Screen.SetSize(800, 600);
  }
  // One test leaves the mode at 1, and the global outlives the fixture, so it is reset here for
  // the next test.
  void TearDown() override {
    FreeFonts();
    wb_TraditionalFonts = 0;
    TTextTest::TearDown();
  }
  // The bits of one row of a drawn glyph: pixels of the colour are 1, leftmost first.
  uint32_t Row(int x, int y, int width, uint16_t color = rgb565::kWhite) const {
    // The match is exact, so edge and back colours read as 0 even where something was drawn. 'a'
    // is 0x61, 01100001, which means columns 1, 2 and 7 are lit.
    return RowBits([this](int px, int py) { return Screen.Pixel(px, py); }, x, y, width, color);
  }

  // Built with video class 2, which gives larger full-width atlases than the class 0 renderer in
  // the atlas size test.
  Twb_Chinese Chinese{2};
  TDirectDrawSurface Screen;
};

TEST_F(ChineseDrawTest, HalfWidthAdvancesByStyle) {
  // The result is the y below the last line: 50 plus one line of 18.
  EXPECT_EQ(Chinese.DrawText(100, 50, 1, Screen, "abc", 18, 100, 0, rgb565::kWhite, tsPlain), 68);
  EXPECT_EQ(Row(100, 50, 8), 'a');
  EXPECT_EQ(Row(108, 50, 8), 'b');
  EXPECT_EQ(Row(116, 50, 8), 'c');
  // A transparent draw leaves old pixels in place, so without this the plain letters would mix
  // into the bold rows.
  Screen.Fill(0);
  Chinese.DrawText(100, 50, 1, Screen, "abc", 18, 100, 0, rgb565::kWhite, tsBold);
  EXPECT_EQ(Row(100, 50, 8), 'a');
  // Bold adds one pixel to a half-width advance, so the letters start at 100, 109 and 118.
  EXPECT_EQ(Row(109, 50, 8), 'b');
  EXPECT_EQ(Row(118, 50, 8), 'c');
}

TEST_F(ChineseDrawTest, FullWidthGoesThroughBig5AndGlyphIndex) {
  // 中 is Big5 A4A4, glyph 66; 国 becomes 國 B0EA, glyph (0xB0-0xA4)*157 + 0xEA-98.
  Chinese.DrawText(10, 10, 1, Screen, "中国", 18, 100, 0, rgb565::kWhite, tsPlain);
  // Trail bytes from 0xA1 follow the 63 low ones (0x40 to 0x7E), hence minus 98: 0xA4 - 98 = 66,
  // with a lead offset of 0. For 國 it is 12 * 157 + 136 = 2020.
  EXPECT_EQ(Row(10, 10, 16), 66u);
  EXPECT_EQ(Row(26, 10, 16), static_cast<uint32_t>((0xB0 - 0xA4) * 157 + 0xEA - 98));
}

TEST_F(ChineseDrawTest, WrapsBeforeTheCharacterThatWouldPassTheWidth) {
  const int glyph = 66;  // 中
  // The width counts from x, not from the surface edge. One 16-pixel glyph fits in 20 and a second
  // would need 32, so each takes a line of its own.
  EXPECT_EQ(Chinese.DrawText(10, 10, 1, Screen, "中中中", 18, 20, 0, rgb565::kWhite, tsPlain), 10 + 3 * 18);
  for (int line = 0; line < 3; ++line) EXPECT_EQ(Row(10, 10 + 18 * line, 16), static_cast<uint32_t>(glyph));
  Screen.Fill(0);
  // At width 15 not even the first glyph fits, so the wrap comes before it too: the first line
  // stays empty and the text takes four lines.
  EXPECT_EQ(Chinese.DrawText(10, 10, 1, Screen, "中中中", 18, 15, 0, rgb565::kWhite, tsPlain), 10 + 4 * 18);
  EXPECT_EQ(Row(10, 10, 16), 0u);
  for (int line = 1; line < 4; ++line) EXPECT_EQ(Row(10, 10 + 18 * line, 16), static_cast<uint32_t>(glyph));
}

TEST_F(ChineseDrawTest, SingleBytesAndUnshowablePairs) {
  struct {
    const char* Name;
    std::string Text;
    std::vector<int> Codes;  // half-width codes expected at x = 0, 8, 16, ...
  } cases[] = {
      {"empty", "", {}},
      {"lone last lead byte", Bytes({'a', 0xB0}), {'a', 0xB0}},
      {"line breaks are glyphs", "a\r\nb", {'a', '\r', '\n', 'b'}},
      {"pair without a font glyph", Bytes({0x81, 0x40, 'a'}), {'?', 'a'}},
      {"filler entry", Bytes({0xA1, 0xA1}), {0xA1, 0xA1}},
  };
  for (const auto& c : cases) {
    Screen.Fill(0);
    // One line height is returned in each case, for the empty text as well, and CR and LF do not
    // start a new line.
    EXPECT_EQ(Chinese.DrawText(0, 0, 1, Screen, c.Text, 18, 800, 0, rgb565::kWhite, tsPlain), 18) << c.Name;
    for (size_t i = 0; i < c.Codes.size(); ++i)
      EXPECT_EQ(Row(static_cast<int>(8 * i), 0, 8), static_cast<uint32_t>(c.Codes[i])) << c.Name << " " << i;
    // The cell after the last expected code must be blank, which catches a byte drawn in excess.
    EXPECT_EQ(Row(static_cast<int>(8 * c.Codes.size()), 0, 8), 0u) << c.Name;
  }
}

TEST_F(ChineseDrawTest, TraditionalCharactersOfGBKsExtensionDrawTheirBig5Glyph) {
  // 動 (GBK 84D3, Big5 B0CA) and 獎 (GBK AA84, Big5 BCFA), full width and measured so.
  const std::string text = Bytes({0x84, 0xD3, 0xAA, 0x84, 'a'});
  Chinese.DrawText(0, 0, 1, Screen, text, 18, 800, 0, rgb565::kWhite, tsPlain);
  // These pairs lie outside the GB grid, 動 by its lead byte 0x84 and 獎 by its trail byte 0x84. The
  // glyph numbers come to 1988 and 3920.
  EXPECT_EQ(Row(0, 0, 16), static_cast<uint32_t>((0xB0 - 0xA4) * 157 + 0xCA - 98));
  EXPECT_EQ(Row(16, 0, 16), static_cast<uint32_t>((0xBC - 0xA4) * 157 + 0xFA - 98));
  EXPECT_EQ(Row(32, 0, 8), static_cast<uint32_t>('a'));
  EXPECT_EQ(Chinese.TextWidth(text, tsPlain), 40);
}

TEST_F(ChineseDrawTest, MeasuresBySizeAndStyle) {
  const std::string text = "中国a";
  EXPECT_EQ(Twb_Chinese::TextWidth(text, tsPlain), 40);  // no renderer needed
  // Bold adds two pixels for a full width and one for a half: 18 + 18 + 9 = 45.
  EXPECT_EQ(Chinese.TextWidth(text, tsBold), 45);
  EXPECT_EQ(Chinese.MiddleTextWidth(text, tsPlain), 50);
  EXPECT_EQ(Chinese.LargeTextWidth(text, tsPlain), 60);
  EXPECT_EQ(Chinese.TextWidth("", tsPlain), 0);
  EXPECT_EQ(Chinese.TextWidth(Bytes({0x81, 0x40}), tsPlain), 8);  // a question mark
}

TEST_F(ChineseDrawTest, ColoursAndStyleSurviveADraw) {
  // A colour outside 0 to 0xFFFF becomes white instead of losing its high bits: 0x12345 does not
  // turn into 0x2345. The same holds for -1 and for the back colour below.
  Chinese.SetColors(0x12345, 0);
  EXPECT_EQ(Chinese.FontColor(), 0xFFFF);
  EXPECT_EQ(Chinese.EdgeColor(), 0x8410);
  Chinese.SetColors(0x07E0, 0x1234);
  Chinese.SetStyle(tsShadow);
  // The colour and style passed here belong to this call; the renderer's own must read the same
  // afterwards.
  Chinese.DrawText(0, 0, 1, Screen, "ab中", 18, 800, 0, 0xF800, tsBold);
  EXPECT_EQ(Chinese.FontColor(), 0x07E0);
  EXPECT_EQ(Chinese.BackColor(), 0x1234);
  EXPECT_EQ(Chinese.EdgeColor(), 0x0540);
  EXPECT_EQ(Chinese.Style(), tsShadow);
  Chinese.SetColors(-1, 0x10000);
  EXPECT_EQ(Chinese.FontColor(), 0xFFFF);
  EXPECT_EQ(Chinese.BackColor(), 0xFFFF);
  Chinese.SetColors(0x1234, 0);
  EXPECT_EQ(Chinese.EdgeColor(), 0x1234);
}

TEST_F(ChineseDrawTest, RendersOnceThenHitsTheCache) {
  // ReplacePosition is the slot the next miss will fill, so it grows by one for a newly rendered
  // glyph and stands still on a hit. Colour is part of the key: red 中国 takes two more slots, 2 and
  // 3.
  const TGlyphCache& full = Chinese.Cache(gkSmallFull);
  Chinese.DrawText(0, 0, 1, Screen, "中国", 18, 800, 0, rgb565::kWhite, tsPlain);
  EXPECT_EQ(full.ReplacePosition(), 2);
  Chinese.DrawText(0, 20, 1, Screen, "中国", 18, 800, 0, rgb565::kWhite, tsPlain);
  EXPECT_EQ(full.ReplacePosition(), 2);
  Chinese.DrawText(0, 40, 1, Screen, "中国", 18, 800, 0, 0xF800, tsPlain);
  EXPECT_EQ(full.ReplacePosition(), 4);
  EXPECT_EQ(Row(0, 40, 16, 0xF800), 66u);
  // The other font mode renders its own cells, from its own font.
  wb_TraditionalFonts = 1;
  ASSERT_TRUE(LoadFonts());
  Chinese.DrawText(0, 60, 1, Screen, "中", 18, 800, 0, rgb565::kWhite, tsPlain);
  EXPECT_EQ(full.ReplacePosition(), 5);
  EXPECT_EQ(full.KeyAt(4).Mode, 1);
}

TEST_F(ChineseDrawTest, SlotsAreReusedStrictlyInRotation) {
  const TGlyphCache& half = Chinese.Cache(gkSmallHalf);
  ASSERT_EQ(half.Count(), 100);
  // Exactly as many codes as slots, so code c sits in slot c and the position is back at 0.
  for (int c = 0; c < 100; ++c) Chinese.DrawHalfGlyph(0, 0, 1, Screen, static_cast<uint8_t>(c));
  for (int c = 0; c < 100; ++c) ASSERT_EQ(half.KeyAt(c).Code, c);
  Chinese.DrawHalfGlyph(0, 0, 1, Screen, 0);  // a hit: slot 0 is not protected by it
  // A miss takes slot 0 although code 0 was drawn just before; use does not change the order.
  Chinese.DrawHalfGlyph(0, 0, 1, Screen, 200);
  EXPECT_EQ(half.KeyAt(0).Code, 200);
  EXPECT_EQ(half.KeyAt(1).Code, 1);
  Screen.Fill(0);
  Chinese.DrawHalfGlyph(0, 0, 1, Screen, 0);  // rendered again, into slot 1
  EXPECT_EQ(half.KeyAt(1).Code, 0);
  EXPECT_EQ(Row(0, 0, 8), 0u);  // code 0's first row is 0 ...
  EXPECT_NE(Screen.Pixel(0, 1) | Screen.Pixel(1, 1) | Screen.Pixel(2, 1) | Screen.Pixel(3, 1) |
                Screen.Pixel(4, 1) | Screen.Pixel(5, 1) | Screen.Pixel(6, 1) | Screen.Pixel(7, 1),
            0);  // ... its pattern rows are drawn from the new cell
}

TEST_F(ChineseDrawTest, SymbolPastTheLargeFontDrawsBlank) {
  Chinese.DrawLargeFullGlyph(2, 0, 0, Screen, 800, 0);    // the large font has 773 symbols
  Chinese.DrawLargeFullGlyph(2, 30, 0, Screen, 772, 0);   // its last one
  Chinese.DrawFullGlyph(2, 60, 0, Screen, 816, 0);        // past the small font's 816
  // The first argument picks the glyph set. Set 2 continues the synthetic numbering at 13094, so
  // symbol 772 reads 13866, while an index past the font's end leaves the cell empty.
  EXPECT_EQ(Row(0, 0, 24), 0u);
  EXPECT_EQ(Row(30, 0, 16), static_cast<uint32_t>(13094 + 772));
  EXPECT_EQ(Row(60, 0, 16), 0u);
  // Reached from a text through a patched table: FE FE is set-2 glyph 784.
  ASSERT_TRUE(AddGBOrder(100, 0xFEFE));
  const std::string pair = Bytes({0xA1 + 1, 0xA1 + 6});  // GB index 100
  Screen.Fill(0);
  // Glyph 784 is past the large font's 773 symbols but within the small font's 816, so the same
  // pair is blank here and reads 13094 + 784 = 13878 below.
  EXPECT_EQ(Chinese.DrawLargeText(0, 0, 1, Screen, pair, 26, 800, 0, rgb565::kWhite, tsPlain), 26);
  EXPECT_EQ(Row(0, 0, 24), 0u);
  Chinese.DrawText(0, 30, 1, Screen, pair, 18, 800, 0, rgb565::kWhite, tsPlain);
  EXPECT_EQ(Row(0, 30, 16), 13878u);
}

TEST_F(ChineseDrawTest, FifteenBitDisplayConvertsCellsIntoTheAtlas) {
  wb_Is15BitDisplay = 1;
  Chinese.DrawText(0, 0, 1, Screen, "a", 18, 800, 0, 0x07E0, tsPlain);
  // Reset right after the draw, since the flag is global; the converted pixels are already stored.
  // Green 0x07E0 in 5-6-5 becomes 0x03E0 in 5-5-5.
  wb_Is15BitDisplay = 0;
  const TDirectDrawSurface& atlas = Chinese.Atlas(gkSmallHalf);
  // 'a' = 01100001: column 1 of the first row is a glyph pixel.
  EXPECT_EQ(atlas.Pixel(1, 0), 0x03E0);
  EXPECT_EQ(Screen.Pixel(1, 0), 0x03E0);
}

TEST_F(ChineseDrawTest, AtlasSizesFollowTheVideoClass) {
  Twb_Chinese small(0);
  EXPECT_EQ(small.Atlas(gkSmallHalf).Width(), 200);
  EXPECT_EQ(small.Atlas(gkSmallHalf).Height(), 85);
  EXPECT_EQ(small.Atlas(gkLargeHalf).Height(), 52);
  EXPECT_EQ(small.Atlas(gkSmallFull).Width(), 360);
  EXPECT_EQ(small.Atlas(gkSmallFull).Height(), 306);
  EXPECT_EQ(small.Atlas(gkLargeFull).Width(), 520);
  // The same small full-width atlas is 306 high for class 0 and 680 for class 2.
  EXPECT_EQ(Chinese.Atlas(gkSmallFull).Height(), 680);
  EXPECT_EQ(Chinese.Atlas(gkLargeFull).Height(), 312);
  EXPECT_EQ(Chinese.Atlas(gkMiddleHalf).Width(), 240);
  EXPECT_EQ(Chinese.Atlas(gkMiddleFull).Width(), 440);
  EXPECT_EQ(Chinese.Atlas(gkSmallHalf).TransparentColor, 0);
}

TEST_F(ChineseDrawTest, TransparentDrawKeepsTheBackground) {
  // A background other than black shows up a cell that was copied with its back colour 0.
  Screen.Fill(0x1111);
  Chinese.DrawText(0, 0, 1, Screen, "a", 18, 800, 0, rgb565::kWhite, tsPlain);
  EXPECT_EQ(Screen.Pixel(0, 0), 0x1111);  // 'a' row 0 column 0 is clear
  EXPECT_EQ(Screen.Pixel(1, 0), rgb565::kWhite);
  Chinese.DrawText(0, 20, 0, Screen, "a", 18, 800, 0x2222, rgb565::kWhite, tsPlain);
  EXPECT_EQ(Screen.Pixel(0, 20), 0x2222);
  EXPECT_EQ(Screen.Pixel(8, 20), 0x1111);  // nothing right of the 8-pixel rectangle
}

TEST_F(ChineseDrawTest, DrawsClippedAtTheSurfaceEdges) {
  // The result ignores clipping: 590 + 26 here and -7 + 18 below.
  EXPECT_EQ(Chinese.DrawLargeText(790, 590, 0, Screen, "中国abc", 26, 2000, 0x1234, rgb565::kWhite, tsBold), 616);
  EXPECT_EQ(Chinese.DrawText(-5, -7, 0, Screen, "中国", 18, 800, 0x1234, rgb565::kWhite, tsPlain), 11);
  int touched = 0;
  for (int y = 590; y < 600; ++y)
    for (int x = 790; x < 800; ++x) touched += Screen.Pixel(x, y) != 0;
  EXPECT_EQ(touched, 100);  // bold fills its whole rectangle with the back colour or ink
  // Either ink or back colour is accepted. This pixel is column 5, row 7 of 中, whose cell starts
  // at -5, -7.
  EXPECT_EQ(Screen.Pixel(0, 0), Screen.Pixel(0, 0) == rgb565::kWhite ? rgb565::kWhite : 0x1234);
}

}  // namespace
