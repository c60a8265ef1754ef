#pragma once
// The pet shark's attribute window: strength, speed, stamina and burst changed with plus
// and minus buttons. Mode 0 (the points button) places the shark's unallocated points
// and takes back only what it placed; mode 1 (the shark pill) moves points between the
// attributes within an allowance; mode 2 (the attribute-reset pill) moves them freely
// within floors of 80 % or 60 % and caps of 120 % or 140 % of the values at opening.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_Button;
class TTol_AddButton;

class TTol_SharkPoint : public Twb_Form {
 public:
  static constexpr int32_t kWidth = 254;
  static constexpr uint8_t kFloor = 20;

  TTol_SharkPoint();
  ~TTol_SharkPoint() override;

  // Focus and modal, the values of the shark's record, the free points (mode 0: the
  // unallocated points, else 0), the allowance (mode 1) and the title.
  void Open(uint8_t Mode, uint8_t Allowance, const std::string& ItemReference);
  // Hidden; the shark window takes the focus again and, unless the request went out,
  // its reserved item is released.
  void Close();
  void Raise(int32_t I);
  void Lower(int32_t I);
  void Confirm();
  // Mode 1: one more point may leave an attribute below its starting value.
  bool CanMoveAgain() const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  uint8_t FMode = 0;
  uint8_t FAllowance = 0;
  std::array<uint8_t, 5> FStart{};    // strength, speed, stamina, burst, points
  std::array<uint8_t, 5> FCurrent{};  // the fifth set only by a mode-0 confirm
  int32_t FFree = 0;
  std::string FItemReference;
  bool FConfirmed = false;
  std::string FTitle;
  std::array<TTol_AddButton*, 4> FPlus{};
  std::array<TTol_AddButton*, 4> FMinus{};
  Twb_Button* FOkButton = nullptr;
  Twb_Button* FCancelButton = nullptr;
  Twb_Button* FCloseButton = nullptr;
};

