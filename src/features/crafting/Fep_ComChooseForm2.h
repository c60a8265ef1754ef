#pragma once
// The crafting recipe window, opened for a crafting skill, a workbench or a tool
// code. While it is open the player is busy: a party invitation fails. Cancel ends
// the crafting visit.
#include <cstdint>

#include "ui/Form.h"

class Twb_Button;

class TFep_ComChooseForm2 : public Twb_Form {
 public:
  TFep_ComChooseForm2();
  ~TFep_ComChooseForm2() override;

  // Remembers the code the recipe list is made for.
  void OpenForSkill(int32_t Code);
  void Cancel();

  void Paint() override;

  // The code the window was opened with.
  uint16_t FOpeningCode = 0;
  Twb_Button* FCancelButton = nullptr;
};

// The open window, or null.
inline TFep_ComChooseForm2* wb_ComChooseForm2 = nullptr;

// Creates the window on first use and puts it on the window stack, opens it for the
// code and shows it from the next frame.
void OpenComChooseForm2(int32_t Code);
