// The mixer's cost for one 20 ms frame of output with 16 voices playing: the real
// mixer over looped effect waves (at the device rate, and at half of it, which needs
// interpolation), and the music stream on top of 15 effects. Baseline: a plain loop
// summing 16 ready-made stereo buffers and clamping.
//
// Every steady-state loop also counts heap allocations (global operator new is
// replaced in this binary): a frame must allocate nothing, and a run that does is
// reported as an error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "fixtures/WaveWriter.h"
#include "CountingAllocator.h"
#include "platform/AudioStream.h"
#include "platform/Clock.h"
#include "platform/DXSound.h"
#include "platform/DXWaveList.h"
#include "platform/HostNull.h"
#include "platform/WaveCollectionItem.h"
#include "platform/WaveStream.h"

namespace {

constexpr int kDeviceRate = TDXSound::DefaultSampleRate;
constexpr size_t kFrameFrames = kDeviceRate * 20 / 1000;  // one 20 ms frame
constexpr int kVoices = 16;

// A device on the headless host, its clock and host installed for the run.
struct TBench {
  TManualClock clock;
  THostNull host;
  std::unique_ptr<TDXSound> sound;
  TBench() {
    SetClock(&clock);
    SetHost(&host);
    sound = std::make_unique<TDXSound>(kDeviceRate);
    sound->Initialize();
  }
  ~TBench() {
    sound.reset();
    SetHost(nullptr);
    SetClock(nullptr);
  }
};

// A 16-bit mono wave of about `seconds` at `rate`.
std::string Wave(int rate, double seconds, int seed) {
  auto samples = fixtures::RampSamples(static_cast<size_t>(rate * seconds), seed, 13 + seed);
  return fixtures::BuildWave16(rate, samples);
}

// Runs the steady loop, checking that no frame allocates.
template <typename F>
void SteadyLoop(benchmark::State& state, F&& frame) {
  frame();  // first frame: buffers reach their size
  const uint64_t probe = gAllocations.load();
  int* probeAllocation = new int(0);
  benchmark::DoNotOptimize(probeAllocation);
  delete probeAllocation;
  if (gAllocations.load() == probe) state.SkipWithError("the allocation counter is not in use");
  const uint64_t before = gAllocations.load();
  for (auto _ : state) frame();
  const uint64_t allocated = gAllocations.load() - before;
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocated) / static_cast<double>(std::max<int64_t>(1, state.iterations())));
  if (allocated != 0) state.SkipWithError("the steady loop allocated");
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kFrameFrames));
}

void BM_Baseline_PlainSum(benchmark::State& state) {
  std::vector<std::vector<int16_t>> sources(kVoices, std::vector<int16_t>(kFrameFrames * 2));
  for (int v = 0; v < kVoices; ++v)
    for (size_t i = 0; i < sources[v].size(); ++i) sources[v][i] = static_cast<int16_t>((i * 7 + v * 131) & 0x3FFF);
  std::vector<int32_t> acc(kFrameFrames * 2);
  std::vector<int16_t> out(kFrameFrames * 2);
  SteadyLoop(state, [&] {
    std::fill(acc.begin(), acc.end(), 0);
    for (const auto& s : sources)
      for (size_t i = 0; i < acc.size(); ++i) acc[i] += s[i];
    for (size_t i = 0; i < acc.size(); ++i) out[i] = static_cast<int16_t>(std::clamp(acc[i], -32768, 32767));
    benchmark::DoNotOptimize(out.data());
  });
}
BENCHMARK(BM_Baseline_PlainSum);

// 16 looped effects; range(0) is the waves' rate.
void BM_Mixer_16Effects(benchmark::State& state) {
  TBench bench;
  TDXWaveList list(*bench.sound);
  for (int v = 0; v < kVoices; ++v) {
    auto& item = list.Add();
    item.LoadFromMemory(Wave(static_cast<int>(state.range(0)), 1.5, v + 1));
    item.SetLooped(true);
    item.SetVolume(-300 * (v % 4));
    item.Play();
  }
  std::vector<int16_t> out(kFrameFrames * 2);
  SteadyLoop(state, [&] {
    bench.sound->Mixer().Mix(out.data(), kFrameFrames);
    benchmark::DoNotOptimize(out.data());
  });
}
BENCHMARK(BM_Mixer_16Effects)->Arg(kDeviceRate)->Arg(kDeviceRate / 2);

// Music source in memory, read in pieces like the archive entry.
class TMemoryWaveStream final : public TCustomWaveStream2 {
 public:
  explicit TMemoryWaveStream(const std::vector<int16_t>& stereo, int rate) : FData(stereo) {
    SetFormatSize(16);
    const uint8_t fmt[16] = {1, 0, 2, 0, static_cast<uint8_t>(rate), static_cast<uint8_t>(rate >> 8),
                             static_cast<uint8_t>(rate >> 16), 0, 0, 0, 0, 0, 4, 0, 16, 0};
    std::copy(fmt, fmt + 16, FormatData());
  }

 protected:
  int64_t GetSize() const override { return static_cast<int64_t>(FData.size() * 2); }
  int ReadWave(void* buffer, int count) override {
    const int64_t left = GetSize() - Position();
    const int n = static_cast<int>(std::min<int64_t>(count, std::max<int64_t>(left, 0)));
    std::copy_n(reinterpret_cast<const uint8_t*>(FData.data()) + Position(), n, static_cast<uint8_t*>(buffer));
    return n;
  }

 private:
  std::vector<int16_t> FData;
};

// The whole per-frame sound work: refill the 2,000 ms music buffer, then mix one frame
// of 15 effects and the music.
void BM_Mixer_15EffectsAndMusic(benchmark::State& state) {
  TBench bench;
  TDXWaveList list(*bench.sound);
  for (int v = 0; v < kVoices - 1; ++v) {
    auto& item = list.Add();
    item.LoadFromMemory(Wave(22050, 1.5, v + 1));
    item.SetLooped(true);
    item.Play();
  }
  std::vector<int16_t> music(static_cast<size_t>(kDeviceRate) * 2 * 5);
  for (size_t i = 0; i < music.size(); ++i) music[i] = static_cast<int16_t>((i * 5) & 0x1FFF);
  TMemoryWaveStream stream(music, kDeviceRate);
  TAudioStream audio(*bench.sound);
  audio.SetBufferLength(2000);
  audio.SetWaveStream(&stream);
  audio.SetLooped(true);
  audio.Play();
  std::vector<int16_t> out(kFrameFrames * 2);
  SteadyLoop(state, [&] {
    audio.Update();
    bench.sound->Mixer().Mix(out.data(), kFrameFrames);
    benchmark::DoNotOptimize(out.data());
  });
}
BENCHMARK(BM_Mixer_15EffectsAndMusic);

}  // namespace
