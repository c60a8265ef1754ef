// One frame's walks of the battle grid's layers at the largest grid (rows and columns
// 0..250, every cell in the area, the view on the middle of the map): the cell marks,
// the items on cells, the contest gates, the area effects (a few running), the
// decorations and the hover cursor, with no picture to draw (the drawer does nothing),
// against a plain loop that reads each cell's area flag and refreshes its on-screen
// flag. The layers should stay under 2 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/battle/BattleGrids.h"
#include "RatioReporter.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"

namespace {

constexpr int kLast = 250;

std::unique_ptr<TDZ_Fight> Field() {
  auto f = std::make_unique<TDZ_Fight>();
  grids::OpenField(*f, kLast);
  f->FBattleKind = 7;
  f->FViewX = -f->FMapWidth / 2 + 400;
  f->FViewY = -f->FMapHeight / 2 + 300;
  f->FGrid.GridView = 1;
  f->FGrid.CellItems = 1;
  for (int k = 0; k < 8; ++k) f->FGrid.Effects[static_cast<size_t>(40 + 5 * k)][125] = TAreaEffect{6, 1, 0};
  f->FCursorY = f->FCursorX = 125;
  return f;
}

void BM_GridLayers(benchmark::State& state) {
  auto f = Field();
  TDZ scene;
  wb_DZ_Fight = f.get();
  for (auto _ : state) {
    scene.DrawGridMarks();
    scene.DrawGridItems();
    scene.DrawContestGates();
    scene.DrawAreaEffects();
    scene.DrawMapDecorations();
    scene.DrawCellCursor();
    // The effects never end here.
    for (int k = 0; k < 8; ++k) f->FGrid.Effects[static_cast<size_t>(40 + 5 * k)][125].Counter = 0;
    benchmark::ClobberMemory();
  }
  wb_DZ_Fight = nullptr;
}
BENCHMARK(BM_GridLayers)->Unit(benchmark::kMicrosecond);

void BM_AreaFlagLoop(benchmark::State& state) {
  auto f = Field();
  for (auto _ : state) {
    int32_t shown = 0;
    for (int r = 0; r <= kLast; ++r)
      for (int c = 0; c <= kLast; ++c) {
        if (f->FTerrain[r][c].Open == 0) continue;
        CellRd& cell = *f->Cell(r, c);
        const int32_t x = cell.PixelX + f->FViewX, y = cell.PixelY + f->FViewY;
        cell.OnScreen = x >= -96 && x <= 899 && y >= -32 && y <= 699 ? 1 : 0;
        shown += cell.OnScreen;
      }
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(BM_AreaFlagLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios({{"BM_GridLayers", "BM_AreaFlagLoop"}});
  benchmark::Shutdown();
  return 0;
}
