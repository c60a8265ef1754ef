#pragma once
// The battle state: exists exactly while a battle runs. Other subsystems ask whether
// it exists, and read its kind and battle map, and the units the sect-skill notes and
// the own record's effects touch.
#include <array>
#include <cstdint>
#include <string>

#include "battle/KTime.h"

// One battle unit; the first is the own character's.
struct TDZ_Unit {
  uint8_t FLive = 0;
  int32_t FId = 0;  // the character id
  std::string FName;
  KTime FSectTimer;  // the sect skill's effect on the unit
  uint8_t FMove = 0;
  uint8_t FSide = 0;  // the side the unit fights on; the chat's war tags read it
  // Of the first unit only: its sect-skill byte, the automatic qi gathering and the
  // action value the battle messages set.
  uint8_t FSectSkill = 0;
  uint8_t FAutoQi = 0;
  int32_t FAction = 0;
};

class TDZ_Fight {
 public:
  static constexpr int32_t kUnits = 250;

  uint8_t FBattleKind = 0;
  int32_t FBattleMap = 0;  // the battle's map number
  std::array<TDZ_Unit, kUnits> FUnits{};
  uint8_t FUnitCount = 0;  // units in use, from the first
  // While an attribute weapon's effect lasts (one flag per effect) the weapon stays in
  // the hand; while the clay figure works no equipment changes.
  std::array<uint8_t, 4> FAttrWeaponEffects{};
  int32_t FClayFigureCount = 0;

  // The command list after a weapon change.
  void RebuildCommandList();
};

// Created by the battle scene at the battle's entry, freed and cleared at its end.
extern TDZ_Fight* wb_DZ_Fight;
