#pragma once
// The first character sheet. Created, put on the window stack and freed by the
// stage controller; its contents come with its own window.
#include <string>

#include "ui/Form.h"

class Twb_InfoForm : public Twb_Form {
 public:
  // The two texts the sheet shows after the status names (the control panel's status
  // hint repeats them).
  std::string FStatusText1, FStatusText2;
};

// The live window, or null.
inline Twb_InfoForm* wb_InfoForm = nullptr;
