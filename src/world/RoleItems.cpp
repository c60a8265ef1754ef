// What the own character carries: the items the figure shows (escort cargo, the
// mercenary token, the pet item, the sect token, the life-skill title).
#include <algorithm>

#include "engine/tables/ItemTable.h"
#include "world/Role.h"

namespace {

bool InAny(uint16_t item, std::initializer_list<std::pair<uint16_t, uint16_t>> ranges) {
  for (const auto& [low, high] : ranges)
    if (item >= low && item <= high) return true;
  return false;
}

// The first entry below the used length whose item lies in the ranges: its number when
// its wear byte is not 0, else 0. Found reports whether one lay there.
uint16_t FirstCarried(const TRoleBagSection& bag, std::initializer_list<std::pair<uint16_t, uint16_t>> ranges,
                      bool& found) {
  found = false;
  const int32_t used = std::clamp(bag.Used, 0, TRoleBagSection::kEntries);
  for (int32_t i = 0; i < used; ++i) {
    const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    if (e.Item == 0 || !InAny(e.Item, ranges)) continue;
    found = true;
    return e.Wear != 0 ? e.Item : 0;
  }
  return 0;
}

}  // namespace

uint16_t Twb_Role::GetEscortCargo() const {
  bool found = false;
  const uint16_t land =
      FirstCarried(Bag(3), {{47037, 47072}, {47085, 47090}, {47115, 47138}, {47147, 47161}}, found);
  if (found) return land;
  return FirstCarried(Bag(5), {{51019, 51054}, {51204, 51209}, {51283, 51320}, {51501, 51501}}, found);
}

uint16_t Twb_Role::GetMercenaryToken() const {
  bool found = false;
  return FirstCarried(Bag(3), {{43001, 43010}}, found);
}

uint16_t Twb_Role::GetCarriedPet() const {
  bool found = false;
  return FirstCarried(Bag(5), {{52001, 52019}}, found);
}

uint8_t Twb_Role::GetSectToken() const {
  const TRoleBagSection& bag = Bag(5);
  const int32_t used = std::clamp(bag.Used, 0, TRoleBagSection::kEntries);
  for (int32_t i = 0; i < used; ++i) {
    const uint16_t item = bag.Entries[static_cast<size_t>(i)].Item;
    if (item == 50060) return 1;
    if (item == 50521) return 2;
  }
  return 0;
}

uint8_t Twb_Role::GetLifeSkillTitle() const {
  size_t best = 0;
  for (size_t i = 1; i < FLifeSkills.size(); ++i)
    if (FLifeSkills[i].Level > FLifeSkills[best].Level) best = i;
  const uint8_t level = FLifeSkills[best].Level;
  if (level < 10) return 0;
  return static_cast<uint8_t>(best * 10 + std::min<uint8_t>(level, 100) / 10);
}
