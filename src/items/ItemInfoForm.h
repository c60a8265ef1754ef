#pragma once
// The item description pop-up. Created, put on the window stack and freed by the
// stage controller; its contents come with its own window.
#include "ui/Form.h"

class Twb_ItemInfoForm : public Twb_Form {};

// The live window, or null.
inline Twb_ItemInfoForm* wb_ItemInfoForm = nullptr;
