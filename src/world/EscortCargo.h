#pragma once
// The escort cargo items of the bag checks (bag section 3). The figure and the load
// count 47161 as cargo too, in rules of their own.
#include <cstdint>

inline bool IsEscortCargoItem(uint16_t Item) {
  return (Item >= 47037 && Item <= 47072) || (Item >= 47085 && Item <= 47090) ||
         (Item >= 47115 && Item <= 47138) || (Item >= 47147 && Item <= 47160);
}

// The cargo kept in section 5 (carried by boat).
inline bool IsSection5EscortCargoItem(uint16_t Item) {
  return (Item >= 51019 && Item <= 51054) || (Item >= 51204 && Item <= 51209) ||
         (Item >= 51283 && Item <= 51320) || Item == 51501;
}
