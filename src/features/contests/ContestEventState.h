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
};

// The state of the current stay; null outside the world.
TContestEventState* ContestEvents();
