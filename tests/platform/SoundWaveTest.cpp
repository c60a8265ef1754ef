/*
 * These tests cover the decoding of wave files into 16-bit stereo frames and the conversion of
 * volume into gain. BuildWave makes a file from a TWaveFile description, LoadFromMemory parses it,
 * and Frame returns one decoded pair. The malformed files are sound ones that were cut or patched,
 * and a load that fails must throw EWaveError and leave the wave empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/WaveWriter.h"
#include "platform/Mixer.h"
#include "platform/Wave.h"

namespace {

using fixtures::BuildWave;
using fixtures::TWaveFile;

struct TDecodeCase {
  const char* Label;
  int Bits, Channels;
  std::vector<int> Samples;
  std::vector<int16_t> Expected;  // interleaved stereo
};

TEST(SoundWaveTest, DecodesPcmLayoutsToStereo16) {
  // Mono samples go to both sides. 8-bit ones are centred on 128 and scaled by 256, so 129 gives
  // 256, 127 gives -256 and 0 gives -32768.
  const std::vector<TDecodeCase> cases = {
      {"16-bit mono", 16, 1, {1000, -32768, 32767}, {1000, 1000, -32768, -32768, 32767, 32767}},
      {"16-bit stereo", 16, 2, {1, -2, 300, -400}, {1, -2, 300, -400}},
      {"8-bit mono", 8, 1, {128, 0, 255}, {0, 0, -32768, -32768, 127 * 256, 127 * 256}},
      {"8-bit stereo", 8, 2, {129, 127}, {256, -256}},
  };
  for (const auto& c : cases) {
    TWaveFile file;
    file.Rate = 8000;
    file.Bits = c.Bits;
    file.Channels = c.Channels;
    file.Samples = c.Samples;
    TWave wave;
    wave.LoadFromMemory(BuildWave(file));
    // This has to stop the test, because the loop below indexes Expected by the wave's own frame
    // count.
    ASSERT_EQ(wave.FrameCount(), c.Expected.size() / 2) << c.Label;
    EXPECT_EQ(wave.SampleRate(), 8000u) << c.Label;
    for (size_t i = 0; i < wave.FrameCount(); ++i) {
      int16_t l, r;
      wave.Frame(i, l, r);
      EXPECT_EQ(l, c.Expected[2 * i]) << c.Label << " frame " << i;
      EXPECT_EQ(r, c.Expected[2 * i + 1]) << c.Label << " frame " << i;
    }
  }
}

TEST(SoundWaveTest, SkipsOtherChunksIncludingOddLengthOnes) {
  TWaveFile file;
  file.Samples = {11, 22, 33};
  // "abc" has an odd length and is followed by a pad byte. A reader that steps over 3 bytes
  // instead of 4 would look for the next chunk one byte too early and miss the data.
  file.ExtraChunks = {{"LIST", "abc"}, {"fact", std::string(4, '\x7f')}};
  TWave wave;
  wave.LoadFromMemory(BuildWave(file));
  ASSERT_EQ(wave.FrameCount(), 3u);
  int16_t l, r;
  wave.Frame(2, l, r);
  EXPECT_EQ(l, 33);
}

TEST(SoundWaveTest, DataChunkLongerThanFileKeepsWholeFramesPresent) {
  TWaveFile file;
  file.Samples = {5, 6, 7, 8};
  std::string bytes = BuildWave(file);
  // 5 of the 8 data bytes stay while the chunk still claims 8, so two whole samples can be used.
  bytes.resize(bytes.size() - 3);  // cuts sample 4 and half of sample 3
  TWave wave;
  wave.LoadFromMemory(bytes);
  EXPECT_EQ(wave.FrameCount(), 2u);
}

// Overwrites bytes in place and keeps the length, provided that the new bytes fit inside the
// string.
std::string Patch(std::string s, size_t at, const std::string& bytes) {
  s.replace(at, bytes.size(), bytes);
  return s;
}

TEST(SoundWaveTest, RejectsWhatIsNotPlayablePcm) {
  TWaveFile good;
  good.Samples = {1, 2, 3, 4};
  const std::string ok = BuildWave(good);
  // The fmt chunk body starts at 20: tag, channels, rate, bytes/s, align, bits.
  TWaveFile adpcm = good;
  adpcm.FormatTag = 2;
  TWaveFile threeChannels = good;
  threeChannels.Channels = 3;
  TWaveFile bits24 = good;
  bits24.Bits = 24;
  TWaveFile rate0 = good;
  rate0.Rate = 0;
  // 36 is the 12-byte RIFF header, the 8-byte chunk header and 16 bytes of format.
  std::string noData = ok.substr(0, 36);  // header and fmt chunk only
  std::string noFormat = "RIFF" + ok.substr(4, 8) + ok.substr(36);
  // Strings that contain zero bytes need their length given, or they would end at the first one.
  // The patched fmt lengths are little-endian: 14, two bytes too few, and 2147483647, where adding
  // to a 32-bit position could overflow.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"short header", ok.substr(0, 11)},
      {"not RIFF", Patch(ok, 0, "RIFX")},
      {"not WAVE", Patch(ok, 8, "AVI ")},
      {"no chunks", ok.substr(0, 12)},
      {"fmt cut short", ok.substr(0, 30)},
      {"fmt shorter than 16", Patch(ok, 16, std::string("\x0e\0\0\0", 4))},
      {"fmt length past the end", Patch(ok, 16, "\xff\xff\xff\x7f")},
      {"no data chunk", noData},
      {"no fmt chunk", noFormat},
      {"not PCM", BuildWave(adpcm)},
      {"three channels", BuildWave(threeChannels)},
      {"24 bits", BuildWave(bits24)},
      {"rate 0", BuildWave(rate0)},
  };
  for (const auto& [label, bytes] : cases) {
    TWave wave;
    // EXPECT_THROW would check the type only; the message counts here too.
    try {
      wave.LoadFromMemory(bytes);
      ADD_FAILURE() << label << ": accepted";
    } catch (const EWaveError& e) {
      EXPECT_STREQ(e.what(), "Wave is invalid") << label;
    }
    EXPECT_TRUE(wave.Empty()) << label;
  }
}

TEST(SoundWaveTest, FailedLoadEmptiesAPreviouslyLoadedWave) {
  TWave wave;
  wave.LoadFromMemory(fixtures::BuildWave16(8000, {1, 2, 3}));
  ASSERT_EQ(wave.FrameCount(), 3u);
  EXPECT_THROW(wave.LoadFromMemory(std::string("RIFF")), EWaveError);
  EXPECT_TRUE(wave.Empty());
}

TEST(SoundWaveTest, VolumeIsHundredthsOfDecibelsOfAttenuation) {
  // 65536 stands for a gain of 1. Volumes above 0 do not amplify, and from -10000 down the result
  // is exactly 0.
  EXPECT_EQ(VolumeToGain(0), 65536);
  EXPECT_EQ(VolumeToGain(100), 65536);
  EXPECT_EQ(VolumeToGain(-10000), 0);
  EXPECT_EQ(VolumeToGain(-20000), 0);
  EXPECT_NEAR(VolumeToGain(-600), 65536 / 2, 200);   // -6 dB is about half
  EXPECT_NEAR(VolumeToGain(-2000), 65536 / 10, 1);  // -20 dB is a tenth
  // The exact value is about 0.66, so cutting off the fraction would give silence one step too
  // early.
  EXPECT_GT(VolumeToGain(-9999), 0);
}

}  // namespace
