#pragma once
// A cart that follows a character. Created and freed by its owner, at the owner's
// point; its place class tells which place in the procession it asks its owner for.
#include <cstdint>
#include <string>

class Twb_Man;

class Twb_Car {
 public:
  explicit Twb_Car(Twb_Man* Owner = nullptr) : FOwner(Owner) {}

  void SetKind(int32_t Kind) { FKind = Kind; }
  void SetName(const std::string& Name) { FName = Name; }

  int32_t FKind = 0;
  std::string FName;  // the named cart's name, at most 10 bytes
  int32_t FX = 0, FY = 0;
  int32_t FPlaceClass = 0;
  Twb_Man* FOwner;
};
