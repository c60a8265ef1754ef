#pragma once
// The sect table: 700 slots of sects found by their id.
#include <cstdint>
#include <string>

#include "world/IdTable.h"

class Twb_Faction {
 public:
  uint16_t Id = 0;
  std::string Name;  // at most 20 bytes
};

class Twb_FactionManager : public TIdTable<Twb_Faction, 700> {};

// Present from the world's creation to its release.
inline Twb_FactionManager* wb_FactionManager = nullptr;
