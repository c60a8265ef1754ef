#include "features/ships/Ozm_AmmuManager.h"

#include "features/ships/SeaMaps.h"

uint16_t TOzm_AmmuManager::GetBearing(uint8_t Direction, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1) {
  // The ships' course bearing is the same rule; it gives a target straight below 180
  // rather than 0, so a shot fired downwards is not aimed upwards.
  return static_cast<uint16_t>(CourseBearing(Direction, X0, Y0, X1, Y1));
}

uint8_t TOzm_AmmuManager::GetHeadingSector(uint8_t Direction, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1) {
  return SectorOfBearing(GetBearing(Direction, X0, Y0, X1, Y1));
}
