// The pet errand window's buying page builds its goods list at every page change:
// every item record is asked whether its number is on the buy list and its kind byte
// is 1 or 2. Over 30,000 records (one in forty a listed good) it should stay near a
// plain scan of the records' kind bytes, and under 1 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "RatioReporter.h"
#include "engine/tables/ItemRecord.h"
#include "features/pets/PetBankRules.h"

namespace {

const std::vector<ItemRecord>& PetGoodsRecords() {
  static const std::vector<ItemRecord> records = [] {
    std::vector<ItemRecord> r(30000);
    for (size_t i = 0; i < r.size(); ++i) {
      r[i] = ItemRecord{};
      // Listed numbers now and then, most of them of a kind that is no good; the
      // list never fills (no more than 238 goods).
      r[i].Number = static_cast<uint16_t>(i % 40 == 0 ? 44252 + (i / 40) % 16 : 10000 + i);
      r[i].Kind = static_cast<uint8_t>(i % 40 == 0 && (i / 40) % 4 == 0 ? 1 : 3 + i % 20);
    }
    return r;
  }();
  return records;
}

void BM_PetGoodsList(benchmark::State& state) {
  const std::vector<ItemRecord>& records = PetGoodsRecords();
  for (auto _ : state) {
    const std::vector<pet_bank::TGood> goods =
        pet_bank::BuildGoods(records.data(), static_cast<int32_t>(records.size()));
    benchmark::DoNotOptimize(goods.size());
  }
}
BENCHMARK(BM_PetGoodsList)->Unit(benchmark::kMicrosecond);

// One pass that only counts the records whose kind byte is 1 or 2.
void BM_PlainKindScan(benchmark::State& state) {
  const std::vector<ItemRecord>& records = PetGoodsRecords();
  for (auto _ : state) {
    int32_t n = 0;
    for (const ItemRecord& r : records) n += (r.Kind == 1 || r.Kind == 2) ? 1 : 0;
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_PlainKindScan)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunWithRatios(argc, argv, {{"BM_PetGoodsList", "BM_PlainKindScan"}}); }
