#pragma once
// The bag window. Created, put on the window stack and freed by the
// stage controller; its contents come with its own window.
#include "ui/Form.h"

class Twb_ItemForm : public Twb_Form {};

// The live window, or null.
inline Twb_ItemForm* wb_ItemForm = nullptr;
