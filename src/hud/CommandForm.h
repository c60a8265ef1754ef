#pragma once
// The command panel. Created, put on the window stack and freed by the
// stage controller; its contents come with its own window.
#include "ui/Form.h"

class Twb_CommandForm : public Twb_Form {
 public:
  // Set while a headquarters war is on; a server message sets and clears it.
  uint8_t FWarTime = 0;
  // The tag byte of the item last used from the bag or the short-cut bar.
  uint8_t FUseItemTag = 0;
};

// The live window, or null.
inline Twb_CommandForm* wb_CommandForm = nullptr;
