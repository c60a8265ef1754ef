#pragma once
// The login window of stage 1.
#include <string>

#include "ui/Form.h"

class Twb_LoginForm : public Twb_Form {
 public:
  // Fills the account and password editors (the automatic login).
  void SetCredentials(const std::string& account, const std::string& password) {
    FAccount = account;
    FPassword = password;
  }

  std::string FAccount;
  std::string FPassword;
};

// The live window, or null.
inline Twb_LoginForm* wb_LoginForm = nullptr;
