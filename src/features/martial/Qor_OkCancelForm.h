#pragma once
// The small OK/Cancel dialog three features share, one mode each: 0 adds a point to a
// unique skill (value: the skill 1..5), 1 sets the companion's two switches (the
// control panel's, edited in place while the dialog is open and put back whichever
// way it closes), 2 confirms the slot machine's double-up (value: 1 big, 2 small;
// the machine hides itself while the dialog is open in that mode). Only OK sends; modal and focused
// every frame while open.
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;

class Tqor_OkCancelForm : public Twb_Form {
 public:
  Tqor_OkCancelForm();
  ~Tqor_OkCancelForm() override;

  // Creates the dialog, puts it on the window stack and opens it in the mode; with
  // one already open nothing happens (its mode and saved switches stay). Mode 1
  // saves the control panel's switches first.
  static void OpenShared(uint8_t Mode, uint32_t Value);

  // Stores the mode and value, focuses the dialog
  // and makes it modal. The drawing calls it again every frame.
  void OpenMode(uint8_t Mode, uint32_t Value);
  void OkClick();
  // Cancel, the close button and the end of OK: the companion switches go back to the
  // saved ones (mode 1), and the dialog is freed.
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  // The question of mode 0 for skill 1..5.
  static std::string SkillQuestion(uint32_t Skill);
  // Mode 1's two lines (0 and 1) as the switches stand.
  static std::string CompanionLine(int32_t Line);
  // The line 0 or 1 of mode 1 under the point (screen coordinates), -1 for none.
  int32_t CompanionLineAt(int32_t X, int32_t Y) const;

  Twb_Button* FOkButton = nullptr;
  Twb_Button* FCancelButton = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
  uint8_t FMode = 0;
  uint32_t FValue = 0;
  uint8_t FSavedReinforce = 0;
  uint8_t FSavedActive = 0;
};
