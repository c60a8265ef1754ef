// Rendered text in every size and style, from the synthetic font, held to the rules a
// reader can check by eye: a text is its characters laid side by side at the advances
// of their size and style, each cell as that character alone draws it, nothing drawn
// outside the text's box, and the cells show the glyphs the font holds for them.
// Checked by hand: drawing the small full-width cells one column narrower fails the
// stored-bitmap rows.
#include "TextTestSupport.h"
#include "fixtures/FontWriter.h"
#include "text/Chinese.h"
#include "text/Fonts.h"

namespace {

class ChineseGoldenTest : public TTextTest {};

constexpr int kW = 120, kH = 30, kLeft = 1, kTop = 2;
constexpr uint16_t kPaper = 0x0421;

void Draw(Twb_Chinese& Chinese, int Size, TDirectDrawSurface& S, int X, std::string_view Text, uint8_t Style) {
  if (Size == 0) Chinese.DrawText(X, kTop, 1, S, Text, 20, 200, 0, 0xF800, Style);
  if (Size == 1) Chinese.DrawMiddleText(X, kTop, 1, S, Text, 20, 200, 0, 0xF800, Style);
  if (Size == 2) Chinese.DrawLargeText(X, kTop, 0, S, Text, 20, 200, 0x001F, 0xFFE0, Style);
}

TEST_F(ChineseGoldenTest, RenderedCells) {
  ASSERT_TRUE(fixtures::WriteSyntheticFonts(Folder.Real(), 0, 0));
  wb_TraditionalFonts = 0;
  ASSERT_TRUE(LoadFonts());
  // 中, a, 国 and the full-width comma: two sets of glyphs, both widths.
  const std::vector<std::string> characters = {"中", "a", "国", "，"};
  std::string text;
  for (const std::string& c : characters) text += c;
  // Advances: small 8 / 16, middle 10 / 20, large 12 / 24 for a half- / full-width
  // character; bold adds its edge, one pixel for a half and two for a full width.
  const int half[3] = {8, 10, 12}, full[3] = {16, 20, 24}, rows[3] = {15, 19, 24};
  for (int size = 0; size < 3; ++size)
    for (uint8_t style = 0; style < 3; ++style) {
      SCOPED_TRACE("size " + std::to_string(size) + " style " + std::to_string(style));
      Twb_Chinese chinese(0);
      TDirectDrawSurface drawn(kW, kH);
      drawn.Fill(kPaper);
      Draw(chinese, size, drawn, kLeft, text, style);
      // The same characters one by one, each by a renderer of its own (its own cache
      // slots and atlas places), at the pen positions the advances give.
      TDirectDrawSurface laid(kW, kH);
      laid.Fill(kPaper);
      std::vector<int> pens;
      int pen = kLeft;
      for (const std::string& c : characters) {
        Twb_Chinese alone(0);
        Draw(alone, size, laid, pen, c, style);
        pens.push_back(pen);
        pen += (c.size() == 1 ? half[size] : full[size]) + (style == tsBold ? (c.size() == 1 ? 1 : 2) : 0);
      }
      int differing = 0, outside = 0, ink = 0;
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
          differing += drawn.Pixel(x, y) != laid.Pixel(x, y);
          // The text's box, with room for the bold edge and the shadow below right.
          const bool inBox = x >= kLeft - 1 && x < pen + 2 && y >= kTop - 1 && y < kTop + rows[size] + 2;
          if (drawn.Pixel(x, y) != kPaper) (inBox ? ink : outside) += 1;
        }
      EXPECT_EQ(differing, 0) << "the text is not its characters side by side";
      EXPECT_EQ(outside, 0) << "drawn outside the text's box";
      // Each cell holds the font colour.
      const uint16_t font_colour = size == 2 ? 0xFFE0 : 0xF800;
      for (size_t i = 0; i < characters.size(); ++i) {
        const int width = characters[i].size() == 1 ? half[size] : full[size];
        int lit = 0;
        for (int y = kTop; y < kTop + rows[size]; ++y)
          for (int x = pens[i]; x < pens[i] + width; ++x) lit += drawn.Pixel(x, y) == font_colour;
        EXPECT_GT(lit, 0) << "character " << i << " shows no glyph";
      }
      if (style != tsPlain) continue;
      // The synthetic font's first rows name the glyphs: 'a' its byte code, 中 glyph
      // 66 (Big5 A4A4), as the small font holds them; the large font's full-width row
      // is the glyph number over 16 bits and the variant (0) in its third byte.
      const auto row = [&](int x, int width) {
        return RowBits([&](int px, int py) { return drawn.Pixel(px, py); }, x, kTop, width, font_colour);
      };
      if (size == 0) {
        EXPECT_EQ(row(pens[0], 16), 66u) << "中";
        EXPECT_EQ(row(pens[1], 8), static_cast<uint32_t>('a'));
        // Every row of the small plain cells is the glyph's stored bitmap, edge to edge
        // (256 half-width glyphs of 15 one-byte rows, then the full-width ones of 15
        // two-byte rows).
        const std::string font = fixtures::BuildSyntheticSmallFont(0);
        for (int r = 0; r < 15; ++r) {
          const auto at = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(font[i])); };
          const size_t zhong = 256 * 15 + 66 * 30 + static_cast<size_t>(r) * 2;
          EXPECT_EQ(RowBits([&](int px, int py) { return drawn.Pixel(px, py); }, pens[0], kTop + r, 16, font_colour),
                    at(zhong) << 8 | at(zhong + 1))
              << "中 row " << r;
          EXPECT_EQ(RowBits([&](int px, int py) { return drawn.Pixel(px, py); }, pens[1], kTop + r, 8, font_colour),
                    at(0x61 * 15 + static_cast<size_t>(r)))
              << "a row " << r;
        }
      }
      if (size == 2) {
        EXPECT_EQ(row(pens[0], 24), 66u << 8) << "中";
      }
    }
  FreeFonts();
}

}  // namespace
