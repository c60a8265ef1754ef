// JPEG entries: rows padded to 4 bytes, rectangles equal to the same part of a whole
// decode, failures that leave the decoder closed and reach the log.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "PictureTestUtil.h"
#include "engine/Jpeg.h"
#include "engine/pictures/PlainPic.h"
#include "fixtures/JpegWriter.h"

namespace {

using fixtures::EncodeJpeg;
using fixtures::TestPatternRgb;

// The default of 3 components gives a colour file; 1 gives a grey one and 4 one that Open refuses.
std::string PatternJpeg(int w, int h, int components = 3) {
  return EncodeJpeg(w, h, TestPatternRgb(w, h), 85, components);
}

// The buffer has exactly the size the rectangle needs and is filled with 0xAA, so a byte the
// decoder leaves out stays visible. A failed decode is recorded with EXPECT, because ASSERT cannot
// be used in a function that returns a value.
std::vector<uint8_t> DecodeAll(TIJL_JpgToBmp& jpg, const TRect& r) {
  std::vector<uint8_t> buf(static_cast<size_t>(TIJL_JpgToBmp::RowBytes(r.Width())) * r.Height(),
                           0xAA);
  EXPECT_TRUE(jpg.Decode(buf, r));
  return buf;
}

TEST(JpegDecode, RowsArePaddedToFourBytes) {
  TIJL_JpgToBmp jpg;
  ASSERT_TRUE(jpg.Open(PatternJpeg(125, 9)));
  EXPECT_EQ(jpg.Width, 125);
  EXPECT_EQ(jpg.Height, 9);
  EXPECT_EQ(jpg.Channels, 3);
  // 125 pixels take 375 bytes, rounded up to 376, so each row has one pad byte, at index 375.
  // Finding 0 there instead of 0xAA proves that the decoder wrote it.
  EXPECT_EQ(TIJL_JpgToBmp::RowBytes(125), 376);
  const std::vector<uint8_t> buf = DecodeAll(jpg, TRect{0, 0, 125, 9});
  for (int y = 0; y < 9; ++y) EXPECT_EQ(buf[y * 376 + 375], 0) << "pad byte of row " << y;
}

TEST(JpegDecode, WholeScreenPictureFillsItsBufferExactly) {
  TLogCapture log;
  TIJL_JpgToBmp jpg;
  ASSERT_TRUE(jpg.Open(PatternJpeg(800, 600)));
  // Exactly 600 rows of 2,400 bytes: any write past them is a sanitizer error.
  std::vector<uint8_t> buf(600 * 2400);
  ASSERT_TRUE(jpg.Decode(buf, TRect{0, 0, 800, 600}));
  // One byte less than the rectangle needs is refused as a whole; the decoder does not fill the
  // rows that would fit.
  EXPECT_FALSE(jpg.Decode(std::span(buf).first(600 * 2400 - 1), TRect{0, 0, 800, 600}));
}

TEST(JpegDecode, ChannelsComeOutBlueGreenRed) {
  const int w = 16, h = 16;
  std::vector<uint8_t> rgb(w * h * 3);
  for (size_t i = 0; i < rgb.size(); i += 3) {
    rgb[i] = 250;
    rgb[i + 1] = 128;
    rgb[i + 2] = 10;
  }
  TIJL_JpgToBmp jpg;
  ASSERT_TRUE(jpg.Open(EncodeJpeg(w, h, rgb, 95)));
  const std::vector<uint8_t> buf = DecodeAll(jpg, TRect{0, 0, w, h});
  // JPEG is lossy, so even a flat colour may come back a few steps off; hence the tolerance of 4.
  EXPECT_NEAR(buf[0], 10, 4);   // blue
  EXPECT_NEAR(buf[1], 128, 4);  // green
  EXPECT_NEAR(buf[2], 250, 4);  // red

  // And through the picture's 24-bit conversion with the padded stride.
  Twb_PlainPic pic;
  pic.SetSize(w, h);
  ASSERT_TRUE(pic.LoadFrom24Bit(buf, TIJL_JpgToBmp::RowBytes(w)));
  // The top five bits of an RGB565 word are red. 250 >> 3 is 31, as is any red from 248 up, so a
  // small coding error does not matter.
  EXPECT_EQ(pic.At(5, 5) >> 11, 250 >> 3);
}

// The crop and the skipped rows must not change a single decoded byte.
TEST(JpegDecode, RectanglesEqualTheSamePartOfTheWholePicture) {
  // A 203-pixel row is 609 bytes plus 3 of padding, while a 64-pixel row is 192 bytes with none.
  // The second picture also takes the one-component path.
  const struct { int W, H, Components; } pictures[] = {{203, 157, 3}, {64, 40, 1}};
  for (const auto& p : pictures) {
    TIJL_JpgToBmp jpg;
    ASSERT_TRUE(jpg.Open(PatternJpeg(p.W, p.H, p.Components)));
    const int full = TIJL_JpgToBmp::RowBytes(p.W);
    const std::vector<uint8_t> whole = DecodeAll(jpg, TRect{0, 0, p.W, p.H});
    // The fixed cases are the edges: a single pixel, an inner part, the bottom right corner, one
    // full column, one full row, and odd offsets with an odd size.
    std::vector<TRect> rects = {{0, 0, 1, 1},     {17, 9, 37, 31},  {p.W - 3, p.H - 2, p.W, p.H},
                                {33, 0, 34, p.H}, {0, 21, p.W, 22}, {9, 5, 9 + 29, 5 + 17}};
    // A fixed seed gives the same rectangles in every run, so a failure can be repeated.
    std::mt19937 rng(11);
    for (int i = 0; i < 30; ++i) {
      // Left and top lie inside the picture and each extent is at least 1 and at most what
      // remains, so no rectangle is empty or outside. With W 203 and l 202, the right edge can
      // only be 203.
      const int l = static_cast<int>(rng() % p.W), t = static_cast<int>(rng() % p.H);
      rects.push_back(TRect{l, t, l + 1 + static_cast<int>(rng() % (p.W - l)),
                            t + 1 + static_cast<int>(rng() % (p.H - t))});
    }
    for (const TRect& r : rects) {
      const std::vector<uint8_t> part = DecodeAll(jpg, r);
      const int stride = TIJL_JpgToBmp::RowBytes(r.Width());
      for (int y = 0; y < r.Height(); ++y) {
        const uint8_t* a = &part[static_cast<size_t>(y) * stride];
        // Row y of the part is row Top + y of the whole, starting Left * 3 bytes in. For the
        // 203-wide picture and the rectangle at 17,9, row 0 starts at 9 * 612 + 51 = 5559.
        const uint8_t* b = &whole[static_cast<size_t>(r.Top + y) * full + r.Left * 3];
        ASSERT_EQ(std::vector<uint8_t>(a, a + r.Width() * 3),
                  std::vector<uint8_t>(b, b + r.Width() * 3))
            << p.W << "x" << p.H << " rect " << r.Left << "," << r.Top << " row " << y;
        // Padding after a cropped row must be zero too, not the pixels that follow it in the whole
        // picture.
        for (int k = r.Width() * 3; k < stride; ++k) ASSERT_EQ(a[k], 0);
      }
    }
  }
}

// Straight into RGB565 rows of a wider picture: the same words as the 24-bit rows
// converted, nothing written beside the rectangle, a short target refused untouched.
TEST(JpegDecode, DecodeToRgb565WritesTheRectangleIntoStridedRows) {
  TIJL_JpgToBmp jpg;
  ASSERT_TRUE(jpg.Open(PatternJpeg(37, 23)));
  const TRect r{5, 3, 30, 20};
  const std::vector<uint8_t> rows = DecodeAll(jpg, r);
  std::vector<uint16_t> expect(static_cast<size_t>(r.Width()) * r.Height());
  ASSERT_TRUE(TIJL_JpgToBmp::BitmapToRGB565(rows, r.Width(), r.Height(),
                                            TIJL_JpgToBmp::RowBytes(r.Width()), expect));

  const int stride = 40;
  // The last row needs only its own pixels, not a full stride: 40 * 16 + 25 = 665 words for this
  // 25 by 17 rectangle.
  const size_t need = static_cast<size_t>(stride) * (r.Height() - 1) + r.Width();
  std::vector<uint16_t> dest(need, 0xBEEF);  // ends exactly with the last pixel
  ASSERT_TRUE(jpg.DecodeToRGB565(r, dest, stride));
  // Columns 25 to 39 belong to the wider picture and must keep 0xBEEF. The second condition ends
  // the last row at word 665, where the buffer stops.
  for (int y = 0; y < r.Height(); ++y)
    for (int x = 0; x < stride && static_cast<size_t>(y * stride + x) < need; ++x)
      ASSERT_EQ(dest[y * stride + x], x < r.Width() ? expect[y * r.Width() + x] : 0xBEEF)
          << x << "," << y;

  // Capturing starts only here, so the two lines counted below come from the two refusals: a
  // target one word short, and a stride of 24 for a width of 25.
  TLogCapture log;
  std::vector<uint16_t> shorter(need - 1, 0xBEEF);
  EXPECT_FALSE(jpg.DecodeToRGB565(r, shorter, stride));
  EXPECT_FALSE(jpg.DecodeToRGB565(r, dest, r.Width() - 1));
  EXPECT_EQ(shorter, std::vector<uint16_t>(need - 1, 0xBEEF));
  EXPECT_EQ(log.Lines.size(), 2u);
}

TEST(JpegDecode, GreyPicturesComeOutAsEqualChannels) {
  TIJL_JpgToBmp jpg;
  ASSERT_TRUE(jpg.Open(PatternJpeg(30, 20, 1)));
  // Channels tells what Decode delivers, not what the file stores: a one-component file still
  // reports 3.
  EXPECT_EQ(jpg.Channels, 3);
  const std::vector<uint8_t> buf = DecodeAll(jpg, TRect{0, 0, 30, 20});
  EXPECT_EQ(buf[3 * 7], buf[3 * 7 + 1]);
  EXPECT_EQ(buf[3 * 7], buf[3 * 7 + 2]);
}

TEST(JpegDecode, WhatCannotBeOpenedLeavesTheDecoderClosed) {
  TLogCapture log;
  TIJL_JpgToBmp jpg;
  const std::string notJpeg[] = {"", "GIF89a not a jpeg", PatternJpeg(8, 8).substr(0, 30),
                                 PatternJpeg(16, 16, 4)};
  for (const auto& data : notJpeg) {
    // A good picture is opened before each bad one, so the failed Open has to close a decoder that
    // was in use.
    ASSERT_TRUE(jpg.Open(PatternJpeg(8, 8)));
    EXPECT_FALSE(jpg.Open(data));
    EXPECT_FALSE(jpg.FOpen);
    // A 4 by 4 rectangle needs 48 bytes, so 64 are enough and the refusal can only come from the
    // closed decoder.
    std::vector<uint8_t> buf(64, 0x5A);
    EXPECT_FALSE(jpg.Decode(buf, TRect{0, 0, 4, 4}));
    EXPECT_EQ(buf, std::vector<uint8_t>(64, 0x5A));  // the caller's buffer keeps its content
  }
  // One line for each failed Open; Decode on a closed decoder adds none.
  EXPECT_EQ(log.Lines.size(), std::size(notJpeg));
  EXPECT_TRUE(log.Contains("Not a JPEG file"));
  EXPECT_TRUE(log.Contains("4 channels"));
}

TEST(JpegDecode, SecondOpenReplacesTheFirstPicture) {
  TIJL_JpgToBmp jpg;
  ASSERT_TRUE(jpg.Open(PatternJpeg(40, 30)));
  ASSERT_TRUE(jpg.Open(PatternJpeg(12, 50)));
  EXPECT_EQ(jpg.Width, 12);
  EXPECT_EQ(jpg.Height, 50);
  // Rows 40 to 49 exist only in the second picture, so a height kept from the first, 30, would
  // refuse them.
  DecodeAll(jpg, TRect{0, 40, 12, 50});
}

TEST(JpegDecode, RectangleOutsideThePictureIsRefused) {
  TLogCapture log;
  TIJL_JpgToBmp jpg;
  ASSERT_TRUE(jpg.Open(PatternJpeg(20, 20)));
  // The buffer is larger than any of these rectangles needs, so size is not the reason for the
  // refusals: a negative left, a right edge past 20, a bottom past 20 and a width of zero.
  std::vector<uint8_t> buf(4096);
  for (const TRect& r :
       {TRect{-1, 0, 4, 4}, TRect{0, 0, 21, 4}, TRect{0, 18, 4, 22}, TRect{5, 5, 5, 9}})
    EXPECT_FALSE(jpg.Decode(buf, r));
  EXPECT_EQ(log.Lines.size(), 4u);
  EXPECT_TRUE(jpg.FOpen);  // a caller's mistake does not close the picture
}

TEST(JpegDecode, DecodingErrorIsLoggedWithItsCodeAndClosesTheDecoder) {
  // The scan names Huffman tables that were never defined: the header reads fine, the
  // decoding fails.
  std::string data = PatternJpeg(16, 16);
  // After the two marker bytes come a two-byte length, the component count at offset 4, then two
  // bytes per component: its id and its table selectors. 0x33 selects table 3 for both DC and AC.
  const size_t sos = data.find("\xFF\xDA");
  ASSERT_NE(sos, std::string::npos);
  const int components = static_cast<uint8_t>(data[sos + 4]);
  for (int c = 0; c < components; ++c) data[sos + 6 + 2 * c] = 0x33;

  TLogCapture log;
  TIJL_JpgToBmp jpg;
  ASSERT_TRUE(jpg.Open(data));
  std::vector<uint8_t> buf(16 * 48);
  EXPECT_FALSE(jpg.Decode(buf, TRect{0, 0, 16, 16}));
  // Unlike a refused rectangle, an error inside the data closes the picture.
  EXPECT_FALSE(jpg.FOpen);
  ASSERT_EQ(log.Lines.size(), 1u);
  EXPECT_NE(log.Lines[0].find("Huffman table"), std::string::npos) << log.Lines[0];
  // The text ends with the negative code in parentheses.
  EXPECT_EQ(log.Lines[0].back(), ')');
  EXPECT_NE(log.Lines[0].find("(-"), std::string::npos);
}

TEST(JpegDecode, BitmapToRgb565) {
  // Two rows of two pixels, rows 8 bytes apart.
  const std::vector<uint8_t> rows = {255, 255, 255, 7, 3, 7, 0, 0, 255, 0, 0, 0, 0, 255, 0};
  std::vector<uint16_t> out(4, 0xDEAD);
  ASSERT_TRUE(TIJL_JpgToBmp::BitmapToRGB565(rows, 2, 2, 8, out));
  EXPECT_EQ(out, (std::vector<uint16_t>{0xFFFF, 0x0000, 0x001F, 0xF800}));
  EXPECT_TRUE(TIJL_JpgToBmp::BitmapToRGB565(rows, 2, 2, 8, {}));  // no destination: nothing
  TLogCapture log;
  // Three rows would need 22 source bytes and 6 destination words, but there are 15 and 4.
  EXPECT_FALSE(TIJL_JpgToBmp::BitmapToRGB565(rows, 2, 3, 8, out));
}

}  // namespace

