#pragma once
// The warning before self-castration: a short text with OK and Cancel. OK hands over
// to the password confirmation (which asks the server); either button ends the
// warning, which exists only while it is on screen.
#include "ui/Form.h"

class Twb_Button;

class Twix_CastrateInfo : public Twb_Form {
 public:
  Twix_CastrateInfo();
  ~Twix_CastrateInfo() override;

  // Focused (raised and shown) and modal.
  void Open();
  // The password confirmation for castration, then the warning ends.
  void ConfirmClick();
  // Off the stack, queued for freeing; the next opening builds a new warning.
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  Twb_Button* FOkButton = nullptr;
  Twb_Button* FCancelButton = nullptr;
};


// Makes the warning when none is open, puts it on the window stack and opens it.
void OpenCastrateInfo();
