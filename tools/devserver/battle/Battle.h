#pragma once
// The local server's battles: the demo battle an attack asks for (with its trial fight
// and its watched summit battle, its walks, arrivals, boss and auras), the scheduled
// ones of the scenario (the headquarters battle and siege, the guided battle, the ship
// battle), the server fighting for their foes, and the checks of the client's battle
// commands and hit lists. The client's battle lives in src/battle; this is its server
// side, a module of its own (battle/Module.cpp) whose state the session holds by type.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "devserver/DevFeature.h"

class TDevBattle : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;

  // The demo battle asked for by a family's reply, as an attack request would ask for
  // it; whether one is asked for and not begun yet; and when the running one began (ms
  // since the entry, 0 while none runs).
  void RequestDemoBattle() {
    FBattleRequested = FBattleStartedAt == 0;
    FTrialFight = FWatchFight = false;
  }
  bool DemoBattleRequested() const { return FBattleRequested; }
  uint64_t DemoBattleStartedAt() const { return FBattleStartedAt; }

  // The battle commands of codes 211 to 249: the end requests, the own unit's and the
  // hosted units' commands, the hit lists and the tower shots, each taking its own.
  bool OnBattleRequest(const std::string& message);
  // A battle of the server's runs or is asked for: the scheduled takeovers wait.
  bool Busy(uint64_t elapsedMs) const;
  // The earliest scheduled battle of the scenario that fell or falls due and has not
  // begun (ms since the entry, 0 none).
  uint64_t PendingTakeover() const;

  // The demo's battle (BattleRoster.cpp): an attack request starts it, the
  // tick sends its entry, rosters and values, and ends it ten seconds later.
  void OnAttackRequest(const std::string& message);
  void TickBattle(uint64_t elapsedMs);
  // The own unit's battle commands 211, 212, 215, 227, 228 and 231, and the hosted
  // units' 222 (BattleCommands.cpp): checked and logged; an action is
  // answered with its echo and a life change, a pick-up with the pick-up; false for
  // other codes.
  bool OnBattleCommand(const std::string& message);
  // The hit lists 216 and 223 (HitLists.cpp): unkeyed, checked and logged;
  // each listed unit loses life (216) and falls on its second hit. False for other
  // codes.
  bool OnHitList(const std::string& message);
  // The lives of the units the server wears down (by id): the own strikes' and the hit
  // lists' targets, the foes it fights for; a unit it has not struck yet has its
  // battle's start life.
  std::map<int32_t, int32_t> FHitLives;
  // Where the server knows each NPC unit of the running battle to stand (id to row and
  // column): the foes it places and walks, the demo battle's walks and the steps the
  // client reports for the NPCs it hosts. Forgotten, with the lives, when a battle
  // begins.
  std::map<int32_t, std::pair<uint8_t, uint8_t>> FUnitCells;
  void NoteUnitCell(int32_t Id, uint8_t Row, uint8_t Column) { FUnitCells[Id] = {Row, Column}; }
  // The NPC unit standing on (Row, Column), 0 when none does (a fallen one no longer
  // stands).
  int32_t UnitOn(uint8_t Row, uint8_t Column) const;
  void ForgetUnits() {
    FUnitCells.clear();
    FHitLives.clear();
  }
  // "NPC slot s (number n)" of an NPC unit id, as the log names it.
  static std::string NpcName(int32_t Id);
  // The battle's end, escape and formation requests (BattleEnd.cpp): an end
  // request ends the battle, an escape succeeds once the own unit walked, a formation
  // art or a stance comes back; false for other codes (a move is only noted).
  bool OnBattleEndCommand(const std::string& message);
  // The battle (its start time) in which the own unit last walked.
  uint64_t FBattleMovedIn = 0;
  // The own action's answer (BattleActions.cpp): its echo and, when an NPC unit
  // stands on its target cell, that unit's life; the third strike fells it and the
  // role's money grows by its purse. A strike at a cell where nobody stands misses.
  void AnswerOwnAction(const std::string& message);
  // The scenario's headquarters battle of kind 11 (Siege.cpp): its entry,
  // rosters and start at its time, its end twenty seconds later.
  void TickSiege(uint64_t elapsedMs);
  // The guided battle of kind 3 (GuidedBattle.cpp): an attack asking for
  // kind 3 on its battle map (true: taken, as is any attack while it runs) or the
  // scenario's time brings its entry, the own roster and start; the client then shows
  // its two hints; twenty seconds on the map change ends it.
  bool OnGuidedBattleRequest(const std::string& message);
  void TickGuidedBattle(uint64_t elapsedMs);
  // The contest battle of kind 14 (ContestBattle.cpp): an attack asking for kind 3 on
  // the contest's battle map 211400 (true: taken, as is any attack while it runs)
  // brings its entry, both rosters and start; twenty seconds on the map change back
  // ends it.
  bool OnContestBattleRequest(const std::string& message);
  void TickContestBattle(uint64_t elapsedMs);
  struct TContestBattle {
    bool Requested = false;
    uint64_t StartedAt = 0;  // elapsed ms, 0 none
  } FContest;
  // The battle map an attack request asks for (its 32 bits after the kind).
  static uint32_t AttackMap(const std::string& message) {
    uint32_t map = 0;
    for (size_t i = 0; i < 4; ++i) map |= static_cast<uint32_t>(static_cast<uint8_t>(message[11 + i])) << (8 * i);
    return map;
  }
  // The demo battle's walks (BattleWalks.cpp): from six seconds after the
  // entry, every two seconds, the three NPCs walk (212) and the walker walks, then
  // leaps (211). Since: the milliseconds since the entry.
  void TickBattleWalks(uint64_t since);
  // Its later arrivals and the own departure (BattleJoins.cpp): a player, an
  // NPC and the own cart join, then the own unit leaves as a watcher.
  void TickBattleJoins(uint64_t sinceEntryMs);
  // The battle's boss (BattleFigures.cpp): two seconds after the entry NPC
  // 60721 joins side 2 with its level byte 3, which shows its level aura.
  void TickBattleFigures(uint64_t sinceEntryMs);
  uint64_t FBattleBossOf = 0;
  // The battle's timed auras (BattleAuras.cpp): both begin with the battle,
  // the own unit's end comes back as 0x31 0x04.
  void SendBattleAuras();
  bool OnAuraEnded(const std::string& message);
  // The client hosts the demo battle's NPCs (BattleHost.cpp): 235 with 1.
  void SendBattleHost();
  // The server fights for the foes of its battles (BattleHost.cpp): every
  // round each standing foe with a cell strikes the own unit beside it (215, 216: the
  // own life, printed over it) or steps toward it (212). Begun with the own life (the
  // role's vitality), told the cells as they are placed and walked to, run by the
  // battle's tick.
  struct TBattleHost {
    std::vector<int32_t> Foes;  // their ids, in the order they stepped up; their cells in FUnitCells
    bool OwnPlaced = false;
    uint8_t OwnRow = 0, OwnColumn = 0;
    int32_t OwnLife = 0;
    uint64_t NextRoundAt = 0;  // milliseconds since the battle's start
    int32_t Blow = 12;         // what a foe's blow takes off the own life
    uint8_t RowLimit = 250;    // the foes never step to a row beyond it
  } FHost;
  void HostBattle();
  void HostFoeAt(int32_t Id, uint8_t Row, uint8_t Column);
  void HostOwnCell(uint8_t Row, uint8_t Column);
  void TickBattleHost(uint64_t Since);
  // The scheduled battles (headquarters, siege, ships, guided): the server fights for
  // their foes too, with lighter blows, so that a player who only watches still
  // stands at the battle's end. Once the client reports where the own unit stands
  // (227), its foes step up to the cells given, facing it (227), whole again
  // whatever an earlier battle left of them.
  struct THostedFoe {
    int32_t Id;
    uint8_t Row, Column;
  };
  void HostScheduledBattle(uint8_t RowLimit = 250);
  // The end of a scheduled battle (BattleSchedule.cpp): EndsAfter ms into it the own
  // unit leaves the fight as a watcher (230 with its fifth byte), so that the client
  // shows the battle's end over the field, and the foes stop; a few seconds later, or
  // at the player's end request (229, 230), the battle is over: true then, and the
  // caller changes the map back.
  bool ScheduledBattleEnds(uint64_t Since, uint64_t EndsAfter);
  // A scheduled battle runs (the headquarters battle, the siege, the ships, the guided).
  bool ScheduledBattleRuns() const;
  struct TScheduledEnd {
    bool Shown = false, Asked = false;
  } FScheduledEnd;
  void StepUpFoes(const std::vector<THostedFoe>& Foes);
  void FoeStepsUp(const THostedFoe& Foe);  // whole again, on its cell, told to the host
  // Where the server places every unit itself: the roster with cells (220) of the own
  // unit on (Row, Column) facing the first foe and of its foes facing it, each told to
  // the host.
  std::string RosterWithCells(uint8_t OwnSide, uint8_t Row, uint8_t Column, uint8_t FoeSide,
                              const std::vector<THostedFoe>& Foes);
  // A hosted NPC's step (212): its keyed cell taken off, noted as the NPC's cell, and
  // its check byte checked over the plain cell; the verdict for the log. A hosted NPC's
  // strike (215 with an NPC id): echoed as it came, so that the client plays it.
  std::string CheckHostedStep(const std::string& message);
  bool AnswerHostedAction(const std::string& message);
  // The demo's battle: requested, started at (elapsed ms, 0 none), status sent.
  bool FBattleRequested = false;
  // The trial fight (TrialFight.cpp): the attack the summit envoy's offer
  // sends (kind 7 on battle map 611100) brings one foe instead of the demo battle's
  // script; the client's end rules decide it, its end request leads back to the map.
  bool FTrialFight = false;
  bool FTrialFoePlaced = false;
  // The own unit's first position (227): the foe steps up beside it.
  void PlaceTrialFoe(const std::string& message);
  bool IsTrialRequest(const std::string& message) const;
  void StartTrialFight();
  void TickTrialFight(uint64_t elapsedMs, uint64_t since);
  // The watched summit battle (WatchedBattle.cpp): the attack the envoy's
  // watch answer sends (kind 6 on battle map 611100) brings a fight between the old
  // smith and the waiter that the own unit watches from the end panel, to its end.
  bool FWatchFight = false;
  struct TWatch {
    bool Placed = false;
    uint8_t Row = 0, FoeColumn = 0;
    int Strikes = 0;
    uint64_t FoeDownAt = 0;  // elapsed ms, 0 not yet
  } FWatch;
  bool IsWatchRequest(const std::string& message) const;
  void StartWatchedBattle();
  // The own unit's first position (227): the fighters step up, the own unit watches.
  void PlaceWatchedFighters(const std::string& message);
  void TickWatchedBattle(uint64_t elapsedMs, uint64_t since);
  uint64_t FBattleStartedAt = 0;
  bool FBattleStatusSent = false;
  bool FBattleMovesSent = false;
  // The headquarters battle: started at (elapsed ms, 0 none), over.
  uint64_t FSiegeStartedAt = 0;
  bool FSiegeOver = false;
  bool FSiegeTokenTaken = false;
  // The kind-5 siege of ground 9606 (Siege.cpp): begun at (elapsed ms, 0
  // none), the steps of its course sent, over; the client's tower shots answered.
  void TickHeadquartersSiege(uint64_t elapsedMs);
  bool OnTowerShot(const std::string& message);
  uint64_t FHqSiegeStartedAt = 0;
  int FHqSiegeStep = 0;
  bool FHqSiegeOver = false;
  int FHqTowerShots = 0;
  // The guided battle: requested, started at (elapsed ms, 0 none), begun by the
  // scenario's time.
  bool FGuidedRequested = false;
  uint64_t FGuidedStartedAt = 0;
  bool FGuidedTimed = false;
  // The ship battle of kind 8 (ShipBattle.cpp): its entry, the objects' states,
  // the fall of one and its end, each at its time.
  void TickShips(uint64_t elapsedMs);
  struct TShips {
    uint64_t StartedAt = 0;  // elapsed ms, 0 none
    bool ObjectsTold = false, TowerFallen = false, Over = false;
  } FShips;
  int FBattleWalksSent = 0;
  // The battle whose arrivals are being sent (its start time) and the next of them.
  uint64_t FBattleJoinsOf = 0;
  int FBattleJoinStep = 0;
  // The scenario's duel challenge falls due this long after the entry.
  static constexpr uint64_t kDuelDueMs = 150000;
  // The walker's challenge after the entry when the scenario has it, and the
  // player's answer to it (Duel.cpp): true when the message was that answer.
  void TickDuel(uint64_t elapsedMs);
  bool OnDuelAnswer(const std::string& message);
  bool FDuelSent = false;
  uint64_t FDuelAt = 0;
  uint32_t FDuelChallenger = 0;
};
