/*
 * These tests check that music streamed through a buffer reaches the sink complete and in order.
 * TMemoryWaveStream serves the bytes of a wave file, TAudioStream reads them into its buffer on
 * Play and on its own Update, and the device's Update mixes from that buffer into the sink.
 * RunFrames keeps the two updates in that order, and tests that skip the refill do it to let the
 * buffer run dry. The stream only borrows the wave, so a wave must stay alive for as long as it is
 * attached.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "fixtures/WaveWriter.h"
#include "platform/AudioStream.h"
#include "platform/Clock.h"
#include "platform/DXSound.h"
#include "platform/HostNull.h"
#include "support/Headless.h"
#include "platform/WaveStream.h"

namespace {

// Device and waves share this rate, so one source sample becomes one device frame and can be
// compared by index. A block of 80 ms is 882 frames.
constexpr int kStreamRate = 11025;

// A wave stream over a wave file in memory, read in place the way the client's
// archive-entry stream reads: the fmt chunk becomes the format record, reads start
// at the data chunk.
class TMemoryWaveStream final : public TCustomWaveStream2 {
 public:
  explicit TMemoryWaveStream(std::string file) : FFile(std::move(file)) {
    // The first chunk comes after the 12 bytes of "RIFF", the length and "WAVE".
    size_t pos = 12;
    while (pos + 8 <= FFile.size()) {
      uint32_t len;
      std::memcpy(&len, &FFile[pos + 4], 4);
      const std::string id = FFile.substr(pos, 4);
      pos += 8;
      if (id == "fmt ") {
        // The record must have its size before len bytes are copied into it.
        SetFormatSize(static_cast<int>(len));
        std::memcpy(FormatData(), &FFile[pos], len);
      } else if (id == "data") {
        FDataStart = pos;
        FDataSize = len;
      }
      // Chunks start at even offsets: one of 3 bytes is followed by a pad byte that its length
      // does not count, so the step is 4.
      pos += len + (len & 1);
    }
  }
  // Reads give nothing from this byte of the data on, whatever the size says.
  size_t GiveOutAt = SIZE_MAX;
  // Counts every call, including those that give nothing, so a test can tell whether the data was
  // touched and how often.
  int Reads = 0;

 protected:
  int64_t GetSize() const override { return static_cast<int64_t>(FDataSize); }
  // Copies from the current position within the data and returns the number of bytes, 0 at the
  // end. It does not move the position itself. With GiveOutAt at 601, a read at 600 gives a single
  // byte, half a sample.
  int ReadWave(void* buffer, int count) override {
    ++Reads;
    const size_t at = static_cast<size_t>(Position());
    const size_t end = std::min({FFile.size() - FDataStart, GiveOutAt});
    if (at >= end) return 0;
    const size_t n = std::min(static_cast<size_t>(count), end - at);
    std::memcpy(buffer, &FFile[FDataStart + at], n);
    return static_cast<int>(n);
  }

 private:
  std::string FFile;
  size_t FDataStart = 0, FDataSize = 0;
};

struct SoundStreamTest : THeadlessTest {
  std::vector<int16_t> Left() const {
    std::vector<int16_t> out;
    const auto& sink = host.AudioSink();
    for (size_t i = 0; i < sink.size(); i += 2) out.push_back(sink[i]);
    return out;
  }
  // Frames as the client runs them: the music refill, then the device's mix.
  static void RunFrames(TAudioStream& music, TDXSound& sound, int frames) {
    for (int i = 0; i < frames; ++i) {
      music.Update();
      sound.Update();
    }
  }
};

TEST_F(SoundStreamTest, LongWaveStreamsInOrderThroughTheTwoSecondBuffer) {
  TDXSound sound(kStreamRate);
  ASSERT_TRUE(sound.Initialize());
  const auto samples = fixtures::RampSamples(3 * kStreamRate);  // longer than the buffer
  TMemoryWaveStream wave(fixtures::BuildWave16(kStreamRate, samples));
  TAudioStream music(sound);
  music.SetBufferLength(2000);
  music.SetWaveStream(&wave);
  music.Play();
  EXPECT_EQ(music.BufferedBytes(), size_t{2} * kStreamRate * 2);  // the first fill: 2 s of 16-bit mono
  const size_t perFrame = sound.QueueTargetFrames();
  // 33075 samples are 37.5 blocks. The division gives 37 and the 3 added blocks cover the
  // remaining half and some silence, 40 in all, so the end of the stream is seen as well.
  const int frames = static_cast<int>(samples.size() / perFrame) + 3;
  RunFrames(music, sound, frames);
  const auto left = Left();
  ASSERT_EQ(left.size(), frames * perFrame);
  for (size_t i = 0; i < left.size(); ++i) ASSERT_EQ(left[i], i < samples.size() ? samples[i] : 0) << i;
  EXPECT_FALSE(music.Playing());
}

TEST_F(SoundStreamTest, LoopedStreamStartsAgainAtTheFirstSample) {
  TDXSound sound(kStreamRate);
  ASSERT_TRUE(sound.Initialize());
  // 5512 + 17 gives 5529 samples, about 6.3 blocks, so the seam falls inside a block. The
  // two-second buffer holds almost four passes, so one fill has to cross the seam several times.
  const auto samples = fixtures::RampSamples(kStreamRate / 2 + 17);  // not a multiple of the frame period
  TMemoryWaveStream wave(fixtures::BuildWave16(kStreamRate, samples));
  TAudioStream music(sound);
  music.SetBufferLength(2000);
  music.SetWaveStream(&wave);
  music.SetLooped(true);
  music.Play();
  // 40 blocks are 35280 frames, a little over six passes.
  RunFrames(music, sound, 40);  // several passes
  const auto left = Left();
  ASSERT_GT(left.size(), 5 * samples.size());
  for (size_t i = 0; i < left.size(); ++i) ASSERT_EQ(left[i], samples[i % samples.size()]) << i;
  EXPECT_TRUE(music.Playing());
}

TEST_F(SoundStreamTest, MissedRefillsStarveToSilenceWithoutLosingData) {
  TDXSound sound(kStreamRate);
  ASSERT_TRUE(sound.Initialize());
  const auto samples = fixtures::RampSamples(kStreamRate);
  TMemoryWaveStream wave(fixtures::BuildWave16(kStreamRate, samples));
  TAudioStream music(sound);
  // 100 ms is about 1102 frames: the first update takes 882 and the second finds only some 220
  // before silence sets in.
  music.SetBufferLength(100);  // shorter than the gap without refills below
  music.SetWaveStream(&wave);
  music.Play();
  // Bytes become frames of 16-bit mono, two bytes each.
  const size_t buffered = music.BufferedBytes() / 2;
  sound.Update();
  sound.Update();  // the buffer runs dry during this one
  auto left = Left();
  const size_t n = left.size();
  for (size_t i = 0; i < n; ++i) ASSERT_EQ(left[i], i < buffered ? samples[i] : 0) << i;
  // Running dry is not the end: the source has more, so the stream stays on and waits for a
  // refill.
  EXPECT_TRUE(music.Playing());
  host.ClearAudioSink();
  RunFrames(music, sound, 3);
  left = Left();
  // The first sample after the gap is the one that follows the last one heard, so the silence has
  // used up no data.
  for (size_t i = 0; i < left.size(); ++i) ASSERT_EQ(left[i], samples[buffered + i]) << i;
}

TEST_F(SoundStreamTest, StopPausesAndPlayGoesOn) {
  TDXSound sound(kStreamRate);
  ASSERT_TRUE(sound.Initialize());
  const auto samples = fixtures::RampSamples(kStreamRate);
  TMemoryWaveStream wave(fixtures::BuildWave16(kStreamRate, samples));
  TAudioStream music(sound);
  music.SetWaveStream(&wave);
  music.Play();
  RunFrames(music, sound, 1);
  music.Stop();
  EXPECT_FALSE(music.Playing());
  // While stopped, neither the refill nor the mix moves the music on; the third block below begins
  // at samples[n], right where the first one ended.
  RunFrames(music, sound, 1);
  music.Play();
  RunFrames(music, sound, 1);
  const size_t n = sound.QueueTargetFrames();
  const auto left = Left();
  for (size_t i = 0; i < n; ++i) {
    ASSERT_EQ(left[i], samples[i]);
    ASSERT_EQ(left[n + i], 0);
    ASSERT_EQ(left[2 * n + i], samples[n + i]);
  }
}

TEST_F(SoundStreamTest, VolumeFrequencyAndDetaching) {
  TDXSound sound(kStreamRate);
  ASSERT_TRUE(sound.Initialize());
  const std::vector<int16_t> samples(kStreamRate, 8000);
  TMemoryWaveStream wave(fixtures::BuildWave16(kStreamRate, samples));
  TAudioStream music(sound);
  music.SetWaveStream(&wave);
  music.SetVolume(-10000);
  music.Play();
  RunFrames(music, sound, 1);
  EXPECT_EQ(Left(), std::vector<int16_t>(sound.QueueTargetFrames(), 0));
  // The new volume acts on the music already playing, with no new Play.
  music.SetVolume(0);
  host.ClearAudioSink();
  RunFrames(music, sound, 1);
  EXPECT_EQ(Left()[0], 8000);

  // Twice the rate uses the data up twice as fast.
  TMemoryWaveStream ramp(fixtures::BuildWave16(kStreamRate, {10, 20, 30, 40, 50, 60}));
  // Attaches another source to a stream that was playing. The Play below then starts at the first
  // sample of the ramp.
  music.SetWaveStream(&ramp);
  music.SetFrequency(2 * kStreamRate);
  music.Play();
  host.ClearAudioSink();
  RunFrames(music, sound, 1);
  auto left = Left();
  EXPECT_EQ(std::vector<int16_t>(left.begin(), left.begin() + 4), (std::vector<int16_t>{10, 30, 50, 0}));

  music.SetFrequency(0);
  // With looping on, the short ramp cannot run out, so only the detaching explains why Playing is
  // false below.
  music.SetLooped(true);
  music.RecreateBuf();
  music.Play();
  // ramp is declared after music and so destroyed before it; detaching makes sure that music does
  // not keep a pointer to it.
  music.SetWaveStream(nullptr);
  EXPECT_FALSE(music.Playing());
  music.Play();
  host.ClearAudioSink();
  RunFrames(music, sound, 1);
  EXPECT_EQ(Left(), std::vector<int16_t>(sound.QueueTargetFrames(), 0));
}

TEST_F(SoundStreamTest, UnplayableFormatPlaysNothing) {
  TDXSound sound(kStreamRate);
  ASSERT_TRUE(sound.Initialize());
  fixtures::TWaveFile file;
  // A tag other than PCM. The format is turned down before any data is read, hence the zero reads
  // below.
  file.FormatTag = 0x55;
  file.Samples = {1, 2, 3};
  TMemoryWaveStream wave(fixtures::BuildWave(file));
  TAudioStream music(sound);
  music.SetWaveStream(&wave);
  music.Play();
  EXPECT_FALSE(music.Playing());
  RunFrames(music, sound, 1);
  EXPECT_EQ(wave.Reads, 0);
}

TEST_F(SoundStreamTest, SourceGivingOutEarlyEndsOrLoopsWithoutHanging) {
  TDXSound sound(kStreamRate);
  ASSERT_TRUE(sound.Initialize());
  const auto samples = fixtures::RampSamples(1000);
  for (const bool looped : {false, true}) {
    host.ClearAudioSink();
    TMemoryWaveStream wave(fixtures::BuildWave16(kStreamRate, samples));
    // 601 bytes are 300 whole samples and one odd byte, although the header promises 1000 samples.
    // The odd byte must be dropped: if a loop kept it, every later sample would be put together
    // from the wrong halves.
    wave.GiveOutAt = 2 * 300 + 1;  // inside frame 300
    TAudioStream music(sound);
    music.SetWaveStream(&wave);
    music.SetLooped(looped);
    music.Play();
    RunFrames(music, sound, 2);
    const auto left = Left();
    for (size_t i = 0; i < left.size(); ++i) {
      // The looped stream starts over after the 300 samples it really got, not after the length
      // that the source claims.
      const int16_t expected = looped ? samples[i % 300] : (i < 300 ? samples[i] : 0);
      ASSERT_EQ(left[i], expected) << looped << " " << i;
    }
    EXPECT_EQ(music.Playing(), looped);
  }
  // A looped source that yields nothing at all starves quietly.
  TMemoryWaveStream empty(fixtures::BuildWave16(kStreamRate, samples));
  empty.GiveOutAt = 0;
  TAudioStream music(sound);
  music.SetWaveStream(&empty);
  music.SetLooped(true);
  music.Play();
  host.ClearAudioSink();
  RunFrames(music, sound, 2);
  EXPECT_EQ(Left(), std::vector<int16_t>(2 * sound.QueueTargetFrames(), 0));
  // One Play and two refills may only try a few times. A refill that went on until its buffer was
  // full would not return with this source.
  EXPECT_LT(empty.Reads, 10);
}

// Without a device Play does not take hold, and the sink stays empty rather than filling with
// zeros.
TEST_F(SoundStreamTest, NoDeviceStaysSilent) {
  host.SetAudioAvailable(false);
  TDXSound sound(kStreamRate);
  ASSERT_FALSE(sound.Initialize());
  TMemoryWaveStream wave(fixtures::BuildWave16(kStreamRate, fixtures::RampSamples(100)));
  TAudioStream music(sound);
  music.SetWaveStream(&wave);
  music.Play();
  EXPECT_FALSE(music.Playing());
  RunFrames(music, sound, 2);
  EXPECT_TRUE(host.AudioSink().empty());
}

}  // namespace
