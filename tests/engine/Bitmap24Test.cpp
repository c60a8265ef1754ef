// The 24-bit picture of the screenshots: RGB565 widened without losing the ends of
// the range, and the BMP file form with its bottom-up rows padded to four bytes.
#include <gtest/gtest.h>

#include "engine/pictures/Bitmap24.h"
#include "platform/Surface.h"
#include "support/TempFolder.h"

namespace {

uint32_t U32At(const std::string& s, size_t at) {
  return static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8 | static_cast<uint8_t>(s[at + 2]) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[at + 3])) << 24;
}

TEST(Bitmap24, ChannelsWidenToTheFullRange) {
  TDirectDrawSurface s(4, 1);
  s.SetPixel(0, 0, 0xFFFF);
  s.SetPixel(1, 0, 0x001F);  // pure blue
  s.SetPixel(2, 0, 0x0000);
  s.SetPixel(3, 0, 0x8410);  // the middle of each channel: 16, 32, 16
  const TBitmap24 b = Bitmap24FromSurface(s);
  const uint8_t expected[] = {255, 255, 255, 255, 0, 0, 0, 0, 0, 0x84, 0x82, 0x84};
  ASSERT_EQ(b.Pixels.size(), 12u);
  for (size_t i = 0; i < 12; ++i) EXPECT_EQ(b.Pixels[i], expected[i]) << i;
}

TEST(Bitmap24, TheFileHoldsItsRowsBottomUpPaddedToFourBytes) {
  TBitmap24 b(3, 2);  // rows of 9 bytes, padded to 12
  for (size_t i = 0; i < b.Pixels.size(); ++i) b.Pixels[i] = static_cast<uint8_t>(i + 1);
  const std::string f = EncodeBmp24(b);
  ASSERT_EQ(f.size(), 54u + 24u);
  EXPECT_EQ(f.substr(0, 2), "BM");
  EXPECT_EQ(U32At(f, 2), 78u);
  EXPECT_EQ(U32At(f, 10), 54u);
  EXPECT_EQ(U32At(f, 14), 40u);
  EXPECT_EQ(U32At(f, 18), 3u);
  EXPECT_EQ(U32At(f, 22), 2u);
  EXPECT_EQ(static_cast<uint8_t>(f[26]), 1);
  EXPECT_EQ(static_cast<uint8_t>(f[28]), 24);
  EXPECT_EQ(U32At(f, 30), 0u);
  EXPECT_EQ(U32At(f, 34), 24u);
  // First in the file: the bottom row (bytes 10..18), then three zeros.
  EXPECT_EQ(static_cast<uint8_t>(f[54]), 10);
  EXPECT_EQ(static_cast<uint8_t>(f[62]), 18);
  EXPECT_EQ(f.substr(63, 3), std::string(3, '\0'));
  EXPECT_EQ(static_cast<uint8_t>(f[66]), 1);
}

TEST(Bitmap24, ASaveThatCannotBeWrittenFailsWithoutHarm) {
  TTempFolder dir;
  TBitmap24 b(2, 2);
  EXPECT_TRUE(SaveBmp24(dir.Client("a.bmp"), b));
  EXPECT_EQ(dir.Get("a.bmp").size(), 54u + 16u);
  EXPECT_FALSE(SaveBmp24(dir.Client("missing\\folder\\a.bmp"), b));
}

}  // namespace
