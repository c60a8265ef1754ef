// Filling the light picture (800 x 600 light words) once a frame: the flat fill and
// the diagonal dimmed pattern of a fainted character, against std::fill of the same
// words; the per-word references of both for scale.
//
// One run (RelWithDebInfo, 8 shared cores under a load of 17), wall time:
//   BM_FillRows800                  21.2 us   (aim: at most 100 us)
//   BM_FillRowsDiagonal800          26.3 us
//   BM_StdFill                      19.2 us
//   BM_ScalarFillRowsDiagonal800   277 us
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "RatioReporter.h"
#include "engine/pictures/RowBlit.h"
#include "engine/pictures/ScreenPics.h"

namespace {

constexpr size_t kWords = static_cast<size_t>(kScreenPicWidth) * kScreenPicHeight;

uint16_t* Light() {
  if (!wb_LightPic) CreateScreenPictures();
  return wb_LightPic->Pixels;
}

void BM_FillRows800(benchmark::State& state) {
  uint16_t* pixels = Light();
  for (auto _ : state) {
    FillRows800(pixels, 48, kScreenPicHeight);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kWords * 2));
}
BENCHMARK(BM_FillRows800)->Unit(benchmark::kMicrosecond);

void BM_FillRowsDiagonal800(benchmark::State& state) {
  uint16_t* pixels = Light();
  for (auto _ : state) {
    FillRowsDiagonal800(pixels, 48, kScreenPicHeight);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kWords * 2));
}
BENCHMARK(BM_FillRowsDiagonal800)->Unit(benchmark::kMicrosecond);

void BM_StdFill(benchmark::State& state) {
  uint16_t* pixels = Light();
  for (auto _ : state) {
    std::fill(pixels, pixels + kWords, uint16_t{48});
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kWords * 2));
}
BENCHMARK(BM_StdFill)->Unit(benchmark::kMicrosecond);

void BM_ScalarFillRowsDiagonal800(benchmark::State& state) {
  uint16_t* pixels = Light();
  for (auto _ : state) {
    wb_scalar::FillRowsDiagonal800(pixels, 48, kScreenPicHeight);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kWords * 2));
}
BENCHMARK(BM_ScalarFillRowsDiagonal800)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  const int result = RunWithRatios(argc, argv,
                                   {{"BM_FillRows800", "BM_StdFill"},
                                    {"BM_FillRowsDiagonal800", "BM_StdFill"},
                                    {"BM_FillRowsDiagonal800", "BM_ScalarFillRowsDiagonal800"}});
  FreeScreenPictures();
  return result;
}
