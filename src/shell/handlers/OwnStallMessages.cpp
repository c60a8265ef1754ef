#include "shell/handlers/OwnStallMessages.h"

#include <string>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "items/ItemForm.h"
#include "net/PayloadReader.h"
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

}  // namespace

bool HandleOwnStallMessage(uint8_t Sub, TPayloadReader& R) {
  if (Sub != 21 && Sub != 22 && Sub != 23 && Sub != 32 && Sub != 41 && Sub != 42 && Sub != 43 && Sub != 52)
    return false;
  if (!wb_Role1) return true;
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
      return true;
    case 22: {
      const TRoleStallRecord r = ReadFullRecord(R);
      role.AddStallItem(r);
      role.RemoveBagItems(r.Item, r.Value, r.Count, 0, r.Wear);
      AddNotice("已将" + std::to_string(r.Count) + "个" + ItemName(r.Item) + "放入随身摊", 0);
      if (wb_ItemForm) wb_ItemForm->ReloadBag();
      return true;
    }
    case 23: {
      const TRoleStallRecord r = ReadFullRecord(R);
      for (uint16_t k = 0; k < r.Count; ++k)
        if (!role.AddBagItem(r.Item, r.Value, 0, r.Wear)) break;
      AddNotice("已将" + std::to_string(r.Count) + "个" + ItemName(r.Item) + "放入身上", 0);
      role.RemoveStallItem(r.Item, r.Value, true, r.Count);
      if (wb_ItemForm) wb_ItemForm->ReloadBag();
      return true;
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
      return true;
    default: return true;
  }
}
