#pragma once
// The headquarters building view. Only what the requests read of it so far.
#include <cstdint>

class TFep_KDraw {
 public:
  // The last rest choice the building menu sent: 1 after the choice sent with 00,
  // 0 after the one sent with 01.
  uint8_t FRestChoice = 0;
};

// The view of the game stage's world, or null.
inline TFep_KDraw* wb_KDraw = nullptr;
