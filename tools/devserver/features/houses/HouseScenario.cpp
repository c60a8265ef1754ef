/*
 * Reads one key and value of the houses' sections into the scenario struct: the key picks a field
 * by pointer, the value is parsed against that key's range, and the field is written only when
 * both steps succeed. A refused line returns false and leaves the field as it was.
 */
#include "devserver/features/houses/HouseScenario.h"

#include "devserver/ScenarioText.h"

bool TDevHouseScenario::Read(const std::string& Section, const std::string& key, const std::string& Value) {
  using namespace scenario_text;
  long long n = 0;
  if (Section == "estate") {
    int* field = key == "village"   ? &Village
                 : key == "x"       ? &VillageX
                 : key == "y"       ? &VillageY
                 : key == "entry_x" ? &VillageEntryX
                 : key == "entry_y" ? &VillageEntryY
                 : key == "door_x"  ? &VillageDoorX
                 : key == "door_y"  ? &VillageDoorY
                                    : nullptr;
    const bool ok = field && (key == "village" ? ParseNumber(Value, 21000, 21009, n) : ParseNumber(Value, 0, 65535, n));
    // The narrowing from long long loses nothing, as the largest bound asked for is 65535.
    if (ok) *field = static_cast<int>(n);
    return ok;
  }
  // Every section name other than "estate" lands here and is matched against the house keys.
  int* field = key == "map"         ? &House
               : key == "x"         ? &HouseX
               : key == "y"         ? &HouseY
               : key == "entry_x"   ? &HouseEntryX
               : key == "entry_y"   ? &HouseEntryY
               : key == "door_x"    ? &HouseDoorX
               : key == "door_y"    ? &HouseDoorY
               : key == "leave_x"   ? &HouseLeaveX
               : key == "leave_y"   ? &HouseLeaveY
               : key == "furnish_x" ? &FurnishX
               : key == "furnish_y" ? &FurnishY
                                    : nullptr;
  const bool ok = field && (key == "map" ? ParseNumber(Value, 23000, 24999, n) : ParseNumber(Value, 0, 65535, n));
  if (ok) *field = static_cast<int>(n);
  return ok;
}
