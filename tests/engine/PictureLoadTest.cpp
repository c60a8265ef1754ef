// Memory pictures: sizing, the raw RGB565 and 8-bit run-length entries (whole and
// damaged), 24-bit conversion and the transparency tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "PictureTestUtil.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/RowBlit.h"
#include "engine/pictures/ScreenPics.h"
#include "fixtures/PictureWriter.h"

namespace {

using fixtures::BuildRawPicture;
using fixtures::BuildRle8Entry;
using fixtures::BuildRle8Picture;

std::vector<uint16_t> PixelsOf(const Twb_MemSur& pic) {
  std::vector<uint16_t> out;
  for (int y = 0; y < pic.Height; ++y)
    for (int x = 0; x < pic.Width; ++x) out.push_back(pic.At(x, y));
  return out;
}

TEST(PictureLoad, NewPictureIsEmptyAndSetSizeAllocates) {
  Twb_PlainPic pic;
  EXPECT_EQ(pic.Pixels, nullptr);
  EXPECT_FALSE(pic.OwnsPixels);
  EXPECT_EQ(pic.KeyFlags, 0);
  EXPECT_EQ(pic.KeyColor, 0);
  ASSERT_TRUE(pic.SetSize(7, 3));
  EXPECT_EQ(pic.Pitch, 14);
  EXPECT_TRUE(pic.OwnsPixels);
}

TEST(PictureLoad, OversizedOrNegativeSizeLeavesThePictureUnchanged) {
  TLogCapture log;
  Twb_PlainPic pic;
  ASSERT_TRUE(pic.SetSize(4, 4));
  uint16_t* before = pic.Pixels;
  // 32768 x 32768 x 2 + 8 passes a signed 32-bit value.
  EXPECT_FALSE(pic.SetSize(32768, 32768));
  EXPECT_FALSE(pic.SetSize(-1, 4));
  EXPECT_EQ(pic.Pixels, before);
  EXPECT_EQ(pic.Width, 4);
  EXPECT_EQ(log.Lines.size(), 2u);
}

TEST(PictureLoad, RawEntryKeepsMemoryForTheSameSize) {
  Twb_PlainPic pic;
  ASSERT_TRUE(pic.LoadFromBytes(BuildRawPicture(3, 2, {1, 2, 3, 4, 5, 6})));
  EXPECT_EQ(PixelsOf(pic), (std::vector<uint16_t>{1, 2, 3, 4, 5, 6}));
  uint16_t* first = pic.Pixels;
  ASSERT_TRUE(pic.LoadFromBytes(BuildRawPicture(3, 2, {6, 5, 4, 3, 2, 1})));
  EXPECT_EQ(pic.Pixels, first);
  EXPECT_EQ(PixelsOf(pic), (std::vector<uint16_t>{6, 5, 4, 3, 2, 1}));
  ASSERT_TRUE(pic.LoadFromBytes(BuildRawPicture(2, 3, {9, 9, 9, 9, 9, 9})));
  EXPECT_EQ(pic.Width, 2);
  EXPECT_EQ(pic.Pitch, 4);
}

TEST(PictureLoad, RawEntryShorterThanItsHeaderIsRefused) {
  TLogCapture log;
  Twb_PlainPic pic;
  ASSERT_TRUE(pic.LoadFromBytes(BuildRawPicture(1, 1, {0xABCD})));
  const std::string cases[] = {
      "",
      std::string("\x02\x00\x00\x00\x02\x00\x00", 7),
      BuildRawPicture(2, 2, {1, 2, 3, 4}).substr(0, 15),
      std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8) + std::string(64, 'x'),
  };
  for (const auto& entry : cases) {
    EXPECT_FALSE(pic.LoadFromBytes(entry));
    EXPECT_EQ(pic.Width, 1);
    EXPECT_EQ(pic.At(0, 0), 0xABCD);
  }
  EXPECT_EQ(log.Lines.size(), std::size(cases));
}

