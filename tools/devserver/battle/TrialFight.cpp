// The trial fight on the local game server: the attack that the summit envoy's offer
// sends (battle kind 7 on battle map 611100) takes the player into battle 4 against a
// single demo NPC (the waiter, slot 0) on the trial ground. The battle is of kind 3 on
// the trial ground's prepared battle map (611100 in the demo's rol archives), whose
// limit records end it when every foe is gone; the battle's entry makes it a fight to
// the fall against the waiter that the own unit's fall loses. So the client's own end
// rules decide it, a win when the waiter falls, a loss when the own unit does, and
// its result shows until the client's end request (229 or 230) takes the player back
// to the map (BattleEnd.cpp). The map's placements bring the foe, so only the own
// roster goes out. The client hosts the battle's clock (235), so that the gauges
// fill; strikes and hit lists are answered as in the demo battle; the foe steps up
// beside the own unit once the client reports where it stands (227), and from then on
// the server fights for it each round (BattleHost.cpp). Both sides' lives are the
// ones the roster gives: the own unit's is the role's vitality, which the foe's blows
// wear down.
#include <string>
#include <vector>

#include "devserver/DevBytes.h"
#include "devserver/battle/Battle.h"
#include "fixtures/BattleJoinWriter.h"
#include "fixtures/BattleObjectWriter.h"
#include "fixtures/BattleRosterWriter.h"
#include "fixtures/DemoTrialField.h"

namespace {

constexpr uint16_t kTrialBattle = 4;
constexpr uint8_t kTrialKind = 7;
constexpr uint32_t kTrialMap = 611100;
constexpr int32_t kFoeNpc = fixtures::kDemoTrialFoeNpc;
constexpr int32_t kFoeLife = 300;
constexpr uint8_t kFacingWest = 2;
// The end rule set of a battle fought until a side has fallen.
constexpr uint8_t kToTheFall = 0;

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
  FTrialFoePlaced = false;
  HostBattle();
  FHitLives[own] = FHost.OwnLife;
  FHitLives[foe] = kFoeLife;
  // Fought to the fall against the waiter: the own unit's fall loses it.
  TBattleEntrySpec entry;
  entry.Number = kTrialBattle;
  entry.Opponent = kFoeNpc;
  entry.FirstFlag = 1;
  entry.StartRule = kToTheFall;
  entry.Kind = kDemoTrialBattleKind;
  entry.Map = kTrialMap;
  Send(209, WriteBattleEntry(entry));
  // The waiter comes with the map's placements: only the own side's roster.
  Send(221, WriteRoster(1, {{own, FHost.OwnLife, 0, 0}}));
  Send(213, WriteTurnValues({{own, 30, 4}, {foe, 40, 3}}));
  Send(198, std::string());
  Log("   the trial fight: battle " + std::to_string(kTrialBattle) + " against the waiter");
  SendBattleHost();
}

void TDevBattle::TickTrialFight(uint64_t, uint64_t since) {
  const int32_t foe = fixtures::NpcUnitId(0, kFoeNpc);
  const auto life = FHitLives.find(foe);
  const bool down = life != FHitLives.end() && life->second == 0;
  // The foe fights on while it stands; the client's end request ends the battle.
  if (!down) TickBattleHost(since);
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
