// Start-up table loads: the full 30,000-record item table (aim: well under 50 ms)
// against reading the same bytes with a plain stream, and the NPC merge by one
// merge pass against the record-by-record walk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "engine/tables/ItemTable.h"
#include "engine/tables/NpcTable.h"
#include "fixtures/ItemTableWriter.h"
#include "fixtures/TableBytes.h"
#include "platform/Paths.h"

namespace {

// A data folder with two item files of 15,000 and 14,998 records.
const std::string& ItemFolder() {
  static const std::string folder = [] {
    const auto dir = std::filesystem::temp_directory_path() / "wb_bench_tables";
    std::vector<fixtures::TItemSpec> items(14999);
    for (size_t i = 0; i < items.size(); ++i) {
      items[i].Name = "item " + std::to_string(i);
      items[i].Number = static_cast<uint16_t>(1 + i);
      items[i].Description = std::string(120, 'd');
      items[i].PictureNo = static_cast<uint16_t>(i);
    }
    fixtures::WriteFileBytes((dir / "Dat" / "Item3.dat").string(), fixtures::BuildItemFile(items, true));
    for (auto& it : items) it.Number = static_cast<uint16_t>(it.Number + 20000);
    fixtures::WriteFileBytes((dir / "Dat" / "Item4.dat").string(), fixtures::BuildItemFile(items, false));
    return ToClientPath(dir.string()) + "\\";
  }();
  return folder;
}

void BM_LoadItemTable(benchmark::State& state) {
  const std::string& folder = ItemFolder();
  for (auto _ : state) {
    LoadItemTableFrom(folder);
    BuildItemIndex();
    benchmark::DoNotOptimize(ItemCount);
  }
  if (ItemCount != 29998 + 2) state.SkipWithError("wrong item count");
}
BENCHMARK(BM_LoadItemTable)->Unit(benchmark::kMillisecond);

// The floor: the same bytes read into memory with std::ifstream, nothing else done.
void BM_ReadItemFilesOnly(benchmark::State& state) {
  const std::string& folder = ItemFolder();
  const std::string names[2] = {ResolvePath(folder + "Dat\\Item3.dat"), ResolvePath(folder + "Dat\\Item4.dat")};
  std::vector<char> buffer(30001 * 566);
  for (auto _ : state) {
    size_t at = 0;
    for (const std::string& name : names) {
      std::ifstream in(name, std::ios::binary);
      in.read(buffer.data() + at, static_cast<std::streamsize>(buffer.size() - at));
      at += static_cast<size_t>(in.gcount());
    }
    benchmark::DoNotOptimize(buffer.data());
  }
}
BENCHMARK(BM_ReadItemFilesOnly)->Unit(benchmark::kMillisecond);

// 9,000 sorted NPCs, 1,000 updates and new ones in random order.
void FillNpcs() {
  std::mt19937 rng(3);
  NpcCount = 9000;
  for (int i = 1; i <= NpcCount; ++i) NpcTable[i].Id = static_cast<uint16_t>(i * 7);
  NpcCount2 = 1000;
  for (int k = 1; k <= NpcCount2; ++k) NpcTable2[k].Id = static_cast<uint16_t>(rng() % 63000);
}

// Times one merge of freshly filled tables per iteration.
void TimeMerge(benchmark::State& state, void (*merge)()) {
  for (auto _ : state) {
    state.PauseTiming();
    FillNpcs();
    state.ResumeTiming();
    merge();
    benchmark::DoNotOptimize(NpcCount);
  }
}

void BM_NpcMerge(benchmark::State& state) { TimeMerge(state, MergeNpcTables); }
BENCHMARK(BM_NpcMerge)->Unit(benchmark::kMillisecond);

void BM_NpcMergeWalk(benchmark::State& state) { TimeMerge(state, MergeNpcTablesWalk); }
BENCHMARK(BM_NpcMergeWalk)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv,
                       {{"BM_LoadItemTable", "BM_ReadItemFilesOnly"}, {"BM_NpcMerge", "BM_NpcMergeWalk"}});
}
