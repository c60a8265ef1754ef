#pragma once
// The crafting choice window. While it is open the player is busy: a party invitation
// fails.
#include "ui/Form.h"

class TFep_ComChooseForm2 : public Twb_Form {
 public:
  using Twb_Form::Twb_Form;
};

// The open window, or null.
inline TFep_ComChooseForm2* wb_ComChooseForm2 = nullptr;
