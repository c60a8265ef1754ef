// The guided battle: an attack asking for battle kind 3 on the demo's prepared battle
// map (80200), or the scenario's [guided] time, takes the own character into battle 3
// of kind 3 on that map (209). Its foes are the NPCs the map's placements
// name, so only the own roster (side 1), its turn values and its start follow (221,
// 213, 198); the map's talk entry gives the client the two hints it shows at once.
// Once the own unit stands, the foes step up toward it and the server fights for
// them. Twenty seconds later its end shows, then the map change back to the
// scenario's map ends it.
#include <string>

#include "devserver/battle/Battle.h"
#include "fixtures/BattleRosterWriter.h"
#include "fixtures/DemoGuidedBattle.h"

namespace {

constexpr uint16_t kGuidedBattle = 3;
constexpr uint8_t kGuidedKind = 3;
constexpr uint64_t kGuidedEndsAfterMs = 20000;
// The attack request's battle-kind byte and battle map (32 bits).
constexpr size_t kAskedKindAt = 8, kAskedMapAt = 11;
// Where the foes step up to, a few cells before the own unit's start (57, 60).
constexpr uint8_t kFoesRow = 53, kFoesColumn = 57;

}  // namespace

bool TDevBattle::OnGuidedBattleRequest(const std::string& m) {
  // While the guided battle runs no other attack begins a battle.
  if (FGuidedRequested || FGuidedStartedAt != 0) return true;
  if (m.size() < kAskedMapAt + 4 || static_cast<uint8_t>(m[kAskedKindAt]) != kGuidedKind ||
      AttackMap(m) != fixtures::DemoGuidedMap)
    return false;
  if (FBattleRequested || FBattleStartedAt != 0) return true;
  FGuidedRequested = true;
  Log("   an attack of kind 3 on battle map 80200: the guided battle " + std::to_string(kGuidedBattle) + " begins");
  return true;
}

void TDevBattle::TickGuidedBattle(uint64_t elapsedMs) {
  using namespace fixtures;
  const int after = FScenario.Guided.After;
  // Not while another battle runs or the player is busy otherwise: the scenario's time
  // then waits.
  if (after > 0 && !FGuidedTimed && elapsedMs >= static_cast<uint64_t>(after) * 1000 && !TakeoverWaits(elapsedMs) &&
      !EarlierTakeoverWaits(static_cast<uint64_t>(after) * 1000)) {
    FGuidedTimed = true;
    FGuidedRequested = true;
  }
  if (FGuidedRequested) {
    FGuidedRequested = false;
    FGuidedStartedAt = elapsedMs == 0 ? 1 : elapsedMs;
    const auto own = static_cast<int32_t>(OwnId());
    Send(209, WriteBattleEntry(kGuidedBattle, kGuidedKind, DemoGuidedMap));
    Send(221, WriteRoster(1, {{own, 500, 0, 0}}));
    Send(213, WriteTurnValues({{own, 30, 4}}));
    Send(198, std::string());
    Log("   the guided battle " + std::to_string(kGuidedBattle) + " (kind 3, battle map " +
        std::to_string(DemoGuidedMap) + ") begins; its map shows two hints");
    HostScheduledBattle();
    return;
  }
  if (FGuidedStartedAt == 0) return;
  // Begun at 0, stored as 1: no time passed yet.
  const uint64_t since = elapsedMs > FGuidedStartedAt ? elapsedMs - FGuidedStartedAt : 0;
  // The two foes the map places (slots 0 and 1 in the order of their cells) come up
  // the road toward the own unit, and the server fights for them.
  if (FHost.OwnPlaced && FHost.Foes.empty())
    StepUpFoes({{NpcUnitId(0, DemoGuidedNpcs[0]), kFoesRow, kFoesColumn},
                {NpcUnitId(1, DemoGuidedNpcs[1]), static_cast<uint8_t>(kFoesRow + 1), static_cast<uint8_t>(kFoesColumn - 2)}});
  TickBattleHost(since);
  if (!ScheduledBattleEnds(since, kGuidedEndsAfterMs)) return;
  FGuidedStartedAt = 0;
  Log("   the guided battle ends");
  SendMapChange(FScenario.Map, FScenario.MapX, FScenario.MapY, 4);
}
