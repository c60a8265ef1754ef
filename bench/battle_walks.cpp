// A busy battle frame's unit moves: a burst of 250 NPC moves (212), each flooding the
// move field from the unit's old cell and searching its path, then one unit update
// with all 500 units walking (250 NPCs and 250 players). The budget is 5 ms together
// with one frame of the automatic fighting, inside the 25 ms battle frame.
//
// The baseline is the same burst with the step-by-step flood and path search of the
// tests' oracle, which sweeps the square again for every cell of every ring.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../tests/battle/BattleGrids.h"
#include "../tests/battle/FightPathOracle.h"
#include "RatioReporter.h"
#include "battle/DZ_Fight.h"
#include "fixtures/BattleMoveWriter.h"
#include "fixtures/BattleRosterWriter.h"
#include "shell/handlers/BattleMessages.h"

namespace {

constexpr int kLast = 250;
constexpr int kUnits = TDZ_Fight::kUnits;
constexpr uint8_t kHome = 100, kAway = 104;

// 250 NPCs in a column at kHome, 250 players in a column further east, all standing.
std::unique_ptr<TDZ_Fight> Field() {
  auto f = std::make_unique<TDZ_Fight>();
  grids::OpenField(*f, kLast);
  f->FBattleKind = 7;  // radius 13
  f->TrackMaxSide(2);
  f->FPlayerCount = kUnits;
  f->FNpcCount = kUnits;
  f->FUnitCount = 2 * kUnits;
  for (int s = 0; s < kUnits; ++s) {
    Human& n = f->FNpcs[s];
    n.Used = 1, n.Id = fixtures::NpcUnitId(s, 1), n.Side = 2, n.MoveRadius = 6;
    n.Y = static_cast<uint8_t>(s), n.X = kHome;
    f->AddUnitPresence(1, n.Y, n.X, n.Side, 0);
    Human& p = f->FPlayers[s];
    p.Used = 1, p.Id = 1000 + s, p.Side = 1, p.Y = static_cast<uint8_t>(s), p.X = 150;
    f->AddUnitPresence(1, p.Y, p.X, p.Side, 0);
  }
  return f;
}

// Untimed: every unit stands 100 pixels off its destination, the players already
// walking on a one-waypoint path.
void Reset(TDZ_Fight& F) {
  for (int s = 0; s < kUnits; ++s) {
    for (Human* u : {&F.FNpcs[s], &F.FPlayers[s]}) {
      const CellRd& c = *F.Cell(u->Y, u->X);
      u->DrawX = c.PixelX - 81 - F.FViewX;
      u->DrawY = c.PixelY - 91 - F.FViewY;
      u->PixelX = u->DrawX - 100;
      u->PixelY = u->DrawY;
      u->Path[0] = {u->Y, u->X, 0};
      u->PathCursor = 0;
      u->ActFlag = 0;
    }
  }
}

// Each burst moves every NPC to the other of its two cells.
uint8_t Goal(const Human& U) { return U.X == kHome ? kAway : kHome; }

void BM_MoveBurst(benchmark::State& state) {
  InstallBattleCases();
  auto f = Field();
  wb_DZ_Fight = f.get();
  for (auto _ : state) {
    state.PauseTiming();
    Reset(*f);
    state.ResumeTiming();
    for (int s = 0; s < kUnits; ++s)
      HandleBattleMessage(212, fixtures::WriteUnitMove(f->FNpcs[s].Id, f->FNpcs[s].Y, Goal(f->FNpcs[s])));
    f->UpdateUnits();
    benchmark::DoNotOptimize(f->FUnits[0].PixelX);
  }
  wb_DZ_Fight = nullptr;
}
BENCHMARK(BM_MoveBurst)->Unit(benchmark::kMillisecond);

void BM_LiteralMoveBurst(benchmark::State& state) {
  auto f = Field();
  for (auto _ : state) {
    state.PauseTiming();
    Reset(*f);
    state.ResumeTiming();
    for (int s = 0; s < kUnits; ++s) {
      Human& n = f->FNpcs[s];
      const uint8_t goal = Goal(n);
      oracle::MarkReachableCells(*f, n.Y, n.X, n.Side, n.MoveRadius, 0);
      f->RemoveUnitPresence(1, n.Y, n.X, n.Side, 0);
      oracle::FindBattlePath(*f, 0, n.Y, goal, n.Y, n.X, 2, s);
      n.X = goal;
      const CellRd& c = *f->Cell(n.Y, n.X);
      n.DrawX = c.PixelX - 81 - f->FViewX;
      n.DrawY = c.PixelY - 91 - f->FViewY;
      n.ActFlag = 0;
      f->AddUnitPresence(1, n.Y, n.X, n.Side, 0);
    }
    f->UpdateUnits();
    benchmark::DoNotOptimize(f->FUnits[0].PixelX);
  }
}
BENCHMARK(BM_LiteralMoveBurst)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWithRatios(argc, argv, {{"BM_MoveBurst", "BM_LiteralMoveBurst"}}); }
