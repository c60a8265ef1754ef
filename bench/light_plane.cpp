// Filling the light picture (800 x 600 light words) once a frame: the flat fill and
// the diagonal dimmed pattern of a fainted character, against std::fill of the same
// words; the per-word references of both for scale.
//
// One run (RelWithDebInfo, 8 shared cores under a load of 17), wall time:
//   FillRows800                  21.2 us   (aim: at most 100 us)
//   FillRowsDiagonal800          26.3 us
//   StdFill                      19.2 us
//   ScalarFillRowsDiagonal800   277 us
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

// One fill of the whole light picture a run.
template <class TFill>
void BM_Fill(benchmark::State& state, TFill fill) {
  uint16_t* pixels = Light();
  for (auto _ : state) {
    fill(pixels);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kWords * 2));
}
BENCHMARK_CAPTURE(BM_Fill, FillRows800, [](uint16_t* p) { FillRows800(p, 48, kScreenPicHeight); })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Fill, FillRowsDiagonal800, [](uint16_t* p) { FillRowsDiagonal800(p, 48, kScreenPicHeight); })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Fill, StdFill, [](uint16_t* p) { std::fill(p, p + kWords, uint16_t{48}); })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Fill, ScalarFillRowsDiagonal800,
                  [](uint16_t* p) { wb_scalar::FillRowsDiagonal800(p, 48, kScreenPicHeight); })
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  const int result = RunWithRatios(argc, argv,
                                   {{"BM_Fill/FillRows800", "BM_Fill/StdFill"},
                                    {"BM_Fill/FillRowsDiagonal800", "BM_Fill/StdFill"},
                                    {"BM_Fill/FillRowsDiagonal800", "BM_Fill/ScalarFillRowsDiagonal800"}});
  FreeScreenPictures();
  return result;
}
