// One mouse move over a ship battle with 256 multi-cell objects: the hover flags of
// every object (UpdateObjectHover) and the attack flag of the object under an
// attack-marked cursor cell (MarkObjectAttack), against a plain loop that does both in
// one pass over the objects. The pair should stay under 10 us.
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/battle/BattleGrids.h"
#include "RatioReporter.h"
#include "battle/DZ_Fight.h"

namespace {

constexpr int kLast = 120;
constexpr int kObjects = 256;

// 256 objects of 3 x 2 cells in a 16 x 16 pattern, every other one of the own side;
// the own unit aims a special attack and the cursor rests on a marked enemy's cell.
std::unique_ptr<TDZ_Fight> Field() {
  auto f = std::make_unique<TDZ_Fight>();
  grids::OpenField(*f, kLast);
  f->FBattleKind = 8;
  Human& o = f->FPlayers[0];
  o.Used = 1;
  o.Side = 1;
  f->FCmdState.Selection[0] = 3;
  for (int i = 0; i < kObjects; ++i) {
    ObjectRd& b = f->FObjects[i];
    b.Present = 1;
    b.Side = static_cast<uint8_t>(i % 2 == 0 ? 2 : 1);
    f->FObjectCount = i + 1;
    f->SetObjectFootprint(i, 4 + 7 * (i / 16), 4 + 7 * (i % 16), 3, 2);
  }
  f->FCursorY = static_cast<uint8_t>(f->FObjects[100].CornerY);
  f->FCursorX = static_cast<uint8_t>(f->FObjects[100].CornerX);
  f->Cell(f->FCursorY, f->FCursorX)->AttackMark = 1;
  return f;
}

bool Holds(const ObjectRd& O, int Row, int Column) {
  return Row <= O.CornerY && Row > O.CornerY - O.ExtentY && Column <= O.CornerX && Column > O.CornerX - O.ExtentX;
}

// Both flags in one pass: the hover of each object and, for the highest object on the
// marked cursor cell, the attack flag when it is an enemy.
void PlainMove(TDZ_Fight& F) {
  const int row = F.FCursorY, column = F.FCursorX;
  const bool marked = F.Cell(row, column)->AttackMark != 0;
  int under = -1;
  for (int i = 0; i < F.FObjectCount; ++i) {
    ObjectRd& o = F.FObjects[i];
    if (o.Present == 0) continue;
    const bool holds = Holds(o, row, column);
    o.Hovered = holds ? 1 : 0;
    if (holds) under = i;
  }
  if (marked && under >= 0 && F.FObjects[under].Side != F.FPlayers[0].Side) F.FObjects[under].AttackHover = 1;
}

void BM_ObjectHoverAndAttack(benchmark::State& state) {
  auto f = Field();
  for (auto _ : state) {
    f->UpdateObjectHover();
    f->MarkObjectAttack(f->FCursorY, f->FCursorX);
  }
  benchmark::DoNotOptimize(f->FObjects[100].AttackHover);
}
BENCHMARK(BM_ObjectHoverAndAttack);

void BM_PlainObjectLoop(benchmark::State& state) {
  auto f = Field();
  for (auto _ : state) PlainMove(*f);
  benchmark::DoNotOptimize(f->FObjects[100].AttackHover);
}
BENCHMARK(BM_PlainObjectLoop);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios({{"BM_ObjectHoverAndAttack", "BM_PlainObjectLoop"}});
  benchmark::Shutdown();
  return 0;
}
