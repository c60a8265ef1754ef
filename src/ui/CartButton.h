#pragma once
// The buttons shown while riding a cart or a ship.
#include <array>

#include "ui/GrBasic.h"

class TOzm_CartButton : public Twb_GrBasic {
 public:
  void Paint() override {}
};

// "切换内外" and "下车" of the game stage.
inline std::array<TOzm_CartButton*, 2> wb_CartButtons{};
