#pragma once
// The system menu. Created, put on the window stack and freed by the
// stage controller; its contents come with its own window.
#include "ui/Form.h"

class Twb_SysForm : public Twb_Form {};

// The live window, or null.
inline Twb_SysForm* wb_SysForm = nullptr;
