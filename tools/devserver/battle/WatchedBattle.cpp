// The watched summit battle on the local game server: the attack that the envoy's
// "watch" answer sends (battle kind 6 on battle map 611100) takes the player into
// battle 5 on the trial ground, where the old smith (side 1, NPC slot 1) fights the
// waiter (side 2, NPC slot 0). Both are NPCs, whose looks and lives the battle takes
// from its own tables and the roster, wherever the player stands on the map (a player
// not on the map would join with no life). Once the client reports where the own unit
// stands (227) the two step up east of it and the own unit stays on as a watcher (230
// with its fifth byte), so the end panel shows. Every second and a half the smith
// strikes (215, his plain blow aimed at the waiter's cell) and the waiter loses life
// (216); the third strike fells him, and two seconds later the battle is over: the own
// unit leaves and the player is back on the scenario's map. An end request before that
// (the end panel's click, F11) is answered as in every battle (BattleEnd.cpp).
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/battle/Battle.h"
#include "fixtures/BattleActionWriter.h"
#include "fixtures/BattleJoinWriter.h"
#include "fixtures/BattleObjectWriter.h"
#include "fixtures/BattleRosterWriter.h"
#include "fixtures/DemoBattleFoes.h"

namespace {

constexpr uint16_t kWatchedBattle = 5;
constexpr uint8_t kWatchKind = 6;
constexpr uint8_t kWatchedKind = 7;
constexpr uint32_t kSummitMap = 611100;
constexpr int32_t kWatchedFoeNpc = fixtures::DemoBattleFoe(fixtures::DemoWaiterNpc);
constexpr int32_t kFighterNpc = fixtures::DemoBattleFoe(fixtures::DemoSmithNpc);
constexpr int32_t kFighterSlot = 1;
constexpr int32_t kWatchedFoeLife = 300;
constexpr int32_t kFighterLife = 500;
constexpr int32_t kStrikeDamage = 100;
constexpr uint64_t kFirstStrikeAfterMs = 1000;
constexpr uint64_t kStrikeEveryMs = 1500;
constexpr uint64_t kOverAfterFallMs = 2000;
// A bare-handed plain blow (action 2) in its closing phase, which the client's action
// ticks then end.
constexpr uint8_t kPlainBlow = 2;
constexpr uint8_t kClosingPhase = 3;
constexpr int32_t kBareHandEffect = 801201;
constexpr uint8_t kWatchFacingWest = 2;

}  // namespace

bool TDevBattle::IsWatchRequest(const std::string& m) const {
  if (m.size() < 15) return false;
  return static_cast<uint8_t>(m[8]) == kWatchKind && devbytes::I32At(m, 11) == static_cast<int32_t>(kSummitMap);
}

void TDevBattle::StartWatchedBattle() {
  using namespace fixtures;
  const auto own = static_cast<int32_t>(OwnId());
  const int32_t foe = NpcUnitId(0, kWatchedFoeNpc);
  const int32_t fighter = fixtures::NpcUnitId(kFighterSlot, kFighterNpc);
  FWatch = {};
  FHitLives[foe] = kWatchedFoeLife;
  Send(209, WriteBattleEntry(kWatchedBattle, kWatchedKind, kSummitMap));
  Send(221, WriteRoster(1, {{own, kFighterLife, 0, 0}, {fighter, kFighterLife, 0, 0}}));
  Send(221, WriteRoster(2, {{foe, kWatchedFoeLife, 0, 0}}));
  Send(213, WriteTurnValues({{own, 30, 4}, {fighter, 40, 3}, {foe, 40, 3}}));
  Send(198, std::string());
  Log("   the watched battle: battle " + std::to_string(kWatchedBattle) + ", the old smith against the waiter");
}

void TDevBattle::PlaceWatchedFighters(const std::string& m) {
  // Id, row, column, facing, check: the own unit's cell goes out plain.
  if (FWatch.Placed || devbytes::I32At(m, 1) != static_cast<int32_t>(OwnId())) return;
  FWatch.Placed = true;
  FWatch.Row = static_cast<uint8_t>(m[5]);
  FWatch.FoeColumn = static_cast<uint8_t>(m[6] + 1);
  const int32_t foe = fixtures::NpcUnitId(0, kWatchedFoeNpc), fighter = fixtures::NpcUnitId(kFighterSlot, kFighterNpc);
  const auto fighterColumn = static_cast<uint8_t>(FWatch.FoeColumn + 1);
  Send(227, fixtures::WriteUnitPlaced(foe, FWatch.Row, FWatch.FoeColumn, kWatchFacingWest));
  Send(227, fixtures::WriteUnitPlaced(fighter, FWatch.Row, fighterColumn, kWatchFacingWest));
  NoteUnitCell(foe, FWatch.Row, FWatch.FoeColumn);
  NoteUnitCell(fighter, FWatch.Row, fighterColumn);
  Send(230, fixtures::WriteUnitLeaves(static_cast<int32_t>(OwnId()), true));
  Log("   the fighters step up; the own unit watches, the end panel shows");
}

void TDevBattle::TickWatchedBattle(uint64_t elapsedMs, uint64_t since) {
  const int32_t foe = fixtures::NpcUnitId(0, kWatchedFoeNpc);
  const int32_t fighter = fixtures::NpcUnitId(kFighterSlot, kFighterNpc);
  int32_t& life = FHitLives[foe];
  if (FWatch.Placed && life > 0 &&
      since >= kFirstStrikeAfterMs + static_cast<uint64_t>(FWatch.Strikes) * kStrikeEveryMs) {
    ++FWatch.Strikes;
    Send(215, fixtures::WriteUnitAction({fighter, kPlainBlow, kClosingPhase, kBareHandEffect, 0, FWatch.Row,
                                         FWatch.FoeColumn, FWatch.Row, FWatch.FoeColumn, kWatchFacingWest}));
    life = life > kStrikeDamage ? life - kStrikeDamage : 0;
    Send(216, fixtures::WriteUnitLives({{foe, life}}));
    Log("   the old smith strikes the waiter: his life becomes " + std::to_string(life));
  }
  if (life == 0 && FWatch.FoeDownAt == 0) {
    FWatch.FoeDownAt = elapsedMs == 0 ? 1 : elapsedMs;
    Log("   the watched battle's waiter is down");
  }
  if (FWatch.FoeDownAt != 0 && elapsedMs >= FWatch.FoeDownAt + kOverAfterFallMs) {
    FBattleStartedAt = 0;
    Send(230, fixtures::WriteUnitLeaves(static_cast<int32_t>(OwnId()), false));
    Log("   the watched battle is over; the own unit leaves it");
    SendMapChange(FScenario.Map, FScenario.MapX, FScenario.MapY, 4);
  }
}
