// Damaged, cut and hostile files for the platform's readers (waves, cursors): each one
// must be refused or read within its bytes, never crash, read out of bounds, hang or
// allocate more than the input can justify. Mutants from tests/support/Mutations.h.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/CursorWriter.h"
#include "fixtures/WaveWriter.h"
#include "platform/CursorFile.h"
#include "platform/Wave.h"
#include "support/Mutations.h"

using mutations::ForEachMutant;
using mutations::TField;
using mutations::TPlan;

namespace {

// The length field of every chunk with this tag (4 bytes after it).
void AddChunkLengths(const std::string& b, const char* tag, std::vector<TField>& fields) {
  for (size_t at = b.find(tag); at != std::string::npos; at = b.find(tag, at + 1)) fields.push_back({at + 4, 4, false});
}

TEST(PlatformHostileInputTest, WaveFiles) {
  for (int bits : {8, 16}) {
    SCOPED_TRACE(bits);
    fixtures::TWaveFile wave;
    wave.Bits = bits;
    wave.Channels = bits == 8 ? 1 : 2;
    // The samples include the ends of each range. Five 8-bit samples make a data chunk of odd
    // length; six 16-bit ones make three stereo frames.
    wave.Samples = bits == 8 ? std::vector<int>{0, 10, 128, 255, 3} : std::vector<int>{1, -2, 300, -32768, 32767, 9};
    wave.ExtraChunks = {{"LIST", "odd"}};
    const std::string valid = fixtures::BuildWave(wave);
    // Offsets in the standard layout with "fmt " as the first chunk: the RIFF size at 4, then
    // format tag, channels, sample rate, byte rate, block size and bits per sample from 20 to 34.
    std::vector<TField> fields = {{4, 4}, {20, 2}, {22, 2}, {24, 4}, {28, 4}, {32, 2}, {34, 2}};
    AddChunkLengths(valid, "fmt ", fields);
    AddChunkLengths(valid, "LIST", fields);
    AddChunkLengths(valid, "data", fields);
    TPlan plan{static_cast<uint64_t>(200 + bits)};
    plan.RandomMutants = 600;
    ForEachMutant(valid, fields, plan, [&](const std::string& b, const std::string& what) {
      SCOPED_TRACE(what);
      TWave w;
      try {
        // A refusal must come as EWaveError and leave the wave empty; another exception would
        // escape this lambda.
        w.LoadFromMemory(b);
      } catch (const EWaveError&) {
        EXPECT_TRUE(w.Empty());
        return;
      }
      ASSERT_TRUE(w.Format().Playable());
      // Never more frames than the bytes hold.
      EXPECT_LE(w.FrameCount() * static_cast<size_t>(w.Format().FrameBytes()), b.size());
      int16_t l = 0, r = 0;
      // The values are not compared: reading each frame is the check, as a read past the buffer
      // can crash here or be caught by a sanitizer.
      for (size_t i = 0; i < w.FrameCount(); ++i) w.Frame(i, l, r);
    });
  }
}

// What must hold after a load, whatever the input: a refused file has no frames and tells an
// error, an accepted one has frames within the limits of count and size, each with a full pixel
// array.
void CheckCursor(const TCursorFile& file, TCursorFileResult result) {
  if (result != TCursorFileResult::Ok) {
    EXPECT_TRUE(file.Frames().empty());
    EXPECT_FALSE(file.Error().empty());
    return;
  }
  ASSERT_FALSE(file.Frames().empty());
  EXPECT_LE(file.Frames().size(), TCursorFile::MaxFrames);
  for (const TCursorImage& im : file.Frames()) {
    ASSERT_GT(im.Width, 0);
    ASSERT_LE(im.Width, TCursorFile::MaxSide);
    ASSERT_GT(im.Height, 0);
    ASSERT_LE(im.Height, TCursorFile::MaxSide);
    ASSERT_EQ(im.Pixels.size(), static_cast<size_t>(im.Width) * im.Height);
    // The hot spot is stored in 16-bit fields and the mutants change them, so it can lie far
    // outside the image in the file; in a loaded frame it must not.
    EXPECT_GE(im.HotX, 0);
    EXPECT_LT(im.HotX, im.Width);
    EXPECT_GE(im.HotY, 0);
    EXPECT_LT(im.HotY, im.Height);
  }
}

// Directory count, the first entry's hot spot, byte count and offset, and the bitmap
// header's size, width, height, depth, compression and colour count.
std::vector<TField> CurFields(size_t dib = 22) {
  // The file header takes 6 bytes and a single directory entry 16, so the bitmap header begins at
  // 22 and its depth, for one, is at 22 + 14 = 36.
  return {{4, 2},       {10, 2},      {6 + 8, 4},   {6 + 12, 4},  {dib, 4},
          {dib + 4, 4}, {dib + 8, 4}, {dib + 14, 2}, {dib + 16, 4}, {dib + 32, 4}};
}

TEST(PlatformHostileInputTest, StillCursors) {
  for (int bitCount : {1, 4, 8, 24, 32}) {
    SCOPED_TRACE(bitCount);
    const std::vector<uint8_t> cur = fixtures::BuildCur({fixtures::SampleCurImage(bitCount)});
    const std::string valid(cur.begin(), cur.end());
    TPlan plan{static_cast<uint64_t>(300 + bitCount)};
    plan.CutAll = 256;
    plan.CutSamples = 100;
    plan.RandomMutants = 300;
    ForEachMutant(valid, CurFields(), plan, [&](const std::string& b, const std::string& what) {
      SCOPED_TRACE(what);
      TCursorFile file;
      // Load has finished before CheckCursor's body runs, and file goes in by reference, so the
      // check sees the loaded frames.
      CheckCursor(file, file.Load(reinterpret_cast<const uint8_t*>(b.data()), b.size()));
    });
  }
}

TEST(PlatformHostileInputTest, AnimatedCursors) {
  fixtures::TAniSpec spec;
  spec.Frames = {fixtures::BuildCur({fixtures::SampleCurImage(8)}), fixtures::BuildCur({fixtures::SampleCurImage(1)})};
  spec.Rates = {3, 9, 6};
  spec.Sequence = {0, 1, 0};
  const std::vector<uint8_t> ani = fixtures::BuildAni(spec);
  const std::string valid(ani.begin(), ani.end());
  std::vector<TField> fields = {{4, 4}};
  for (const char* tag : {"anih", "rate", "seq ", "LIST", "icon"}) AddChunkLengths(valid, tag, fields);
  const size_t anih = valid.find("anih");
  ASSERT_NE(anih, std::string::npos);
  // Past the tag and length (8 bytes) lie the header's frame count, step count, default rate and
  // flags, at 4, 8, 28 and 32.
  for (size_t f : {4u, 8u, 28u, 32u}) fields.push_back({anih + 8 + f, 4});
  for (const char* tag : {"rate", "seq "}) {
    const size_t at = valid.find(tag);
    ASSERT_NE(at, std::string::npos);
    fields.push_back({at + 8, 4});
    fields.push_back({at + 12, 4});
  }
  TPlan plan{401};
  plan.CutAll = 0;
  plan.CutSamples = 250;
  plan.RandomMutants = 800;
  ForEachMutant(valid, fields, plan, [&](const std::string& b, const std::string& what) {
    SCOPED_TRACE(what);
    TCursorFile file;
    CheckCursor(file, file.Load(reinterpret_cast<const uint8_t*>(b.data()), b.size()));
  });
}

// Rates that share no common step would expand to millions of frames; a sequence of
// thousands of steps must not either.
TEST(PlatformHostileInputTest, AnimatedCursorStepsStayBounded) {
  struct TCase {
    std::vector<uint32_t> Rates, Sequence;
  };
  std::vector<uint32_t> longSequence(5000, 0), longRates(5000, 1);
  // The first rates add up to more than 32 bits hold. The second pair has no common divisor but 1,
  // so steps of equal length would take 1000003 + 999983 = 1999986 frames. The last two cases run
  // 5000 steps, without and with rates of their own.
  const TCase cases[] = {
      {{0xFFFFFFFF, 1, 0xFFFFFFFE}, {0, 1, 0}},
      {{1000003, 999983}, {0, 1}},
      {{}, longSequence},
      {longRates, longSequence},
  };
  for (const TCase& c : cases) {
    fixtures::TAniSpec spec;
    spec.Frames = {fixtures::BuildCur({fixtures::SampleCurImage(8)}), fixtures::BuildCur({fixtures::SampleCurImage(1)})};
    spec.Rates = c.Rates;
    spec.Sequence = c.Sequence;
    const std::vector<uint8_t> ani = fixtures::BuildAni(spec);
    TCursorFile file;
    // A refusal passes as well as a bounded result; CheckCursor holds an accepted file to
    // MaxFrames.
    CheckCursor(file, file.Load(ani));
  }
}

}  // namespace
