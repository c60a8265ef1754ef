#pragma once
// The window in which a player creates a martial art of his own, alone or with a
// partner. The creation messages ask whether it is open.
#include "ui/Form.h"

class TOzm_MainWugon : public Twb_Form {
 public:
  using Twb_Form::Twb_Form;
};

// The open window, or null.
inline TOzm_MainWugon* wb_MainWugon = nullptr;
