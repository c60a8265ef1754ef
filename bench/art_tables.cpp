// The martial-art lookups the battle asks per combatant and per sub-menu row every
// frame: the art name and the attribute record of 2,000-record tables, by the id
// indices (first match kept) against the scan from the first record.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchFolder.h"
#include "RatioReporter.h"
#include "battle/KFManager.h"
#include "engine/tables/ShortString.h"
#include "fixtures/KFAtrWriter.h"
#include "fixtures/KFNameWriter.h"
#include "fixtures/TableBytes.h"

namespace {

constexpr int32_t kRecords = 2'000, kLookups = 1'000;

// Ids spread over the standard range; some repeat, and a tenth of the lookups miss.
TSC_KFManager& Manager() {
  static TSC_KFManager* kf = [] {
    static TBenchFolder folder("wb_bench_art_tables");
    std::vector<fixtures::TKFNameSpec> names;
    std::vector<fixtures::TKFAtrSpec> atrs;
    for (int32_t i = 0; i < kRecords; ++i) {
      const int32_t id = 1000 + (i * 4447) % 8000;
      names.push_back({id, "武功" + std::to_string(id), {}});
      atrs.push_back({.Id = id, .ArtClass = static_cast<uint8_t>(i % 4)});
    }
    std::filesystem::create_directories(folder.Root / "dat");
    fixtures::WriteFileBytes((folder.Root / "dat" / "KFName.dat").string(), fixtures::BuildKFNameFile(names));
    fixtures::WriteFileBytes((folder.Root / "dat" / "KFAtr.dat").string(), fixtures::BuildKFAtrFile(atrs));
    fixtures::WriteFileBytes((folder.Root / "dat" / "KFLearn.dat").string(), std::string(2, '\0'));
    folder.Use();
    return new TSC_KFManager;
  }();
  return *kf;
}

// A battle's worth of asks: arts and their moves (6 digits), outside the special arts
// whose moves are named from their own table.
std::vector<int32_t> Ids() {
  std::vector<int32_t> ids(kLookups);
  for (int32_t i = 0; i < kLookups; ++i) {
    int32_t art = 1000 + (i * 7919) % 8900;
    if (art >= 5500 && art <= 5529) art += 30;
    ids[static_cast<size_t>(i)] = i % 2 ? art * 100 + i % 15 : art;
  }
  return ids;
}

int32_t ArtOf(int32_t id) { return id > 9999 ? id / 100 : id; }

std::string ScannedName(const TSC_KFManager& kf, int32_t id) {
  const int32_t i = kf.ScanNameIndex(ArtOf(id));
  return i < 0 ? std::string() : ShortStr(kf.Names[static_cast<size_t>(i)].Name);
}

void BM_GetArtNameIndex(benchmark::State& state) {
  const TSC_KFManager& kf = Manager();
  const std::vector<int32_t> ids = Ids();
  for (auto _ : state)
    for (int32_t id : ids) {
      const std::string name = kf.GetArtName(id, 0);
      benchmark::DoNotOptimize(name.data());
    }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kLookups);
}

void BM_GetArtNameScan(benchmark::State& state) {
  const TSC_KFManager& kf = Manager();
  const std::vector<int32_t> ids = Ids();
  for (auto _ : state)
    for (int32_t id : ids) {
      const std::string name = ScannedName(kf, id);
      benchmark::DoNotOptimize(name.data());
    }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kLookups);
}

void BM_FindArtAttrIndexIndex(benchmark::State& state) {
  const TSC_KFManager& kf = Manager();
  const std::vector<int32_t> ids = Ids();
  for (auto _ : state)
    for (int32_t id : ids) benchmark::DoNotOptimize(kf.FindArtAttrIndex(id));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kLookups);
}

void BM_FindArtAttrIndexScan(benchmark::State& state) {
  const TSC_KFManager& kf = Manager();
  const std::vector<int32_t> ids = Ids();
  for (auto _ : state)
    for (int32_t id : ids) benchmark::DoNotOptimize(kf.ScanAttrIndex(ArtOf(id)));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kLookups);
}

BENCHMARK(BM_GetArtNameIndex)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetArtNameScan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindArtAttrIndexIndex)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindArtAttrIndexScan)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Both answer alike before either is timed.
  const TSC_KFManager& kf = Manager();
  for (int32_t id : Ids())
    if (kf.GetArtName(id, 0) != ScannedName(kf, id) || kf.FindArtAttrIndex(id) != kf.ScanAttrIndex(ArtOf(id)))
      return 1;
  return RunWithRatios(argc, argv,
                       {{"BM_GetArtNameIndex", "BM_GetArtNameScan"},
                        {"BM_FindArtAttrIndexIndex", "BM_FindArtAttrIndexScan"}});
}
