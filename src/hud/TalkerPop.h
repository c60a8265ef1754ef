#pragma once
// The pop-up of recent chat partners. Created, put on the window stack and freed by the
// stage controller; its contents come with its own window.
#include "ui/Form.h"

class Twb_TalkerPop : public Twb_Form {};

// The live window, or null.
inline Twb_TalkerPop* wb_TalkerPop = nullptr;