TEST(PictureLoad, From24BitHonoursTheRowStride) {
  Twb_PlainPic pic;
  pic.SetSize(3, 2);
  // Rows of 9 bytes padded to 12, as the JPEG decoder writes them.
  std::vector<uint8_t> rows(24, 0xEE);
  const uint8_t pixels[2][3][3] = {{{255, 255, 255}, {7, 3, 7}, {0, 0, 255}},
                                   {{255, 0, 0}, {0, 255, 0}, {8, 4, 8}}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      for (int c = 0; c < 3; ++c) rows[y * 12 + x * 3 + c] = pixels[y][x][c];
  ASSERT_TRUE(pic.LoadFrom24Bit(rows, 12));
  EXPECT_EQ(PixelsOf(pic), (std::vector<uint16_t>{0xFFFF, 0x0000, 0xF800, 0x001F, 0x07E0, 0x0821}));

  TLogCapture log;
  EXPECT_FALSE(pic.LoadFrom24Bit(rows, 8));                        // stride < 3 x width
  EXPECT_FALSE(pic.LoadFrom24Bit(std::span(rows).first(20), 12));  // last row short
  EXPECT_TRUE(pic.LoadFrom24Bit(std::span(rows).first(21), 12));
  EXPECT_EQ(log.Lines.size(), 2u);
}

struct TRleCase {
  const char* What;
  int W, H;
  std::string Packed;
  std::vector<uint8_t> Indexes;  // expected
};

TEST(PictureLoad, RunLengthRows) {
  const TRleCase cases[] = {
      {"repeat runs summing to the width need no 0 byte",
       4,
       2,
       std::string("\x03\x01\x01\x02\x04\x03", 6),
       {1, 1, 1, 2, 3, 3, 3, 3}},
      {"a 0 byte then the whole row literal", 3, 1, std::string("\x00\x05\x06\x07", 4), {5, 6, 7}},
      {"a run, a 0 byte and the rest verbatim",
       4,
       1,
       std::string("\x02\x09\x00\x01\x02", 5),
       {9, 9, 1, 2}},
      {"a run past its row pushes the next row on",
       2,
       2,
       std::string("\x03\x01\x00\x05", 4),
       {1, 1, 1, 5}},
      {"data ending early leaves index 0", 3, 2, std::string("\x02\x04", 2), {4, 4, 0, 0, 0, 0}},
      {"a literal cut short by the data", 4, 1, std::string("\x00\x08\x09", 3), {8, 9, 0, 0}},
      {"a count with no value byte", 2, 1, std::string("\x02", 1), {0, 0}},
      {"a run past the last row is cut at the picture", 2, 1, std::string("\xFF\x03", 2), {3, 3}},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> out(static_cast<size_t>(c.W) * c.H, 0);
    Twb_Mem8bit::UnpackRows(
        std::span(reinterpret_cast<const uint8_t*>(c.Packed.data()), c.Packed.size()), out, c.W,
        c.H);
    EXPECT_EQ(out, c.Indexes) << c.What;
  }
}

TEST(PictureLoad, Mem8bitDecodesARandomPictureThroughItsPalette) {
  std::mt19937 rng(3);
  const int w = 300, h = 5;  // runs of 255 and longer
  std::vector<uint8_t> idx(w * h);
  for (int i = 0; i < w * h; ++i)
    idx[i] = static_cast<uint8_t>(i < 280 ? 7 : rng() % 3 ? rng() % 4 : 2);
  std::vector<uint16_t> palette(8);
  for (auto& c : palette) c = static_cast<uint16_t>(rng());
  Twb_Mem8bit pic;
  ASSERT_TRUE(pic.LoadFromBytes(BuildRle8Picture(w, h, -12, 40, palette, idx)));
  EXPECT_EQ(pic.Width, w);
  EXPECT_EQ(pic.OffsetX, -12);
  EXPECT_EQ(pic.OffsetY, 40);
  std::vector<uint16_t> expect;
  for (uint8_t i : idx) expect.push_back(palette[i]);
  EXPECT_EQ(PixelsOf(pic), expect);
  // Loading leaves the key settings to the caller.
  EXPECT_EQ(pic.KeyFlags, 0);
  EXPECT_EQ(pic.KeyColor, 0);
}

TEST(PictureLoad, Mem8bitReloadReplacesThePicture) {
  Twb_Mem8bit pic;
  pic.SetKeyFlags(1);
  pic.SetKeyColor(0xF81F);
  ASSERT_TRUE(pic.LoadFromBytes(BuildRle8Picture(2, 2, 0, 0, {0x1111}, {0, 0, 0, 0})));
  ASSERT_TRUE(pic.LoadFromBytes(BuildRle8Picture(3, 1, 5, 6, {0x2222, 0x3333}, {1, 0, 1})));
  EXPECT_EQ(PixelsOf(pic), (std::vector<uint16_t>{0x3333, 0x2222, 0x3333}));
  EXPECT_EQ(pic.OffsetX, 5);
  EXPECT_EQ(pic.KeyFlags, 1);
  EXPECT_EQ(pic.KeyColor, 0xF81F);
}

TEST(PictureLoad, Mem8bitPaletteBounds) {
  // Indexes past P / 2 colours give 0; an odd palette length drops its last byte.
  Twb_Mem8bit pic;
  const std::string packed("\x00\x00\x01\x02\xFF", 5);
  ASSERT_TRUE(pic.LoadFromBytes(BuildRle8Entry(4, 1, 0, 0, {0x1111, 0x2222}, packed, 3)));
  EXPECT_EQ(PixelsOf(pic), (std::vector<uint16_t>{0x1111, 0, 0, 0}));
}

TEST(PictureLoad, Mem8bitDamagedHeadersAreRefused) {
  TLogCapture log;
  const std::string good = BuildRle8Picture(2, 1, 0, 0, {0x1111}, {0, 0});
  std::string longCount = good;
  longCount[22] = 0x40;  // S (after a 2-byte palette) far past the entry
  std::string longPalette = good;
  longPalette[16] = static_cast<char>(200);  // P past the entry
  const std::string cases[] = {
      good.substr(0, 10),                                                          // header
      BuildRle8Entry(2, 1, 0, 0, std::vector<uint16_t>(257, 1), "\x02\x00", 514),  // P > 512
      longPalette,
      // More pixels than the packed bytes could ever make: 2 bytes give at most 255.
      BuildRle8Entry(256, 1, 0, 0, {1}, "\xFF\x00", 2),
      BuildRle8Entry(100000, 100000, 0, 0, {1}, "\xFF\x00", 2),
      longCount,
      good.substr(0, good.size() - 1),
  };
  Twb_Mem8bit pic;
  ASSERT_TRUE(pic.LoadFromBytes(BuildRle8Picture(1, 1, 3, 4, {0xABCD}, {0})));
  for (const auto& entry : cases) {
    EXPECT_FALSE(pic.LoadFromBytes(entry));
    EXPECT_EQ(pic.Width, 1);
    EXPECT_EQ(pic.OffsetX, 3);
    EXPECT_EQ(pic.At(0, 0), 0xABCD);
  }
  EXPECT_EQ(log.Lines.size(), std::size(cases));
}

TEST(PictureLoad, ZeroWidthWithCountlessRowsIsAnEmptyPicture) {
  Twb_Mem8bit m;
  ASSERT_TRUE(m.LoadFromBytes(BuildRle8Entry(0, INT32_MAX, 0, 0, {}, "", 0)));
  EXPECT_EQ(m.Width, 0);
  Twb_PlainPic p;
  ASSERT_TRUE(p.LoadFromBytes(BuildRawPicture(0, 0, {}).replace(4, 4, "\xFF\xFF\xFF\x7F")));
  EXPECT_EQ(p.Height, INT32_MAX);
  Twb_PlainPic target;
  FillPic(target, 4, 4, 1);
  target.Draw(0, 0, p, 0);  // nothing to draw
  EXPECT_EQ(target.At(0, 0), 1);
}

TEST(PictureLoad, TransparencyTests) {
  Twb_PlainPic pic;
  MakePic(pic, 3, 2, [](int x, int y) { return x + y == 1 ? 0x0000 : 0x1234; });
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {INT32_MIN, INT32_MAX}}) {
    EXPECT_TRUE(pic.IsTransparentAt(x, y, 0xBEEF));
    EXPECT_TRUE(pic.IsDitherTransparentAt(x, y, 0xBEEF));
  }
  EXPECT_TRUE(pic.IsTransparentAt(1, 0, 0));
  EXPECT_FALSE(pic.IsTransparentAt(0, 0, 0));
  // Even x + y is always see-through; odd compares the key.
  EXPECT_TRUE(pic.IsDitherTransparentAt(0, 0, 0xBEEF));
  EXPECT_TRUE(pic.IsDitherTransparentAt(1, 1, 0xBEEF));
  EXPECT_TRUE(pic.IsDitherTransparentAt(2, 0, 0xBEEF));
  EXPECT_TRUE(pic.IsDitherTransparentAt(1, 0, 0));
  EXPECT_FALSE(pic.IsDitherTransparentAt(2, 1, 0));
}

