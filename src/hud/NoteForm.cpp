#include "hud/NoteForm.h"

Twb_NoteForm* wb_NoteForm = nullptr;

void Twb_NoteForm::AddMessage(const std::string& text, uint8_t colour) {
  FMessages.push_back(TNotice{text, colour});
}

void Twb_NoteForm::AddChatLine(const std::string& text, int32_t channel, bool linkCheck, int32_t speaker) {
  FChatLines.push_back(TChatLine{text, channel, linkCheck, speaker});
}

bool Twb_NoteForm::HasItemLink(const TItemLink& link) const {
  for (const TItemLink& held : FItemLinks)
    if (held == link) return true;
  return false;
}

void Twb_NoteForm::DrawScreenMessages() {
  // The on-screen lines come with the message log's own drawing; nothing is shown yet.
}
