// The battle's move field and path search on a 251 x 251 grid.
//
// MarkReachableCells at radius 13 (a 27 x 27 square) and 250 (the whole grid) against
// the step-by-step oracle of the tests, which sweeps the square again for every cell
// of every ring: about 2.5e5 cell visits at 13 and 4e9 at 250 (a few seconds a run,
// so it runs once). Then a whole walk, the flood from the mover and FindBattlePath to
// a goal 90 steps away, against a plain breadth-first search over the same open
// cells. The maze is a wall on every fourth row with one gap, each no further west
// than the one above, so that the way down turns at every wall: the field floods
// outward from the mover, so its ways lead away from the mover, and a maze that
// doubles back has no way through.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "../tests/battle/BattleGrids.h"
#include "../tests/battle/FightPathOracle.h"
#include "RatioReporter.h"
#include "battle/DZ_Fight.h"

namespace {

constexpr int kLast = 250;

// An open field with three sides' units strewn over it.
std::unique_ptr<TDZ_Fight> Field() {
  auto f = std::make_unique<TDZ_Fight>();
  grids::TRandomSpec spec;
  spec.Last = kLast;
  spec.WallPercent = 0;
  spec.Costs = {1, 1, 1, 2};
  spec.UnitsPerSide = 40;
  grids::RandomField(*f, 251, spec);
  f->FBattleKind = 19;  // the radius given is the radius used
  return f;
}

void BM_MarkReachableCells(benchmark::State& state) {
  const auto radius = static_cast<uint8_t>(state.range(0));
  auto f = Field();
  for (auto _ : state) {
    f->MarkReachableCells(125, 125, 1, radius, 0);
    benchmark::DoNotOptimize(f->Cell(125, 126)->MoveDist);
  }
}
BENCHMARK(BM_MarkReachableCells)->Arg(13)->Arg(250)->ArgNames({"radius"})->Unit(benchmark::kMicrosecond);

void BM_LiteralReachableCells(benchmark::State& state) {
  const auto radius = static_cast<uint8_t>(state.range(0));
  auto f = Field();
  for (auto _ : state) {
    oracle::MarkReachableCells(*f, 125, 125, 1, radius, 0);
    benchmark::DoNotOptimize(f->Cell(125, 126)->MoveDist);
  }
}
BENCHMARK(BM_LiteralReachableCells)->Arg(13)->ArgNames({"radius"})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiteralReachableCells)->Arg(250)->ArgNames({"radius"})->Unit(benchmark::kMillisecond)->Iterations(1);

// Walls on every fourth row, each with one gap no further west than the one above.
// A field value of 99 is out of reach, so the goal lies 90 steps away.
constexpr int kGoalRow = 84, kGoalColumn = 6;
std::unique_ptr<TDZ_Fight> Maze() {
  auto f = std::make_unique<TDZ_Fight>();
  grids::OpenField(*f, kLast);
  for (int i = 1; 4 * i < kGoalRow; ++i)
    for (int c = 0; c <= kLast; ++c)
      if (c != (i + 1) / 4) grids::SetCell(*f, 4 * i, c, false);
  f->FBattleKind = 19;
  Human& u = f->FNpcs[0];
  u.Side = 1;
  u.MoveRadius = 250;
  return f;
}

void BM_FindBattlePath(benchmark::State& state) {
  auto f = Maze();
  for (auto _ : state) {
    f->MarkReachableCells(0, 0, 1, 250, 0);
    const uint8_t end = f->FindBattlePath(0, kGoalRow, kGoalColumn, 0, 0, 2, 0);
    benchmark::DoNotOptimize(end);
    if (end == 0) state.SkipWithError("no way through the maze");
  }
}
BENCHMARK(BM_FindBattlePath)->Unit(benchmark::kMicrosecond);

// The yardstick: a breadth-first search over the open cells, its arrays made once.
void BM_PlainBfs(benchmark::State& state) {
  auto f = Maze();
  constexpr int w = kLast + 1;
  std::vector<int> dist(static_cast<size_t>(w) * w), queue(dist.size());
  for (auto _ : state) {
    std::fill(dist.begin(), dist.end(), -1);
    size_t head = 0, tail = 0;
    dist[0] = 0;
    queue[tail++] = 0;
    int found = -1;
    while (head < tail) {
      const int cell = queue[head++], r = cell / w, c = cell % w;
      if (r == kGoalRow && c == kGoalColumn) {
        found = dist[static_cast<size_t>(cell)];
        break;
      }
      static constexpr int kSteps[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
      for (const auto& s : kSteps) {
        const int nr = r + s[0], nc = c + s[1];
        if (nr < 0 || nc < 0 || nr > kLast || nc > kLast || f->FTerrain[nr][nc].Open == 0) continue;
        int& d = dist[static_cast<size_t>(nr * w + nc)];
        if (d >= 0) continue;
        d = dist[static_cast<size_t>(cell)] + 1;
        queue[tail++] = nr * w + nc;
      }
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_PlainBfs)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv,
                       {{"BM_MarkReachableCells/radius:13", "BM_LiteralReachableCells/radius:13"},
                        {"BM_MarkReachableCells/radius:250", "BM_LiteralReachableCells/radius:250/iterations:1"},
                        {"BM_FindBattlePath", "BM_PlainBfs"}});
}
