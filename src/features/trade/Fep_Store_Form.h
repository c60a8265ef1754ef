#pragma once
// The NPC shop window. While it is open the player is busy: a party invitation fails.
#include "ui/Form.h"

class TFep_Store_Form : public Twb_Form {
 public:
  using Twb_Form::Twb_Form;
};

// The open window, or null.
inline TFep_Store_Form* wb_StoreForm = nullptr;
