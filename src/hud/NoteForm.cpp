#include "hud/NoteForm.h"

Twb_NoteForm* wb_NoteForm = nullptr;
