#pragma once
// What the timed events of the contest message keep in the world: for the stay, the
// horse race's runners and state bytes, the holy-beast feeding's last contribution and
// the trap battle's trap grid and own trap state; for one battle (StartBattle), the
// trap battle's top-three table, the blocking markers of the event battles, the
// bosses' contributors and the battle-wide values the event battles are given (pace,
// event values, trap phase, trigger cells).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/session/GameModule.h"

class TPayloadReader;
class TSessionContext;

struct TRaceRunner {
  int32_t Id = 0;
  uint8_t Speed = 0;
  uint8_t Lane = 0;
};

struct TEventMarker {
  uint32_t Value = 0;
  uint16_t Column = 0, Row = 0;
};

struct TBossContributor {
  int32_t Id = 0;
  uint32_t Amount = 0;
};

struct TBossContributions {
  std::array<TBossContributor, 7> Entries{};
  int32_t Leader = 0;
};

struct TTrapPlayer {
  int32_t Id = 0;
  std::string Name;
  uint16_t Score = 0;
};

struct TContestEventState : TFeatureState {
  // ---- The horse race ----
  static constexpr size_t kRunners = 7;
  std::array<TRaceRunner, kRunners> Runners{};
  uint8_t RaceRunning = 0, Sprint = 0, StartByte = 0;
  uint8_t RaceByte82 = 0, RaceByte83 = 0, RaceFlagA = 0, RaceFlagB = 0;
  // ---- The holy-beast feeding ----
  uint32_t LastContribution = 0;
  // ---- The trap battle: the trap grid (a, b) of kind and mark, the own trap state ----
  static constexpr int32_t kTrapCells = 151;
  struct TTrapCell {
    uint8_t Kind = 0, Mark = 0;
  };
  // Made at its first use: a stay without a trap battle keeps nothing.
  std::vector<TTrapCell> Traps;
  TTrapCell& Trap(int32_t A, int32_t B) {
    if (Traps.empty()) Traps.assign(static_cast<size_t>(kTrapCells * kTrapCells), TTrapCell{});
    return Traps[static_cast<size_t>(A * kTrapCells + B)];
  }
  uint8_t OwnTrapKind = 0;
  uint32_t OwnTrapTime = 0;
  std::array<TTrapPlayer, 3> TopThree{};
  TTrapPlayer OwnTrapEntry;
  // The trap battle's marked player (0 none), and the id of the character on the map
  // that carries the mark (0 none): a known player standing on the map when marked.
  int32_t MarkedPlayer = 0;
  int32_t MarkedOnMap = 0;
  // ---- The event battles ----
  std::array<TEventMarker, 12> Markers{};
  std::array<TBossContributions, 4> Bosses{};  // 60720..60723
  uint8_t PaceByte = 0;
  double PaceValue = 0;
  std::array<uint8_t, 3> TrapPhase{};  // phase kind 1..3, started, a cleared flag
  // The trigger grid's cells (a, b): trap kind, triggered flag, a third byte; made at
  // its first use.
  struct TTriggerCell {
    uint8_t Kind = 0, Triggered = 0, Third = 0;
  };
  static constexpr int32_t kTriggerCells = 251;
  std::vector<TTriggerCell> Triggers;
  TTriggerCell& Trigger(int32_t A, int32_t B) {
    if (Triggers.empty()) Triggers.assign(static_cast<size_t>(kTriggerCells * kTriggerCells), TTriggerCell{});
    return Triggers[static_cast<size_t>(A * kTriggerCells + B)];
  }
  std::array<uint32_t, 2> EventValues{};
  // The display start (frame clock) of the trap battle's effects 1..19 that show one.
  std::array<uint32_t, 20> EffectShownAt{};

  // A battle starts: what the event battles keep for one battle starts blank (the
  // markers, the bosses' contributors, the pace, the trap phase, the trigger cells, the
  // event values, the trap battle's top three and own entry, the effects' display).
  // The trap grid and the own trap state stay: only the trap marks' message clears them.
  void StartBattle();

  // The contest message's event battles (EventBattleMessages.cpp), their grid
  // (EventGridMessages.cpp), the bosses' levels (BossLevelMessages.cpp) and the events
  // on the map with the horse race (HorseRaceMessages.cpp), registered by the module.
  void OnInnerForce(TSessionContext& c, TPayloadReader& r);
  void OnPlayerLives(TSessionContext& c, TPayloadReader& r);
  void OnUnitLives(TSessionContext& c, TPayloadReader& r);
  void OnPoison(TSessionContext& c, TPayloadReader& r);
  void OnSideScores(TSessionContext& c, TPayloadReader& r);
  void OnEventCounters(TSessionContext& c, TPayloadReader& r);
  void OnCellValue(TSessionContext& c, TPayloadReader& r);
  void OnCellCleared(TSessionContext& c, TPayloadReader& r);
  void OnHeadTitle(TSessionContext& c, TPayloadReader& r);
  void OnItemTimer(TSessionContext& c, TPayloadReader& r);
  void OnUnitOverlay(TSessionContext& c, TPayloadReader& r);
  void OnBossStrike(TSessionContext& c, TPayloadReader& r);
  void OnUnitMarker(TSessionContext& c, TPayloadReader& r);
  void OnUnitMarkers(TSessionContext& c, TPayloadReader& r);
  void OnStatusesCleared(TSessionContext& c, TPayloadReader& r);
  void OnBlockingMarkers(TSessionContext& c, TPayloadReader& r);
  void OnSingleMarker(TSessionContext& c, TPayloadReader& r);
  void OnEventValues(TSessionContext& c, TPayloadReader& r);
  void OnTrapLaid(TSessionContext& c, TPayloadReader& r);
  void OnTrapTriggered(TSessionContext& c, TPayloadReader& r);
  void OnTrapMarks(TSessionContext& c, TPayloadReader& r);
  void OnTrapRemoved(TSessionContext& c, TPayloadReader& r);
  void OnOwnTrapState(TSessionContext& c, TPayloadReader& r);
  void OnMarkerList(TSessionContext& c, TPayloadReader& r);
  void OnMapMarker(TSessionContext& c, TPayloadReader& r);
  void OnTrapBattle(TSessionContext& c, TPayloadReader& r);
  void OnSiegeBuildings(TSessionContext& c, TPayloadReader& r);
  void OnBuildingLives(TSessionContext& c, TPayloadReader& r);
  void OnBossLevel(TSessionContext& c, TPayloadReader& r);
  void OnBossContribution(TSessionContext& c, TPayloadReader& r);
  void OnEventClosed(TSessionContext& c, TPayloadReader& r);
  void OnFeedingReport(TSessionContext& c, TPayloadReader& r);
  void OnRaceField(TSessionContext& c, TPayloadReader& r);
  void OnRaceByte82(TSessionContext& c, TPayloadReader& r);
  void OnRaceByte83(TSessionContext& c, TPayloadReader& r);
  void OnRaceSpeed(TSessionContext& c, TPayloadReader& r);
  void OnRaceLeaders(TSessionContext& c, TPayloadReader& r);
  void OnRaceWalk(TSessionContext& c, TPayloadReader& r);
};

template <class S>
class TStateHandlers;
void RegisterEventBattleMessages(TStateHandlers<TContestEventState>& h);
void RegisterEventGridMessages(TStateHandlers<TContestEventState>& h);
void RegisterBossLevelMessages(TStateHandlers<TContestEventState>& h);
void RegisterHorseRaceMessages(TStateHandlers<TContestEventState>& h);

// The state of the current stay; null outside the world.
TContestEventState* ContestEvents();
