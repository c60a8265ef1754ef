// The scenario's headquarters battle: [siege] after seconds the own character is taken
// into battle 2, of kind 11 on the demo's battle map (209), fighting as the role the
// contests' role table gives it (169/24). Its side (the scenario's,
// 2 by default: the defenders, whose start lies in the safe zone) holds the own
// character, the other side two demo NPCs (221); the turn values (213) and the own
// unit's start (198) follow. Twenty seconds later its end shows (BattleSchedule.cpp),
// then the map change back to the scenario's map ends it. In this battle the safe zone's refusals and notes show: an
// attack from the defenders' start is refused, an attack aimed into the zone noted.
//
// The siege of ground 9606: [siege] headquarters = SECONDS after the entry the own
// character is put on the ground and gets its layout (180/8: a gate, walls, two
// towers, a flag); a second later battle 3 of kind 5 on battle map 9606 begins with
// the own character among the attackers (side 1) against the two demo NPCs, and the
// client hosts the NPCs (235), so that its towers fire. The modules' hit points (240,
// the defenders' side), the key module (241), damage (242) and a tower's shot (243)
// follow on the road; every shot the client's towers report (243) is announced back.
// Its end shows 25 seconds after its start, then the map change back ends it.
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "devserver/DevBytes.h"
#include "devserver/battle/Battle.h"
#include "fixtures/BattleJoinWriter.h"
#include "fixtures/BattleRosterWriter.h"
#include "fixtures/DemoBattleFoes.h"
#include "fixtures/BattleSiegeWriter.h"
#include "fixtures/DemoSiegeGround.h"

namespace {

constexpr uint16_t kSiegeBattle = 2;
constexpr uint8_t kSiegeKind = 11;
constexpr uint32_t kSiegeMap = fixtures::kDemoHeadquartersBattleMap;
constexpr uint64_t kSiegeEndsAfterMs = 20000;
// The role the own character fights as (the first of the famous fighters), sent in the
// team contests' role table before the battle.
constexpr uint8_t kRoleTableSubCode = 24, kSiegeRole = 1;
// The foes, by NPC number (the demo's NPC table holds them: the waiter and the smith
// as they fight).
constexpr int32_t kSiegeNpcs[] = {fixtures::DemoBattleFoe(fixtures::DemoWaiterNpc), fixtures::DemoBattleFoe(fixtures::DemoSmithNpc)};
// The sides' start cells (row, column) of the headquarters battles, the defenders'
// within their safe zone (rows past 89), and the last row before the buffer zone
// (rows 88 and 89) that attackers may not enter.
constexpr uint8_t kDefendersStartRow = 93, kAttackersStartRow = 20, kStartColumn = 60;
constexpr uint8_t kAttackersLastRow = 87;
// A guardian token lies on a cell from the start; three seconds on the own character
// picks it up, which every player of the battle is told.
constexpr uint16_t kSiegeToken = 40421;
constexpr uint8_t kTokenRow = 5, kTokenColumn = 5;
constexpr uint64_t kTokenPickedAfterMs = 3000;

using TMessages = std::vector<std::pair<uint8_t, std::string>>;

// A siege battle's entry: 209 (number, first value, flag, A, B, kind, C, D, E the map,
// F, group, G), the own side's roster and the foes' (221: the demo NPCs), or in their
// place the roster with cells (220) when one is given, the turn values (213) and the
// own unit's start (198).
TMessages SiegeEntry(uint16_t Battle, uint8_t Kind, uint32_t Map, uint8_t Own, int32_t OwnId,
                     const std::string& CellRoster = {}) {
  using namespace fixtures;
  TMessages out;
  out.push_back({209, devbytes::Le(Battle, 2) + devbytes::Le(0, 4) + std::string(3, '\0') + std::string(1, static_cast<char>(Kind)) +
                          std::string(2, '\0') + devbytes::Le(Map, 4) + devbytes::Le(0, 4) + devbytes::Le(0, 2) + devbytes::Le(0, 2)});
  if (!CellRoster.empty()) out.push_back({220, CellRoster});
  else out.push_back({221, WriteRoster(Own, {{OwnId, 800, 0, 0}})});
  std::vector<TRosterEntrySpec> enemies;
  std::vector<TTurnEntrySpec> turns = {{OwnId, 30, 4}};
  int32_t slot = 0;
  for (int32_t npc : kSiegeNpcs) {
    enemies.push_back({NpcUnitId(slot, npc), 600, 0, 0});
    turns.push_back({NpcUnitId(slot, npc), 25, 3});
    ++slot;
  }
  if (CellRoster.empty()) out.push_back({221, WriteRoster(Own == 1 ? 2 : 1, enemies)});
  out.push_back({213, WriteTurnValues(turns)});
  out.push_back({198, std::string()});
  return out;
}

// The siege of ground 9606.
constexpr uint16_t kHqBattle = 3;
constexpr uint8_t kHqKind = 5;
constexpr uint64_t kHqEndsAfterMs = 25000;
// Where the defenders step out to: the free cells between the towers, in front of the
// gate (rows 79..82), a few cells from the attackers' start (74, 101).
constexpr uint8_t kSallyRow = 77, kSallyColumn = 101;

// A module of the demo's layout by its index: the id the battle gives it.
int32_t HqModule(int32_t Index) {
  const std::vector<fixtures::TLayoutRecord> layout = fixtures::DemoSiegeLayout();
  return fixtures::SiegeModuleId(Index, layout[static_cast<size_t>(Index)].Model);
}

}  // namespace

