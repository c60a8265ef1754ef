// The scenario's headquarters battle: [siege] after seconds the own character is taken
// into battle 2, of kind 11 on the demo's battle map (209). Its side (the scenario's,
// 2 by default: the defenders, whose start lies in the safe zone) holds the own
// character, the other side two demo NPCs (221); the turn values (213) and the own
// unit's start (198) follow. Twenty seconds later the map change back to the
// scenario's map ends it. In this battle the safe zone's refusals and notes show: an
// attack from the defenders' start is refused, an attack aimed into the zone noted.
#include <string>
#include <vector>

#include "devserver/DevSession.h"
#include "fixtures/BattleRosterWriter.h"
#include "fixtures/BattleSiegeWriter.h"

namespace {

constexpr uint16_t kSiegeBattle = 2;
constexpr uint8_t kSiegeKind = 11;
constexpr uint32_t kSiegeMap = 611100;
constexpr uint64_t kSiegeEndsAfterMs = 20000;
// The foes, by NPC number (the demo's NPC table holds them).
constexpr int32_t kSiegeNpcs[] = {1, 2};
// A guardian token lies on a cell from the start; three seconds on the own character
// picks it up, which every player of the battle is told.
constexpr uint16_t kSiegeToken = 40421;
constexpr uint8_t kTokenRow = 5, kTokenColumn = 5;
constexpr uint64_t kTokenPickedAfterMs = 3000;

std::string Le(uint32_t V, int Bytes) {
  std::string out;
  for (int i = 0; i < Bytes; ++i) out.push_back(static_cast<char>((V >> (8 * i)) & 0xFF));
  return out;
}

}  // namespace

void TDevSession::TickSiege(uint64_t elapsedMs) {
  using namespace fixtures;
  const int after = FScenario.Siege.After;
  if (after <= 0 || FSiegeOver) return;
  if (FSiegeStartedAt == 0) {
    // Not while the demo's own battle runs.
    if (elapsedMs < static_cast<uint64_t>(after) * 1000 || FBattleStartedAt != 0 || FBattleRequested) return;
    FSiegeStartedAt = elapsedMs == 0 ? 1 : elapsedMs;
    const uint8_t own = FScenario.Siege.Side;
    const uint8_t foes = own == 1 ? 2 : 1;
    // 209: number, first value, flag, A, B, kind, C, D, E (the map), F, group, G.
    Send(209, Le(kSiegeBattle, 2) + Le(0, 4) + std::string(3, '\0') + std::string(1, static_cast<char>(kSiegeKind)) +
                  std::string(2, '\0') + Le(kSiegeMap, 4) + Le(0, 4) + Le(0, 2) + Le(0, 2));
    Send(221, WriteRoster(own, {{static_cast<int32_t>(FOwnId), 800, 0, 0}}));
    std::vector<TRosterEntrySpec> enemies;
    std::vector<TTurnEntrySpec> turns = {{static_cast<int32_t>(FOwnId), 30, 4}};
    int32_t slot = 0;
    for (int32_t npc : kSiegeNpcs) {
      enemies.push_back({NpcUnitId(slot, npc), 600, 0, 0});
      turns.push_back({NpcUnitId(slot, npc), 25, 3});
      ++slot;
    }
    Send(221, WriteRoster(foes, enemies));
    Send(213, WriteTurnValues(turns));
    Send(198, std::string());
    Send(228, WriteGroundItems({{kTokenRow, kTokenColumn, kSiegeToken}}));
    Log("   the headquarters battle " + std::to_string(kSiegeBattle) + " (kind 11) begins on side " +
        std::to_string(own));
    return;
  }
  if (elapsedMs < FSiegeStartedAt) return;  // begun at 0, stored as 1
  if (!FSiegeTokenTaken && elapsedMs - FSiegeStartedAt >= kTokenPickedAfterMs) {
    FSiegeTokenTaken = true;
    Send(232, WritePickUp(static_cast<int32_t>(FOwnId), kTokenRow, kTokenColumn));
  }
  if (elapsedMs - FSiegeStartedAt < kSiegeEndsAfterMs) return;
  FSiegeOver = true;
  Log("   the headquarters battle ends");
  SendMapChange(FScenario.Map, FScenario.MapX, FScenario.MapY, 4);
}
