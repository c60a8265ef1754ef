// The battle object's block: Create and Destroy of a whole battle (the 37 MB of unit
// lists and grids, its timers) against calloc and free of a block of the same size;
// and 250 battle messages through the guarded frame against calling their case
// directly (a call of the case function with a reader of the payload).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "RatioReporter.h"
#include "battle/DZ_Fight.h"
#include "net/PayloadReader.h"
#include "shell/handlers/BattleMessages.h"

namespace {

void BM_BattleCreateDestroy(benchmark::State& state) {
  for (auto _ : state) {
    auto fight = TDZ_Fight::Create(1, true);
    benchmark::DoNotOptimize(fight.get());
    TDZ_Fight::Destroy(std::move(fight), true);
  }
}
BENCHMARK(BM_BattleCreateDestroy);

void BM_CallocFree(benchmark::State& state) {
  for (auto _ : state) {
    void* block = std::calloc(1, sizeof(TDZ_Fight));
    benchmark::DoNotOptimize(block);
    std::free(block);
  }
}
BENCHMARK(BM_CallocFree);

// A case of the size of the simple ones: a unit's side from its first byte and a
// 16-bit value. Kept a call of its own in both loops, as every case is a function of
// its family's file: the direct loop would otherwise measure the case's body inlined
// into it, which no dispatch of a server message can be.
[[gnu::noinline]] void SideCase(TDZ_Fight& f, TPayloadReader& r) {
  f.FPlayers[0].Side = r.U8("the side");
  f.FPlayers[0].Speed = BattleU16(r, "the speed");
  f.FTerrainChanged = 1;
}

const std::string kPayload("\x02\x10\x00", 3);

void BM_GuardedMessages(benchmark::State& state) {
  auto fight = std::make_unique<TDZ_Fight>();
  wb_DZ_Fight = fight.get();
  const TBattleCase previous = SetBattleCase(214, SideCase);
  for (auto _ : state)
    for (int i = 0; i < 250; ++i) HandleBattleMessage(214, kPayload);
  SetBattleCase(214, previous);
  wb_DZ_Fight = nullptr;
}
BENCHMARK(BM_GuardedMessages);

void BM_DirectCalls(benchmark::State& state) {
  auto fight = std::make_unique<TDZ_Fight>();
  for (auto _ : state)
    for (int i = 0; i < 250; ++i) {
      TPayloadReader r(kPayload, 214);
      SideCase(*fight, r);
      benchmark::DoNotOptimize(fight->FPlayers[0].Speed);
    }
}
BENCHMARK(BM_DirectCalls);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv,
                       {{"BM_BattleCreateDestroy", "BM_CallocFree"}, {"BM_GuardedMessages", "BM_DirectCalls"}});
}
