// The path grid of a 51 x 39 cell view filled through the placed-object table's
// blocked-cell test, with 2,500 resource areas on the map, against reading the same
// cells from a prebuilt bitmap.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "world/Ozm_ItemNpcManager.h"

namespace {

constexpr int32_t kCols = 51, kRows = 39;

// Built on the first call and shared by both benchmarks. The table is never deleted, so no
// destructor runs for it at exit, and the fixed seed gives the same areas in each run.
TOzm_ItemNpcManager& Table() {
  static TOzm_ItemNpcManager* t = [] {
    auto* m = new TOzm_ItemNpcManager();
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> at(0, 4000);
    const uint16_t items[] = {59001, 59301, 59601};
    for (int32_t i = 0; i < TOzm_ItemNpcManager::kSlots; ++i)
      m->AddResourceArea(items[i % 3], 1, static_cast<uint16_t>(i), static_cast<uint16_t>(at(rng)),
                         static_cast<uint16_t>(at(rng)));
    return m;
  }();
  return *t;
}

void BM_FillGridThroughTable(benchmark::State& state) {
  const TOzm_ItemNpcManager& t = Table();
  std::vector<int8_t> grid(kCols * kRows);
  for (auto _ : state) {
    // Cells 100..150 across and 100..138 down are asked one by one and stored row by row: r = 2, c
    // = 3 asks for cell (103, 102) and writes index 2 * 51 + 3 = 105.
    for (int32_t r = 0; r < kRows; ++r)
      for (int32_t c = 0; c < kCols; ++c) grid[static_cast<size_t>(r * kCols + c)] = t.IsCellBlocked(100 + c, 100 + r) ? -1 : 0;
    benchmark::DoNotOptimize(grid.data());
  }
}
BENCHMARK(BM_FillGridThroughTable);

void BM_FillGridFromBitmap(benchmark::State& state) {
  const TOzm_ItemNpcManager& t = Table();
  std::vector<uint8_t> bitmap(kCols * kRows);
  // Filled before the timed loop, so the table's lookups stay out of the measured time, with the
  // same index order as the other benchmark's grid.
  for (int32_t r = 0; r < kRows; ++r)
    for (int32_t c = 0; c < kCols; ++c) bitmap[static_cast<size_t>(r * kCols + c)] = t.IsCellBlocked(100 + c, 100 + r);
  std::vector<int8_t> grid(kCols * kRows);
  for (auto _ : state) {
    for (size_t i = 0; i < grid.size(); ++i) grid[i] = bitmap[i] ? -1 : 0;
    benchmark::DoNotOptimize(grid.data());
  }
}
BENCHMARK(BM_FillGridFromBitmap);

}  // namespace
