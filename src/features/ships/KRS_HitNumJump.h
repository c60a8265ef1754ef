#pragma once
// A damage number that jumps over a map point of the sea headquarters: one object per
// owner, restarted by every Show. Each digit starts its jump a step further the higher
// its place, so the jump runs from the leftmost digit to the units.
#include <array>
#include <cstdint>
#include <memory>

class Twb_Mem8bit;

class TKRS_HitNumJump {
 public:
  // The number shows this long from its first drawing.
  static constexpr uint32_t kLifeMs = 2000;
  // The lift of a digit in pixels by its step 0..21.
  static constexpr std::array<int32_t, 22> kJump = {0,  0,  0,  0,  0,  5,  15, 25, 35, 45, 50,
                                                    45, 35, 25, 15, 5,  10, 20, 25, 20, 10, 0};
  // The text colour of the digits while the player's settings show no picture digits.
  static constexpr int32_t kTextColour = 0xF800;

  TKRS_HitNumJump();
  ~TKRS_HitNumJump();
  TKRS_HitNumJump(const TKRS_HitNumJump&) = delete;
  TKRS_HitNumJump& operator=(const TKRS_HitNumJump&) = delete;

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
  // Every frame while shown, into the map picture: the first drawing starts the life,
  // each drawing moves every digit one step along its jump; after the life it hides.
  // With the player's picture-digit option the digits come from the sheet "613" of
  // "pic\FlashPic02.mrg", else they are red text.
  void Draw(int32_t ViewX, int32_t ViewY);
  // Where a digit stands on the screen this drawing (before its step moves on).
  static int32_t DigitTop(const TDigit& D, int32_t ViewY) { return D.Y - ViewY - kJump[static_cast<size_t>(D.Step)]; }

  uint32_t FValue = 0;
  bool FHidden = false;
  uint32_t FStartTime = 0;  // 0 until the first drawing after Show
  uint8_t FDigitCount = 0;  // 1..6 after Show
  // Entry i holds the digit of place 10^i.
  std::array<TDigit, kPlaces> FDigits{};

 private:
  // The digit sheet, loaded with the first picture-digit drawing; null when missing.
  std::unique_ptr<Twb_Mem8bit> FSheet;
  bool FSheetTried = false;
};
