// The trial fight on the local game server: the attack that the summit envoy's offer
// sends (battle kind 7 on battle map 611100) takes the player into battle 4 against a
// single demo NPC (the waiter, slot 0) on the trial ground, with this client hosting
// the battle's clock (235) so that the gauges fill. Strikes and hit lists are answered
// as in the demo battle; the foe steps up beside the own unit once the client reports
// where it stands (227), and from then on the server fights for it each round
// (BattleHost.cpp): it strikes the own unit, whose life is the role's, or
// follows it when it walked away. Two seconds after the foe falls the own unit stays
// on as a watcher (230 with its fifth byte): the end panel shows, and its click (the
// end request 230) leads back to the map.
#include <string>
#include <vector>

#include "devserver/DevBytes.h"
#include "devserver/battle/Battle.h"
#include "fixtures/BattleJoinWriter.h"
#include "fixtures/BattleObjectWriter.h"
#include "fixtures/BattleRosterWriter.h"

namespace {

constexpr uint16_t kTrialBattle = 4;
constexpr uint8_t kTrialKind = 7;
constexpr uint32_t kTrialMap = 611100;
constexpr int32_t kFoeNpc = 1;
constexpr int32_t kFoeLife = 300;
constexpr int32_t kOwnLife = 3000;
constexpr uint64_t kEndPanelAfterMs = 2000;
constexpr uint8_t kFacingWest = 2;

}  // namespace

bool TDevBattle::IsTrialRequest(const std::string& m) const {
  if (m.size() < 15) return false;
  const uint32_t map = static_cast<uint8_t>(m[11]) | static_cast<uint8_t>(m[12]) << 8 |
                       static_cast<uint8_t>(m[13]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(m[14])) << 24;
  return static_cast<uint8_t>(m[8]) == kTrialKind && map == kTrialMap;
}

void TDevBattle::StartTrialFight() {
  using namespace fixtures;
  const auto own = static_cast<int32_t>(OwnId());
  const int32_t foe = NpcUnitId(0, kFoeNpc);
  FTrialFoeDownAt = 0;
  FTrialEndPanelSent = false;
  FTrialFoePlaced = false;
  FStruckLife = kFoeLife;
  FHitLives[own] = kOwnLife;
  FHitLives[foe] = kFoeLife;
  Send(209, WriteBattleEntry(kTrialBattle, kTrialKind, kTrialMap));
  Send(221, WriteRoster(1, {{own, kOwnLife, 0, 0}}));
  Send(221, WriteRoster(2, {{foe, kFoeLife, 0, 0}}));
  Send(213, WriteTurnValues({{own, 30, 4}, {foe, 40, 3}}));
  Send(198, std::string());
  Log("   the trial fight: battle " + std::to_string(kTrialBattle) + " against the waiter");
  SendBattleHost();
  HostBattle();
}

void TDevBattle::TickTrialFight(uint64_t elapsedMs, uint64_t since) {
  const int32_t foe = fixtures::NpcUnitId(0, kFoeNpc);
  const auto life = FHitLives.find(foe);
  const bool down = FStruckLife == 0 || (life != FHitLives.end() && life->second == 0);
  if (down && FTrialFoeDownAt == 0) {
    FTrialFoeDownAt = elapsedMs == 0 ? 1 : elapsedMs;
    Log("   the trial fight's foe is down");
  }
  if (FTrialFoeDownAt != 0 && !FTrialEndPanelSent && elapsedMs >= FTrialFoeDownAt + kEndPanelAfterMs) {
    FTrialEndPanelSent = true;
    Send(230, fixtures::WriteUnitLeaves(static_cast<int32_t>(OwnId()), true));
    Log("   the trial fight is won: the own unit watches, the end panel shows");
  }
  if (FTrialFoeDownAt == 0) TickBattleHost(since);
}

void TDevBattle::PlaceTrialFoe(const std::string& m) {
  // Id, row, column, facing, check: the own unit's cell goes out plain.
  if (FTrialFoePlaced || devbytes::I32At(m, 1) != static_cast<int32_t>(OwnId())) return;
  FTrialFoePlaced = true;
  const auto row = static_cast<uint8_t>(m[5]), column = static_cast<uint8_t>(m[6] + 1);
  Send(227, fixtures::WriteUnitPlaced(fixtures::NpcUnitId(0, kFoeNpc), row, column, kFacingWest));
  HostFoeAt(fixtures::NpcUnitId(0, kFoeNpc), row, column);
  Log("   the waiter steps up beside the own unit, to " + std::to_string(row) + ", " + std::to_string(column));
}
