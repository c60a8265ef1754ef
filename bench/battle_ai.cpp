// The automatic fighting's target choice: AiChooseTarget for 250 NPCs over 500 units
// (250 players of side 1 and the 250 NPCs of side 2, scattered over an 80-cell
// field), against a plain loop that finds each NPC's nearest foe in sight over the
// same units. The choice should cost at most 1.5 times the plain loop; it is part of
// the 5 ms battle frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>

#include "../tests/battle/BattleGrids.h"
#include "RatioReporter.h"
#include "battle/DZ_Fight.h"
#include "battle/FightAi.h"

namespace {

constexpr int kLast = 80;
constexpr int kUnits = TDZ_Fight::kUnits;

std::unique_ptr<TDZ_Fight> Field() {
  auto f = std::make_unique<TDZ_Fight>();
  grids::OpenField(*f, kLast);
  f->FBattleKind = 7;
  std::mt19937 rng(17);
  std::uniform_int_distribution<int> cell(0, kLast);
  for (int i = 0; i < kUnits; ++i) {
    Human& p = f->FPlayers[i];
    p.Used = 1;
    p.Id = p.CharId = 10'000 + i;
    p.Side = 1;
    p.Y = static_cast<uint8_t>(cell(rng));
    p.X = static_cast<uint8_t>(cell(rng));
    p.Life = p.LifeMax = 500;
    Human& n = f->FNpcs[i];
    n.Used = 1;
    n.CharId = 1 + i % 50;
    n.Id = 100'000'000 + i * 100'000 + n.CharId;
    n.Side = 2;
    n.Y = static_cast<uint8_t>(cell(rng));
    n.X = static_cast<uint8_t>(cell(rng));
    n.Life = n.LifeMax = 500;
    n.TargetUnit = -1;
    for (size_t b = 0; b < ai_param::kComputed; ++b) n.AiParams[b] = ai_param::kDefaults[b];
  }
  f->FPlayerCount = f->FNpcCount = kUnits;
  f->FUnitCount = 2 * kUnits;
  f->MergeUnitLists();
  return f;
}

void BM_AiChooseTarget(benchmark::State& state) {
  auto f = Field();
  int32_t dist = 0, sum = 0;
  for (auto _ : state)
    for (int slot = 0; slot < kUnits; ++slot) {
      f->FNpcs[slot].TargetUnit = -1;
      sum += f->AiChooseTarget(slot, dist);
    }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_AiChooseTarget);

// The nearest foe in sight and chase, a tie to the later slot.
void BM_PlainNearestFoe(benchmark::State& state) {
  auto f = Field();
  int32_t sum = 0;
  for (auto _ : state)
    for (int slot = 0; slot < kUnits; ++slot) {
      const Human& u = f->FNpcs[slot];
      int32_t best = u.AiParams[ai_param::kSight], pick = -1;
      for (int i = 0; i < f->FUnitCount; ++i) {
        const Human& c = f->FUnits[i];
        if (c.Used == 0 || c.Down != 0 || c.Side == u.Side) continue;
        const int32_t d = std::abs(c.Y - u.Y) + std::abs(c.X - u.X);
        if (d <= best) {
          best = d;
          pick = i;
        }
      }
      if (pick != -1 && best > u.AiParams[ai_param::kChase]) pick = -1;
      sum += pick;
    }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_PlainNearestFoe);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios({{"BM_AiChooseTarget", "BM_PlainNearestFoe"}});
  benchmark::Shutdown();
  return 0;
}
