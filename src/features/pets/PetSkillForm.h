#pragma once
// The pet's skill windows. The skill window lists the job skill and the six life
// skills of the pet that is out with level and experience; a click on a learned life
// skill chooses that errand and opens the errand window. The choose-skill window (the
// pet practice) lets the player pick a life skill for the pet to develop (97 1B n).
// Both are modal, one of each at a time.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_CloseButton;
class Twb_Button;

class Twix_PetSkillForm : public Twb_Form {
 public:
  Twix_PetSkillForm();
  ~Twix_PetSkillForm() override;
  // From the pet status window.
  static void OpenFromStatus();

  void Open();
  void Close();
  // The life-skill row (0..5) under the screen point; -1 outside the rows.
  int32_t RowAt(int x, int y) const;
  void RowClicked(int32_t Row);
  void MouseDown(TShiftState shift, int x, int y) override;
  void Paint() override;

  int32_t FChosen = -1;
  int32_t FJob = 0, FJobExp = 0;
  std::string FJobName;
  uint8_t FJobLevel = 0;
  std::array<int32_t, 6> FExp{};
  std::array<uint8_t, 6> FLevel{};
  Twb_CloseButton* FCloseButton = nullptr;
};

class Twix_SelSkillForm : public Twb_Form {
 public:
  Twix_SelSkillForm();
  ~Twix_SelSkillForm() override;
  // The pet practice event's opening (its tests done by the caller).
  static void OpenPractice();

  void Open();
  void Close();
  // The option (0..5) under the screen point; -1 outside.
  int32_t OptionAt(int x, int y) const;
  void OptionClicked(int32_t Option);
  void MouseDown(TShiftState shift, int x, int y) override;
  void Paint() override;

  Twb_Button* FButton = nullptr;
};

