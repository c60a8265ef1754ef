#include "TextTestSupport.h"
#include "fixtures/FontWriter.h"
#include "text/Chinese.h"
#include "text/Fonts.h"

namespace {

class ChinesePicTest : public TTextTest {
 protected:
  void SetUp() override {
    TTextTest::SetUp();
    ASSERT_TRUE(fixtures::WriteSyntheticFonts(Folder.Real(), 0, 0));
    wb_TraditionalFonts = 0;
    ASSERT_TRUE(LoadFonts());
    ASSERT_TRUE(Pic.SetSize(200, 60));
    Fill(0x1111);
  }
  void TearDown() override {
    FreeFonts();
    TTextTest::TearDown();
  }
  void Fill(uint16_t c) {
    for (int y = 0; y < Pic.Height; ++y)
      for (int x = 0; x < Pic.Width; ++x) Pic.At(x, y) = c;
  }
  uint32_t Row(int x, int y, int width, uint16_t color) const {
    return RowBits([this](int px, int py) { return Pic.At(px, py); }, x, y, width, color);
  }

  Twb_Chinese Chinese{0};
  Twb_PlainPic Pic;
};

TEST_F(ChinesePicTest, SmallTextIntoAPicture) {
  EXPECT_EQ(Chinese.DrawTextToPic(3, 4, 1, Pic, "a中", 18, 100, 0x2222, 0xFFFF, tsPlain), 22);
  EXPECT_EQ(Row(3, 4, 8, 0xFFFF), 'a');
  EXPECT_EQ(Row(11, 4, 16, 0xFFFF), 66u);
  // Transparent: the back colour is keyed out, the picture shows through.
  EXPECT_EQ(Pic.At(3, 4), 0x1111);
  EXPECT_EQ(Pic.At(27, 4), 0x1111);  // right of the 24 pixels drawn
  // The same glyphs opaque: their boxes carry the back colour.
  EXPECT_EQ(Chinese.DrawTextToPic(3, 30, 0, Pic, "a中", 18, 100, 0x2222, 0xFFFF, tsPlain), 48);
  EXPECT_EQ(Pic.At(3, 30), 0x2222);
  int covered = 0;
  for (int y = 30; y < 45; ++y)
    for (int x = 3; x < 27; ++x) covered += Pic.At(x, y) == 0x2222 || Pic.At(x, y) == 0xFFFF;
  EXPECT_EQ(covered, 24 * 15);
  EXPECT_EQ(Pic.At(27, 44), 0x1111);
}

TEST_F(ChinesePicTest, LargeTextIntoAPictureWrapsAndClips) {
  EXPECT_EQ(Chinese.DrawLargeTextToPic(180, 0, 1, Pic, "b中", 26, 20, 0, 0xF800, tsBold), 52);
  EXPECT_EQ(Row(180, 0, 12, 0xF800) >> 4, static_cast<uint32_t>('b'));  // first 8 of 12 columns
  EXPECT_EQ(Row(180, 26, 8, 0xF800), 0u);  // glyph 66: its first byte is 0
  EXPECT_EQ(Row(188, 26, 8, 0xF800), 66u);
}

TEST_F(ChinesePicTest, KeyColourFollowsEachDraw) {
  // A hit in other colours must not keep the key of the earlier draw.
  Chinese.DrawTextToPic(0, 0, 1, Pic, "a", 18, 100, 0x3333, 0xFFFF, tsPlain);
  Chinese.DrawTextToPic(0, 20, 1, Pic, "a", 18, 100, 0x3333, 0xFFFF, tsPlain);
  EXPECT_EQ(Pic.At(0, 20), 0x1111);
  EXPECT_EQ(Chinese.Cache(gkSmallHalf).ReplacePosition(), 1);
}

}  // namespace
