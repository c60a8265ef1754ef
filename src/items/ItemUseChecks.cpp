#include "items/ItemUseChecks.h"

#include "engine/util/NotBuilt.h"

bool CanUseItem(uint16_t) {
  NotBuilt("items", "item use rule checks");
  return true;
}

bool CanUseType30Item(uint16_t, uint16_t, int32_t) {
  NotBuilt("items", "type-30 item rules");
  return false;
}

bool CheckBattleUseRefusal(int) {
  NotBuilt("items", "battle use refusals");
  return false;
}

bool IsSpecialBattle() {
  NotBuilt("items", "special battle test");
  return false;
}

bool IsInHeadquartersSafeZone() {
  NotBuilt("items", "headquarters safe zone");
  return false;
}

void CheckAmmunitionUse(uint16_t, std::string& Text) {
  Text.clear();
  NotBuilt("items", "ammunition use check");
}

bool IsUniformItem(uint16_t) {
  NotBuilt("items", "uniform equipment list");
  return false;
}

bool PetCarriesBackpack() {
  NotBuilt("items", "pet backpack test");
  return false;
}
