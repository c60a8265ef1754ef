#pragma once
// The war mode of the maps 17011 to 17090: its fourteen members, each playing one of
// the war's heroes, and the heroes' names. The map change zeroes the members when the
// player leaves the war maps.
#include <array>
#include <cstdint>
#include <string>

struct TWarModeMember {
  int32_t Id = 0;         // character id; 0 an empty place
  uint8_t HeroIndex = 0;  // 1..52 into WarHeroNames; 0 none
};

inline std::array<TWarModeMember, 14> WarModeMembers{};
// Entry 0 is the name of hero 1.
inline std::array<std::string, 52> WarHeroNames{};
