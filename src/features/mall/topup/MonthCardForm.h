#pragma once
// The top-up menu: the account's point balance, five web top-up pages (the ATM pages
// and the card brand's, each behind its permission bit), a stored-value card's number
// and password sent to the server, and a refresh throttled together with the mobile
// window's. Made at its first opening and kept for the stay; cancel hides it.
#include <string>

#include "ui/DialogForm.h"

class Twb_Editor;
class Twb_PasswdEditor;

class Twb_MonthCardForm : public Twb_DialogForm {
 public:
  static constexpr int32_t kLeft = 115, kTop = 76, kWidth = 570, kHeight = 449;

  Twb_MonthCardForm();

  Twb_Button* RefreshButton = nullptr;
  Twb_Button* CloseBox = nullptr;
  Twb_Button* AtmButton = nullptr;        // tag 1
  Twb_Button* CardBrandButton = nullptr;  // tag 4
  Twb_Editor* CardEditor = nullptr;
  Twb_PasswdEditor* PasswordEditor = nullptr;
  Twb_Button* OKButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  // The menu line under the mouse, 1 .. 5, or -1.
  int FHoverLine = -1;
  bool FFirstRefresh = true;

  // Shows the window with the ATM button focused.
  void FocusFirstInput();
  void Refresh();
  void AtmButtonClick();
  void CardBrandButtonClick();
  // 10 to 20 bytes each are sent; otherwise the box. Both editors are emptied.
  void Confirm();
  // Empties the editors, lets the modal hold go and hides the window.
  void Close();
  // Opens the web page of menu line 1 .. 5 when the ATM bit is set.
  void OpenTopUpPage(int line);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
};
