#pragma once
// A cart that follows a character. Created and freed by its owner.
#include <cstdint>

class Twb_Car {
 public:
  int32_t FKind = 0;
};
