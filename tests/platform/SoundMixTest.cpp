#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "fixtures/WaveWriter.h"
#include "platform/Clock.h"
#include "platform/DXSound.h"
#include "platform/DXWaveList.h"
#include "platform/HostNull.h"
#include "support/Headless.h"

namespace {

constexpr int kRate = 22050;

struct SoundMixTest : THeadlessTest {
  // Left and right channels of the sink.
  std::vector<int16_t> Channel(int which) const {
    std::vector<int16_t> out;
    const auto& sink = host.AudioSink();
    for (size_t i = static_cast<size_t>(which); i < sink.size(); i += 2) out.push_back(sink[i]);
    return out;
  }
  static std::vector<int16_t> Expect(const std::vector<int16_t>& sound, size_t total, size_t at = 0) {
    std::vector<int16_t> out(total, 0);
    for (size_t i = 0; i < sound.size() && at + i < total; ++i) out[at + i] = sound[i];
    return out;
  }
};

TEST_F(SoundMixTest, NoDeviceFailsAndStaysSilent) {
  host.SetAudioAvailable(false);
  TDXSound sound(kRate);
  EXPECT_FALSE(sound.Initialize());
  EXPECT_FALSE(sound.Initialized());
  TDXWaveList list(sound);
  auto& item = list.Add();
  item.LoadFromMemory(fixtures::BuildWave16(kRate, fixtures::RampSamples(100)));
  item.Play();
  EXPECT_FALSE(item.Playing());
  sound.Update();
  EXPECT_TRUE(host.AudioSink().empty());
}

TEST_F(SoundMixTest, UpdateTopsTheHeadlessQueueUpByTheTargetEachCall) {
  TDXSound sound(kRate);
  ASSERT_TRUE(sound.Initialize());
  EXPECT_EQ(sound.QueueTargetFrames(), size_t{kRate} * 80 / 1000);
  sound.Update();
  sound.Update();
  EXPECT_EQ(host.AudioSink().size(), 2 * 2 * sound.QueueTargetFrames());
  sound.Finalize();
  sound.Update();
  EXPECT_EQ(host.AudioSink().size(), 2 * 2 * sound.QueueTargetFrames());
}

TEST_F(SoundMixTest, WavePlayedOnceAppearsSampleForSampleThenSilence) {
  TDXSound sound(kRate);
  ASSERT_TRUE(sound.Initialize());
  TDXWaveList list(sound);
  auto& item = list.Add();
  const auto samples = fixtures::RampSamples(3000);  // spans two updates
  item.LoadFromMemory(fixtures::BuildWave16(kRate, samples));
  item.Play();
  EXPECT_TRUE(item.Playing());
  for (int i = 0; i < 3; ++i) sound.Update();
  const size_t total = 3 * sound.QueueTargetFrames();
  EXPECT_EQ(Channel(0), Expect(samples, total));
  EXPECT_EQ(Channel(1), Expect(samples, total));
  EXPECT_FALSE(item.Playing());
}

TEST_F(SoundMixTest, OverlappingPlaysSumAndStopSilencesEveryCopy) {
  TDXSound sound(kRate);
  ASSERT_TRUE(sound.Initialize());
  TDXWaveList list(sound);
  auto& item = list.Add();
  const std::vector<int16_t> samples(5000, 1000);
  item.LoadFromMemory(fixtures::BuildWave16(kRate, samples));
  const size_t n = sound.QueueTargetFrames();
  item.Play();
  sound.Update();
  item.Play();  // a second copy while the first still sounds
  EXPECT_EQ(item.BufferCount(), 2u);
  sound.Update();
  auto left = Channel(0);
  EXPECT_EQ(left[n - 1], 1000);
  EXPECT_EQ(left[n], 2000);
  EXPECT_EQ(left[2 * n - 1], 2000);

  item.Stop();
  EXPECT_FALSE(item.Playing());
  host.ClearAudioSink();
  sound.Update();
  EXPECT_EQ(Channel(0), std::vector<int16_t>(n, 0));

  // Finished copies are reused rather than piling up.
  item.Play();
  EXPECT_EQ(item.BufferCount(), 2u);
}

TEST_F(SoundMixTest, LoudCopiesClampTo16Bits) {
  TDXSound sound(kRate);
  ASSERT_TRUE(sound.Initialize());
  TDXWaveList list(sound);
  auto& up = list.Add();
  up.LoadFromMemory(fixtures::BuildWave16(kRate, std::vector<int16_t>(10, 30000)));
  auto& down = list.Add();
  down.LoadFromMemory(fixtures::BuildWave16(kRate, std::vector<int16_t>(10, -30000)));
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
  TDXSound sound(kRate);
  ASSERT_TRUE(sound.Initialize());
  TDXWaveList list(sound);
  auto& item = list.Add();
  const auto samples = fixtures::RampSamples(700);
  item.LoadFromMemory(fixtures::BuildWave16(kRate, samples));
  item.SetLooped(true);
  item.Play();
  sound.Update();
  sound.Update();
  const auto left = Channel(0);
  ASSERT_EQ(left.size(), 2 * sound.QueueTargetFrames());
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
  for (const TCase c : {TCase{0, 20000}, TCase{-10000, 0}, TCase{-2000, 2000}, TCase{-600, 10024}}) {
    host.ClearAudioSink();
    TDXSound sound(kRate);
    ASSERT_TRUE(sound.Initialize());
    TDXWaveList list(sound);
    auto& item = list.Add();
    item.LoadFromMemory(fixtures::BuildWave16(kRate, std::vector<int16_t>(5000, 20000)));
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
  TDXSound sound(kRate);
  ASSERT_TRUE(sound.Initialize());
  TDXWaveList list(sound);
  auto& item = list.Add();
  // At half the device rate each source frame lasts two device frames, the second
  // half way to the next frame.
  item.LoadFromMemory(fixtures::BuildWave16(kRate / 2, {0, 1000, 3000, -1000}));
  item.Play();
  sound.Update();
  auto left = Channel(0);
  EXPECT_EQ(std::vector<int16_t>(left.begin(), left.begin() + 10),
            (std::vector<int16_t>{0, 500, 1000, 2000, 3000, 1000, -1000, -1000, 0, 0}));

  // A frequency of twice the wave's rate plays every second frame; 0 is the wave's own.
  host.ClearAudioSink();
  item.SetFrequency(kRate);
  item.Play();
  sound.Update();
  left = Channel(0);
  EXPECT_EQ(std::vector<int16_t>(left.begin(), left.begin() + 5), (std::vector<int16_t>{0, 1000, 3000, -1000, 0}));
  host.ClearAudioSink();
  item.SetFrequency(0);
  item.Play();
  sound.Update();
  EXPECT_EQ(Channel(0)[1], 500);
}

TEST_F(SoundMixTest, StereoEightBitWaveKeepsItsChannels) {
  TDXSound sound(kRate);
  ASSERT_TRUE(sound.Initialize());
  TDXWaveList list(sound);
  auto& item = list.Add();
  fixtures::TWaveFile file;
  file.Rate = kRate;
  file.Bits = 8;
  file.Channels = 2;
  file.Samples = {255, 0, 128, 192};
  item.LoadFromMemory(fixtures::BuildWave(file));
  item.Play();
  sound.Update();
  const auto& sink = host.AudioSink();
  EXPECT_EQ(std::vector<int16_t>(sink.begin(), sink.begin() + 6), (std::vector<int16_t>{32512, -32768, 0, 16384, 0, 0}));
}

TEST_F(SoundMixTest, WaveListFindsByNameWithoutCaseAndAppendsNewItems) {
  TDXSound sound(kRate);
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
  EXPECT_THROW(list.Items(3), std::out_of_range);
  EXPECT_THROW(list.Items(-1), std::out_of_range);
}

TEST_F(SoundMixTest, FreeingAPlayingItemTakesItOutOfTheMix) {
  TDXSound sound(kRate);
  ASSERT_TRUE(sound.Initialize());
  TDXWaveList list(sound);
  auto& item = list.Add();
  item.LoadFromMemory(fixtures::BuildWave16(kRate, std::vector<int16_t>(5000, 1000)));
  item.Play();
  list.Delete(0);
  sound.Update();
  EXPECT_EQ(Channel(0), std::vector<int16_t>(sound.QueueTargetFrames(), 0));
}

TEST_F(SoundMixTest, ReloadingAWaveStopsItsCopies) {
  TDXSound sound(kRate);
  ASSERT_TRUE(sound.Initialize());
  TDXWaveList list(sound);
  auto& item = list.Add();
  item.LoadFromMemory(fixtures::BuildWave16(kRate, std::vector<int16_t>(5000, 1000)));
  item.SetLooped(true);
  item.Play();
  item.Restore();
  EXPECT_THROW(item.LoadFromMemory(std::string("junk")), EWaveError);
  EXPECT_FALSE(item.Playing());
  item.Play();  // an empty item plays nothing
  sound.Update();
  EXPECT_EQ(Channel(0), std::vector<int16_t>(sound.QueueTargetFrames(), 0));
}

}  // namespace
