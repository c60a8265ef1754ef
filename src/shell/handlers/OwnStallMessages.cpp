// The own portable stall's list as message 189 keeps it: goods listed, put in, taken
// back and priced, in the older family (sub-codes 21, 22, 23, 32) and the newer one
// (41, 42, 43, 52).
#include <string>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "items/ItemForm.h"
#include "net/PayloadReader.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "world/Role.h"

namespace {

// The wear byte a piece has when whole.
uint8_t FullWear(uint16_t Item) { return GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).FullValue : 0; }

std::string ItemName(uint16_t Item) { return GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).NameText() : ""; }

// Item, value, wear byte and count.
TRoleStallRecord ReadFullRecord(TPayloadReader& R) {
  TRoleStallRecord r;
  r.Item = R.U16("the item");
  r.Value = R.U16("the value");
  r.Wear = R.U8("the wear byte");
  r.Count = R.U16("the count");
  return r;
}

// The reader stands after the sub-code.
void HandleOwnStallMessage(TStageContext&, TPayloadReader& R) {
  const auto Sub = static_cast<uint8_t>(R.CurrentSubCode());
  if (!wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  switch (Sub >= 41 ? Sub - 20 : Sub) {
    case 21:
      // The stall's list on entering: item, value, count and a byte not read; the wear
      // is the item's full wear.
      while (R.Left() > 6) {
        TRoleStallRecord r;
        r.Item = R.U16("the item");
        r.Value = R.U16("the value");
        r.Count = R.U16("the count");
        R.Skip(1, "a byte not read");
        r.Wear = FullWear(r.Item);
        role.AddStallItem(r);
      }
      return;
    case 22: {
      const TRoleStallRecord r = ReadFullRecord(R);
      role.AddStallItem(r);
      role.RemoveBagItems(r.Item, r.Value, r.Count, 0, r.Wear);
      AddNotice("已将" + std::to_string(r.Count) + "个" + ItemName(r.Item) + "放入随身摊", 0);
      if (wb_ItemForm) wb_ItemForm->ReloadBag();
      return;
    }
    case 23: {
      const TRoleStallRecord r = ReadFullRecord(R);
      for (uint16_t k = 0; k < r.Count; ++k)
        if (!role.AddBagItem(r.Item, r.Value, 0, r.Wear)) break;
      AddNotice("已将" + std::to_string(r.Count) + "个" + ItemName(r.Item) + "放入身上", 0);
      role.RemoveStallItem(r.Item, r.Value, true, r.Count);
      if (wb_ItemForm) wb_ItemForm->ReloadBag();
      return;
    }
    case 32:
      while (R.Left() > 11) {
        TRoleStallRecord r;
        r.Item = R.U16("the item");
        r.Value = R.U16("the value");
        r.PriceItem = R.U16("the price item");
        r.PriceItemCount = R.U16("the price item's count");
        r.PriceMoney = R.U32("the price in money");
        role.SetStallItemPrice(r);
      }
      return;
    default: return;
  }
}

}  // namespace

void RegisterOwnStallHandlers(TDispatch& d) {
  for (const uint8_t older : {21, 22, 23, 32}) {
    d.AddSub(189, older, "HandleOwnStallMessage", HandleOwnStallMessage);
    d.AddSub(189, static_cast<uint8_t>(older + 20), "HandleOwnStallMessage", HandleOwnStallMessage);
  }
}
