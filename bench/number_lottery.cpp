// The number lottery's largest pack, C(49, 6) = 13,983,816 picks: the composer thread
// enumerating it into the hand-over and the main thread taking it back, against six
// plain nested loops over the numbers; and one frame's share of the picks (the window
// lists at most 65,536 a frame). The worker should stay under a second, a frame's
// share well under 2 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "features/minigames/NumberLottery.h"

namespace {

using number_lottery::TPick;

constexpr size_t kFramePicks = 65'536;

number_lottery::TNumbers AllNumbers() {
  number_lottery::TNumbers all;
  for (uint8_t n = 1; n <= 49; ++n) all.push_back(n);
  return all;
}

void BM_ComposerFullPack(benchmark::State& state) {
  for (auto _ : state) {
    TB_AddComposeNums composer;
    composer.FKind = 2;
    composer.FFirstNumbers = AllNumbers();
    composer.Start();
    composer.WaitFor();
    size_t picks = 0;
    for (const auto& batch : composer.FQueue.TakeAll()) picks += batch.size();
    benchmark::DoNotOptimize(picks);
  }
}
BENCHMARK(BM_ComposerFullPack)->Unit(benchmark::kMillisecond);

void BM_SixLoops(benchmark::State& state) {
  std::vector<TPick> out;
  out.reserve(13'983'816);
  for (auto _ : state) {
    out.clear();
    for (uint8_t a = 1; a <= 44; ++a)
      for (uint8_t b = a + 1; b <= 45; ++b)
        for (uint8_t c = b + 1; c <= 46; ++c)
          for (uint8_t d = c + 1; d <= 47; ++d)
            for (uint8_t e = d + 1; e <= 48; ++e)
              for (uint8_t f = e + 1; f <= 49; ++f) out.push_back(TPick{a, b, c, d, e, f});
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_SixLoops)->Unit(benchmark::kMillisecond);

// What a frame does with the composer's queue: the batches taken in order into the
// list's six-byte rows.
void BM_FrameShare(benchmark::State& state) {
  TB_AddComposeNums composer;
  composer.FKind = 2;
  composer.FFirstNumbers = AllNumbers();
  composer.Start();
  composer.WaitFor();
  std::vector<TB_AddComposeNums::TBatch> batches = composer.FQueue.TakeAll();
  std::vector<TPick> rows;
  rows.reserve(kFramePicks + TB_AddComposeNums::kBatchPicks);
  for (auto _ : state) {
    state.PauseTiming();
    for (size_t i = 0; i * TB_AddComposeNums::kBatchPicks < kFramePicks; ++i) composer.FQueue.Put(batches[i]);
    rows.clear();
    state.ResumeTiming();
    TB_AddComposeNums::TBatch batch;
    while (rows.size() < kFramePicks && composer.FQueue.Take(batch)) rows.insert(rows.end(), batch.begin(), batch.end());
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_FrameShare)->Unit(benchmark::kMicrosecond);

}  // namespace
