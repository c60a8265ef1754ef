#pragma once
// The NPC dialogue window. Created, put on the window stack and freed by the
// stage controller; its contents come with its own window.
#include "ui/Form.h"

class Twb_TalkForm : public Twb_Form {};

// The live window, or null.
inline Twb_TalkForm* wb_TalkForm = nullptr;
