#pragma once
// The projectile manager of the throwing events, the headquarters mark and the sea-zone
// installations. So far only its bearing helpers, which use no manager state: the
// ship and NPC-ship projectiles aim by them too. The global stays null until the
// manager itself is built; a projectile thrown by a character asks for it.
#include <cstdint>

class TOzm_AmmuManager {
 public:
  // The compass bearing 0 to 359 from (X0, Y0) to (X1, Y1), clockwise from up, with
  // Direction the eight-way code of the same two points choosing the quadrant. Level
  // to the right (and the same point) is 90, to the left 270; straight up 0 and
  // straight below 180.
  static uint16_t GetBearing(uint8_t Direction, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1);
  // The bearing folded into twelve 30-degree sectors: 346 to 15 is 0, 16 to 45 is 1,
  // ..., 316 to 345 is 11.
  static uint8_t GetHeadingSector(uint8_t Direction, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1);
  static uint8_t SectorOfBearing(uint16_t Bearing) { return static_cast<uint8_t>(((Bearing % 360) + 14) / 30 % 12); }
};

inline TOzm_AmmuManager* wb_AmmuManager = nullptr;
