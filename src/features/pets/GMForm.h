#pragma once
// The game-master window. The frame loop reads its repeat command: every FRepeatMinutes
// minutes (0: off) it sends command 15 with FRepeatValue.
#include <cstdint>

class TSC_GMForm {
 public:
  int32_t FRepeatMinutes = 0;
  uint32_t FRepeatValue = 0;
};

extern TSC_GMForm* wb_GMForm;
