#pragma once
// The password setup window of the login stage. Created, put on the window stack and freed by the
// stage controller; its contents come with its own window.
#include "ui/Form.h"
#include "ui/MenuHandler.h"

class Twb_DarkCodeForm : public Twb_Form {
 public:
  // ---- What the login-result handler uses of the window (the window's own full
  // version replaces this block) ----
  // Focuses the first editor (the new password), which raises and shows the window.
  void FocusEdit1() {
    if (wb_MenuHandler) wb_MenuHandler->SetFocus(this);
  }
  // ---- end of the block ----
};

// The live window, or null.
inline Twb_DarkCodeForm* wb_DarkCodeForm = nullptr;
