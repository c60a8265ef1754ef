// One frame's draw list of the map view: 2000 entries put in one at a time at their
// sorted place, in ascending order of their foot lines (the common case: the tables
// walk their objects roughly top to bottom) and shuffled, against std::stable_sort of
// the same 2000 keys.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "RatioReporter.h"
#include "scene/MapCtrl.h"

namespace {

constexpr int kEntries = Twb_MapCtrl::kDrawLimit;

struct TKey {
  int32_t X, Y;
};

// Foot lines over two screens of map with a few objects sharing a line.
std::vector<TKey> Keys(bool shuffled) {
  std::mt19937 rng(11);
  std::vector<TKey> keys(kEntries);
  for (int i = 0; i < kEntries; ++i) keys[static_cast<size_t>(i)] = {static_cast<int32_t>(rng() % 1600), i * 3 / 5};
  std::sort(keys.begin(), keys.end(), [](const TKey& a, const TKey& b) { return a.Y < b.Y || (a.Y == b.Y && a.X < b.X); });
  if (shuffled) std::shuffle(keys.begin(), keys.end(), rng);
  return keys;
}

void Insert(benchmark::State& state, bool shuffled) {
  const std::vector<TKey> keys = Keys(shuffled);
  auto map = std::make_unique<Twb_MapCtrl>();
  for (auto _ : state) {
    map->FDrawCount = 0;
    for (const TKey& k : keys) map->AddDrawOrder(nullptr, 0, k.X, k.Y);
    benchmark::DoNotOptimize(map->FDrawEntries.data());
    benchmark::ClobberMemory();
  }
  if (map->FDrawCount != kEntries) state.SkipWithError("entries lost");
  state.SetItemsProcessed(state.iterations() * kEntries);
}

void StableSort(benchmark::State& state, bool shuffled) {
  const std::vector<TKey> keys = Keys(shuffled);
  std::vector<Twb_MapCtrl::TDrawEntry> entries(kEntries);
  for (auto _ : state) {
    for (int i = 0; i < kEntries; ++i)
      entries[static_cast<size_t>(i)] = {keys[static_cast<size_t>(i)].X, keys[static_cast<size_t>(i)].Y, nullptr, 0};
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
      return a.SortY < b.SortY || (a.SortY == b.SortY && a.SortX < b.SortX);
    });
    benchmark::DoNotOptimize(entries.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
}

void InsertAscending(benchmark::State& s) { Insert(s, false); }
void InsertShuffled(benchmark::State& s) { Insert(s, true); }
void SortAscending(benchmark::State& s) { StableSort(s, false); }
void SortShuffled(benchmark::State& s) { StableSort(s, true); }

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("AddDrawOrder/ascending", InsertAscending)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("AddDrawOrder/shuffled", InsertShuffled)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("stable_sort/ascending", SortAscending)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("stable_sort/shuffled", SortShuffled)->Unit(benchmark::kMicrosecond);
  return RunWithRatios(argc, argv,
                       {{"AddDrawOrder/ascending", "stable_sort/ascending"},
                        {"AddDrawOrder/shuffled", "stable_sort/shuffled"}});
}
