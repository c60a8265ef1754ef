/*
 * These tests drive the sound device and its mixer with no real audio hardware and check the exact
 * 16-bit samples that come out. A wave built in memory is loaded into a list item, Play starts a
 * copy of it, and every sound.Update mixes one block of interleaved stereo into the sink that host
 * keeps. Channel then picks one side of that sink for comparison. The sink grows across updates,
 * so a test that wants to look at one block alone clears it first. The last test leaves the device
 * out and compares two mixers directly, using a voice of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "fixtures/WaveWriter.h"
#include "platform/Clock.h"
#include "platform/DXSound.h"
#include "platform/DXWaveList.h"
#include "platform/HostNull.h"
#include "platform/Mixer.h"
#include "support/Headless.h"

namespace {

constexpr int kMixRate = 22050;

// The sink belongs to host and outlives the TDXSound objects that the tests create.
struct SoundMixTest : THeadlessTest {
  // Left and right channels of the sink.
  std::vector<int16_t> Channel(int which) const {
    // Samples lie as left, right, left, right, so channel 0 takes the even indexes and channel 1
    // the odd ones.
    std::vector<int16_t> out;
    const auto& sink = host.AudioSink();
    for (size_t i = static_cast<size_t>(which); i < sink.size(); i += 2) out.push_back(sink[i]);
    return out;
  }
  // Builds the expected channel: total frames of silence with the sound laid over it from frame
  // at. Whatever would run past total is dropped, so a sound longer than the mixed span can be
  // passed whole.
  static std::vector<int16_t> Expect(const std::vector<int16_t>& sound, size_t total, size_t at = 0) {
    std::vector<int16_t> out(total, 0);
    for (size_t i = 0; i < sound.size() && at + i < total; ++i) out[at + i] = sound[i];
    return out;
  }
};

TEST_F(SoundMixTest, NoDeviceFailsAndStaysSilent) {
  host.SetAudioAvailable(false);
  TDXSound sound(kMixRate);
  EXPECT_FALSE(sound.Initialize());
  EXPECT_FALSE(sound.Initialized());
  // The list and its item work on a device that failed to initialize: loading and playing do not
  // throw, the item just does not count as playing.
  TDXWaveList list(sound);
  auto& item = list.Add();
  item.LoadFromMemory(fixtures::BuildWave16(kMixRate, fixtures::RampSamples(100)));
  item.Play();
  EXPECT_FALSE(item.Playing());
  sound.Update();
  EXPECT_TRUE(host.AudioSink().empty());
}

TEST_F(SoundMixTest, UpdateTopsTheHeadlessQueueUpByTheTargetEachCall) {
  TDXSound sound(kMixRate);
  ASSERT_TRUE(sound.Initialize());
  // 22050 * 80 / 1000 gives 1764 frames, the 80 ms block that the other tests count in.
  EXPECT_EQ(sound.QueueTargetFrames(), size_t{kMixRate} * 80 / 1000);
  sound.Update();
  sound.Update();
  // Two updates of 1764 frames with two channels make 7056 samples. The same total is expected
  // after Finalize, so an update on a closed device adds nothing, not even silence.
  EXPECT_EQ(host.AudioSink().size(), 2 * 2 * sound.QueueTargetFrames());
  sound.Finalize();
  sound.Update();
  EXPECT_EQ(host.AudioSink().size(), 2 * 2 * sound.QueueTargetFrames());
}

TEST_F(SoundMixTest, WavePlayedOnceAppearsSampleForSampleThenSilence) {
  TDXSound sound(kMixRate);
  ASSERT_TRUE(sound.Initialize());
  TDXWaveList list(sound);
  auto& item = list.Add();
  const auto samples = fixtures::RampSamples(3000);  // spans two updates
  item.LoadFromMemory(fixtures::BuildWave16(kMixRate, samples));
  item.Play();
  EXPECT_TRUE(item.Playing());
  // The first update takes 1764 of the 3000 frames and the second the remaining 1236, followed by
  // silence. The third is silent throughout, which also shows that the end was noticed.
  for (int i = 0; i < 3; ++i) sound.Update();
  const size_t total = 3 * sound.QueueTargetFrames();
  EXPECT_EQ(Channel(0), Expect(samples, total));
  EXPECT_EQ(Channel(1), Expect(samples, total));
  EXPECT_FALSE(item.Playing());
}

TEST_F(SoundMixTest, OverlappingPlaysSumAndStopSilencesEveryCopy) {
  TDXSound sound(kMixRate);
  ASSERT_TRUE(sound.Initialize());
  TDXWaveList list(sound);
  auto& item = list.Add();
  // 5000 frames outlast the two updates before Stop (3528 frames), so the first copy still sounds
  // all through the second block. A constant level makes the sum easy to read.
  const std::vector<int16_t> samples(5000, 1000);
  item.LoadFromMemory(fixtures::BuildWave16(kMixRate, samples));
  const size_t n = sound.QueueTargetFrames();
  item.Play();
  sound.Update();
  item.Play();  // a second copy while the first still sounds
  EXPECT_EQ(item.BufferCount(), 2u);
  sound.Update();
  auto left = Channel(0);
  // Frame n - 1 is the last one mixed before the second Play, and frame n the first one after it,
  // where 1000 + 1000 gives 2000. The new copy therefore starts exactly at a block boundary.
  EXPECT_EQ(left[n - 1], 1000);
  EXPECT_EQ(left[n], 2000);
  EXPECT_EQ(left[2 * n - 1], 2000);

  item.Stop();
  EXPECT_FALSE(item.Playing());
  // Without this the two earlier blocks would still stand in front of the silent one.
  host.ClearAudioSink();
  sound.Update();
  EXPECT_EQ(Channel(0), std::vector<int16_t>(n, 0));

  // Finished copies are reused rather than piling up.
  item.Play();
  EXPECT_EQ(item.BufferCount(), 2u);
}

TEST_F(SoundMixTest, LoudCopiesClampTo16Bits) {
  TDXSound sound(kMixRate);
  ASSERT_TRUE(sound.Initialize());
  TDXWaveList list(sound);
  auto& up = list.Add();
  // Two copies add up to 60000, or to -60000 for the other item, beyond what int16_t holds. A
  // plain cast would wrap 60000 to -5536, while the mix has to stop at the limit. With only ten
  // frames, both loud copies are over within the first update and cannot cancel out the negative
  // ones.
  up.LoadFromMemory(fixtures::BuildWave16(kMixRate, std::vector<int16_t>(10, 30000)));
  auto& down = list.Add();
  down.LoadFromMemory(fixtures::BuildWave16(kMixRate, std::vector<int16_t>(10, -30000)));
  up.Play();
  up.Play();
  sound.Update();
  EXPECT_EQ(Channel(0)[0], 32767);
  host.ClearAudioSink();
  down.Play();
  down.Play();
  sound.Update();
  EXPECT_EQ(Channel(0)[0], -32768);
}

TEST_F(SoundMixTest, LoopedWaveRepeatsUntilStopped) {
  TDXSound sound(kMixRate);
  ASSERT_TRUE(sound.Initialize());
  TDXWaveList list(sound);
  auto& item = list.Add();
  // 700 does not divide the block of 1764 frames, so the first update ends 364 frames into the
  // third pass. The second must go on from there, and the 3528 frames hold five full passes and 28
  // frames more.
  const auto samples = fixtures::RampSamples(700);
  item.LoadFromMemory(fixtures::BuildWave16(kMixRate, samples));
  item.SetLooped(true);
  item.Play();
  sound.Update();
  sound.Update();
  const auto left = Channel(0);
  ASSERT_EQ(left.size(), 2 * sound.QueueTargetFrames());
  // ASSERT ends the test at the first wrong frame instead of reporting thousands of them.
  for (size_t i = 0; i < left.size(); ++i) ASSERT_EQ(left[i], samples[i % samples.size()]) << i;
  EXPECT_TRUE(item.Playing());
  item.Stop();
  host.ClearAudioSink();
  sound.Update();
  EXPECT_EQ(Channel(0), std::vector<int16_t>(sound.QueueTargetFrames(), 0));
}

TEST_F(SoundMixTest, VolumeScalesEveryCopy) {
  struct TCase {
    int Volume;
    int16_t Expected;
  };
  // Volumes are hundredths of a decibel. -2000 is -20 dB, a factor of 0.1, so 20000 becomes 2000;
  // -600 is -6 dB, a factor of about 0.5012, which gives 10024. The tolerance of 2 below leaves
  // room for rounding in the gain.
  for (const TCase c : {TCase{0, 20000}, TCase{-10000, 0}, TCase{-2000, 2000}, TCase{-600, 10024}}) {
    // Every case has a new device but shares the sink of host, so the blocks of the case before
    // must go.
    host.ClearAudioSink();
    TDXSound sound(kMixRate);
    ASSERT_TRUE(sound.Initialize());
    TDXWaveList list(sound);
    auto& item = list.Add();
    // The wave has to be longer than one block: the second update checks a copy that is still
    // playing, at frame 1774 of 5000.
    item.LoadFromMemory(fixtures::BuildWave16(kMixRate, std::vector<int16_t>(5000, 20000)));
    item.SetVolume(c.Volume);
    item.Play();
    sound.Update();
    EXPECT_NEAR(Channel(0)[10], c.Expected, 2) << c.Volume;
    EXPECT_NEAR(Channel(1)[10], c.Expected, 2) << c.Volume;
    // A change reaches the copy already playing.
    item.SetVolume(-10000);
    host.ClearAudioSink();
    sound.Update();
    EXPECT_EQ(Channel(0)[10], 0) << c.Volume;
  }
}

TEST_F(SoundMixTest, OtherRatesAreInterpolatedToTheDeviceRate) {
  TDXSound sound(kMixRate);
  ASSERT_TRUE(sound.Initialize());
  TDXWaveList list(sound);
  auto& item = list.Add();
  // At half the device rate each source frame lasts two device frames, the second
  // half way to the next frame.
  item.LoadFromMemory(fixtures::BuildWave16(kMixRate / 2, {0, 1000, 3000, -1000}));
  item.Play();
  sound.Update();
  auto left = Channel(0);
  // Frame 1 is (0 + 1000) / 2 and frame 5 is (3000 - 1000) / 2. The last source frame has no
  // successor to blend with, so it is held for its second device frame, and silence follows from
  // frame 8.
  EXPECT_EQ(std::vector<int16_t>(left.begin(), left.begin() + 10),
            (std::vector<int16_t>{0, 500, 1000, 2000, 3000, 1000, -1000, -1000, 0, 0}));

  // A frequency of twice the wave's rate plays every second frame; 0 is the wave's own.
  host.ClearAudioSink();
  // 22050 equals the device rate, so the step is one source frame per device frame and the four
  // samples come out unchanged.
  item.SetFrequency(kMixRate);
  item.Play();
  sound.Update();
  left = Channel(0);
  EXPECT_EQ(std::vector<int16_t>(left.begin(), left.begin() + 5), (std::vector<int16_t>{0, 1000, 3000, -1000, 0}));
  host.ClearAudioSink();
  item.SetFrequency(0);
  item.Play();
  sound.Update();
  // Back at 11025 the second device frame again falls between 0 and 1000.
  EXPECT_EQ(Channel(0)[1], 500);
}

TEST_F(SoundMixTest, StereoEightBitWaveKeepsItsChannels) {
  TDXSound sound(kMixRate);
  ASSERT_TRUE(sound.Initialize());
  TDXWaveList list(sound);
  auto& item = list.Add();
  fixtures::TWaveFile file;
  file.Rate = kMixRate;
  file.Bits = 8;
  file.Channels = 2;
  // 8-bit samples are unsigned with their zero at 128, and decode as (value - 128) * 256. The
  // first frame is 255 on the left and 0 on the right, giving 32512 and -32768; the second is 128
  // and 192, giving 0 and 16384.
  file.Samples = {255, 0, 128, 192};
  item.LoadFromMemory(fixtures::BuildWave(file));
  item.Play();
  sound.Update();
  const auto& sink = host.AudioSink();
  EXPECT_EQ(std::vector<int16_t>(sink.begin(), sink.begin() + 6), (std::vector<int16_t>{32512, -32768, 0, 16384, 0, 0}));
}

// The device is not initialized here, since names, positions and removal in the list do not depend
// on it.
TEST_F(SoundMixTest, WaveListFindsByNameWithoutCaseAndAppendsNewItems) {
  TDXSound sound(kMixRate);
  TDXWaveList list(sound);
  for (const char* name : {"A", "B", "C"}) list.Add().SetName(name);
  list.Add();  // unnamed
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.IndexOf("b"), 1);
  EXPECT_EQ(list.Find("c"), &list.Items(2));
  EXPECT_EQ(list.IndexOf(""), -1);
  EXPECT_EQ(list.Find("D"), nullptr);

  // Freeing an item closes the gap; a replacement goes to the end.
  list.Remove(list.Find("A"));
  auto& again = list.Add();
  again.SetName("A");
  EXPECT_EQ(list.IndexOf("B"), 0);
  EXPECT_EQ(list.IndexOf("A"), 3);
  EXPECT_EQ(list.IndexOf(&again), 3);

  list.Delete(7);  // ignored
  list.Delete(0);
  EXPECT_EQ(list.Count(), 3);
  // Delete ignores an index out of range, but Items throws for one.
  EXPECT_THROW(list.Items(3), std::out_of_range);
  EXPECT_THROW(list.Items(-1), std::out_of_range);
}

TEST_F(SoundMixTest, FreeingAPlayingItemTakesItOutOfTheMix) {
  TDXSound sound(kMixRate);
  ASSERT_TRUE(sound.Initialize());
  TDXWaveList list(sound);
  auto& item = list.Add();
  item.LoadFromMemory(fixtures::BuildWave16(kMixRate, std::vector<int16_t>(5000, 1000)));
  item.Play();
  // The copy has 5000 frames and would fill the whole block if the deletion left it in the mixer.
  list.Delete(0);
  sound.Update();
  EXPECT_EQ(Channel(0), std::vector<int16_t>(sound.QueueTargetFrames(), 0));
}

TEST_F(SoundMixTest, ReloadingAWaveStopsItsCopies) {
  TDXSound sound(kMixRate);
  ASSERT_TRUE(sound.Initialize());
  TDXWaveList list(sound);
  auto& item = list.Add();
  item.LoadFromMemory(fixtures::BuildWave16(kMixRate, std::vector<int16_t>(5000, 1000)));
  // A looped copy does not end by itself, so when Playing turns false below, the failed load must
  // have stopped it.
  item.SetLooped(true);
  item.Play();
  item.Restore();
  EXPECT_THROW(item.LoadFromMemory(std::string("junk")), EWaveError);
  EXPECT_FALSE(item.Playing());
  item.Play();  // an empty item plays nothing
  sound.Update();
  EXPECT_EQ(Channel(0), std::vector<int16_t>(sound.QueueTargetFrames(), 0));
}

// A voice over frames in memory. With Runs it shows them to the mixer as runs of at
// most RunCap frames; without, the mixer can only pull them one by one. Frames from
// Arrived on have not come in yet (a stream waiting for its refill).
class TTestVoice final : public TMixerVoice {
 public:
  // Takes interleaved stereo and copies it, so the caller's vector may change or go. The voice is
  // tied to the given mixer, which is declared before it in the test and so outlives it.
  TTestVoice(TMixer& mixer, const std::vector<int16_t>& stereo, bool looped, bool runs, size_t runCap)
      : TMixerVoice(mixer), FFrames(stereo), FLooped(looped), FRuns(runs), FRunCap(runCap) {}
  // Counted in frames, not samples. SIZE_MAX means that everything is there; the test raises a
  // smaller value between mixes.
  size_t Arrived = SIZE_MAX;

 protected:
  TPull PullFrame(int16_t& left, int16_t& right) override {
    // The end is tested before the arrival, so a finished voice reports End even if Arrived lies
    // at or before its last frame.
    if (!Wrap()) return TPull::End;
    if (FIndex >= Arrived) return TPull::Starved;
    left = FFrames[2 * FIndex];
    right = FFrames[2 * FIndex + 1];
    ++FIndex;
    return TPull::Frame;
  }
  // Offers the frames from the current position without using them up; SkipFrames does that. A
  // null result with count 0 can mean no runs, the end or a wait for data, and only PullFrame
  // tells the last two apart.
  const int16_t* PeekFrames(size_t want, size_t& count) override {
    count = 0;
    if (!FRuns || !Wrap()) return nullptr;
    // The comparison before the subtraction matters because size_t would wrap below zero. At frame
    // 990 of 997 with a cap of 5 and 441 wanted, the run is 5 frames, and the next one is the 2
    // that are left.
    count = std::min({Size() - FIndex, Arrived > FIndex ? Arrived - FIndex : 0, FRunCap, want});
    return count ? &FFrames[2 * FIndex] : nullptr;
  }
  void SkipFrames(size_t count) override {
    // An earlier skip may have left FIndex at Size, and a looped voice must return to 0 before it
    // counts on. The count is not checked against the end, so it must not exceed the run that
    // PeekFrames offered.
    Wrap();
    FIndex += count;
  }

 private:
  size_t Size() const { return FFrames.size() / 2; }
  // False at the end of an unlooped sound; a looped one goes on at its first frame.
  bool Wrap() {
    if (FIndex < Size()) return true;
    if (!FLooped) return false;
    FIndex = 0;
    return true;
  }
  std::vector<int16_t> FFrames;
  bool FLooped, FRuns;
  size_t FRunCap;
  // Next frame to hand out. It may rest at Size between calls, because wrapping waits until the
  // next frame is asked for.
  size_t FIndex = 0;
};

// Plays the same sound through two mixers, one pulling single frames and one reading runs, and
// demands equal output for every mix. The faster path may thus not change a sample, whatever the
// rate, run length, loop or gap in the data.
TEST(MixerRuns, MixingFromRunsGivesTheSamplesOfThePullPath) {
  constexpr int kDevice = 44100;
  std::vector<int16_t> stereo;
  for (int16_t v : fixtures::RampSamples(997, -32000, 4093)) {
    stereo.push_back(v);
    // The right side differs from the left in sign and size, so swapped or merged channels show
    // up.
    stereo.push_back(static_cast<int16_t>(-v / 3));
  }
  // Uneven sizes make mixes end at many different points between source frames. One round is 2400
  // device frames, so at 44100 the 997 source frames run out within the first round, while at 100
  // three rounds use only about 16 of them.
  const size_t chunks[] = {1, 3, 441, 64, 2, 1000, 7, 882};
  for (const uint32_t rate : {44100u, 22050u, 11025u, 8000u, 30011u, 48000u, 96000u, 100u}) {
    for (const bool looped : {false, true}) {
      for (const size_t cap : {SIZE_MAX, size_t{5}}) {
        for (const bool starve : {false, true}) {
          SCOPED_TRACE(testing::Message() << rate << " looped " << looped << " cap " << cap << " starve " << starve);
          TMixer pulled(kDevice), runs(kDevice);
          TTestVoice a(pulled, stereo, looped, false, cap), b(runs, stereo, looped, true, cap);
          for (TTestVoice* v : {&a, &b}) {
            v->SetSourceRate(rate);
            v->SetVolume(-600);
            // Looped voices keep all their frames, so starve makes no difference to them.
            if (starve && !looped) v->Arrived = 10;
            v->Start();
          }
          for (int round = 0; round < 3; ++round) {
            for (size_t n : chunks) {
              std::vector<int16_t> outA(2 * n), outB(2 * n);
              pulled.Mix(outA.data(), n);
              runs.Mix(outB.data(), n);
              ASSERT_EQ(outA, outB) << "round " << round << " chunk " << n;
              // More of a starving source comes in between mixes.
              a.Arrived = b.Arrived = a.Arrived == SIZE_MAX ? SIZE_MAX : a.Arrived + 37;
            }
          }
          EXPECT_EQ(a.Playing(), b.Playing());
        }
      }
    }
  }
}

}  // namespace
