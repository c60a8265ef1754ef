// Golden hashes of rendered text in every size and style, from the synthetic font:
// any change to cell rendering, scaling, source rectangles or advances shows here.
#include "TextTestSupport.h"
#include "fixtures/FontWriter.h"
#include "text/Chinese.h"
#include "text/Fonts.h"

namespace {

uint32_t Fnv(const TDirectDrawSurface& s, int w, int h) {
  uint32_t hash = 2166136261u;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint16_t p = s.Pixel(x, y);
      hash = (hash ^ (p & 0xFF)) * 16777619u;
      hash = (hash ^ (p >> 8)) * 16777619u;
    }
  return hash;
}

class ChineseGoldenTest : public TTextTest {};

TEST_F(ChineseGoldenTest, RenderedCells) {
  ASSERT_TRUE(fixtures::WriteSyntheticFonts(Folder.Real(), 0, 0));
  wb_TraditionalFonts = 0;
  ASSERT_TRUE(LoadFonts());
  Twb_Chinese chinese(0);
  const std::string text = "中a国，";
  const uint32_t expected[3][3] = {
      {530659165u, 3090900770u, 1180330914u},
      {3087402925u, 2234016328u, 4014629034u},
      {1839575841u, 1528400105u, 431119703u},
  };
  for (int size = 0; size < 3; ++size)
    for (uint8_t style = 0; style < 3; ++style) {
      TDirectDrawSurface s(120, 30);
      s.Fill(0x0421);
      if (size == 0) chinese.DrawText(1, 2, 1, s, text, 20, 200, 0, 0xF800, style);
      if (size == 1) chinese.DrawMiddleText(1, 2, 1, s, text, 20, 200, 0, 0xF800, style);
      if (size == 2) chinese.DrawLargeText(1, 2, 0, s, text, 20, 200, 0x001F, 0xFFE0, style);
      EXPECT_EQ(Fnv(s, 120, 30), expected[size][style]) << "size " << size << " style " << int(style);
    }
  FreeFonts();
}

}  // namespace