TEST(PictureLoad, ScreenPicturesLiveBetweenCreateAndFree) {
  CreateScreenPictures();
  ASSERT_NE(wb_ScreenPic, nullptr);
  ASSERT_NE(wb_LightPic, nullptr);
  EXPECT_EQ(wb_ScreenPic->Width, 800);
  EXPECT_EQ(wb_LightPic->Height, 600);
  EXPECT_EQ(wb_ScreenPic->Pitch, 1600);
  FreeScreenPictures();
  EXPECT_EQ(wb_ScreenPic, nullptr);
  EXPECT_EQ(wb_LightPic, nullptr);
}

TEST(PictureLoad, LightRowMarksFollowTheFillsAndTheReportedRows) {
  CreateScreenPictures();
  EXPECT_EQ(LightRowMarks(), nullptr);  // nothing known of fresh pixels
  FillLightPic(40);
  ASSERT_NE(LightRowMarks(), nullptr);
  EXPECT_EQ(wb_LightPic->At(799, 599), 40);
  LightPicRowsChanged(-5, 2);
  LightPicRowsChanged(598, 700);
  const int32_t* marks = LightRowMarks();
  for (int r : {0, 1, 598, 599}) EXPECT_EQ(marks[r], kLightRowMixed) << r;
  for (int r : {2, 300, 597}) EXPECT_EQ(marks[r], 40) << r;
  // The rows as the present sees them: the fill's word, the steps written read.
  const TLightRowKnown* known = LightRowsKnown();
  ASSERT_NE(known, nullptr);
  EXPECT_EQ(known[0].Word, 40);
  EXPECT_EQ(known[0].Read, (1u << kLightRowSteps) - 1);
  EXPECT_EQ(known[300].Read, 0u);
  // An area reports the 32-pixel steps it touches, clipped; its rows are mixed.
  struct TArea {
    int Left, Top, Right, Bottom;
    int Row;
    uint32_t Read;
  };
  const TArea areas[] = {
      {31, 100, 33, 101, 100, 0x3},          // a step's last column and the next one's first
      {32, 110, 64, 120, 119, 0x2},          // exactly step 1
      {-50, 130, 10, 131, 130, 0x1},         // cut at the left
      {790, 140, 900, 141, 140, 1u << 24},   // cut at the right
      {100, 150, 100, 151, 150, 0},          // no columns
      {200, 160, 260, 170, 170, 0},          // the row after the area
  };
  for (const TArea& a : areas) {
    LightPicAreaChanged(a.Left, a.Top, a.Right, a.Bottom);
    EXPECT_EQ(LightRowsKnown()[a.Row].Read, a.Read) << a.Left << " " << a.Row;
    EXPECT_EQ(LightRowsKnown()[a.Row].Word, 40) << a.Row;
    EXPECT_EQ(LightRowMarks()[a.Row], a.Read ? kLightRowMixed : 40) << a.Row;
  }
  LightPicAreaChanged(0, 100, 20, 101);
  EXPECT_EQ(LightRowsKnown()[100].Read, 0x3u);  // steps add up
  LightPicAreaChanged(700, 100, 720, 101);
  EXPECT_EQ(LightRowsKnown()[100].Read, 0x3u | (1u << 21) | (1u << 22));
  FillLightPic(50);
  EXPECT_EQ(LightRowsKnown()[100].Read, 0u);
  EXPECT_EQ(LightRowsKnown()[100].Word, 50);
  FillLightPicDiagonal(40);
  EXPECT_EQ(LightRowMarks()[300], kLightRowMixed);
  EXPECT_EQ(LightRowsKnown()[300].Word, kLightRowMixed);
  EXPECT_EQ(wb_LightPic->At(1, 0), 20);
  // Another picture in the light picture's place is read, not trusted.
  Twb_PlainPic other;
  ASSERT_TRUE(other.SetSize(800, 600));
  Twb_PlainPic* own = wb_LightPic;
  FillLightPic(64);
  wb_LightPic = &other;
  EXPECT_EQ(LightRowMarks(), nullptr);
  EXPECT_EQ(LightRowsKnown(), nullptr);
  wb_LightPic = own;
  EXPECT_NE(LightRowMarks(), nullptr);
  FreeScreenPictures();
  EXPECT_EQ(LightRowMarks(), nullptr);
}

