#pragma once
// A damage number that jumps over a map point of the sea headquarters: one object per
// owner, restarted by every Show. Each digit starts its jump a step further the higher
// its place, so the jump runs from the leftmost digit to the units.
#include <array>
#include <cstdint>

class TKRS_HitNumJump {
 public:
  static constexpr int32_t kPlaces = 6;
  // The largest value the six places can show; a larger one shows as this.
  static constexpr uint32_t kLargest = 999999;
  // The units stand this far right of the point, each higher place 15 pixels left.
  static constexpr int32_t kUnitsOffset = 60;
  static constexpr int32_t kPlaceWidth = 15;

  struct TDigit {
    uint8_t Digit = 0;
    int32_t X = 0, Y = 0;
    int32_t Step = 0;  // 0..21, the position in the jump
  };

  // Restarts the display with a value at a map point: shown again, its life starts with
  // the next drawing.
  void Show(uint32_t Value, int32_t X, int32_t Y);

  uint32_t FValue = 0;
  bool FHidden = false;
  uint32_t FStartTime = 0;  // 0 until the first drawing after Show
  uint8_t FDigitCount = 0;  // 1..6 after Show
  // Entry i holds the digit of place 10^i.
  std::array<TDigit, kPlaces> FDigits{};
};
