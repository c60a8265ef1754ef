#pragma once
// The shared prompt, question and message boxes answered as the player answers them: through a
// press of their own buttons, which answer the caller at once and hide the box 250 ms
// later. A box waiting for its answer keeps the next one in its turn, so a test that
// asks again answers the first box this way before it.
#include <cstdint>
#include <string>

#include "ui/Button.h"
#include "ui/ConfirmForm.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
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
// The message box closed when it waits for the player: what its OK button does (the
// press itself closes it in the paint 250 ms later, which a test without frames does
// not reach).
inline void CloseMessage() {
  if (wb_MessageForm && wb_MessageForm->WaitsForAnswer()) wb_MessageForm->OK();
}
// Every box that waits for the player, and every one that waits its turn behind it,
// declined or closed in the order they came, the window stack's queues run between
// (a box's turn comes with the queues); at most Most of them.
inline void DeclineEveryBox(int most = 1000) {
  for (int i = 0; i < most && wb_MenuHandler; ++i) {
    TObject* owner = wb_MenuHandler->ModalOwner;
    if (wb_MenuHandler->AnswerBoxWaits()) {
      if (auto* message = dynamic_cast<Twb_MessageForm*>(owner)) message->OK();
      else if (auto* question = dynamic_cast<Twb_ConfirmForm*>(owner)) question->Cancel();
      else if (auto* prompt = dynamic_cast<Twb_TextInputForm*>(owner)) prompt->Cancel();
      else break;
    } else if (wb_MenuHandler->OpeningsWaiting() == 0) {
      break;
    }
    wb_MenuHandler->ProcessQueues();
  }
}
