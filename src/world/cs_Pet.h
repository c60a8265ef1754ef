#pragma once
// The pet figure that follows a character. Created and freed by its owner.
#include <cstdint>

class Tcs_Pet {
 public:
  int32_t FKind = 0;  // species, above 0 when set
};
