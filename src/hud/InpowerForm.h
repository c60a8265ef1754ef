#pragma once
// The window in which the player sets how much of the internal power the character
// uses: ten steps of a tenth each in two columns, OK and Cancel. It works on its own
// copy of the ratio: OK tells the server and takes it over at once, Cancel drops it,
// and every opening starts again from the role's ratio. Made by the internal-power
// command the first time it runs, then kept; not modal.
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_ModalButton;

class Twb_InpowerForm : public Twb_Form {
 public:
  Twb_InpowerForm();
  ~Twb_InpowerForm() override;

  static constexpr int32_t kSteps = 10;
  // The label of step 1..10 ("一成功力" .. "十成功力"); empty outside.
  static std::string StepLabel(int32_t step);

  // The chosen ratio := the role's.
  void LoadRatio();
  // OK: a ratio other than the role's is sent, told and taken over.
  void ApplyClick();
  // The step (1..10) under a screen point, or 0.
  int32_t StepAt(int32_t x, int32_t y) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  // Chooses the step under the window stack's mouse.
  void MouseDown(TShiftState shift, int x, int y) override;

  // The ratio chosen, in percent (10, 20 .. 100).
  uint8_t FPowerRatio = 0;
  Twb_ModalButton* FOkButton = nullptr;
  Twb_ModalButton* FCancelButton = nullptr;

 private:
  int32_t FMouseX = -1, FMouseY = -1;
};
