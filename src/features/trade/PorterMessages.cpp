// The porter's delivery (188/45): the hired porter brings rations or a gathering tool
// into the bag, and the rations go onto the item bar, where the automatic use of
// essence items finds them while the character works.
#include <string>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "features/trade/AutoWorkTools.h"
#include "features/trade/TradeState.h"
#include "net/PayloadReader.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"
#include "world/session/StateHandlers.h"

namespace {

// Pieces a delivery brings: five rations, three of a tool, nothing of anything else.
int32_t DeliveredCount(uint16_t Item) {
  if (Item == kAutoWorkRations) return 5;
  switch (Item) {
    case 45001: case 45007: case 45010: case 45401: case 45403: case 45421: case 45423: return 3;
    default: return 0;
  }
}

}  // namespace

void TTradeState::OnPorterDelivery(TSessionContext& c, TPayloadReader& r) {
  const uint16_t item = r.U16("the item");
  if (GetItemRecordIndex(item) == 0) return;
  const int32_t count = DeliveredCount(item);
  AddNotice("脚夫帮你送来" + std::to_string(count) + "个" + GetItemRecord(item).NameText(), 0);
  Twb_Role* role = c.Role();
  if (!role) return;
  role->ChangeItemCount(item, count, 0);
  if (item == kAutoWorkRations) PutItemsOnShortcutBar(kAutoWorkRations, 400);
}

void RegisterPorterHandlers(TStateHandlers<TTradeState>& h) { h.Sub<&TTradeState::OnPorterDelivery>(188, 45); }
