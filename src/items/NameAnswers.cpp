/*
 * Checks a name the player has typed and either sends it on or shows a notice; a cancelled prompt
 * ends without either.
 */
#include "items/NameAnswers.h"

#include "engine/util/GameNotice.h"
#include "items/ChatAsks.h"
#include "items/CommandAsks.h"
#include "net/requests/ItemsRequests.h"
#include "world/CommandState.h"

void NicknameEntered(bool ok, const std::string& text) {
  if (!ok) return;
  if (command_asks::HasDirtyWord(text) || !TCommandState::HasNoBlanks(text)) return AddNotice("不正确的新外号");
  command_asks::SendNickname(text);
}

void RenameAnswered(bool ok, const std::string& text) {
  if (!ok) return;
  if (chat_asks::HasDirtyWord(text) || !TCommandState::HasNoBlanks(text)) return AddNotice("不正确的新名称");
  // With no message sender the accepted name is dropped without a notice.
  if (wb_MsgSender) SendRenameScroll(*wb_MsgSender, text);
}
