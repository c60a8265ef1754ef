// The contest battle on the local game server: the attack that an arena guard's
// challenge sends (an event battle, kind 3, on the contest's battle map 211400) takes
// the player into battle 5 of kind 14 on that map against the waiter (slot 0). The
// client keeps most commands of that battle from the player; the server fights for the
// waiter, who steps up once the own unit stands, and twenty seconds later the map
// change back to the arena ends the battle.
#include <string>

#include "devserver/battle/Battle.h"
#include "fixtures/BattleRosterWriter.h"
#include "fixtures/DemoBattleFoes.h"
#include "fixtures/demo/contests/ContestsDemo.h"

namespace dev_contest_battle {

constexpr uint16_t kBattle = 5;
constexpr uint8_t kAskedKind = 3, kKind = 14;
constexpr int32_t kFoeNpc = fixtures::DemoBattleFoe(fixtures::DemoWaiterNpc);
constexpr uint64_t kEndsAfterMs = 20000;

}  // namespace dev_contest_battle

bool TDevBattle::OnContestBattleRequest(const std::string& m) {
  using namespace dev_contest_battle;
  // While it runs no other attack begins a battle.
  if (FContest.Requested || FContest.StartedAt != 0) return true;
  if (m.size() < 15 || static_cast<uint8_t>(m[8]) != kAskedKind || AttackMap(m) != fixtures::DemoContestBattleMap)
    return false;
  if (FBattleRequested || FBattleStartedAt != 0) return true;
  FContest.Requested = true;
  Log("   an attack of kind 3 on battle map 211400: the contest battle " + std::to_string(kBattle) + " begins");
  return true;
}

void TDevBattle::TickContestBattle(uint64_t elapsedMs) {
  using namespace dev_contest_battle;
  using namespace fixtures;
  const int32_t foe = NpcUnitId(0, kFoeNpc);
  if (FContest.Requested) {
    FContest.Requested = false;
    FContest.StartedAt = elapsedMs == 0 ? 1 : elapsedMs;
    const auto own = static_cast<int32_t>(OwnId());
    Send(209, WriteBattleEntry(kBattle, kKind, DemoContestBattleMap));
    Send(221, WriteRoster(1, {{own, 500, 0, 0}}));
    Send(221, WriteRoster(2, {{foe, 300, 0, 0}}));
    Send(213, WriteTurnValues({{own, 30, 4}, {foe, 25, 3}}));
    Send(198, std::string());
    Log("   the contest battle " + std::to_string(kBattle) + " (kind 14, battle map 211400) against the waiter");
    SendBattleHost();
    HostScheduledBattle();
    return;
  }
  if (FContest.StartedAt == 0) return;
  // Begun at 0, stored as 1: no time passed yet.
  const uint64_t since = elapsedMs > FContest.StartedAt ? elapsedMs - FContest.StartedAt : 0;
  if (FHost.OwnPlaced && FHost.Foes.empty())
    StepUpFoes({{foe, FHost.OwnRow, static_cast<uint8_t>(FHost.OwnColumn > 3 ? FHost.OwnColumn - 3 : FHost.OwnColumn + 3)}});
  TickBattleHost(since);
  if (since < kEndsAfterMs) return;
  FContest.StartedAt = 0;
  Log("   the contest battle ends");
  SendMapChange(MapNow(), StandX(), StandY(), 4);
}
