#pragma once
// The shared prompt and question boxes answered as the player answers them: through a
// press of their own buttons, which answer the caller at once and hide the box 250 ms
// later. A box waiting for its answer keeps the next one in its turn, so a test that
// asks again answers the first box this way before it.
#include <cstdint>
#include <string>

#include "ui/Button.h"
#include "ui/ConfirmForm.h"
#include "ui/Editor.h"
#include "ui/TextInputForm.h"

// OK with Text in the prompt's editor (set as it stands: a number prompt takes a sign
// or any text the way the editor would hold it).
inline void AnswerPrompt(Twb_TextInputForm& prompt, const std::string& text) {
  prompt.Editor->SetText(text);
  prompt.OKButton->MouseDown(0, 0, 0);
}
inline void AnswerNumber(Twb_TextInputForm& prompt, int32_t number) { AnswerPrompt(prompt, std::to_string(number)); }
inline void CancelPrompt(Twb_TextInputForm& prompt) { prompt.CancelButton->MouseDown(0, 0, 0); }
inline void AnswerQuestion(Twb_ConfirmForm& box, bool ok) {
  (ok ? box.OKButton : box.CancelButton)->MouseDown(0, 0, 0);
}