void TDevBattle::TickSiege(uint64_t elapsedMs) {
  using namespace fixtures;
  TickHeadquartersSiege(elapsedMs);
  const int after = FScenario.Siege.After;
  if (after <= 0 || FSiegeOver) return;
  if (FSiegeStartedAt == 0) {
    // Not while another battle runs or the player is busy otherwise.
    if (elapsedMs < static_cast<uint64_t>(after) * 1000 || TakeoverWaits(elapsedMs) ||
        EarlierTakeoverWaits(static_cast<uint64_t>(after) * 1000)) return;
    FSiegeStartedAt = elapsedMs == 0 ? 1 : elapsedMs;
    const uint8_t own = FScenario.Siege.Side;
    // The own character's role in it (169/24: the table cleared and filled): the
    // battle takes the unit's class from it.
    Send(169, std::string{static_cast<char>(kRoleTableSubCode), '\0'} + devbytes::Le(OwnId(), 4) +
                  std::string(1, static_cast<char>(kSiegeRole)));
    // The attackers keep out of the defenders' safe and buffer zones.
    HostScheduledBattle(own == 2 ? kAttackersLastRow : 250);
    // In this battle kind the server places every unit: the own unit on its side's
    // start, its two foes a few rows toward the middle, in its view.
    const bool defender = own == 2;
    const uint8_t row = defender ? kDefendersStartRow : kAttackersStartRow;
    const int step = defender ? -1 : 1;
    const std::vector<THostedFoe> foes = {
        {NpcUnitId(0, kSiegeNpcs[0]), static_cast<uint8_t>(row + 6 * step), static_cast<uint8_t>(kStartColumn - 5)},
        {NpcUnitId(1, kSiegeNpcs[1]), static_cast<uint8_t>(row + 7 * step), static_cast<uint8_t>(kStartColumn - 3)}};
    const std::string units = RosterWithCells(own, row, kStartColumn, defender ? 1 : 2, foes);
    for (const auto& [code, payload] : SiegeEntry(kSiegeBattle, kSiegeKind, kSiegeMap, own, static_cast<int32_t>(OwnId()), units))
      Send(code, payload);
    Send(228, WriteGroundItems({{kTokenRow, kTokenColumn, kSiegeToken}}));
    Log("   the headquarters battle " + std::to_string(kSiegeBattle) + " (kind 11) begins on side " +
        std::to_string(own));
    return;
  }
  if (elapsedMs < FSiegeStartedAt) return;  // begun at 0, stored as 1
  TickBattleHost(elapsedMs - FSiegeStartedAt);
  if (!FSiegeTokenTaken && elapsedMs - FSiegeStartedAt >= kTokenPickedAfterMs) {
    FSiegeTokenTaken = true;
    Send(232, WritePickUp(static_cast<int32_t>(OwnId()), kTokenRow, kTokenColumn));
  }
  if (!ScheduledBattleEnds(elapsedMs - FSiegeStartedAt, kSiegeEndsAfterMs)) return;
  FSiegeOver = true;
  Log("   the headquarters battle ends");
  SendMapChange(FScenario.Map, FScenario.MapX, FScenario.MapY, 4);
}

