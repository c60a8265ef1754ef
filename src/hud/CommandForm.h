#pragma once
// The command panel. Created, put on the window stack and freed by the
// stage controller; its contents come with its own window.
#include "ui/Form.h"

class Twb_CommandForm : public Twb_Form {};

// The live window, or null.
inline Twb_CommandForm* wb_CommandForm = nullptr;
