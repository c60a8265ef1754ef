// The own portable stall as message 189 keeps it: goods listed, put in, taken back,
// priced, sold and bought, its talk lines and the newer stall's rented times, in the
// older family (sub-codes 21-25, 28-33) and the newer one (41-45, 48-58). Other
// players' stalls (26, 27, 46, 47) are the stall objects' family.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/tables/ItemTable.h"
#include "engine/util/EngineLog.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/trade/StallForms.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "net/PayloadReader.h"
#include "world/session/HandlerKit.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "world/GdItemManager.h"
#include "world/Role.h"
#include "world/StallControl.h"
#include "world/WorldState.h"

using handlers::kMostDays;

namespace {

// The wear byte a piece has when whole.
uint8_t FullWear(uint16_t Item) { return GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).FullValue : 0; }

// Item, value, wear byte and count.
TRoleStallRecord ReadFullRecord(TPayloadReader& R) {
  TRoleStallRecord r;
  r.Item = R.U16("the item");
  r.Value = R.U16("the value");
  r.Wear = R.U8("the wear byte");
  r.Count = R.U16("the count");
  return r;
}

constexpr uint16_t kStallRentItem = 23062;

// Days as seconds, the fraction cut off; a value that is no number or lies outside
// 0..kMostDays days gives false (logged).
bool DaysToSeconds(double Days, uint32_t& Seconds) {
  if (!std::isfinite(Days) || Days < 0 || Days > kMostDays) {
    WriteErrorLog("HandleOwnStallMessage: a stall time of " + std::to_string(Days) + " days refused");
    return false;
  }
  Seconds = static_cast<uint32_t>(Days * 86400.0);
  return true;
}

// The answer to a price change: on success the price asked goes to the record and
// to the open windows of that stall; either way it waits no longer. Each stall reads
// its own list.
void OnPriceAnswer(TPayloadReader& R, bool Portable) {
  const uint16_t item = R.U16("the item");
  const uint16_t value = R.U16("the value");
  const uint8_t result = R.U8("the result");
  if (result != 1 && result != 2) return;
  AddNotice(result == 1 ? "变更价格成功" : "变更价格失败", 0);
  auto& pending = SessionValue(&TWorldState::wb_StallControl).Pending(Portable);
  const int32_t at = FindPendingStallPrice(pending, item, value);
  if (result == 1 && at >= 0) {
    if (wb_Role1) wb_Role1->SetStallItemPrice(pending[static_cast<size_t>(at)]);
    StallPriceApplied(Portable, item, value);
  }
  RemovePendingStallPrice(pending, item, value);
}

