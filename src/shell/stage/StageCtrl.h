#pragma once
// The stage controller. So far only the state other parts read.
#include <cstdint>

class Twb_StageCtrl {
 public:
  // Accumulated online time as the server counts it, in 75-second units (48 make an
  // hour); set from server message 51.
  uint32_t FServerPlayTime = 0;
};

// Created by the first surface initialisation; null before.
extern Twb_StageCtrl* wb_StageCtrl;
