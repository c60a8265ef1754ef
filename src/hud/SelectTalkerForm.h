#pragma once
// The whisper-target window: asks for the name of the player to whisper to, typed or
// taken from the pop-up of recent partners. OK hands the name to the window whose chat
// line is active. Created, put on the window stack and freed by the stage controller.
#include <string>

#include "ui/Form.h"

class Twb_Button;
class Twb_Editor;
class Twb_ModalButton;

class Twb_SelectTalkerForm : public Twb_Form {
 public:
  Twb_SelectTalkerForm();

  // Empties the name field and gives it the keys (which shows the window).
  void FocusEditor();
  // OK: the name as typed goes to the ship warehouse or ship control window when one is
  // open, else to the war HUD standing in for the hidden control panel, else to the
  // visible control panel; otherwise it is dropped.
  void ApplyClick();
  // Enter in the name field presses OK.
  void EditorEnter();
  // The list button: the partners pop up at their own place.
  void ShowPartners();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  Twb_Editor* FNameEdit = nullptr;
  Twb_ModalButton* FOkButton = nullptr;
  Twb_ModalButton* FCancelButton = nullptr;
  Twb_Button* FListButton = nullptr;
};

