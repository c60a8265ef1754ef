// Finding characters by id: the character table's IndexOfId over a full table of
// 2,800 characters, 100,000 look-ups a run (nine in ten of present ids, the rest of
// absent ones), against an unordered_map from id to slot filled with the same
// characters. The table also answers on a short used range of 300, as on a quiet map.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

#include "RatioReporter.h"
#include "world/ManManager.h"

namespace {

constexpr int kLookUps = 100'000;

// Character ids as the server hands them out: large and scattered.
std::vector<int32_t> Ids(int n) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int32_t> pick(1'000'000, 90'000'000);
  std::vector<int32_t> ids(static_cast<size_t>(n));
  for (auto& id : ids) id = pick(rng);
  return ids;
}

std::vector<int32_t> Queries(const std::vector<int32_t>& ids) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<size_t> which(0, ids.size() - 1);
  std::uniform_int_distribution<int> absent(0, 9);
  std::vector<int32_t> q(kLookUps);
  for (auto& id : q) id = absent(rng) == 0 ? -5 - static_cast<int32_t>(which(rng)) : ids[which(rng)];
  return q;
}

void BM_IndexOfId(benchmark::State& state) {
  const auto ids = Ids(static_cast<int>(state.range(0)));
  const auto queries = Queries(ids);
  Twb_ManManager table;
  for (int32_t id : ids) table.AddMan(id);
  for (auto _ : state) {
    int64_t sum = 0;
    for (int32_t id : queries) sum += table.IndexOfId(id);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kLookUps);
}
BENCHMARK(BM_IndexOfId)->Arg(2800)->Arg(300)->ArgNames({"characters"})->Unit(benchmark::kMicrosecond);

void BM_UnorderedMap(benchmark::State& state) {
  const auto ids = Ids(static_cast<int>(state.range(0)));
  const auto queries = Queries(ids);
  std::unordered_map<int32_t, int32_t> index;
  for (size_t i = 0; i < ids.size(); ++i) index.emplace(ids[i], static_cast<int32_t>(i));
  for (auto _ : state) {
    int64_t sum = 0;
    for (int32_t id : queries) {
      const auto it = index.find(id);
      sum += it == index.end() ? -1 : it->second;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kLookUps);
}
BENCHMARK(BM_UnorderedMap)->Arg(2800)->Arg(300)->ArgNames({"characters"})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv,
                       {{"BM_IndexOfId/characters:2800", "BM_UnorderedMap/characters:2800"},
                        {"BM_IndexOfId/characters:300", "BM_UnorderedMap/characters:300"}});
}