// A fill holds its word (or the dimmed pattern) in every pixel whatever the writers
// put into the light since the fill before, also where it rewrites only the steps
// they reported: areas across a step's edge, in the last step, whole rows, cut at the
// edges, a pixel alone; a fill of the same word after the dimmed pattern or another
// word.
TEST(PictureLoad, EveryFillHoldsItsLightWhereverTheWritersWrote) {
  CreateScreenPictures();
  std::mt19937 rng(5);
  const auto write = [&](const TRect& a) {
    for (int y = std::max(a.Top, 0); y < std::min(a.Bottom, 600); ++y)
      for (int x = std::max(a.Left, 0); x < std::min(a.Right, 800); ++x)
        wb_LightPic->At(x, y) = static_cast<uint16_t>(rng() % 256);
    LightPicAreaChanged(a.Left, a.Top, a.Right, a.Bottom);
  };
  struct TStep {
    bool Dimmed;
    uint16_t Light;
    std::vector<TRect> Written;  // after the fill
  };
  const TStep steps[] = {
      {false, 40, {{31, 100, 33, 101}, {0, 0, 800, 2}, {768, 599, 800, 600}, {-10, -10, 900, 5}, {100, 200, 420, 260}}},
      {false, 40, {{500, 300, 501, 301}, {790, 10, 800, 590}}},
      {false, 40, {}},
      {false, 40, {{0, 0, 1, 600}}},
      {true, 40, {{10, 10, 50, 50}}},
      {false, 40, {{64, 64, 96, 96}}},
      {false, 64, {{300, 300, 340, 310}}},
      {false, 64, {}},
  };
  std::vector<uint16_t> dimmed(800 * 600);
  FillRowsDiagonal800(dimmed.data(), 40, 600);
  int n = 0;
  for (const TStep& s : steps) {
    if (s.Dimmed)
      FillLightPicDiagonal(s.Light);
    else
      FillLightPic(s.Light);
    const uint16_t* p = wb_LightPic->Pixels;
    int wrong = 0;
    for (int i = 0; i < 800 * 600; ++i) wrong += p[i] != (s.Dimmed ? dimmed[static_cast<size_t>(i)] : s.Light);
    EXPECT_EQ(wrong, 0) << "fill " << n;
    for (const TRect& a : s.Written) write(a);
    ++n;
  }
  FreeScreenPictures();
}