// A piece of the own stall sold (kind 1) or a purchase from another's stall (2).
void OnStallTrade(Twb_Role& Role, TPayloadReader& R) {
  const uint8_t kind = R.U8("the kind");
  const uint16_t item = R.U16("the item");
  const uint16_t value = R.U16("the value");
  const uint16_t count = R.U16("the count");
  if (kind == 1) {
    if (count == 0) return;
    const int32_t slot = Role.FindStallRecord(item, value);
    if (slot < 0) return;
    const TRoleStallRecord sold = Role.FStallItems[static_cast<size_t>(slot)];
    Role.RemoveStallItem(item, value, false, count);
    // A barter price: the buyer's goods come into the stall.
    if (sold.PriceItem != 0 && sold.PriceItemCount != 0) {
      TRoleStallRecord paid;
      paid.Item = sold.PriceItem;
      paid.Wear = FullWear(sold.PriceItem);
      const uint32_t pieces = static_cast<uint32_t>(count) * sold.PriceItemCount;
      paid.Count = static_cast<uint16_t>(std::min<uint32_t>(pieces, 0xFFFF));
      Role.AddStallItem(paid);
    }
    return;
  }
  if (kind != 2) return;
  if (count == 0) return AddNotice("购买失败", 0);
  for (uint16_t k = 0; k < count; ++k)
    if (!Role.AddBagItem(item, value, 0, FullWear(item))) break;
  AddNotice("购买" + std::to_string(count) + "个" + KnownItemName(item) + "成功", 0);
  if (SessionSlot(&TItemsState::wb_ItemForm)) SessionSlot(&TItemsState::wb_ItemForm)->ReloadBag();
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
      AddNotice("已将" + std::to_string(r.Count) + "个" + KnownItemName(r.Item) + "放入随身摊", 0);
      if (SessionSlot(&TItemsState::wb_ItemForm)) SessionSlot(&TItemsState::wb_ItemForm)->ReloadBag();
      return;
    }
    case 23: {
      const TRoleStallRecord r = ReadFullRecord(R);
      for (uint16_t k = 0; k < r.Count; ++k)
        if (!role.AddBagItem(r.Item, r.Value, 0, r.Wear)) break;
      AddNotice("已将" + std::to_string(r.Count) + "个" + KnownItemName(r.Item) + "放入身上", 0);
      role.RemoveStallItem(r.Item, r.Value, true, r.Count);
      if (SessionSlot(&TItemsState::wb_ItemForm)) SessionSlot(&TItemsState::wb_ItemForm)->ReloadBag();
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
    case 24: return OnPriceAnswer(R, Sub >= 41);
    case 25: {
      const uint8_t n = R.U8("the line");
      const uint8_t result = R.U8("the result");
      const char* tail = result == 1 ? "成功" : result == 2 ? "失败" : "";
      AddNotice("设定第" + std::to_string(n) + "句对话" + tail, 0);
      return;
    }
    case 28: {
      // The goods clicked on another's stall: the buy window of that stall shows them.
      StallEntry e;
      e.Item = R.U16("the item");
      e.Value = R.U16("the value");
      e.Count = R.U16("the count");
      e.PriceItem = R.U16("the price item");
      e.PriceItemCount = R.U16("the price item's count");
      e.PriceMoney = R.U32("the price in money");
      e.Wear = FullWear(e.Item);
      TB_StallTradeForm::ShowFor(Sub >= 41, e);
      return;
    }
    case 29: return OnStallTrade(role, R);
    case 30: {
      const uint32_t owner = R.U32("the stall keeper");
      const uint8_t index = R.U8("the goods index");
      if (SessionSlot(&TWorldState::wb_GdItemManager)) SessionSlot(&TWorldState::wb_GdItemManager)->RemoveStallGoods(static_cast<int32_t>(owner), index);
      return;
    }
    case 31: {
      uint8_t lines = 0;
      while (R.Left() > 2) {
        const uint8_t index = R.U8("the line number");
        if (index < 1 || index > Twb_Role::kStallTalkLines || lines >= Twb_Role::kStallTalkLines) {
          WriteErrorLog("HandleOwnStallMessage: talk line " + std::to_string(index) + " refused");
          break;
        }
        std::string text = R.Text8("the talk line");
        if (text.size() > Twb_Role::kStallTalkLimit) text.resize(Twb_Role::kStallTalkLimit);
        role.FStallTalk[index - 1u] = std::move(text);
        role.FStallTalkCount = ++lines;
      }
      return;
    }
    default: break;
  }
  if (Sub == 33) {
    role.FStallValue16 = R.U16("the first stall value");
    role.FStallValue32 = R.U32("the second stall value");
    return;
  }
  TStallControl& c = SessionValue(&TWorldState::wb_StallControl);
  switch (Sub) {
    case 53: c.Value = R.U32("the stall value"); return;
    case 54: {
      uint32_t seconds = 0;
      if (!DaysToSeconds(R.F64("the days"), seconds)) return;
      c.DurationA = seconds;
      c.StartA = wb_NowTime;
      if (role.CountBagItem(kStallRentItem) > 0) c.StateA = 1;
      return;
    }
    case 55: {
      uint32_t seconds = 0;
      if (!DaysToSeconds(R.F64("the days"), seconds)) return;
      c.DurationB = seconds;
      c.StartB = wb_NowTime;
      c.StateB = 2;
      return;
    }
    case 56: c.OwnStall = 1; return;
    case 57:
      c.StateA = R.U8("the state");
      if (c.StateA == 2) c.StartA = wb_NowTime;
      return;
    case 58: c.StateB = 1; return;
    default: return;
  }
}

}  // namespace

void RegisterOwnStallHandlers(TDispatch& d) {
  for (const uint8_t older : {21, 22, 23, 24, 25, 28, 29, 30, 31, 32}) {
    d.AddSub(189, older, "HandleOwnStallMessage", HandleOwnStallMessage);
    d.AddSub(189, static_cast<uint8_t>(older + 20), "HandleOwnStallMessage", HandleOwnStallMessage);
  }
  d.AddSub(189, 33, "HandleOwnStallMessage", HandleOwnStallMessage);
  d.AddSubs(189, 53, 58, "HandleOwnStallMessage", HandleOwnStallMessage);
}
