#include "hud/CommandForm.h"

#include "hud/NoteForm.h"
#include "net/requests/MsgSender.h"
#include "world/Man.h"
#include "world/ManManager.h"

void Twb_CommandForm::PartyInviteAnswered(bool ok, int32_t inviter) {
  constexpr int kDecline = 0;
  constexpr int kAccept = 1;
  if (!wb_MsgSender) return;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (ok && own && own->FRiding) {
    if (wb_NoteForm) wb_NoteForm->AddMessage("骑马不可组队", 0);
    ok = false;
  }
  // The tag holds the id as the server sent it, all 32 bits.
  wb_MsgSender->SendPartyInvite(ok ? kAccept : kDecline, static_cast<uint32_t>(inviter));
}
