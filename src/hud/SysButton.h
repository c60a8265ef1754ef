#pragma once
// The system buttons on the right edge of the game screen.
#include <array>

#include "ui/GrBasic.h"

class Twb_SysButton : public Twb_GrBasic {
 public:
  void Paint() override {}
  void ToggleFlash() { FFlash = !FFlash; }
  bool FFlash = false;
};

// The six buttons of the game stage, created once per run of the game stage outside
// a server transfer.
inline std::array<Twb_SysButton*, 6> wb_SysButtons{};
