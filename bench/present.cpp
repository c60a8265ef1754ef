// The game stage's present: the 800 x 600 screen picture copied to the back buffer
// through the light picture and the tint, against a plain memcpy of the same bytes.
// Three frames of light: full daylight without tint, an even night light with a tint,
// and a night light with the pools of character lights (every word its own); the
// night also with eight pixels a step, as on a processor without AVX2.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "RatioReporter.h"
#include "engine/pictures/RowBlit.h"

namespace {

constexpr int kW = 800, kH = 600, kPitch = kW * 2;

struct TFrame {
  std::vector<uint16_t> Screen, Back, Day, Night, Pools;
  TFrame() : Screen(kW * kH), Back(kW * kH), Day(kW * kH, 64), Night(kW * kH, 40), Pools(kW * kH) {
    std::mt19937 rng(3);
    for (auto& p : Screen) p = static_cast<uint16_t>(rng());
    // Round pools of brighter light on the night level, as lanterns and auras leave.
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const int dx = x % 160 - 80, dy = y % 120 - 60;
        const int d2 = dx * dx + dy * dy;
        Pools[static_cast<size_t>(y * kW + x)] = static_cast<uint16_t>(d2 < 3600 ? 40 + (3600 - d2) / 60 : 40);
      }
  }
};
TFrame& Frame() {
  static TFrame frame;
  return frame;
}

void Memcpy(benchmark::State& state) {
  TFrame& f = Frame();
  for (auto _ : state) {
    std::memcpy(f.Back.data(), f.Screen.data(), f.Screen.size() * 2);
    benchmark::DoNotOptimize(f.Back.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kW * kH * 2);
}

void Present(benchmark::State& state, const std::vector<uint16_t>& light, uint16_t tint) {
  TFrame& f = Frame();
  for (auto _ : state) {
    MmxShadeRows800(f.Screen.data(), f.Back.data(), light.data(), tint, kH, kPitch);
    benchmark::DoNotOptimize(f.Back.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kW * kH * 2);
}

void PresentDay(benchmark::State& state) { Present(state, Frame().Day, 0); }
void PresentNight(benchmark::State& state) { Present(state, Frame().Night, 0x0841); }
void PresentPools(benchmark::State& state) { Present(state, Frame().Pools, 0x0841); }
void PresentNightNarrow(benchmark::State& state) {
  const bool saved = SetShadeWideSteps(false);
  Present(state, Frame().Night, 0x0841);
  SetShadeWideSteps(saved);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("Baseline/memcpy", Memcpy)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Present/day", PresentDay)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Present/night", PresentNight)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Present/night_pools", PresentPools)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Present/night_8_a_step", PresentNightNarrow)->Unit(benchmark::kMicrosecond);
  return RunWithRatios(argc, argv,
                       {{"Present/day", "Baseline/memcpy"},
                        {"Present/night", "Baseline/memcpy"},
                        {"Present/night_pools", "Baseline/memcpy"},
                        {"Present/night_8_a_step", "Baseline/memcpy"}});
}
