#pragma once
// The login window of stage 1.
#include <cstdint>
#include <string>

#include "shell/MainForm.h"
#include "ui/Form.h"
#include "ui/MenuHandler.h"

class Twb_LoginForm : public Twb_Form {
 public:
  // Fills the account and password editors (the automatic login).
  void SetCredentials(const std::string& account, const std::string& password) {
    FAccount = account;
    FPassword = password;
  }

  std::string FAccount;
  std::string FPassword;

  // ---- What the login-result handler uses of the window (the window's own full
  // version replaces this block) ----
  // A login request is under way; cleared when a refusal box is closed.
  uint8_t FBusy = 0;
  // The result (the refusal reason) of the last login answer; 0 until one came.
  uint8_t FLastLoginResult = 0;
  // The close step of every refusal box: after "no such account" the launcher's
  // account comes back; the password is cleared, the window takes the focus and OK
  // works again.
  void ResetAfterRefusal() {
    if (FLastLoginResult == 2) FAccount = wb_LaunchAccount;
    FPassword.clear();
    if (wb_MenuHandler) wb_MenuHandler->SetFocus(this);
    FBusy = 0;
  }
  // ---- end of the block ----
};

// The live window, or null.
inline Twb_LoginForm* wb_LoginForm = nullptr;
