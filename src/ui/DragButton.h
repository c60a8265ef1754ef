#pragma once
// A button the player may drag to another place on the screen.
#include <array>

#include "ui/GrBasic.h"

class Twb_DragButton : public Twb_GrBasic {
 public:
  void Paint() override {}
};

// The point-mall and month-card buttons of the game stage.
inline std::array<Twb_DragButton*, 2> wb_MoneyButtons{};
