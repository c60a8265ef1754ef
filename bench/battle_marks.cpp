// The action range marks at radius 17 (a 35 x 35 square): MarkActionArea mode 5, which
// runs on each mouse move while an attack is aimed, and mode 3, which clears or marks
// all three kinds of marks, against a plain loop over the same square that refreshes
// the pixels and applies the same tests inline. The marks should cost at most 1.5
// times the plain loop and stay under 30 us.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "../tests/battle/BattleGrids.h"
#include "RatioReporter.h"
#include "battle/DZ_Fight.h"
#include "battle/WeaponRange.h"

namespace {

constexpr int kLast = 80;
constexpr int kRadius = 17;

// An open field with the own unit in its middle aiming a special attack of reach 17.
std::unique_ptr<TDZ_Fight> Field() {
  auto f = std::make_unique<TDZ_Fight>();
  grids::OpenField(*f, kLast);
  f->FBattleKind = 7;
  Human& o = f->FPlayers[0];
  o.Used = 1;
  o.Side = 1;
  o.Y = o.X = 40;
  o.ActFlag = 1;
  o.MoveRadius = 4;
  o.AttackRange = kRadius;
  o.AreaRange = 2;
  o.RangeShape = 0;
  f->FCmdState.Selection[0] = 3;
  f->MarkReachableCells(o.Y, o.X, o.Side, o.MoveRadius, 0);
  f->MarkActionArea(2, 0);
  f->FCursorY = 45;
  f->FCursorX = 44;
  return f;
}

// The same square, the pixel refresh and the mode's tests written as one loop.
void PlainSquare(TDZ_Fight& F, bool AllThree) {
  const Human& o = F.FPlayers[0];
  const TGridCell own{o.Y, o.X}, aimed{F.FCursorY, F.FCursorX};
  const bool hoverMarked = F.Cell(F.FCursorY, F.FCursorX)->AttackMark != 0;
  for (int r = std::max(0, o.Y - kRadius); r <= std::min(kLast, o.Y + kRadius); ++r)
    for (int c = std::max(0, o.X - kRadius); c <= std::min(kLast, o.X + kRadius); ++c) {
      if (F.FTerrain[r][c].Open == 0) continue;
      CellRd& cell = *F.Cell(r, c);
      cell.PixelX = cell.LayoutX + F.FViewX;
      cell.PixelY = cell.LayoutY + F.FViewY;
      if (AllThree) {
        cell.RangeMark = 0;
        cell.AttackMark = cell.ReachDist <= 99 && IsInWeaponRange(F, {r, c}, own, 3, 1, 0) ? 1 : 0;
      }
      cell.AreaMark = cell.AttackMark != 0 && hoverMarked &&
                              (IsInWeaponArea(F, {r, c}, aimed, aimed, 3, 1, 0) ||
                               IsInWeaponArea(F, {r, c}, own, aimed, 3, 1, 0))
                          ? 1
                          : 0;
    }
}

void BM_MarkActionAreaMode5(benchmark::State& state) {
  auto f = Field();
  for (auto _ : state) f->MarkActionArea(5, 0);
  benchmark::DoNotOptimize(f->Cell(45, 44)->AreaMark);
}
BENCHMARK(BM_MarkActionAreaMode5);

void BM_PlainSquareMode5(benchmark::State& state) {
  auto f = Field();
  for (auto _ : state) PlainSquare(*f, false);
  benchmark::DoNotOptimize(f->Cell(45, 44)->AreaMark);
}
BENCHMARK(BM_PlainSquareMode5);

void BM_MarkActionAreaMode3(benchmark::State& state) {
  auto f = Field();
  for (auto _ : state) f->MarkActionArea(3, 0);
  benchmark::DoNotOptimize(f->Cell(45, 44)->AreaMark);
}
BENCHMARK(BM_MarkActionAreaMode3);

void BM_PlainSquareMode3(benchmark::State& state) {
  auto f = Field();
  for (auto _ : state) PlainSquare(*f, true);
  benchmark::DoNotOptimize(f->Cell(45, 44)->AreaMark);
}
BENCHMARK(BM_PlainSquareMode3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios({{"BM_MarkActionAreaMode5", "BM_PlainSquareMode5"},
                        {"BM_MarkActionAreaMode3", "BM_PlainSquareMode3"}});
  benchmark::Shutdown();
  return 0;
}
