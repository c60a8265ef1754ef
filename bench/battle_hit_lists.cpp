// The hit report of a strike and the per-frame clocks of a crowded battle.
//
// BM_HitList223 scans 500 units (250 players, 250 NPCs, every cell marked) for one
// own area strike and builds its 223; the baseline BM_PlainAreaLoop runs the bare
// hit test, IsInWeaponArea, on the same 250 foes the list tests (the NPCs: the
// players are the striker's own side, which the list leaves out before any test).
// The budget is 1.2x the baseline: the list's rules must cost little beside the
// hit tests.
//
// BM_GaugesAndTicks fills the gauges and runs the action ticks of the 500 units for
// one 25 ms frame of a manual clock; the budget is 50 us a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/battle/BattleGrids.h"
#include "RatioReporter.h"
#include "battle/DZ_Fight.h"
#include "battle/FightHitLists.h"
#include "battle/WeaponRange.h"
#include "platform/Clock.h"

namespace {

constexpr int kLast = 60;
constexpr int kUnits = TDZ_Fight::kUnits;

// Players on rows 0..49 of columns 0..4, NPCs the same on columns 10..14; the own
// unit strikes with an area of 40 around (25, 7), so that most units are tested.
std::unique_ptr<TDZ_Fight> Field() {
  auto f = std::make_unique<TDZ_Fight>();
  grids::OpenField(*f, kLast);
  f->FBattleKind = 7;
  f->FPlayerCount = kUnits;
  f->FNpcCount = kUnits;
  f->FUnitCount = 2 * kUnits;
  f->FNpcHost = 1;
  for (int s = 0; s < kUnits; ++s) {
    Human& p = f->FPlayers[s];
    p.Used = 1, p.Id = 1000 + s, p.Side = 1, p.Y = static_cast<uint8_t>(s / 5), p.X = static_cast<uint8_t>(s % 5);
    p.Speed = 100, p.Action = 3, p.AttackMode = 1;
    Human& n = f->FNpcs[s];
    n.Used = 1, n.Id = 100'000'001 + s, n.CharId = 1234, n.Side = 2;
    n.Y = static_cast<uint8_t>(s / 5), n.X = static_cast<uint8_t>(10 + s % 5);
    n.Speed = 100, n.Action = 3, n.AttackMode = 1;
  }
  for (int r = 0; r <= kLast; ++r)
    for (int c = 0; c <= kLast; ++c) f->Cell(r, c)->AttackMark = 1;
  Human& o = f->FPlayers[0];
  o.Action = 4, o.AttackMode = 0, o.TargetY = 25, o.TargetX = 7, o.OriginY = 0, o.OriginX = 0, o.AreaRange = 40;
  f->MergeUnitLists();
  return f;
}

void BM_HitList223(benchmark::State& state) {
  auto f = Field();
  for (auto _ : state) {
    const THitList l = ScanHitList(*f, 223, 0, 0);
    std::vector<int32_t> keyed;
    keyed.reserve(l.Ids.size());
    const int32_t mask = KeyHitId(1, 0);  // as SendHitList keys the ids
    for (int32_t id : l.Ids) keyed.push_back(id ^ mask);
    benchmark::DoNotOptimize(HitListBody(KeyHitId(1, l.Striker), KeyHitCount(1, l.Count), keyed, 1, 0));
  }
}
BENCHMARK(BM_HitList223)->Unit(benchmark::kMicrosecond);

void BM_PlainAreaLoop(benchmark::State& state) {
  auto f = Field();
  const Human& o = f->FPlayers[0];
  for (auto _ : state) {
    int hits = 0;
    for (int i = 0; i < kUnits; ++i) {
      const Human& u = f->FNpcs[i];
      hits += IsInWeaponArea(*f, {u.Y, u.X}, {o.TargetY, o.TargetX}, {o.OriginY, o.OriginX}, o.Action, 1, 0) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_PlainAreaLoop)->Unit(benchmark::kMicrosecond);

void BM_GaugesAndTicks(benchmark::State& state) {
  TManualClock clock;
  SetClock(&clock);
  auto f = Field();
  for (auto _ : state) {
    clock.Advance(25);
    f->FillGauges();
    f->RunActionTicks(true);
    benchmark::DoNotOptimize(f->FNpcs[0].Gauge);
  }
  SetClock(nullptr);
}
BENCHMARK(BM_GaugesAndTicks)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunWithRatios(argc, argv, {{"BM_HitList223", "BM_PlainAreaLoop"}}); }
