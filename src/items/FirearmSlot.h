#pragma once
// Firearm arts are placed by the class of their firearm, not by the slot chosen.
#include <cstdint>

// For the firearm arts 5500 to 5529 Slot becomes the firearm's class; every other art
// (5506 included) leaves it as it is.
void GetFirearmClass(uint8_t& slot, uint16_t skill);
