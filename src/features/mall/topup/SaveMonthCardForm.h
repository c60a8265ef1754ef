#pragma once
// The expired account's windows at the login: the top-up window that takes a stored-
// value card or a promotion code in place of the login window, the gift choice of the
// "GH" codes and the form for another player's account of the "TD", "JF" and "TE"
// codes. The card request builder sends nothing, so none of these steps leaves the
// client; the cancel of the top-up window ends the game.
#include <string>

#include "ui/DialogForm.h"

class TSessionContext;
class Twb_Editor;
class Twb_PasswdEditor;

class Twb_SaveMonthCardForm : public Twb_DialogForm {
 public:
  Twb_SaveMonthCardForm();

  Twb_Editor* CardEditor = nullptr;
  Twb_PasswdEditor* PasswordEditor = nullptr;
  Twb_Button* OKButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  // The login stage that opened the window.
  TSessionContext* Login = nullptr;

  // Clears both editors, shows the window with the card editor focused; the login no
  // longer waits.
  void Reset();
  // OK and Enter in the password editor: the typed texts take the first rule that
  // applies, and the window goes.
  void Confirm();

  void Paint() override;
};

class Twb_ShoesOrDrug : public Twb_DialogForm {
 public:
  Twb_ShoesOrDrug();

  Twb_Button* OKButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  std::string FCard, FPassword;
  int FList = 2;
  int FSelected = 1;  // 1 or 2
  // The login stage that opened the window.
  TSessionContext* Login = nullptr;

  // Keeps the card, shows the list's two gifts with the first chosen, modal.
  void Open(const std::string& card, const std::string& password, int list);
  // The card goes with the chosen gift as its kind; the login waits for the answer.
  void Send();
  // Back to a cleared top-up window.
  void Cancel();
  // The option whose row holds the screen point: 1, 2, or 0.
  int OptionAt(int x, int y) const;

  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;
};

class Twb_MonthCardForm2 : public Twb_DialogForm {
 public:
  Twb_MonthCardForm2();

  Twb_Editor* AccountEditor = nullptr;
  Twb_PasswdEditor* PasswordEditor = nullptr;
  Twb_Button* OKButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  // The code (the card's head and its number in eight digits) and the card password.
  std::string FCode, FPassword;
  // The login stage that opened the window.
  TSessionContext* Login = nullptr;

  // Clears both editors and the kept code, shows the form with the account editor
  // focused.
  void Reset();
  // Back to a cleared top-up window; the form goes.
  void Close();

  void Paint() override;
};

// Each window while it exists, or null.
inline Twb_SaveMonthCardForm* wb_SaveMonthCardForm = nullptr;
inline Twb_ShoesOrDrug* wb_ShoesOrDrug = nullptr;
inline Twb_MonthCardForm2* wb_MonthCardForm2 = nullptr;

// The login was refused because the account's paid time is over: the top-up window,
// made once, cleared.
void OpenSaveMonthCardForm(TSessionContext* Login);