// The byte copy of the light gives the present the same pixels as the words: glows
// of several sizes written as the writers do (signed maximum, then a report), the
// dimmed pattern, and a word too wide for a byte, which sends the present back to the
// words until the next fill.
TEST(PictureLoad, LightBytesPresentLikeTheWords) {
  CreateScreenPictures();
  EXPECT_EQ(LightBytes(), nullptr);  // nothing known of fresh pixels
  std::mt19937 rng(11);
  std::vector<uint16_t> screen(800 * 600);
  for (auto& p : screen) p = static_cast<uint16_t>(rng());
  const auto samePresent = [&](const char* what) {
    ASSERT_NE(LightBytes(), nullptr) << what;
    std::vector<uint16_t> words(800 * 600), bytes(800 * 600);
    ShadeKnownRows800(screen.data(), words.data(), wb_LightPic->Pixels, LightRowsKnown(), 0x0841, 600, 1600, false);
    ShadeKnownRows800Bytes(screen.data(), bytes.data(), LightBytes(), LightRowsKnown(), 0x0841, 600, 1600, false);
    EXPECT_TRUE(words == bytes) << what;
    // Through the bound the stage passes as well.
    ShadeKnownRows800Bytes(screen.data(), bytes.data(), LightBytes(), LightRowsKnown(), 0x0841, 600, 1600, false,
                           LightBytesBound());
    EXPECT_TRUE(words == bytes) << what << ", bound " << int{LightBytesBound()};
  };
  FillLightPic(40);
  samePresent("even night");
  EXPECT_EQ(LightBytesBound(), 0);
  // Dim glows keep the bound below 128.
  {
    Twb_PlainPic mask;
    ASSERT_TRUE(mask.SetSize(70, 50));
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 70; ++x) mask.At(x, y) = static_cast<uint16_t>(rng() % 128);
    const TRect src{0, 0, 70, 50};
    MmxBlitMax(mask.Pixels, wb_LightPic->Pixels, src, 300, 100, mask.Pitch, 1600);
    LightPicAreaChanged(300, 100, 370, 150);
  }
  EXPECT_LT(LightBytesBound(), 128);
  samePresent("dim glow");
  struct TGlow {
    int Left, Top, Size;
  };
  for (const TGlow& g : {TGlow{-20, -30, 64}, TGlow{100, 200, 128}, TGlow{150, 230, 90}, TGlow{770, 570, 96}}) {
    Twb_PlainPic mask;
    ASSERT_TRUE(mask.SetSize(g.Size, g.Size));
    for (int y = 0; y < g.Size; ++y)
      for (int x = 0; x < g.Size; ++x) mask.At(x, y) = static_cast<uint16_t>(rng() % 3 ? rng() % 200 : 0x8000 | rng());
    TRect src{std::max(0, -g.Left), std::max(0, -g.Top), std::min(g.Size, 800 - g.Left), std::min(g.Size, 600 - g.Top)};
    MmxBlitMax(mask.Pixels, wb_LightPic->Pixels, src, g.Left + src.Left, g.Top + src.Top, mask.Pitch, 1600);
    LightPicAreaChanged(g.Left, g.Top, g.Left + g.Size, g.Top + g.Size);
  }
  samePresent("glows");
  wb_LightPic->At(400, 500) = 300;
  LightPicAreaChanged(400, 500, 401, 501);
  EXPECT_EQ(LightBytes(), nullptr);
  FillLightPic(300);
  EXPECT_EQ(LightBytes(), nullptr);
  FillLightPicDiagonal(60);
  samePresent("dimmed");
  FillLightPic(64);
  samePresent("day");
  // A smaller picture put in place of ours: a report on it narrows nothing (it would
  // read past its end), and the present reads its words.
  Twb_PlainPic other;
  ASSERT_TRUE(other.SetSize(40, 30));
  Twb_PlainPic* own = wb_LightPic;
  wb_LightPic = &other;
  LightPicAreaChanged(0, 0, 800, 600);
  EXPECT_EQ(LightBytes(), nullptr);
  wb_LightPic = own;
  FreeScreenPictures();
  EXPECT_EQ(LightBytes(), nullptr);
}

}  // namespace

