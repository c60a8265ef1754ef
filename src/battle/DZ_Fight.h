#pragma once
// The battle state: exists exactly while a battle runs. Other subsystems ask whether
// it exists, and read its kind and battle map.
#include <cstdint>

class TDZ_Fight {
 public:
  uint8_t FBattleKind = 0;
  int32_t FBattleMap = 0;  // the battle's map number
};

// Created by the battle scene at the battle's entry, freed and cleared at its end.
extern TDZ_Fight* wb_DZ_Fight;
