/*
 * Checks the reader for still (.cur) and animated (.ani) cursor files against files built in
 * memory. BuildCur and BuildAni turn a picture or an animation description into bytes; Load parses
 * them, and the tests then read Frames, FrameMs and Error. Pixels are 32-bit ARGB on both sides,
 * so the source picture can be compared directly with the decoded one. Later tests cut or patch
 * valid files and check which kind of failure Load reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/CursorWriter.h"
#include "platform/CursorFile.h"

using fixtures::BuildAni;
using fixtures::BuildCur;
using fixtures::TAniSpec;
using fixtures::TCurImage;

namespace {

constexpr uint32_t T = 0x00000000;  // transparent
constexpr uint32_t W = 0xFFFFFFFF;
// Red, green and blue differ within R and within G, so swapped channels would show up in a
// comparison.
constexpr uint32_t R = 0xFFC01020;
constexpr uint32_t G = 0xFF20C040;

// 5 wide so that every row needs padding, with transparent pixels in it.
TCurImage Picture(int bitCount, std::vector<uint32_t> pixels) {
  TCurImage im;
  im.Width = 5;
  im.Height = 3;
  im.BitCount = bitCount;
  im.Argb = std::move(pixels);
  return im;
}

// One bit per pixel allows two palette colours, so this picture has only white besides the
// transparent pixels.
const std::vector<uint32_t> kTwoColours = {T, W, W, T, W,  //
                                           W, T, T, W, W,  //
                                           T, T, W, W, T};
const std::vector<uint32_t> kFourColours = {T, W, R, G, W,  //
                                            R, T, G, W, R,  //
                                            G, G, W, T, T};

struct TDepthCase {
  int BitCount;
  // Points at one of the vectors above, which live as long as the program.
  const std::vector<uint32_t>* Pixels;
};

class CursorDepth : public ::testing::TestWithParam<TDepthCase> {};

TEST_P(CursorDepth, DecodesColoursAndMask) {
  const TDepthCase& c = GetParam();
  TCursorFile file;
  ASSERT_EQ(file.Load(BuildCur({Picture(c.BitCount, *c.Pixels)})), TCursorFileResult::Ok) << file.Error();
  ASSERT_EQ(file.Frames().size(), 1u);
  const TCursorImage& frame = file.Frames()[0];
  EXPECT_EQ(frame.Width, 5);
  EXPECT_EQ(frame.Height, 3);
  // The whole picture is compared, and its first and last rows differ, so rows read upside down
  // would fail too.
  EXPECT_EQ(frame.Pixels, *c.Pixels);
  // A still cursor has no frame time.
  EXPECT_EQ(file.FrameMs(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Depths, CursorDepth,
                         ::testing::Values(TDepthCase{1, &kTwoColours}, TDepthCase{4, &kFourColours},
                                           TDepthCase{8, &kFourColours}, TDepthCase{24, &kFourColours},
                                           TDepthCase{32, &kFourColours}),
                         [](const auto& info) { return std::to_string(info.param.BitCount) + "bit"; });

// With a real alpha channel the partial values survive: 0x80 stays half transparent and 0x01
// nearly invisible, where the one-bit mask could only say on or off. The 32-bit case above leaves
// AlphaChannel alone and so covers the mask.
TEST(CursorFile, AlphaChannelWinsOverTheMask) {
  TCurImage im = Picture(32, {0x80FF0000, W, T, W, W, W, W, W, W, W, 0x01000000, W, W, W, W});
  im.AlphaChannel = true;
  TCursorFile file;
  ASSERT_EQ(file.Load(BuildCur({im})), TCursorFileResult::Ok) << file.Error();
  EXPECT_EQ(file.Frames()[0].Pixels, im.Argb);
}

TEST(CursorFile, HotSpotIsReadAndClampedOntoThePicture) {
  TCurImage im = Picture(24, kFourColours);
  im.HotX = 3;
  im.HotY = 2;
  TCursorFile file;
  ASSERT_EQ(file.Load(BuildCur({im})), TCursorFileResult::Ok);
  EXPECT_EQ(file.Frames()[0].HotX, 3);
  EXPECT_EQ(file.Frames()[0].HotY, 2);
  im.HotX = 40;
  im.HotY = 9;
  // The same object loads again and shows the new file's values. On a picture 5 wide and 3 high
  // the last pixel is (4, 2), so (40, 9) is pulled back to it.
  ASSERT_EQ(file.Load(BuildCur({im})), TCursorFileResult::Ok);
  EXPECT_EQ(file.Frames()[0].HotX, 4);
  EXPECT_EQ(file.Frames()[0].HotY, 2);
}

TEST(CursorFile, InvertingPixelsShowBlack) {
  TCurImage im = Picture(1, kTwoColours);
  // The entry is a pixel index. On Windows such a pixel inverts the screen beneath it, which a
  // plain ARGB picture cannot express, so it comes out as opaque black.
  im.Inverted = {1};  // white colour under a set mask bit
  TCursorFile file;
  ASSERT_EQ(file.Load(BuildCur({im})), TCursorFileResult::Ok) << file.Error();
  EXPECT_EQ(file.Frames()[0].Pixels[1], 0xFF000000u);
  EXPECT_EQ(file.Frames()[0].Pixels[0], 0u);
}

TEST(CursorFile, PngEntriesAreSkippedAndAFileOfOnlyPngIsUnsupported) {
  TCurImage png;
  png.Png = true;
  TCursorFile file;
  EXPECT_EQ(file.Load(BuildCur({png})), TCursorFileResult::Unsupported);
  EXPECT_NE(file.Error().find("PNG"), std::string::npos);
  EXPECT_TRUE(file.Frames().empty());
  // The PNG entry stands first, so this passes only if the reader goes on to the next entry. The
  // earlier failure of the same object does not stick.
  ASSERT_EQ(file.Load(BuildCur({png, Picture(8, kFourColours)})), TCursorFileResult::Ok) << file.Error();
  EXPECT_EQ(file.Frames()[0].Pixels, kFourColours);
}

// A complete cursor file of 2 x 2 pixels, as an animation embeds it. Its first pixel carries the
// colour that FirstPixels uses to tell frames apart.
std::vector<uint8_t> Frame(uint32_t colour) {
  TCurImage im;
  im.Width = 2;
  im.Height = 2;
  im.BitCount = 24;
  im.Argb = {colour, colour, colour, T};
  return BuildCur({im});
}

std::vector<uint32_t> FirstPixels(const TCursorFile& f) {
  std::vector<uint32_t> out;
  for (const auto& frame : f.Frames()) out.push_back(frame.Pixels[0]);
  return out;
}

TEST(CursorFile, AnimationFramesInOrderWithTheHeaderRate) {
  TAniSpec spec;
  spec.Frames = {Frame(R), Frame(G), Frame(W)};
  // Rates count sixtieths of a second: 6 / 60 s is 100 ms.
  spec.DisplayRate = 6;
  TCursorFile file;
  ASSERT_EQ(file.Load(BuildAni(spec)), TCursorFileResult::Ok) << file.Error();
  EXPECT_EQ(FirstPixels(file), (std::vector<uint32_t>{R, G, W}));
  EXPECT_EQ(file.FrameMs(), 100u);
}

TEST(CursorFile, AnimationSequenceAndUnequalRatesBecomeRepeatedFrames) {
  TAniSpec spec;
  spec.Frames = {Frame(R), Frame(G)};
  spec.Sequence = {1, 0, 1};
  // There is one FrameMs for the whole animation, so longer steps are repeated instead. With a
  // unit of 4, the steps G, R, G last 1, 2 and 1 units and become G, R, R, G; 4 / 60 s is 66.7 ms,
  // rounded to 67.
  spec.Rates = {4, 8, 4};
  TCursorFile file;
  ASSERT_EQ(file.Load(BuildAni(spec)), TCursorFileResult::Ok) << file.Error();
  EXPECT_EQ(FirstPixels(file), (std::vector<uint32_t>{G, R, R, G}));
  EXPECT_EQ(file.FrameMs(), 67u);  // 4/60 s
}

TEST(CursorFile, AnimationFaultsAreRejected) {
  TCursorFile file;
  TAniSpec badStep;
  badStep.Frames = {Frame(R)};
  // Step 1 names a second frame, but the file holds only frame 0.
  badStep.Sequence = {0, 1};
  EXPECT_EQ(file.Load(BuildAni(badStep)), TCursorFileResult::BadFormat);

  TAniSpec rawFrames;
  rawFrames.Frames = {Frame(R)};
  // Without the flag the frames are not cursor files but raw pictures, which the reader reports as
  // unsupported, not as broken.
  rawFrames.IconFlag = false;
  EXPECT_EQ(file.Load(BuildAni(rawFrames)), TCursorFileResult::Unsupported);

  TAniSpec noFrames;
  EXPECT_EQ(file.Load(BuildAni(noFrames)), TCursorFileResult::BadFormat);

  TAniSpec lyingHeader;  // promises ten frames, holds one: the one is shown
  lyingHeader.Frames = {Frame(G)};
  lyingHeader.HeaderFrames = 10;
  ASSERT_EQ(file.Load(BuildAni(lyingHeader)), TCursorFileResult::Ok) << file.Error();
  EXPECT_EQ(FirstPixels(file), (std::vector<uint32_t>{G}));
}

TEST(CursorFile, EveryTruncationIsRejectedSafely) {
  TAniSpec spec;
  spec.Frames = {Frame(R), Frame(G)};
  // Rates are given so that some cuts also fall inside that part of the file.
  spec.Rates = {3, 3};
  for (const std::vector<uint8_t>& whole : {BuildCur({Picture(4, kFourColours)}), BuildAni(spec)}) {
    // n runs from the empty file to one byte short of the whole, so even a missing last byte must
    // fail, leaving no frames and an error text.
    for (size_t n = 0; n < whole.size(); ++n) {
      // A copy of exactly n bytes, so that the sanitizer sees any read past it.
      const std::vector<uint8_t> part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
      TCursorFile file;
      EXPECT_NE(file.Load(part), TCursorFileResult::Ok) << n << " of " << whole.size();
      EXPECT_TRUE(file.Frames().empty());
      EXPECT_FALSE(file.Error().empty());
    }
  }
}

TEST(CursorFile, CorruptFieldsAreRejected) {
  const std::vector<uint8_t> good = BuildCur({Picture(8, kFourColours)});
  // The image header follows the 6-byte directory header and one 16-byte entry, so it starts at
  // byte 22.
  const size_t image = 6 + 16;
  // Overwrites bytes in a copy and leaves good intact for the next case. The patch must fit inside
  // the file, as the copy does not grow.
  auto patched = [&](size_t at, std::vector<uint8_t> bytes) {
    std::vector<uint8_t> b = good;
    std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
    return b;
  };
  // The numbers are little-endian. FA FF FF FF is -6 as a height; the field counts colour and mask
  // rows together, 6 for this picture of 3, so 5 cannot be halved. 01 01 00 00 asks for 257
  // palette entries, where 8 bits reach 256. Truncated means a size or position beyond the data,
  // BadFormat an impossible value, Unsupported a valid form the reader does not decode.
  struct TCase {
    const char* Name;
    std::vector<uint8_t> Bytes;
    TCursorFileResult Expected;
  } cases[] = {
      {"not a directory", patched(2, {7, 0}), TCursorFileResult::BadFormat},
      {"no images", patched(4, {0, 0}), TCursorFileResult::BadFormat},
      {"count past the end", patched(4, {0xFF, 0xFF}), TCursorFileResult::Truncated},
      {"offset past the end", patched(6 + 12, {0xFF, 0xFF, 0xFF, 0x7F}), TCursorFileResult::Truncated},
      {"length past the end", patched(6 + 8, {0xFF, 0xFF, 0xFF, 0xFF}), TCursorFileResult::Truncated},
      {"huge width", patched(image + 4, {0, 0, 0, 0x40}), TCursorFileResult::BadFormat},
      {"negative height", patched(image + 8, {0xFA, 0xFF, 0xFF, 0xFF}), TCursorFileResult::BadFormat},
      {"odd height", patched(image + 8, {5, 0, 0, 0}), TCursorFileResult::BadFormat},
      {"16-bit", patched(image + 14, {16, 0}), TCursorFileResult::Unsupported},
      {"compressed", patched(image + 16, {1, 0, 0, 0}), TCursorFileResult::Unsupported},
      {"palette too large", patched(image + 32, {1, 1, 0, 0}), TCursorFileResult::BadFormat},
      {"header size huge", patched(image, {0, 0, 0, 0x10}), TCursorFileResult::Truncated},
      {"RIFF not ACON", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}, TCursorFileResult::BadFormat},
  };
  for (const TCase& c : cases) {
    // A new object for each case, so no result can come from the case before.
    TCursorFile file;
    EXPECT_EQ(file.Load(c.Bytes), c.Expected) << c.Name << ": " << file.Error();
  }
}

}  // namespace
