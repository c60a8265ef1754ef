// The scenario's ship battle: [ships] after seconds the own character is taken into
// battle 3, of kind 8 on the demo's ship ground (battle map 990100, 209), side 1
// against two demo NPCs (221), with the turn values (213) and the start (198). A
// second later the four multi-cell objects of the ground are told their sides and hit
// points (250): three belong to the foes, the crates to the own side. Once the own
// unit stands, the foes step up past the objects and the server fights for them.
// Twelve seconds in, the watchtower falls (251 with no hit points left); forty
// seconds in its end shows, then the map change back to the scenario's map ends it.
#include <algorithm>
#include <string>
#include <vector>

#include "devserver/DevBytes.h"
#include "devserver/battle/Battle.h"
#include "fixtures/BattleObjectWriter.h"
#include "fixtures/BattleRosterWriter.h"
#include "fixtures/DemoBattleFoes.h"
#include "fixtures/DemoShipField.h"

namespace {

constexpr uint16_t kShipBattle = 3;
constexpr uint8_t kShipKind = 8;
constexpr int32_t kShipNpcs[] = {fixtures::DemoBattleFoe(fixtures::DemoWaiterNpc), fixtures::DemoBattleFoe(fixtures::DemoSmithNpc)};
constexpr uint64_t kObjectsToldAfterMs = 1000;
constexpr uint64_t kTowerFallsAfterMs = 12000;
constexpr uint64_t kShipsEndAfterMs = 40000;
constexpr uint8_t kObjectHits = 100;
// Where the foes step up to: past the objects, a few cells before the own side's camp.
constexpr uint8_t kShipFoesRow = 39, kShipFoesColumn = 40;

}  // namespace

void TDevBattle::TickShips(uint64_t elapsedMs) {
  using namespace fixtures;
  const int after = FScenario.Ships.After;
  if (after <= 0 || FShips.Over) return;
  if (FShips.StartedAt == 0) {
    // Not while another battle runs or the player is busy otherwise.
    if (elapsedMs < static_cast<uint64_t>(after) * 1000 || TakeoverWaits(elapsedMs) ||
        EarlierTakeoverWaits(static_cast<uint64_t>(after) * 1000)) return;
    FShips.StartedAt = elapsedMs == 0 ? 1 : elapsedMs;
    // 209: number, first value, flag, A, B, kind, C, D, E (the map), F, group, G.
    Send(209, devbytes::Le(kShipBattle, 2) + devbytes::Le(0, 4) + std::string(3, '\0') + std::string(1, static_cast<char>(kShipKind)) +
                  std::string(2, '\0') + devbytes::Le(static_cast<uint32_t>(kDemoShipMap), 4) + devbytes::Le(0, 4) + devbytes::Le(0, 2) +
                  devbytes::Le(0, 2));
    Send(221, WriteRoster(1, {{static_cast<int32_t>(OwnId()), 800, 0, 0}}));
    std::vector<TRosterEntrySpec> enemies;
    std::vector<TTurnEntrySpec> turns = {{static_cast<int32_t>(OwnId()), 30, 4}};
    int32_t slot = 0;
    for (int32_t npc : kShipNpcs) {
      enemies.push_back({NpcUnitId(slot, npc), 600, 0, 0});
      turns.push_back({NpcUnitId(slot, npc), 25, 3});
      ++slot;
    }
    Send(221, WriteRoster(2, enemies));
    Send(213, WriteTurnValues(turns));
    Send(198, std::string());
    Log("   the ship battle " + std::to_string(kShipBattle) + " (kind 8) begins");
    HostScheduledBattle();
    return;
  }
  if (elapsedMs < FShips.StartedAt) return;  // begun at 0, stored as 1
  const uint64_t since = elapsedMs - FShips.StartedAt;
  // The foes come from their camp past the objects toward the own side's.
  if (FHost.OwnPlaced && FHost.Foes.empty())
    StepUpFoes({{NpcUnitId(0, kShipNpcs[0]), kShipFoesRow, kShipFoesColumn},
                {NpcUnitId(1, kShipNpcs[1]), static_cast<uint8_t>(kShipFoesRow + 1), static_cast<uint8_t>(kShipFoesColumn - 1)}});
  TickBattleHost(since);
  if (!FShips.ObjectsTold && since >= kObjectsToldAfterMs) {
    FShips.ObjectsTold = true;
    std::vector<TObjectState> states;
    for (size_t i = 0; i < DemoShipObjects().size(); ++i)
      states.push_back({DemoShipObjectId(static_cast<int>(i)), static_cast<uint8_t>(i == 1 ? 1 : 2), kObjectHits});
    Send(250, WriteObjectStates(states));
  }
  if (!FShips.TowerFallen && since >= kTowerFallsAfterMs) {
    FShips.TowerFallen = true;
    Send(251, WriteObjectHits({{DemoShipObjectId(0), 0}}));
    Log("   the watchtower of the ship battle falls");
  }
  if (!ScheduledBattleEnds(since, kShipsEndAfterMs)) return;
  FShips.Over = true;
  Log("   the ship battle ends");
  SendMapChange(FScenario.Map, FScenario.MapX, FScenario.MapY, 4);
}
