// The combatant overlays of one battle frame: 500 combatants on screen, each with a
// name, gauge, life bar, status lines (Ctrl held) and a hit list, drawn through a null
// text drawer, against a loop of only the off-screen tests over the same list (the
// least any pass must do). The aim is a pass under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "RatioReporter.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"

namespace {

struct TBattle {
  TDZ Scene;
  std::unique_ptr<TDZ_Fight> Fight = std::make_unique<TDZ_Fight>();
  int64_t Calls = 0;
  TBattle() {
    Fight->FBattleKind = 3;
    Fight->FCtrlHeld = 1;
    Fight->FUnitCount = 2 * TDZ_Fight::kUnits;
    for (int32_t i = 0; i < 2 * TDZ_Fight::kUnits; ++i) {
      Human& u = Fight->FUnits[i];
      u.Used = 1;
      u.Id = 1000 + i;
      u.CharId = 1000 + i;
      u.Name = "Fighter" + std::to_string(i);
      u.Side = static_cast<uint8_t>(1 + i % 2);
      u.PixelX = (i * 37) % 800;
      u.PixelY = (i * 53) % 600;
      u.Life = 500 + i;
      u.LifeMax = 2000;
      u.Gauge = static_cast<uint8_t>(i % 44);
      u.OwnerSlot = -1;
      u.Status[2] = 1;
      u.Status[9] = 1;
      u.DeltaTicks = 1;
      u.Trail[0] = 120 + i;
      u.Trail[1] = -40;
    }
    for (int s = 1; s <= 27; ++s) Scene.FTexts.Statuses.push_back("Status" + std::to_string(s));
    Scene.FOverlaySink = [this](const std::string&, int32_t, int32_t, int32_t) { ++Calls; };
    wb_DZ_Fight = Fight.get();
  }
  ~TBattle() { wb_DZ_Fight = nullptr; }
};

void BM_OverlayPass(benchmark::State& state) {
  TBattle b;
  for (auto _ : state) {
    b.Scene.DrawCombatantOverlays();
    benchmark::DoNotOptimize(b.Calls);
  }
  state.counters["draws/pass"] = static_cast<double>(b.Calls) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlayPass)->Unit(benchmark::kMicrosecond);

void BM_OffScreenTestsOnly(benchmark::State& state) {
  TBattle b;
  const TDZ_Fight& f = *b.Fight;
  for (auto _ : state) {
    int32_t shown = 0;
    for (int32_t i = 0; i < f.FUnitCount; ++i) {
      const Human& u = f.FUnits[i];
      const int32_t x = u.PixelX + f.FViewX, y = u.PixelY + f.FViewY;
      shown += u.Used != 0 && x >= -200 && x <= 999 && y >= -200 && y <= 799;
    }
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(BM_OffScreenTestsOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios({{"BM_OverlayPass", "BM_OffScreenTestsOnly"}});
  benchmark::Shutdown();
  return 0;
}
