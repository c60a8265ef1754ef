#pragma once
// The world map window. Created, put on the window stack and freed by the
// stage controller; its contents come with its own window.
#include "ui/Form.h"

class TFep_MapForm : public Twb_Form {};

// The live window, or null.
inline TFep_MapForm* wb_MapForm = nullptr;
