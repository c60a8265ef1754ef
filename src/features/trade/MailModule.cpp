// The mail windows' part of the trade module: the mailbox list (62), the opened mail
// (70) and the answer to a letter to the whole organisation (152), with the compose,
// list, read and picker windows and the names picked for a letter.
#include <string>

#include "features/trade/Fep_EditMailForm.h"
#include "features/trade/Fep_ListMailForm.h"
#include "features/trade/Fep_Mail.h"
#include "features/trade/Fep_ReadMailForm.h"
#include "features/trade/MailState.h"
#include "features/trade/MailWindows.h"
#include "features/trade/Twix_MailPickers.h"
#include "hud/BirdButton.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "world/session/GameModule.h"
#include "features/trade/TradeState.h"
#include "world/session/StateHandlers.h"

namespace {

void MailNotice(const std::string& Text) {
  if (wb_NoteForm) wb_NoteForm->AddMessage(Text, 0);
}

}  // namespace

void TMailState::OnMailList(TSessionContext&, TPayloadReader& r) {
  // Outside the game stage there is no list to keep; the message is read all the same.
  TFep_Mail unkept;
  TFep_Mail& list = wb_MailList ? *wb_MailList : unkept;
  list.Clear();
  Twb_BirdButton* bird = mail::Bird();
  // Entries before a cut one stay; the cut one ends the message.
  while (!r.AtEnd()) {
    const TMailEntry& e = list.AddListEntry(r);
    if (e.Read == 0 && bird) bird->FNoLetter = 0;
  }
  // While a mail is read or written the list is only stored.
  if (bird && (bird->FBirdState == 2 || bird->FBirdState == 3)) return;
  if (wb_MailList) ShowMailList();
}

void TMailState::OnMailRead(TSessionContext&, TPayloadReader& r) {
  // Only whole mails are taken; a length below the subject's ends the list. Without
  // one whole mail nothing changes.
  TFep_Mail mails;
  try {
    while (!r.AtEnd())
      if (!mails.AddReadEntry(r)) break;
  } catch (const TPayloadError&) {
    if (mails.FEntries.empty()) throw;
  }
  if (mails.FEntries.empty() || !wb_MailRead) return;
  *wb_MailRead = std::move(mails);
  ShowOpenedMail();
}

void TMailState::OnOrgMailResult(TSessionContext&, TPayloadReader& r) {
  if (r.AtEnd()) return;
  const uint8_t kind = r.U8("the kind");
  const uint32_t number = r.U32("the number");
  Twb_BirdButton* bird = mail::Bird();
  switch (kind) {
    case 1:
      OpenOrgMailComposer();
      MailNotice("寄信给全组织人员，共需花费：" + std::to_string(number));
      break;
    case 2:
      MailNotice("组织里的钱不够，需花费：" + std::to_string(number));
      if (bird && bird->FBirdState == 3) bird->FBirdState = 0;
      break;
    case 3: MailNotice("已经成功寄给" + std::to_string(number) + "人"); break;
    default: break;
  }
}

void RegisterTradeMail(TGameModule& m) {
  TStateHandlers<TMailState> h(m);
  h.Code<&TMailState::OnRequestResult>(26);
  h.Code<&TMailState::OnMailArrived>(63);
  h.Code<&TMailState::OnMailList>(62);
  h.Code<&TMailState::OnMailRead>(70);
  h.Code<&TMailState::OnOrgMailResult>(152);
  for (mail::TMailKind kind : {mail::TMailKind::Player, mail::TMailKind::Org, mail::TMailKind::Sect,
                               mail::TMailKind::Confession})
    m.Window(MailComposerSlot(kind), kind);
  m.Window(&TTradeState::wb_ListMailForm);
  m.Window(&TTradeState::wb_ReadMailForm);
  m.Window(&TTradeState::wb_FriListForm);
  m.Window(&TTradeState::wb_MailListForm);
  m.State<TMailState>();
}
