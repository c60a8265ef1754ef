#pragma once
// The second message log of the game stage. Created, put on the window stack and freed by the
// stage controller; its contents come with its own window.
#include "ui/Form.h"

class Twb_NoteForm2 : public Twb_Form {};

// The live window, or null.
inline Twb_NoteForm2* wb_NoteForm2 = nullptr;
