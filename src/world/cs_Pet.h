#pragma once
// The pet figure that follows a character. Created and freed by its owner.
#include <cstdint>
#include <string>

class Twb_Man;

class Tcs_Pet {
 public:
  explicit Tcs_Pet(Twb_Man* Owner = nullptr) : FOwner(Owner) {}

  int32_t FKind = 0;  // species, above 0 when set
  std::string FName;
  int32_t FX = 0, FY = 0;
  Twb_Man* FOwner;
};
