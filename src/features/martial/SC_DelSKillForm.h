#pragma once
// The forget-skills window. The player ticks the skills to forget; the password
// confirmation then sends the selection and the extra lines, and frees the window.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class TSC_DelSKillForm : public Twb_Form {
 public:
  // The ticked skills as the request carries them.
  std::string FSelection;
  uint8_t FMode = 0;
  // Each goes in a request of its own after the selection.
  std::vector<std::string> FExtraLines;
};

// The open window, or none.
inline TSC_DelSKillForm* wb_DelSKillForm = nullptr;
