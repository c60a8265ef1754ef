// The combined unit list: FUnits is a read model of the two unit lists, rebuilt here
// and never written elsewhere.
#include <algorithm>
#include <cstring>

#include "battle/DZ_Fight.h"

void TDZ_Fight::MergeUnitLists() {
  const int32_t players = std::min<int32_t>(FPlayerCount, kUnits);
  const int32_t npcs = std::min<int32_t>(FNpcCount, kUnits);
  // The records are plain (their texts live inside them): a byte copy is the value
  // copy, and each copy takes its tag while it is still in the cache.
  for (int32_t i = 0; i < players; ++i) {
    std::memcpy(static_cast<void*>(&FUnits[i]), &FPlayers[i], sizeof(Human));
    FUnits[i].ListTag = 1;
  }
  for (int32_t j = 0; j < npcs; ++j) {
    std::memcpy(static_cast<void*>(&FUnits[players + j]), &FNpcs[j], sizeof(Human));
    FUnits[players + j].ListTag = 2;
  }
}
