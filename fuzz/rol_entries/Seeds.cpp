/*
 * Builds the five parts of a prepared battle map in the order the target takes them: a full map,
 * one with its entries cut, two scene entries to be refused, and an empty input.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/RolEntryWriter.h"

FUZZ_SEEDS(rol_entries) {
  using fuzz::Part;
  // The second placement names 151, the first cell that must stay unchanged, and the zero record
  // ends the list before the fourth.
  const std::string placements =
      fixtures::BuildRolPlacements({{10, 12, 60001, 2}, {151, 4, 60002, 2}, {0, 0, 0, 0}, {20, 20, 60003, 2}});
  const std::string talk = fixtures::BuildRolTalk({{-1, 42234}, {15001, 42226}, {0, 0}});
  std::string limits(52, '\0');
  limits[17] = 1;
  const std::string scene = fixtures::BuildRolScene("7100", 2);
  seeds.Add("whole_map", Part(placements) + Part(talk) + Part(std::string(64, '\5')) + Part(limits) + Part(scene));
  // The cuts leave one whole placement of 8 bytes, no talk record and one behaviour block of 32;
  // the limits and the scene each fall one byte short.
  seeds.Add("cut_records", Part(placements.substr(0, 13)) + Part(talk.substr(0, 7)) + Part(std::string(33, '\1')) +
                               Part(limits.substr(0, 51)) + Part(scene.substr(0, 11)));
  seeds.Add("long_name", Part("") + Part("") + Part("") + Part("") + Part(fixtures::BuildRolScene("12345678901", 9)));
  seeds.Add("bad_layer", Part("") + Part("") + Part("") + Part("") + Part(fixtures::BuildRolScene("6111", 200)));
  seeds.Add("empty", "");
}
