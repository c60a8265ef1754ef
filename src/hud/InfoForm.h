#pragma once
// The first character sheet. Created, put on the window stack and freed by the
// stage controller; its contents come with its own window.
#include "ui/Form.h"

class Twb_InfoForm : public Twb_Form {};

// The live window, or null.
inline Twb_InfoForm* wb_InfoForm = nullptr;
