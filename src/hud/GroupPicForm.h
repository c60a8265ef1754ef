#pragma once
// The party portraits. Created, put on the window stack and freed by the
// stage controller; its contents come with its own window.
#include "ui/Form.h"

class TFep_GroupPicForm : public Twb_Form {};

// The live window, or null.
inline TFep_GroupPicForm* wb_GroupPicForm = nullptr;
