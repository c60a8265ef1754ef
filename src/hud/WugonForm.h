#pragma once
// The martial-arts list. Created, put on the window stack and freed by the
// stage controller; its contents come with its own window.
#include "ui/Form.h"

class Twb_WugonForm : public Twb_Form {};

// The live window, or null.
inline Twb_WugonForm* wb_WugonForm = nullptr;
