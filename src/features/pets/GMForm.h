#pragma once
// The game-master window. The frame loop reads its repeat command: every FRepeatMinutes
// minutes (0: off) it sends command 15 with FRepeatValue.
#include <cstdint>
#include <string>

class TSC_GMForm {
 public:
  int32_t FRepeatMinutes = 0;
  uint32_t FRepeatValue = 0;
  // Goes with the plain game-master command when it is not empty.
  std::string FGMText;
};

extern TSC_GMForm* wb_GMForm;
