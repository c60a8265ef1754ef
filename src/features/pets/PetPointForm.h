#pragma once
// The growth-point window: the pet that is out spends its unspent growth points on
// learning, strength, stamina and speed with plus and minus buttons; OK sends the
// whole distribution at once. While it is open each value stays between its start
// and 200, and the unspent points plus what was added equal the points it opened
// with. Made by the status window on first use and kept by it.
#include <array>
#include <cstdint>

#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;

class Tcs_PetPointForm : public Twb_Form {
 public:
  static constexpr uint8_t kCap = 200;
  // The four values in the order of their codes 1..4 on the wire.
  enum TValue { Learning, Strength, Stamina, Speed };

  Tcs_PetPointForm();
  ~Tcs_PetPointForm() override;

  // Everything 0, the caps 200; the out pet's points and values when one is out.
  void LoadValues();
  void Open();
  void Close();
  void Raise(TValue V);
  void Lower(TValue V);
  // Sends the pairs (code, added) of the values that changed, closes, and keeps the
  // rest as the pet's unspent points.
  void OkClick();
  void CancelClick();
  // The request's pairs as OK builds them.
  std::string RequestData() const;

  void Paint() override;

  uint8_t FPoints = 0;
  std::array<uint8_t, 4> FStart{}, FNew{}, FCaps{};
  std::array<Twb_Button*, 4> FPlus{}, FMinus{};
  Twb_Button* FOk = nullptr;
  Twb_Button* FCancel = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
};

