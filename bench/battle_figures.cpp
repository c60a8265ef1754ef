// 500 combatants (250 players with their characters on the map, 250 NPCs) through the
// figure draw onto a canvas that draws nothing, against handing that canvas the same
// draws directly: what the figure rules cost beside the drawing itself.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "RatioReporter.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/FigureCanvas.h"
#include "engine/tables/NpcTable.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace {

// Every override folds some of its arguments into Sum and returns. Since the benchmarks hand Sum
// to DoNotOptimize, the compiler cannot drop the calls as having no effect.
class TNullCanvas final : public TFigureCanvas {
 public:
  void DrawRole(int32_t X, int32_t Y, const TRoleOptions&, int32_t Effect, const std::array<uint16_t, 3>& Looks,
                int32_t, int32_t, int32_t Action, int32_t Figure) override {
    Sum += X + Y + Effect + Looks[0] + Action + Figure;
  }
  void DrawNpcSprite(int32_t X, int32_t Y, const TSpriteOptions&, int32_t Effect, int32_t, int32_t, int32_t Action,
                     int32_t Code, bool) override {
    Sum += X + Y + Effect + Action + Code;
  }
  void DrawCell(const TFigureCell& C) override { Sum += C.X + C.Y; }
  void DrawCaption(int32_t, int32_t X, int32_t Y, int32_t, int32_t, const std::string&) override { Sum += X + Y; }
  void DrawMapEffects(Twb_Man&, int32_t X, int32_t Y) override { Sum += X + Y; }
  int64_t Sum = 0;
};

constexpr int32_t kPlayers = TDZ_Fight::kUnits, kNpcs = TDZ_Fight::kUnits;

// The scene, canvas, character manager and battle that both benchmarks run over. The globals hold
// bare pointers to its members, so only one may be alive at a time: a second would take the
// globals over, and whichever ended first would null them for the other.
struct TField {
  TDZ Scene;
  TNullCanvas Canvas;
  Twb_ManManager Men;
  std::unique_ptr<TDZ_Fight> Fight = std::make_unique<TDZ_Fight>();

  TField() {
    wb_DZ = &Scene;
    wb_ManManager = &Men;
    Scene.FCanvas = &Canvas;
    wb_DZ_Fight = Fight.get();
    // Entry 1 is the one each NPC's CharIndex names below; the direct loop passes the same 20001
    // as its sprite code.
    NpcTable[1].Word25 = 20001;
    TDZ_Fight& f = *Fight;
    f.FBattleKind = 2;
    for (int32_t i = 0; i < kPlayers; ++i) {
      Human& u = f.FPlayers[i];
      u.Used = 1;
      u.Id = u.CharId = 1000 + i;
      u.Figure = 3;
      u.Action = static_cast<uint8_t>(i % 3);
      Men.AddMan(u.Id);
    }
    for (int32_t i = 0; i < kNpcs; ++i) {
      Human& u = f.FNpcs[i];
      u.Used = 1;
      u.Id = 100'000'000 + i;
      u.CharId = 30001 + i;
      u.CharIndex = 1;
      u.Action = static_cast<uint8_t>(i % 3);
    }
    f.FPlayerCount = kPlayers;
    f.FNpcCount = kNpcs;
    f.FUnitCount = kPlayers + kNpcs;
    // Comes last, once both lists and the counts are filled. The loops then index the merged list
    // with players first: 0 to 249 are players, and 250 is the first NPC.
    f.MergeUnitLists();
  }
  ~TField() {
    // The destructor's body runs before the members are destroyed, so no global is left pointing
    // at a dead object.
    wb_DZ_Fight = nullptr;
    wb_ManManager = nullptr;
    wb_DZ = nullptr;
  }
};

void BM_FiguresThroughTheRules(benchmark::State& state) {
  TField field;
  for (auto _ : state) {
    // i stays the merged index for NPCs too: the first one is asked for as (1, 250), not (1, 0).
    for (int32_t i = 0; i < kPlayers + kNpcs; ++i) field.Scene.DrawUnitFigure(i < kPlayers ? 0 : 1, i, 4, 0, 300, 200);
    benchmark::DoNotOptimize(field.Canvas.Sum);
  }
}
BENCHMARK(BM_FiguresThroughTheRules)->Unit(benchmark::kMicrosecond);

// The baseline takes two canvas calls for a player and one for an NPC, 750 a frame, with most
// arguments fixed in advance.
void BM_NullCanvasDirect(benchmark::State& state) {
  TField field;
  TFigureCanvas& canvas = field.Canvas;
  const std::array<uint16_t, 3> looks{};
  for (auto _ : state) {
    for (int32_t i = 0; i < kPlayers + kNpcs; ++i) {
      const Human& u = field.Fight->FUnits[i];
      if (i < kPlayers) {
        canvas.DrawRole(200, 300, TFigureCanvas::kRole, 0, looks, u.AnimFrame, 4, 7, u.Figure);
        canvas.DrawMapEffects(*field.Men.GetByIndex(i), 200, 300);
      } else {
        canvas.DrawNpcSprite(200, 300, TFigureCanvas::kSprite, 0, u.AnimFrame, 4, 2, 20001, false);
      }
    }
    benchmark::DoNotOptimize(field.Canvas.Sum);
  }
}
BENCHMARK(BM_NullCanvasDirect)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The figure is the baseline's time divided by the rules' time, so 0.25x would mean the rules
  // take four times as long as the bare calls. The names must match the registered functions, or
  // the row is left out.
  reporter.PrintRatios({{"BM_FiguresThroughTheRules", "BM_NullCanvasDirect"}});
  benchmark::Shutdown();
  return 0;
}
