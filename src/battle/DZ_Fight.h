#pragma once
// The battle state: exists exactly while a battle runs. Other subsystems ask whether
// it exists, and read its kind and battle map.
#include <cstdint>
#include <string>
#include <vector>

class TDZ_Fight {
 public:
  uint8_t FBattleKind = 0;
  int32_t FBattleMap = 0;  // the battle's map number
  // Who fights, as the chat's side tags read them; combatant 0 is the own unit.
  struct TCombatant {
    int32_t Id = 0;
    std::string Name;
    uint8_t Side = 0;
  };
  std::vector<TCombatant> FCombatants;
};

// Created by the battle scene at the battle's entry, freed and cleared at its end.
extern TDZ_Fight* wb_DZ_Fight;
