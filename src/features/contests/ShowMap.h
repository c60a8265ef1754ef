#pragma once
// The maze overlay of the game stage. Created, put on the window stack and freed by the
// stage controller; its contents come with its own window.
#include "ui/Form.h"

class Tqor_ShowMap : public Twb_Form {};

// The live window, or null.
inline Tqor_ShowMap* wb_ShowMap = nullptr;
