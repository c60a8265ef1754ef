#pragma once
// The in-game change of the account password: old password, new password, its
// confirmation and the second code, each masked; OK checks the new password and sends
// the change with the three values, Cancel closes. Made on first use by the system
// menu; freed after a request is sent, so the next use makes a new one.
#include <array>
#include <string>
#include <string_view>

#include "ui/Form.h"

class Twb_Button;
class Twb_ModalButton;
class Twb_PasswdEditor;

class Twb_ChgPasswdForm : public Twb_Form {
 public:
  Twb_ChgPasswdForm();

  std::array<Twb_PasswdEditor*, 4> FEdits{};  // old, new, confirmation, second code
  Twb_Button* FOkButton = nullptr;
  Twb_ModalButton* FCancelButton = nullptr;

  // Empties the editors, gives the first the keys and shows the window.
  void Open();
  void Submit();
  // Every byte printable ASCII (32 .. 126); an empty text passes.
  static bool IsPasswordText(std::string_view text);

  void Paint() override;

 private:
  void Focus(int k);
};

