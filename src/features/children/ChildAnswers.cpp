// The children's questions to the player: the new child's name and the wish for a
// child; each answer goes back to the server.
#include <string>

#include "engine/util/WireBytes.h"
#include "features/children/ChildWindowLink.h"
#include "features/children/ChildrenState.h"
#include "hud/NoteForm.h"
#include "net/requests/SeaRequests.h"
#include "world/session/HandlerKit.h"
#include "world/session/SessionContext.h"

namespace {

const char* const kChildNamePrompt = "请为小孩取名";

// Answer bytes of the questions.
constexpr char kYes = 1, kNo = 2;

void ChildNameTyped(bool Accepted, const std::string& Text) {
  if (TChildrenState* state = ChildrenState()) state->OnChildNameAnswer(Accepted, Text);
}

}  // namespace

void AskChildName(uint16_t ChildNo) {
  if (TChildrenState* state = ChildrenState()) state->FPendingChildNo = ChildNo;
  handlers::AskWithoutCancel(kChildNamePrompt, ChildNameTyped);
}

void TChildrenState::OnChildNameAnswer(bool Accepted, const std::string& Text) {
  if (!Accepted) return handlers::ShowPromptCancel(true);
  if (!Text.empty() && ChildNameIsValid(Text)) {
    GameContext().Send(SendChildMsg, 23, WordToBytes(FPendingChildNo) + Text);
    return handlers::ShowPromptCancel(true);
  }
  note_form::Notice("请输入适当的名字");
  handlers::AskWithoutCancel(kChildNamePrompt, ChildNameTyped);
}

void AnswerChildWish(bool Accepted) { GameContext().Send(SendExtraMsg, 12, std::string(1, Accepted ? kYes : kNo)); }
