#pragma once
// The organisation buildings the stage keeps for the battle view: eight building
// slots (whether the slot is enabled and the sprite code that stands in for the
// building NPC) and the eight building levels (1..5, 0 unknown) of the building NPCs
// 44003, 44004, 44005, 44006, 44007, 41391, 41392 and 41393, in that order. The
// organisation messages fill them; the battle draws the levelled buildings by them.
#include <array>
#include <cstdint>

struct TBuildingSlots {
  struct TSlot {
    uint8_t Enabled = 0;
    int32_t Sprite = 0;
  };
  std::array<TSlot, 8> Slots{};
  std::array<uint8_t, 8> Levels{};
};
