#pragma once
// The horse of a character. Created and freed by its owner.
#include <cstdint>

class Twb_Horse {
 public:
  int32_t FKind = 0;
};
