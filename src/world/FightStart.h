#pragma once
// What the scene and the world's NPC clicks set up for a fight request before the
// battle exists: the battle request, the battle limits of an event
// fight's battle map and the data folder they come from. The battle scene
// (battle/DZ.h) is such a state, and setting its global points wb_FightStart at it as
// well. Present from start-up.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class TFightStartState {
 public:
  TFightStartState() = default;
  TFightStartState(const TFightStartState&) = default;
  TFightStartState& operator=(const TFightStartState&) = default;
  // Freed while the world still sees it: the world no longer does.
  virtual ~TFightStartState();

  // The client's data folder, also read by the stage controller for the money-button file.
  std::string FDataDir;

  // The battle the player asks for, filled just before the fight request is sent:
  // the request's start flag, second flag, target kind, start value and attack mode,
  // the battle kind (4 tile map, 1 element scene, 5 headquarters, 8 sea or arena, 3
  // an event object's battle map), the battle map and a random tag in
  // 0..113,465,535. The battle's entry overwrites the kind with the server's and
  // gives the battle number that the battle commands carry.
  struct TBattleRequest {
    uint8_t StartFlag = 0;
    uint8_t Kind = 0;
    uint8_t TargetKind = 0;
    uint8_t SecondFlag = 0;
    uint8_t StartValue = 0;
    int8_t AttackMode = 0;
    int32_t MapNo = 0;
    uint32_t Tag = 0;
    uint16_t BattleNo = 0;
  };
  TBattleRequest FRequest;
  // The battle limits of the battle map of an event fight: two records of 26 bytes.
  static constexpr size_t kLimitBytes = 26;
  std::array<std::array<uint8_t, kLimitBytes>, 2> FLimits{};
  // The battle's limit flag: byte 17 of the first limit record.
  uint8_t LimitFlag() const { return FLimits[0][17]; }
  // The battle's all-gone rule: the last byte of the first limit record.
  uint8_t AllGoneRule() const { return FLimits[0][kLimitBytes - 1]; }
};

inline TFightStartState* wb_FightStart = nullptr;
inline TFightStartState::~TFightStartState() {
  if (wb_FightStart == this) wb_FightStart = nullptr;
}
