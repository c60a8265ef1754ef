// The battle view's clock over a full battle at rest: 250 player and 250 NPC units and
// 1,501 projectiles, none of them playing an effect, against a plain loop reading the
// same stage and state bytes. The clock should cost little more than the loop (aim:
// under 0.1 ms a frame).
#include <benchmark/benchmark.h>

#include <memory>

#include "RatioReporter.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/KFManager.h"
#include "engine/util/FrameClock.h"

namespace {

struct TIdleBattle {
  TDZ scene;
  std::unique_ptr<TDZ_Fight> fight = std::make_unique<TDZ_Fight>();
  std::unique_ptr<TSC_KFManager> kf = std::make_unique<TSC_KFManager>();
  TIdleBattle() {
    TDZ_Fight& f = *fight;
    f.FBattleKind = 1;
    f.FPlayerCount = f.FNpcCount = TDZ_Fight::kUnits;
    for (int i = 0; i < TDZ_Fight::kUnits; ++i) {
      f.FPlayers[i].Used = f.FNpcs[i].Used = 1;
      f.FPlayers[i].ActionStage = f.FNpcs[i].ActionStage = 3;
    }
    f.FProjectileCount = TDZ_Fight::kProjectiles;
    for (auto& p : f.FProjectiles) p = {1, 45006, 1, 1, 0, 2, 0, 2, 2};
    wb_DZ = &scene;
    wb_DZ_Fight = fight.get();
    wb_KFManager = kf.get();
  }
  ~TIdleBattle() {
    wb_DZ = nullptr;
    wb_DZ_Fight = nullptr;
    wb_KFManager = nullptr;
  }
};

void BM_IdleClock(benchmark::State& state) {
  TIdleBattle b;
  for (auto _ : state) {
    wb_NowTime += 16;
    b.scene.PlayMoveEffects();
  }
}
BENCHMARK(BM_IdleClock);

void BM_StageBytes(benchmark::State& state) {
  TIdleBattle b;
  const TDZ_Fight& f = *b.fight;
  for (auto _ : state) {
    int busy = 0;
    for (int i = 0; i < TDZ_Fight::kUnits; ++i) busy += (f.FPlayers[i].ActionStage == 2) + (f.FNpcs[i].ActionStage == 2);
    for (const auto& p : f.FProjectiles) busy += p.Present != 0 && p.State != 2 && p.Active != 0;
    benchmark::DoNotOptimize(busy);
  }
}
BENCHMARK(BM_StageBytes);

}  // namespace

int main(int argc, char** argv) { return RunWithRatios(argc, argv, {{"BM_IdleClock", "BM_StageBytes"}}); }