namespace {

// Random damage anywhere in an entry: a log line or a picture, never a fault (the
// sanitizers watch the reads and writes).
TEST(PictureLoad, DamagedEntriesNeverReadOrWriteOutOfBounds) {
  TLogCapture log;
  std::mt19937 rng(21);
  std::vector<uint8_t> idx(37 * 9);
  for (auto& i : idx) i = static_cast<uint8_t>(rng() % 3 ? 1 : rng() % 6);
  const std::string rle = BuildRle8Picture(37, 9, 1, 2, {1, 2, 3, 4, 5, 6}, idx);
  const std::string raw = BuildRawPicture(5, 4, std::vector<uint16_t>(20, 0x1234));
  for (int iter = 0; iter < 400; ++iter) {
    std::string a = rle, b = raw;
    for (int k = 1 + static_cast<int>(rng() % 4); k > 0; --k) {
      a[rng() % a.size()] = static_cast<char>(rng());
      b[rng() % b.size()] = static_cast<char>(rng());
    }
    a.resize(rng() % 2 ? a.size() : rng() % a.size());
    Twb_Mem8bit m;
    Twb_PlainPic p;
    if (m.LoadFromBytes(a)) {
      EXPECT_NE(m.Pixels, nullptr);
    }
    if (p.LoadFromBytes(b)) {
      EXPECT_NE(p.Pixels, nullptr);
    }
  }
}

}  // namespace
