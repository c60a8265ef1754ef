#pragma once
// The password setup window of the login stage. Created, put on the window stack and freed by the
// stage controller; its contents come with its own window.
#include "ui/Form.h"

class Twb_DarkCodeForm : public Twb_Form {};

// The live window, or null.
inline Twb_DarkCodeForm* wb_DarkCodeForm = nullptr;
