// The roster with cells (220) of 500 entries, 250 players and 250 NPCs, through the
// battle message frame, against a plain loop writing the same fields of the same
// records from entries already read. Both empty the unit lists first.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "battle/DZ_Fight.h"
#include "fixtures/BattleJoinWriter.h"
#include "fixtures/BattleRosterWriter.h"
#include "shell/handlers/BattleMessages.h"

namespace {

// Times one full roster message against a hand-written fill of the same records. Entries
// alternates a player and an NPC for each i, with the NPC 50 rows further down, so i = 249 gives a
// player at row 10, column 7 and an NPC at row 60. Both benchmarks build their input before the
// timed loop and call EmptyLists at the start of each pass.
std::vector<fixtures::TCellEntrySpec> Entries() {
  std::vector<fixtures::TCellEntrySpec> entries;
  for (int32_t i = 0; i < TDZ_Fight::kUnits; ++i) {
    const auto y = static_cast<uint8_t>(1 + i % 40), x = static_cast<uint8_t>(1 + i / 40);
    entries.push_back({50'000 + i, 1, y, x, 2, 500, 0, 0x10, 0, 0, 1, 900});
    entries.push_back({fixtures::NpcUnitId(i, 1), 2, static_cast<uint8_t>(y + 50), x, 3, 300, 0, 0, 0, 0});
  }
  return entries;
}

void EmptyLists(TDZ_Fight& F) {
  for (int32_t i = 0; i < TDZ_Fight::kUnits; ++i) F.FPlayers[i].Used = F.FNpcs[i].Used = 0;
}

void BM_CellRoster500(benchmark::State& state) {
  InstallBattleCases();
  auto fight = std::make_unique<TDZ_Fight>();
  // The entries reach row 90, so a last index of 120 keeps every cell inside the grid.
  fight->FGridLast = 120;
  wb_DZ_Fight = fight.get();
  const std::string payload = fixtures::WriteCellRoster(Entries());
  for (auto _ : state) {
    EmptyLists(*fight);
    HandleBattleMessage(220, payload);
    benchmark::DoNotOptimize(fight->FNpcs[249].Life);
  }
  // The fight dies with this function, so the global pointer must not outlive it.
  wb_DZ_Fight = nullptr;
}
BENCHMARK(BM_CellRoster500)->Unit(benchmark::kMicrosecond);

void BM_PlainRecords500(benchmark::State& state) {
  auto fight = std::make_unique<TDZ_Fight>();
  const std::vector<fixtures::TCellEntrySpec> entries = Entries();
  for (auto _ : state) {
    EmptyLists(*fight);
    int32_t player = 0;
    for (const fixtures::TCellEntrySpec& e : entries) {
      const bool npc = e.Id >= 100'000'000;
      // An NPC's id names its slot: 124'900'001 gives 24'900'001 / 100'000 = 249. Players fill
      // slots in order of arrival, which is why the counter restarts each pass.
      Human& u = npc ? fight->FNpcs[(e.Id % 100'000'000) / 100'000] : fight->FPlayers[player++];
      u.Used = 1;
      u.Id = u.CharId = e.Id;
      u.Side = e.Side;
      u.Y = e.Y;
      u.X = e.X;
      u.Facing = e.Facing;
      u.Life = e.Life;
      u.LifeMax = e.OverrideOn ? e.LifeMax : e.Life;
      u.ObjectIndex = static_cast<int16_t>(e.Object);
      // Bits repeat after 16: a value of 0x10 sets Status[4] and Status[20].
      for (int k = 1; k <= 27; ++k) u.Status[k] = static_cast<int16_t>((e.StatusBits >> (k % 16)) & 1);
      u.Watching = e.Watch;
      u.OwnerId = e.OwnerId;
      // The lookup needs Y and X already written above.
      const CellRd* c = fight->Cell(u.Y, u.X);
      u.PixelX = u.DrawX = c->PixelX - 81;
      u.PixelY = u.DrawY = c->PixelY - 91;
      fight->AddUnitPresence(1, u.Y, u.X, u.Side, 0);
    }
    benchmark::DoNotOptimize(fight->FNpcs[249].Life);
  }
}
BENCHMARK(BM_PlainRecords500)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios({{"BM_CellRoster500", "BM_PlainRecords500"}});
  benchmark::Shutdown();
  return 0;
}
