#include "hud/NoteForm.h"

Twb_NoteForm* wb_NoteForm = nullptr;

void Twb_NoteForm::AddMessage(const std::string& text, uint8_t colour) { FMessages.push_back({text, colour}); }

void Twb_NoteForm::AddChatLine(const std::string& text, int kind, int a, int b) {
  FChatLines.push_back({text, kind, a, b});
}
