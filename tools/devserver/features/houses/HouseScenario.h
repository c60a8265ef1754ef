#pragma once
// The houses' sections of the scenario:
//   [estate]  village, x, y: the village (21000..21009) a door of the scene leads to,
//             and where; entry_x, entry_y: that door in the scene; door_x, door_y:
//             the door back to the scene. Entering the village brings its plots
//             (188/16), a tax notice (187/14) and the two estate probes (188/97,
//             187/20, whose answers are checked)
//   [house]   map (23000..24999), x, y: a house of the village and where a map change
//             puts the character; entry_x, entry_y: its door in the village; door_x,
//             door_y: the door back; leave_x, leave_y: where it leaves the character in
//             the village; furnish_x, furnish_y: the spot in the house where
//             furnishing starts
#include <string>

#include "devserver/Scenario.h"

struct TDevHouseScenario final : TScenarioSectionOf<TDevHouseScenario> {
  // The village of the estate messages (0: none): where a map change puts the
  // character, the door in the scene that leads there and the door back.
  int Village = 0;
  int VillageX = 0, VillageY = 0;
  int VillageEntryX = 0, VillageEntryY = 0;  // in the scene
  int VillageDoorX = 0, VillageDoorY = 0;    // in the village
  // A house of the village (0: none): where a map change puts the character, the
  // door in the village that leads in, the door back and where it leaves the
  // character in the village.
  int House = 0;
  int HouseX = 0, HouseY = 0;
  int HouseEntryX = 0, HouseEntryY = 0;  // in the village
  int HouseDoorX = 0, HouseDoorY = 0;    // in the house
  int HouseLeaveX = 0, HouseLeaveY = 0;  // in the village
  int FurnishX = 0, FurnishY = 0;        // in the house: the spot where furnishing starts

  bool Read(const std::string& Section, const std::string& Key, const std::string& Value) override;
};
