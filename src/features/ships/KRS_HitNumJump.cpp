#include "features/ships/KRS_HitNumJump.h"

#include <algorithm>
#include <string>

void TKRS_HitNumJump::Show(uint32_t Value, int32_t X, int32_t Y) {
  // Six places hold six digits: a value past them would need a seventh digit object.
  FValue = std::min(Value, kLargest);
  FHidden = false;
  FStartTime = 0;
  FDigitCount = static_cast<uint8_t>(std::to_string(FValue).size());
  uint32_t rest = FValue;
  for (int32_t i = 0; i < kPlaces; ++i) {
    TDigit& d = FDigits[static_cast<size_t>(i)];
    d.Digit = static_cast<uint8_t>(rest % 10);
    rest /= 10;
    d.X = X + kUnitsOffset - kPlaceWidth * i;
    d.Y = Y;
    d.Step = i;
  }
}
