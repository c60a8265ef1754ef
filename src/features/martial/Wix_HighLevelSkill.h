#pragma once
// The advanced life skills of the player. Created and freed with the game stage's
// world.
#include <array>
#include <cstdint>
#include <string>

class Twix_HighLevelSkill {
 public:
  // The work permits of the permit-list message: mode 1 lets the friends work, else
  // the names in the five slots may (empty slots are free).
  uint8_t FPermitMode = 0;
  std::array<std::string, 5> FPermitNames;
  // While not 0 a hunt runs: hunters rest and re-engage faster.
  int32_t FActiveHunt = 0;
  // The needs locks of the advanced skills: while set, the recovery step leaves
  // satiety (first) or hydration (second) as they are.
  uint8_t FNeedLock1 = 0;
  uint8_t FNeedLock2 = 0;
};

// Present from the world's creation to its release.
inline Twix_HighLevelSkill* wb_HighLevelSkill = nullptr;