namespace {

// Nothing is asserted about the results, since damaged data may still decode. The test passes when
// all 300 rounds finish without a crash or a sanitizer error.
TEST(JpegDecode, DamagedDataNeverFaults) {
  TLogCapture log;
  std::mt19937 rng(5);
  const std::string good = EncodeJpeg(48, 32, fixtures::TestPatternRgb(48, 32), 80);
  std::vector<uint8_t> buf(static_cast<size_t>(TIJL_JpgToBmp::RowBytes(48)) * 32);
  for (int iter = 0; iter < 300; ++iter) {
    std::string data = good;
    // One to six bytes are overwritten, and about a third of the copies are also cut, possibly to
    // nothing.
    for (int k = 1 + static_cast<int>(rng() % 6); k > 0; --k)
      data[rng() % data.size()] = static_cast<char>(rng());
    if (rng() % 3 == 0) data.resize(rng() % data.size());
    TIJL_JpgToBmp jpg;
    if (jpg.Open(data) && jpg.Width > 0 && jpg.Height > 0) {
      // A damaged header can claim another size, so the rectangle is limited to 48 by 32, which is
      // what the buffer holds.
      const TRect r{0, 0, std::min(jpg.Width, 48), std::min(jpg.Height, 32)};
      jpg.Decode(buf, r);
    }
  }
}

}  // namespace
