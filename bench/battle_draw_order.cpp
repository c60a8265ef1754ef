// The battle field's depth order: 2,751 draw-list entries (250 scene elements and 2,501
// combatants and siege cells on a few hundred distinct depths) ordered by the packed
// key sort of the draw pass against the bubble sort with one pass per entry that the
// order is defined by (about 3.8 million comparisons).
#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include "RatioReporter.h"
#include "battle/DrawList.h"

namespace {

std::vector<TDrawEntry> Entries() {
  std::vector<TDrawEntry> e(TBattleDrawList::kEntries);
  std::mt19937 rng(3);
  std::uniform_int_distribution<int32_t> depth(-200, 900);
  for (size_t i = 0; i < e.size(); ++i) e[i] = TDrawEntry{static_cast<int32_t>(i), depth(rng), static_cast<int32_t>(i)};
  return e;
}

void BM_PackedKeySort(benchmark::State& state) {
  const std::vector<TDrawEntry> e = Entries();
  std::vector<uint16_t> order(e.size());
  std::vector<uint64_t> scratch(e.size());
  for (auto _ : state) {
    SortDrawOrder(e.data(), static_cast<int32_t>(e.size()), order.data(), scratch.data());
    benchmark::DoNotOptimize(order.data());
  }
}
BENCHMARK(BM_PackedKeySort);

void BM_BubbleSort(benchmark::State& state) {
  const std::vector<TDrawEntry> e = Entries();
  const int32_t n = static_cast<int32_t>(e.size());
  std::vector<uint16_t> order(e.size());
  for (auto _ : state) {
    for (int32_t i = 0; i < n; ++i) order[static_cast<size_t>(i)] = static_cast<uint16_t>(i);
    for (int32_t pass = 0; pass < n; ++pass)
      for (int32_t i = 0; i + 1 < n; ++i)
        if (e[order[static_cast<size_t>(i + 1)]].Key < e[order[static_cast<size_t>(i)]].Key)
          std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(i + 1)]);
    benchmark::DoNotOptimize(order.data());
  }
}
BENCHMARK(BM_BubbleSort);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios({{"BM_PackedKeySort", "BM_BubbleSort"}});
  benchmark::Shutdown();
  return 0;
}
