#pragma once
// The organisation headquarters view (scene kinds 6 and 7). Created and freed with the
// game stage's world.
#include <cstdint>

class TFep_KDraw {
 public:
  // The last rest choice the building menu sent: 1 after the choice sent with 00,
  // 0 after the one sent with 01.
  uint8_t FRestChoice = 0;
};

// Present from the world's creation to its release.
inline TFep_KDraw* wb_KDraw = nullptr;
