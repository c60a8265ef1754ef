#pragma once
// The control panel: chat line, channel button, short-cut bars.
#include <cstdint>

#include "ui/Form.h"

class Twb_ControlForm : public Twb_Form {
 public:
  // Selects the chat channel of the channel button (index 0..8; 2 speaks to the
  // characters around). Other indexes are refused.
  void SelectChannel(int32_t index) {
    if (index >= 0 && index <= 8) FChannel = index;
  }

  int32_t FChannel = 0;
};

// The live window, or null.
inline Twb_ControlForm* wb_ControlForm = nullptr;
