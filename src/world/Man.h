#pragma once
// One character standing on the current map. Only what the network client reads of
// it so far: identity, map, position and whether it stands on a ship.
#include <cstdint>

class Twb_Man {
 public:
  int32_t GetX() const { return FX; }
  int32_t GetY() const { return FY; }

  int32_t FX = 0;  // map pixels
  int32_t FY = 0;
  int32_t FId = 0;
  uint16_t FMapNo = 0;
  // 1 while the character stands on a ship (the ship message sets and clears it).
  uint8_t FOnShip = 0;
};
