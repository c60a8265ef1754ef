// The automatic fighting's target choice: AiChooseTarget for 250 NPCs over 500 units
// (250 players of side 1 and the 250 NPCs of side 2, scattered over an 80-cell
// field), against a plain loop that finds each NPC's nearest foe in sight over the
// same units. The choice should cost at most 1.5 times the plain loop; it is part of
// the 5 ms battle frame.
//
// Then one frame of NPC steps: each of the 250 NPCs steps (a flood of radius 13 and a
// path) toward a wish five cells away, and a burst of 250 messages 212 moves them on.
// The reference is the same frame done plainly: the step, flood and path as the tests
// write them, each ring of the flood walked cell by cell with its four neighbours (the
// literal sweeps of the whole square every ring cell makes are measured too, but are
// no fair reference). The frame should stay within 5 ms of the 25 ms battle frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>

#include "../tests/battle/BattleGrids.h"
#include "../tests/battle/FightStepOracle.h"
#include "RatioReporter.h"
#include "battle/DZ_Fight.h"
#include "battle/FightAi.h"
#include "fixtures/BattleMoveWriter.h"
#include "platform/Random.h"
#include "shell/handlers/BattleMessages.h"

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

// The step field: the units of Field on their cells with their presence, each NPC of
// move radius 6 standing.
std::unique_ptr<TDZ_Fight> StepField() {
  auto f = Field();
  for (int i = 0; i < kUnits; ++i) {
    for (Human* u : {&f->FPlayers[i], &f->FNpcs[i]}) f->AddUnitPresence(1, u->Y, u->X, u->Side, 0);
    Human& n = f->FNpcs[i];
    n.MoveRadius = 6;
    n.OwnerSlot = -1;
  }
  return f;
}

// A wish five cells from the unit, held to the field.
uint8_t Toward(int V, int Shift) { return static_cast<uint8_t>(std::clamp(V + Shift, 0, kLast)); }

template <class Step>
void StepFrame(benchmark::State& state, Step&& step) {
  auto f = StepField();
  wb_DZ_Fight = f.get();
  InstallBattleCases();
  SetRandSeed(5);
  int frame = 0;
  for (auto _ : state) {
    const int shift = frame++ % 2 == 0 ? 3 : -3;
    for (int slot = 0; slot < kUnits; ++slot) {
      Human& n = f->FNpcs[slot];
      n.ActFlag = 1;
      step(*f, slot, Toward(n.Y, shift), Toward(n.X, 2));
    }
    for (int slot = 0; slot < kUnits; ++slot) {
      const Human& n = f->FNpcs[slot];
      HandleBattleMessage(212, fixtures::WriteUnitMove(n.Id, n.Y, Toward(n.X, -2)));
    }
  }
  wb_DZ_Fight = nullptr;
}

void BM_NpcStepFrame(benchmark::State& state) {
  StepFrame(state, [](TDZ_Fight& F, int Slot, uint8_t Y, uint8_t X) { F.NpcAutoStep(Slot, Y, X); });
}
BENCHMARK(BM_NpcStepFrame)->Unit(benchmark::kMillisecond);

void BM_PlainNpcStepFrame(benchmark::State& state) {
  oracle::gNeighbourRings = true;
  StepFrame(state, [](TDZ_Fight& F, int Slot, uint8_t Y, uint8_t X) { oracle::NpcAutoStep(F, Slot, Y, X); });
  oracle::gNeighbourRings = false;
}
BENCHMARK(BM_PlainNpcStepFrame)->Unit(benchmark::kMillisecond);

void BM_LiteralNpcStepFrame(benchmark::State& state) {
  StepFrame(state, [](TDZ_Fight& F, int Slot, uint8_t Y, uint8_t X) { oracle::NpcAutoStep(F, Slot, Y, X); });
}
BENCHMARK(BM_LiteralNpcStepFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios({{"BM_AiChooseTarget", "BM_PlainNearestFoe"}, {"BM_NpcStepFrame", "BM_PlainNpcStepFrame"}});
  benchmark::Shutdown();
  return 0;
}
