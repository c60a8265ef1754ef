#include "hud/NoteForm.h"

void Twb_NoteForm::AddChatLine(const std::string& text, int32_t channel, bool linkCheck, int32_t speaker) {
  FChatLines.push_back(TChatLine{text, channel, linkCheck, speaker});
}
