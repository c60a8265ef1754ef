// The waist pouch's list and the server's confirmations of the pouch moves, and the
// medicine chest's changes: sub-codes of the mixed game message 184.
#include <string>

#include "engine/util/FileLog.h"
#include "features/trade/TradeState.h"
#include "net/PayloadReader.h"
#include "platform/SysUtils.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"
#include "world/session/StateHandlers.h"

void TTradeState::OnPouchAndChest(TSessionContext& c, TPayloadReader& r) {
  const auto sub = static_cast<uint8_t>(r.CurrentSubCode());
  Twb_Role* role = c.Role();
  if (!role) return;
  int record = 0;
  while (!r.AtEnd()) {
    if (sub >= 151) {
      const uint16_t item = r.U16("a chest item");
      const uint16_t count = r.U16("a chest count");
      if (sub <= 152)
        role->AddChestItem(item, count);
      else
        role->TakeChestItem(item, count);
      if (sub == 153) role->ChangeItemCount(item, count, 0);
      continue;
    }
    const uint16_t item = r.U16("a pouch item");
    const uint16_t value = r.U16("a pouch value");
    const uint8_t wear = r.U8("a pouch wear");
    switch (sub) {
      case 17:
        // The pouch has seven slots; a longer list is the server's fault.
        if (record < 7)
          role->SetPouchSlot(item, value, record, 0, wear);
        else if (record == 7)
          WriteLog(Format("pouch list: records past the seventh are ignored (item %d)", item));
        ++record;
        break;
      case 18:
        role->ConfirmPouchSlot(item, value, wear);
        break;
      default:
        role->ConfirmBagEntryFromPouch(item, value, wear);
        break;
    }
  }
  if (sub == 151) role->FChestFlag = 1;
}

void RegisterPouchHandlers(TStateHandlers<TTradeState>& h) {
  h.Subs<&TTradeState::OnPouchAndChest>(184, 17, 19);
  h.Subs<&TTradeState::OnPouchAndChest>(184, 151, 154);
}
