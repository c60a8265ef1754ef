// The game stage's present: the 800 x 600 screen picture copied to the back buffer
// through the light picture and the tint, against a plain memcpy of the same bytes.
// Three frames of light: full daylight without tint, an even night light with a tint,
// and a night light with the pools of character lights (every word its own), each
// with the row marks the stage keeps (the pools' rows mixed; the pools also with the
// 32-pixel steps their glows wrote, the rest of those rows known to be night; and
// three glows, as a campfire and two lanterns leave, both ways); the
// night also without marks, and with 16 and 8 pixels a step, as on processors without
// AVX-512 or AVX2. The pools and the glows also with the light held a byte a pixel,
// as the stage holds it when every level fits (read in steps, and read throughout),
// with the bound of the bytes the stage passes (both stay below 128).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "RatioReporter.h"
#include "engine/pictures/RowBlit.h"

namespace {

constexpr int kW = 800, kH = 600, kPitch = kW * 2;

// A row's mark: its word where the row holds one throughout, else mixed.
std::vector<int32_t> MarksOf(const std::vector<uint16_t>& light) {
  std::vector<int32_t> marks(kH);
  for (int y = 0; y < kH; ++y) {
    const uint16_t* row = light.data() + static_cast<size_t>(y) * kW;
    marks[static_cast<size_t>(y)] = std::all_of(row, row + kW, [&](uint16_t l) { return l == row[0]; })
                                        ? row[0]
                                        : kLightRowMixed;
  }
  return marks;
}

// What the stage knows of the pools' rows: the night word, and the 32-pixel steps
// under the square each pool's mask was written into (as the glows report them).
std::vector<TLightRowKnown> PoolsKnown() {
  std::vector<TLightRowKnown> known(kH, TLightRowKnown{40, 0});
  for (int y = 0; y < kH; ++y)
    for (int cx = 80; cx < kW; cx += 160) {
      if (std::abs(y % 120 - 60) >= 60) continue;
      for (int j = (cx - 60) / kLightRowStep; j <= (cx + 59) / kLightRowStep; ++j)
        known[static_cast<size_t>(y)].Read |= 1u << j;
    }
  return known;
}

// Three glows of 128 x 128 on the night level (a campfire, two lanterns): the light
// and what the stage knows of it.
constexpr int kGlows[3][2] = {{100, 150}, {420, 260}, {610, 330}};
std::vector<uint16_t> GlowLight() {
  std::vector<uint16_t> light(kW * kH, 40);
  for (const auto& g : kGlows)
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) {
        const int dx = x - 64, dy = y - 64, d2 = dx * dx + dy * dy;
        uint16_t& l = light[static_cast<size_t>((g[1] + y) * kW + g[0] + x)];
        l = std::max<uint16_t>(l, static_cast<uint16_t>(d2 < 4096 ? 40 + (4096 - d2) / 64 : 40));
      }
  return light;
}
std::vector<TLightRowKnown> GlowsKnown() {
  std::vector<TLightRowKnown> known(kH, TLightRowKnown{40, 0});
  for (const auto& g : kGlows)
    for (int y = g[1]; y < g[1] + 128; ++y)
      for (int j = g[0] / kLightRowStep; j <= (g[0] + 127) / kLightRowStep; ++j)
        known[static_cast<size_t>(y)].Read |= 1u << j;
  return known;
}

