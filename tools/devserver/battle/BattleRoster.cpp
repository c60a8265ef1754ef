// The demo's battle: an attack request (0x30) takes the player into battle 1 (kind 7
// on battle map 611100, 209), then the rosters of both sides follow (221: side 1 the
// own character and the first walker, side 2 three demo NPCs in slots 0..2), the turn
// values (213) and the own unit's start (198); the own character then draws an
// attribute weapon (23: item 15901 in slot 6), on which the client fills the battle's
// command table again and writes the character's button file; three seconds later a
// status value (225: the own status 4 becomes 5), five seconds after the entry the
// first NPC and the walker step to new cells (212, 211), and ten seconds after the
// entry the weapon is put away (24) and the map change back to the scenario's map ends
// the battle.
#include <string>
#include <vector>

#include "devserver/DevBytes.h"
#include "devserver/battle/Battle.h"
#include "fixtures/BattleMoveWriter.h"
#include "fixtures/BattleObjectWriter.h"
#include "fixtures/BattleRosterWriter.h"
#include "fixtures/DemoBattleFoes.h"

namespace {

constexpr uint16_t kDemoBattle = 1;
constexpr uint8_t kDemoBattleKind = 7;
constexpr uint32_t kDemoBattleMap = 611100;
constexpr uint64_t kStatusAfterMs = 3000;
constexpr uint64_t kMovesAfterMs = 5000;
constexpr uint64_t kBattleEndsAfterMs = 10000;
// The demo NPCs of side 2, by their NPC numbers.
constexpr int32_t kDemoNpcs[] = {fixtures::DemoBattleFoe(fixtures::DemoWaiterNpc), fixtures::DemoBattleFoe(fixtures::DemoSmithNpc),
                                 fixtures::DemoBattleFoe(fixtures::DemoInstructorNpc)};
// The attribute weapon drawn in the battle, in the weapon's slot.
constexpr uint16_t kBattleWeapon = 15901;
constexpr uint8_t kWeaponSlot = 6;

}  // namespace

void TDevBattle::OnAttackRequest(const std::string& m) {
  if (OnGuidedBattleRequest(m) || OnContestBattleRequest(m)) return;
  if (FBattleRequested || FBattleStartedAt != 0) return;
  FBattleRequested = true;
  FTrialFight = IsTrialRequest(m);
  FWatchFight = IsWatchRequest(m);
  // Whatever other battle was asked for (the trial fights ask for kind 7 on 611100,
  // watching the summit battle kind 6 on it, the demo battle its own), the demo battle
  // answers.
  std::string asked;
  if (m.size() >= 15)
    asked = " (kind " + std::to_string(static_cast<uint8_t>(m[8])) + ", battle map " +
            std::to_string(static_cast<uint8_t>(m[11]) | static_cast<uint8_t>(m[12]) << 8 |
                           static_cast<uint8_t>(m[13]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(m[14])) << 24) +
            ")";
  Log("   an attack" + asked + ": battle " + std::to_string(kDemoBattle) + " begins");
}

void TDevBattle::TickBattle(uint64_t elapsedMs) {
  using namespace fixtures;
  if (FBattleRequested) {
    FBattleRequested = false;
    FBattleStartedAt = elapsedMs == 0 ? 1 : elapsedMs;
    FBattleStatusSent = false;
    FBattleMovesSent = false;
    FBattleWalksSent = 0;
    ForgetUnits();
    if (FTrialFight) return StartTrialFight();
    if (FWatchFight) return StartWatchedBattle();
    Send(209, WriteBattleEntry(kDemoBattle, kDemoBattleKind, kDemoBattleMap));
    std::vector<TRosterEntrySpec> side1 = {{static_cast<int32_t>(OwnId()), 500, 0, 0}};
    if (!FScenario.Walkers.empty()) side1.push_back({static_cast<int32_t>(FScenario.Walkers[0].Id), 400, 0, 0});
    Send(221, WriteRoster(1, side1));
    std::vector<TRosterEntrySpec> side2;
    std::vector<TTurnEntrySpec> turns;
    for (const TRosterEntrySpec& p : side1) turns.push_back({p.Id, 30, 4});
    int32_t slot = 0;
    for (int32_t npc : kDemoNpcs) {
      side2.push_back({NpcUnitId(slot, npc), 300, 0, 0});
      turns.push_back({NpcUnitId(slot, npc), 25, 3});
      ++slot;
    }
    Send(221, WriteRoster(2, side2));
    Send(213, WriteTurnValues(turns));
    Send(198, std::string());
    Send(23, devbytes::Le(OwnId(), 4) + std::string(1, static_cast<char>(kWeaponSlot)) + devbytes::Le(kBattleWeapon, 2) + devbytes::Le(0, 2) +
                 std::string(1, '\0'));
    Log("   the battle's rosters, turn values and start; the own attribute weapon drawn");
    SendBattleAuras();
    SendBattleHost();
    return;
  }
  if (FBattleStartedAt == 0) return;
  // A battle begun at 0 is stored as begun at 1 (0 means none): no time passed yet.
  const uint64_t since = elapsedMs > FBattleStartedAt ? elapsedMs - FBattleStartedAt : 0;
  if (FTrialFight) return TickTrialFight(elapsedMs, since);
  if (FWatchFight) return TickWatchedBattle(elapsedMs, since);
  if (!FBattleStatusSent && since >= kStatusAfterMs) {
    FBattleStatusSent = true;
    Send(225, WriteStatusValues({{static_cast<int32_t>(OwnId()), 4, 5}}));
    Log("   the own unit's status 4 becomes 5");
  }
  if (!FBattleMovesSent && since >= kMovesAfterMs) {
    FBattleMovesSent = true;
    Send(212, WriteUnitMove(NpcUnitId(0, kDemoNpcs[0]), 2, 3));
    NoteUnitCell(NpcUnitId(0, kDemoNpcs[0]), 2, 3);
    if (!FScenario.Walkers.empty()) Send(211, WriteUnitMove(static_cast<int32_t>(FScenario.Walkers[0].Id), 1, 2));
    Log("   the first NPC and the walker step to new cells");
    Send(210, WriteMarker(2, 4));
    Send(210, WriteMarkerBlocks({{4, 4}}));
    Send(239, WriteUnitEffects({{static_cast<int32_t>(OwnId()), 3}, {NpcUnitId(0, kDemoNpcs[0]), 5}}));
    Send(246, std::string(1, '\x02'));
    Log("   small-map markers, two misses and a refusal for want of qi");
  }
  TickBattleWalks(since);
  TickBattleJoins(since);
  TickBattleFigures(since);
  if (since >= kBattleEndsAfterMs) {
    FBattleStartedAt = 0;
    Send(24, devbytes::Le(OwnId(), 4) + std::string(1, static_cast<char>(kWeaponSlot)));
    Log("   the battle ends");
    SendMapChange(FScenario.Map, FScenario.MapX, FScenario.MapY, 4);
  }
}
