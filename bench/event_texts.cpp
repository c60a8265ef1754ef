// The text lookup of the event pack: 8,010 ids (the lines a busy map's dialogues and
// idle NPCs ask for) over two text tables of 20,000 entries in all, by the id map
// against the walk through the indexes entry by entry.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "RatioReporter.h"
#include "fixtures/EventTableWriter.h"
#include "scene/Fep_EventPack.h"

namespace {

constexpr int32_t kEntries = 20'000, kLookups = 8'010;

// "Text2" holds 5,000 entries, "Text" 15,000; ids are spread so that a fifth of the
// lookups miss both tables and some ids repeat within a table.
TFep_EventPack& Pack() {
  static TFep_EventPack* pack = [] {
    auto* p = new TFep_EventPack;
    std::vector<std::pair<int32_t, std::string>> second, first;
    for (int32_t i = 0; i < kEntries; ++i) {
      const int32_t id = (i * 7919) % 25'000;
      auto& table = i % 4 == 0 ? second : first;
      table.emplace_back(id, "第" + std::to_string(id) + "句：江湖路远，后会有期。");
    }
    p->ReadTexts(0, fixtures::BuildTextTable(second));
    p->ReadTexts(1, fixtures::BuildTextTable(first));
    return p;
  }();
  return *pack;
}

std::vector<int32_t> Ids() {
  std::vector<int32_t> ids(kLookups);
  for (int32_t i = 0; i < kLookups; ++i) ids[static_cast<size_t>(i)] = (i * 104'729) % 31'250;
  return ids;
}

template <std::string (TFep_EventPack::*Lookup)(int32_t) const>
void Run(benchmark::State& state) {
  const TFep_EventPack& pack = Pack();
  const std::vector<int32_t> ids = Ids();
  size_t bytes = 0;
  for (auto _ : state)
    for (int32_t id : ids) {
      const std::string text = (pack.*Lookup)(id);
      bytes += text.size();
      benchmark::DoNotOptimize(text.data());
    }
  benchmark::DoNotOptimize(bytes);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kLookups);
}

void BM_GetTextIdMap(benchmark::State& state) { Run<&TFep_EventPack::GetText>(state); }
void BM_GetTextSearch(benchmark::State& state) { Run<&TFep_EventPack::GetTextBySearch>(state); }
BENCHMARK(BM_GetTextIdMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetTextSearch)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Both answer alike before either is timed.
  for (int32_t id : Ids())
    if (Pack().GetText(id) != Pack().GetTextBySearch(id)) return 1;
  return RunWithRatios(argc, argv, {{"BM_GetTextIdMap", "BM_GetTextSearch"}});
}
