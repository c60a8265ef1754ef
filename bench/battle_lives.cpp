// The lives message (216) of 500 entries, 250 players and 250 NPCs, through the battle
// message frame with its life rules, against a plain loop over the same records that
// finds each unit the same way (an NPC by the slot its id names, a player by its id
// among the players) and writes its new life and the number shown. The lives swap
// between two lists so that every entry changes its unit. The budget is 2x the plain
// loop and 100 us a message.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../tests/battle/BattleGrids.h"
#include "RatioReporter.h"
#include "battle/DZ_Fight.h"
#include "fixtures/BattleActionWriter.h"
#include "fixtures/BattleRosterWriter.h"
#include "shell/handlers/BattleMessages.h"

namespace {

constexpr int32_t kUnits = TDZ_Fight::kUnits;
constexpr int32_t kFirstPlayer = 1000, kNpcNumber = 1234;

std::unique_ptr<TDZ_Fight> Field() {
  auto f = std::make_unique<TDZ_Fight>();
  grids::OpenField(*f, 60);
  f->FBattleKind = 7;
  f->FPlayerCount = kUnits;
  f->FNpcCount = kUnits;
  f->FUnitCount = 2 * kUnits;
  f->TrackMaxSide(2);
  for (int32_t s = 0; s < kUnits; ++s) {
    Human& p = f->FPlayers[s];
    p.Used = 1, p.Id = p.CharId = kFirstPlayer + s, p.Side = 1, p.Life = p.LifeMax = 5000;
    p.Y = static_cast<uint8_t>(s / 5), p.X = static_cast<uint8_t>(s % 5);
    Human& n = f->FNpcs[s];
    n.Used = 1, n.Id = fixtures::NpcUnitId(s, kNpcNumber), n.CharId = kNpcNumber, n.Side = 2, n.Life = n.LifeMax = 5000;
    n.Y = static_cast<uint8_t>(s / 5), n.X = static_cast<uint8_t>(10 + s % 5);
  }
  f->MergeUnitLists();
  return f;
}

// Players and NPCs in turn, each at Base plus its slot.
std::string Lives(int32_t Base) {
  std::vector<std::pair<int32_t, int32_t>> lives;
  for (int32_t s = 0; s < kUnits; ++s) {
    lives.emplace_back(kFirstPlayer + s, Base + s);
    lives.emplace_back(fixtures::NpcUnitId(s, kNpcNumber), Base + s);
  }
  return fixtures::WriteUnitLives(lives);
}

void BM_Lives216(benchmark::State& state) {
  InstallBattleCases();
  auto fight = Field();
  wb_DZ_Fight = fight.get();
  const std::string lists[2] = {Lives(4000), Lives(3000)};
  int turn = 0;
  for (auto _ : state) {
    HandleBattleMessage(216, lists[turn]);
    turn ^= 1;
    benchmark::DoNotOptimize(fight->FNpcs[kUnits - 1].Life);
  }
  wb_DZ_Fight = nullptr;
}
BENCHMARK(BM_Lives216)->Unit(benchmark::kMicrosecond);

void BM_PlainLives(benchmark::State& state) {
  auto fight = Field();
  const std::string lists[2] = {Lives(4000), Lives(3000)};
  int turn = 0;
  for (auto _ : state) {
    const std::string& m = lists[turn];
    turn ^= 1;
    for (size_t at = 1; at + 8 <= m.size(); at += 8) {
      int32_t id = 0, life = 0;
      std::memcpy(&id, m.data() + at, 4);
      std::memcpy(&life, m.data() + at + 4, 4);
      Human* u = nullptr;
      if (id >= 100'000'000) {
        u = &fight->FNpcs[(id % 100'000'000) / 100'000];
      } else {
        for (int32_t i = 0; i < kUnits && !u; ++i)
          if (fight->FPlayers[i].Used != 0 && fight->FPlayers[i].Id == id) u = &fight->FPlayers[i];
      }
      if (!u || u->Life <= 0) continue;
      u->HurtTicks = u->Life > life ? 1 : u->HurtTicks;
      u->LifeDelta = u->Life - life;
      u->Life = life;
      u->DeltaTicks = 1;
    }
    benchmark::DoNotOptimize(fight->FNpcs[kUnits - 1].Life);
  }
}
BENCHMARK(BM_PlainLives)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunWithRatios(argc, argv, {{"BM_Lives216", "BM_PlainLives"}}); }
