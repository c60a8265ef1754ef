#include "hud/CommandForm.h"

#include <string>

#include "engine/util/NotBuilt.h"
#include "hud/ChannelHotKey.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "hud/Ozm_StopListen.h"
#include "ui/MenuHandler.h"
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

bool Twb_CommandForm::IsJailMap(int32_t map) {
  static constexpr int32_t kJails[] = {98,   1206, 1802, 2106, 2206, 2446, 2505, 3102, 3207,
                                       3406, 3504, 4103, 4306, 4385, 4505, 5102, 5202};
  for (int32_t jail : kJails)
    if (map == jail) return true;
  return false;
}

bool Twb_CommandForm::RunListCommand(int32_t code) {
  if (code != 1007 && code != 1008) return false;
  OpenStopListen(code == 1007 ? 1 : 2);
  return true;
}

void Twb_CommandForm::RunCommand(int32_t code) {
  switch (code) {
    case 1007:
    case 1008:
      RunListCommand(code);
      break;
    case 1010:
      if (wb_ControlForm) wb_ControlForm->SwitchChannelKey();
      break;
    case 1011:
      if (!wb_ChannelHotKey) {
        wb_ChannelHotKey = new TOzm_ChannelHotKey();
        if (wb_MenuHandler) wb_MenuHandler->AddForm(wb_ChannelHotKey);
      }
      wb_ChannelHotKey->Open();
      break;
    default:
      NotBuilt("hud", "command " + std::to_string(code));
      break;
  }
}
