#pragma once
// The sect table: 700 slots of sects found by their id.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "world/IdTable.h"

class Twb_Faction {
 public:
  uint16_t Id = 0;
  std::string Name;  // at most 20 bytes
};

class Twb_FactionManager : public TIdTable<Twb_Faction, 700> {
 public:
  // The sect marks that the figure drawing shows: the server's mark text as it came,
  // a main switch and twelve entries, each a sect id with its switch.
  struct TMarkEntry {
    uint16_t Id = 0;
    uint8_t On = 0;
  };
  struct TMarkTable {
    uint8_t On = 0;
    std::array<TMarkEntry, 12> Entries{};
  };
  void LoadMarks(std::string_view Text) { FMarkText = std::string(Text); }
  std::string FMarkText;
  TMarkTable FMarkTable;
  // Set while the sect contest takes registrations; the contest NPCs and places then
  // answer as usual.
  uint8_t FRegistrationOpen = 0;
};

// Present from the world's creation to its release.
inline Twb_FactionManager* wb_FactionManager = nullptr;
