#pragma once
// A widget that counts the presses, double clicks and keys the window stack hands it.
#include <cstdint>
#include <vector>

#include "ui/GrBasic.h"

class TProbe : public Twb_GrBasic {
 public:
  using Twb_GrBasic::Twb_GrBasic;
  void Paint() override {}
  void MouseDown(TShiftState, int, int) override { ++Presses; }
  void RightMouseDown(TShiftState, int, int) override { ++RightPresses; }
  void DblClick() override { ++DoubleClicks; }
  void KeyDown(uint16_t& key, TShiftState) override { Keys.push_back(key); }
  int Presses = 0, RightPresses = 0, DoubleClicks = 0;
  std::vector<uint16_t> Keys;
};