void TDevBattle::TickHeadquartersSiege(uint64_t elapsedMs) {
  using namespace fixtures;
  const int after = FScenario.Siege.Headquarters;
  if (after <= 0 || FHqSiegeOver) return;
  if (FHqSiegeStartedAt == 0) {
    // Not while another battle runs or the player is busy otherwise.
    if (elapsedMs < static_cast<uint64_t>(after) * 1000 || TakeoverWaits(elapsedMs) ||
        EarlierTakeoverWaits(static_cast<uint64_t>(after) * 1000)) return;
    FHqSiegeStartedAt = elapsedMs == 0 ? 1 : elapsedMs;
    SendMapChange(kDemoSiegeMap, kDemoSiegeX, kDemoSiegeY, 4);
    Log("   the siege of ground " + std::to_string(kDemoSiegeMap) + " begins");
    return;
  }
  if (elapsedMs < FHqSiegeStartedAt) return;  // begun at 0, stored as 1
  const uint64_t since = elapsedMs - FHqSiegeStartedAt;
  // The course: each step at its time after the start, in order.
  static constexpr uint64_t kStepAt[] = {1000, 2000, 3000, 4000, 6000, 8000};
  while (FHqSiegeStep < static_cast<int>(std::size(kStepAt)) && since >= kStepAt[FHqSiegeStep]) {
    switch (FHqSiegeStep++) {
      case 0:
        Send(180, std::string(1, 8) + WriteHeadquartersLayout(DemoSiegeLayout()));
        Log("   the ground's layout: a gate, walls, two towers and a flag");
        break;
      case 1:
        for (const auto& [code, payload] : SiegeEntry(kHqBattle, kHqKind, kDemoSiegeMap, 1, static_cast<int32_t>(OwnId())))
          Send(code, payload);
        Log("   the siege battle " + std::to_string(kHqBattle) + " (kind 5) begins on side 1");
        SendBattleHost();
        HostScheduledBattle();
        break;
      case 2:
        // The defenders' modules: the second tower worn, the first wall already down.
        Send(240, WriteModuleLayout(2, {{HqModule(kSiegeTowerB), 20}, {HqModule(kSiegeFirstWall), 0}}));
        Log("   the modules' hit points");
        break;
      case 3:
        Send(241, WriteKeyModule(kSiegeGate));
        Log("   the key module is the gate");
        break;
      case 4:
        Send(242, WriteModuleHits({{HqModule(kSiegeTowerA), 8},
                                   {HqModule(kSiegeFlag), 0},
                                   {HqModule(kSiegeFirstWall + 1), 0}}));
        Log("   damage: the first tower badly, the flag taken, a wall down");
        break;
      case 5:
        Send(243, WriteTowerShot(HqModule(kSiegeTowerB), 2, 74, 101));
        Log("   the second tower shoots at the attackers' start (74, 101)");
        break;
      default: break;
    }
  }
  // Once the battle runs, the defenders come out between the towers to meet the
  // attackers at their start.
  if (FHqSiegeStep >= 2) {
    if (FHost.OwnPlaced && FHost.Foes.empty())
      StepUpFoes({{NpcUnitId(0, kSiegeNpcs[0]), kSallyRow, kSallyColumn},
                  {NpcUnitId(1, kSiegeNpcs[1]), static_cast<uint8_t>(kSallyRow + 1),
                   static_cast<uint8_t>(kSallyColumn + 1)}});
    TickBattleHost(since);
  }
  if (!ScheduledBattleEnds(since, kHqEndsAfterMs)) return;
  FHqSiegeOver = true;
  Log("   the siege of ground " + std::to_string(kDemoSiegeMap) + " ends after " + std::to_string(FHqTowerShots) +
      " tower shots of the client's");
  SendMapChange(FScenario.Map, FScenario.MapX, FScenario.MapY, 4);
}

bool TDevBattle::OnTowerShot(const std::string& m) {
  if (static_cast<uint8_t>(m[0]) != 243) return false;
  // The module id, the shot state, the target's row and column; a quiet kind's is empty.
  if (m.size() != 8) {
    Log("   battle command 243 of " + std::to_string(m.size() - 1) + " body bytes: no tower shot");
    return true;
  }
  uint32_t id = 0;
  for (size_t i = 0; i < 4; ++i) id |= static_cast<uint32_t>(static_cast<uint8_t>(m[1 + i])) << (8 * i);
  const auto row = static_cast<uint8_t>(m[6]), column = static_cast<uint8_t>(m[7]);
  ++FHqTowerShots;
  Log("   the tower module " + std::to_string((id % 200'000'000) / 100'000) + " shoots at (" + std::to_string(row) +
      ", " + std::to_string(column) + "): announced");
  // Every player of the battle is told: the shot comes back as the server's 243.
  Send(243, m.substr(1));
  return true;
}
