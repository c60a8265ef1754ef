#include "items/NameAnswers.h"

#include "engine/util/GameNotice.h"
#include "items/ChatLink.h"
#include "items/CommandLink.h"
#include "net/requests/ItemsRequests.h"
#include "world/CommandState.h"

void NicknameEntered(bool ok, const std::string& text) {
  if (!ok) return;
  ICommandLink& link = CommandLink();
  if (link.HasDirtyWord(text) || !TCommandState::HasNoBlanks(text)) return AddNotice("不正确的新外号");
  link.SendNickname(text);
}

void RenameAnswered(bool ok, const std::string& text) {
  if (!ok) return;
  if (ChatLink().HasDirtyWord(text) || !TCommandState::HasNoBlanks(text)) return AddNotice("不正确的新名称");
  if (wb_MsgSender) SendRenameScroll(*wb_MsgSender, text);
}
