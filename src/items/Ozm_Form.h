#pragma once
// The shared choice-list dialog, one instance made by the shared interface. Its rows,
// titles and pick handlers come with the list builders; what the password
// confirmation needs of it is the row text a pick kept for it.
#include <string>

#include "ui/Form.h"

class TOzm_Form : public Twb_Form {
 public:
  TOzm_Form();

  // The row text kept for the password confirmation's kind 8, which sends it and
  // clears it.
  std::string FPendingText;
};

// Made by the shared interface through the game's window makers.
inline TOzm_Form* wb_ChoiceForm = nullptr;