struct TFrame {
  std::vector<uint16_t> Screen, Back, Day, Night, Pools;
  std::vector<int32_t> DayMarks, NightMarks, PoolMarks;
  std::vector<TLightRowKnown> PoolSteps = PoolsKnown();
  std::vector<uint16_t> Glows = GlowLight();
  std::vector<int32_t> GlowMarks = MarksOf(Glows);
  std::vector<TLightRowKnown> GlowSteps = GlowsKnown();
  std::vector<uint8_t> PoolBytes, GlowBytes;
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
    DayMarks = MarksOf(Day);
    NightMarks = MarksOf(Night);
    PoolMarks = MarksOf(Pools);
    PoolBytes.assign(Pools.begin(), Pools.end());
    GlowBytes.assign(Glows.begin(), Glows.end());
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

void Present(benchmark::State& state, const std::vector<uint16_t>& light, const std::vector<int32_t>* marks,
             uint16_t tint) {
  TFrame& f = Frame();
  for (auto _ : state) {
    ShadeMarkedRows800(f.Screen.data(), f.Back.data(), light.data(), marks ? marks->data() : nullptr, tint, kH, kPitch,
                       false);
    benchmark::DoNotOptimize(f.Back.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kW * kH * 2);
}

void PresentKnown(benchmark::State& state, const std::vector<uint16_t>& light, const std::vector<TLightRowKnown>& known) {
  TFrame& f = Frame();
  for (auto _ : state) {
    ShadeKnownRows800(f.Screen.data(), f.Back.data(), light.data(), known.data(), 0x0841, kH, kPitch, false);
    benchmark::DoNotOptimize(f.Back.data());
    benchmark::ClobberMemory();
  }
  std::vector<uint16_t> read(f.Back.size());
  ShadeMarkedRows800(f.Screen.data(), read.data(), light.data(), nullptr, 0x0841, kH, kPitch, false);
  if (read != f.Back) state.SkipWithError("the steps left out light that is not night");
  state.SetBytesProcessed(state.iterations() * kW * kH * 2);
}
// The light a byte a pixel; null known reads every byte.
void PresentBytes(benchmark::State& state, const std::vector<uint16_t>& light, const std::vector<uint8_t>& bytes,
                  const std::vector<TLightRowKnown>* known) {
  TFrame& f = Frame();
  // The bound the stage passes: the bits of every byte ORed.
  uint8_t bound = 0;
  for (uint8_t b : bytes) bound |= b;
  for (auto _ : state) {
    ShadeKnownRows800Bytes(f.Screen.data(), f.Back.data(), bytes.data(), known ? known->data() : nullptr, 0x0841, kH,
                           kPitch, false, bound);
    benchmark::DoNotOptimize(f.Back.data());
    benchmark::ClobberMemory();
  }
  std::vector<uint16_t> read(f.Back.size());
  ShadeMarkedRows800(f.Screen.data(), read.data(), light.data(), nullptr, 0x0841, kH, kPitch, false);
  if (read != f.Back) state.SkipWithError("the bytes gave other pixels than the words");
  state.SetBytesProcessed(state.iterations() * kW * kH * 2);
}
void PresentPoolBytes(benchmark::State& state) { PresentBytes(state, Frame().Pools, Frame().PoolBytes, &Frame().PoolSteps); }
void PresentGlowBytes(benchmark::State& state) { PresentBytes(state, Frame().Glows, Frame().GlowBytes, &Frame().GlowSteps); }
void PresentPoolBytesRead(benchmark::State& state) { PresentBytes(state, Frame().Pools, Frame().PoolBytes, nullptr); }

void PresentPoolSteps(benchmark::State& state) { PresentKnown(state, Frame().Pools, Frame().PoolSteps); }
void PresentGlowSteps(benchmark::State& state) { PresentKnown(state, Frame().Glows, Frame().GlowSteps); }
void PresentGlowRows(benchmark::State& state) { Present(state, Frame().Glows, &Frame().GlowMarks, 0x0841); }

void PresentDay(benchmark::State& state) { Present(state, Frame().Day, &Frame().DayMarks, 0); }
void PresentNight(benchmark::State& state) { Present(state, Frame().Night, &Frame().NightMarks, 0x0841); }
void PresentPools(benchmark::State& state) { Present(state, Frame().Pools, &Frame().PoolMarks, 0x0841); }
void PresentDayUnmarked(benchmark::State& state) { Present(state, Frame().Day, nullptr, 0); }
void PresentNightUnmarked(benchmark::State& state) { Present(state, Frame().Night, nullptr, 0x0841); }
// At most `steps` pixels a step.
void Narrow(benchmark::State& state, int steps, const std::vector<uint16_t>& light, const std::vector<int32_t>& marks) {
  const int saved = SetShadeSteps(steps);
  Present(state, light, &marks, 0x0841);
  SetShadeSteps(saved);
}
void PresentNight16(benchmark::State& state) { Narrow(state, 16, Frame().Night, Frame().NightMarks); }
void PresentPools16(benchmark::State& state) { Narrow(state, 16, Frame().Pools, Frame().PoolMarks); }
void PresentNight8(benchmark::State& state) { Narrow(state, 8, Frame().Night, Frame().NightMarks); }

// The least any present that reads every light word can cost: each screen word put
// together with its light word and stored, no arithmetic (the three pictures
// together outgrow the second-level cache that holds the memcpy's two).
void ReadLightFloor(benchmark::State& state) {
  TFrame& f = Frame();
  for (auto _ : state) {
    const uint16_t* s = f.Screen.data();
    const uint16_t* l = f.Pools.data();
    uint16_t* d = f.Back.data();
    for (size_t i = 0; i < f.Screen.size(); ++i) d[i] = static_cast<uint16_t>(s[i] ^ l[i]);
    benchmark::DoNotOptimize(f.Back.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kW * kH * 2);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("Baseline/memcpy", Memcpy)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Floor/read_light", ReadLightFloor)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Present/day", PresentDay)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Present/night", PresentNight)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Present/night_pools", PresentPoolSteps)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Present/night_pools_row_marks", PresentPools)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Present/night_three_glows", PresentGlowSteps)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Present/night_three_glows_row_marks", PresentGlowRows)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Present/night_pools_bytes", PresentPoolBytes)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Present/night_three_glows_bytes", PresentGlowBytes)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Present/night_pools_bytes_all_read", PresentPoolBytesRead)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Present/day_unmarked", PresentDayUnmarked)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Present/night_unmarked", PresentNightUnmarked)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Present/night_16_a_step", PresentNight16)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Present/night_pools_16_a_step", PresentPools16)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Present/night_8_a_step", PresentNight8)->Unit(benchmark::kMicrosecond);
  return RunWithRatios(argc, argv,
                       {{"Floor/read_light", "Baseline/memcpy"},
                        {"Present/day", "Baseline/memcpy"},
                        {"Present/night", "Baseline/memcpy"},
                        {"Present/night_pools", "Baseline/memcpy"},
                        {"Present/night_pools_row_marks", "Baseline/memcpy"},
                        {"Present/night_three_glows", "Baseline/memcpy"},
                        {"Present/night_three_glows_row_marks", "Baseline/memcpy"},
                        {"Present/night_pools_bytes", "Baseline/memcpy"},
                        {"Present/night_three_glows_bytes", "Baseline/memcpy"},
                        {"Present/night_pools_bytes_all_read", "Baseline/memcpy"},
                        {"Present/day_unmarked", "Baseline/memcpy"},
                        {"Present/night_unmarked", "Baseline/memcpy"},
                        {"Present/night_16_a_step", "Baseline/memcpy"},
                        {"Present/night_pools_16_a_step", "Baseline/memcpy"},
                        {"Present/night_8_a_step", "Baseline/memcpy"}});
}
