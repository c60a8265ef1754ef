// A crafting visit's set-up, paid at every visit: reading a full recipe file of 17,000
// records and a full recipe-list scan (the cloth code's two passes over the table),
// against one plain read of the same file and one pass over its records. The visit
// should stay within twice the plain read and pass, and under 5 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "RatioReporter.h"
#include "engine/tables/Fep_ComPos.h"
#include "features/crafting/RecipeListBuilder.h"
#include "world/Role.h"
#include "fixtures/RecipeFileWriter.h"
#include "fixtures/TableBytes.h"
#include "platform/Files.h"

namespace {

// One record in a hundred a cloth recipe (170 rows, under the list's 256, so both
// passes scan the whole table); the others spread over classes 40..59.
const TBenchFolder& RecipeFolder() {
  static const TBenchFolder* folder = [] {
    auto* f = new TBenchFolder("wb_bench_crafting");
    std::vector<fixtures::TRecipeSpec> specs;
    for (int32_t i = 0; i < TFep_ComPos::kMaxRecords; ++i)
      specs.push_back({static_cast<uint16_t>(i % 100 == 0 ? 31000 + i / 100 : 40000 + (i * 7) % 20000),
                       {{44151, 1 + i % 3}}, 1, {{190020, 1}}});
    std::filesystem::create_directories(f->Root / "dat");
    fixtures::WriteFileBytes((f->Root / "dat" / "cmpnent.dat").string(), fixtures::BuildRecipeFile(specs));
    f->Use();
    return f;
  }();
  return *folder;
}

void BM_CraftVisitSetUp(benchmark::State& state) {
  RecipeFolder();
  // The rules read the held tool of the own role.
  Twb_Role role;
  role.FWorkTool = 45003;
  wb_Role1 = &role;
  for (auto _ : state) {
    FreeComPos();
    const TRecipeList list = crafting::BuildRecipeList(41010, EnsureComPos(), "");
    benchmark::DoNotOptimize(list.Rows.size());
  }
  wb_Role1 = nullptr;
  FreeComPos();
}
BENCHMARK(BM_CraftVisitSetUp)->Unit(benchmark::kMicrosecond);

// The same file read whole, and one pass that looks at each record's result.
void BM_PlainReadAndPass(benchmark::State& state) {
  RecipeFolder();
  for (auto _ : state) {
    std::string bytes;
    ReadWholeFile(wb_DataFolder + "dat\\cmpnent.dat", bytes);
    uint32_t sum = 0;
    for (size_t at = 0; at + TFep_ComPos::kRecordSize <= bytes.size(); at += TFep_ComPos::kRecordSize)
      sum += static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_PlainReadAndPass)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunWithRatios(argc, argv, {{"BM_CraftVisitSetUp", "BM_PlainReadAndPass"}}); }
