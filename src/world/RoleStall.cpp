// The portable stall's list: up to fifty kinds of item the player offers, each with
// its count and the price asked per piece.
#include <algorithm>

#include "engine/util/GameNotice.h"
#include "world/Role.h"
#include "world/StallControl.h"
#include "world/session/GameEvents.h"

// Keeps the player's stall offers in the fixed array FStallItems, where item number and value
// together identify a kind and item 0 marks a free slot. Adding, removing and pricing look the
// kind up first, and changes of stock are announced with a game event that points at the live
// record. The pending-price functions at the end work on a list the caller owns and do not touch
// the stall.
int32_t Twb_Role::FindStallRecord(uint16_t Item, uint16_t Value) const {
  for (int32_t i = 0; i < kStallSlots; ++i) {
    const TRoleStallRecord& r = FStallItems[static_cast<size_t>(i)];
    if (r.Item != 0 && r.Item == Item && r.Value == Value) return i;
  }
  return -1;
}

int32_t Twb_Role::FindFreeStallSlot() const {
  for (int32_t i = 0; i < kStallSlots; ++i)
    if (FStallItems[static_cast<size_t>(i)].Item == 0) return i;
  return -1;
}

int32_t Twb_Role::CountStallItems() const {
  return static_cast<int32_t>(
      std::count_if(FStallItems.begin(), FStallItems.end(), [](const TRoleStallRecord& r) { return r.Item != 0; }));
}

// Any one of the three price fields is enough to count as priced. Free slots are skipped because
// their old price may remain in the record.
int32_t Twb_Role::CountPricedStallItems() const {
  return static_cast<int32_t>(std::count_if(FStallItems.begin(), FStallItems.end(), [](const TRoleStallRecord& r) {
    return r.Item != 0 && (r.PriceItem != 0 || r.PriceItemCount != 0 || r.PriceMoney != 0);
  }));
}

void Twb_Role::AddStallItem(const TRoleStallRecord& Record) {
  // An item number 0 would take a free slot and still read as free.
  if (Record.Item == 0) return;
  const int32_t at = FindStallRecord(Record.Item, Record.Value);
  if (at < 0) {
    const int32_t free = FindFreeStallSlot();
    if (free < 0) {
      AddNotice("随身摊内的物品种类已达上限", 0);
      return;
    }
    TRoleStallRecord& r = FStallItems[static_cast<size_t>(free)];
    // The whole record is taken over, price included, which also overwrites whatever the slot's
    // last kind left behind.
    r = Record;
    // A record never holds more than a stall takes of one kind.
    r.Count = std::min(r.Count, kStallPieceLimit);
    RaiseGameEvent(TStallStoreChanged{&r, true, true});
    return;
  }
  TRoleStallRecord& r = FStallItems[static_cast<size_t>(at)];
  // The sum is widened to 32 bits so it cannot wrap before the comparison. What exceeds the limit
  // is dropped, and the record keeps the price it already had.
  if (uint32_t{r.Count} + Record.Count > kStallPieceLimit) {
    r.Count = kStallPieceLimit;
    AddNotice("再也放不下这样物品", 0);
  } else {
    r.Count = static_cast<uint16_t>(r.Count + Record.Count);
  }
  RaiseGameEvent(TStallStoreChanged{&r, true, true});
}

void Twb_Role::RemoveStallItem(uint16_t Item, uint16_t Value, bool Refresh, uint16_t Count) {
  const int32_t at = FindStallRecord(Item, Value);
  if (at < 0) return;
  TRoleStallRecord& r = FStallItems[static_cast<size_t>(at)];
  // Removing more than there is leaves 0 instead of wrapping.
  r.Count = Count < r.Count ? static_cast<uint16_t>(r.Count - Count) : 0;
  // Raised before the item number is cleared, so whoever handles the event can still read which
  // kind has run out.
  RaiseGameEvent(TStallStoreChanged{&r, Refresh, false});
  // The slot is free again; its record stays for the next kind.
  if (r.Count == 0) r.Item = 0;
}

void Twb_Role::SetStallItemPrice(const TRoleStallRecord& Record) {
  const int32_t at = FindStallRecord(Record.Item, Record.Value);
  if (at < 0) {
    AddNotice("随身摊内无此样物品", 0);
    return;
  }
  TRoleStallRecord& r = FStallItems[static_cast<size_t>(at)];
  // Only the price fields are copied; the count in the passed record is ignored, and no event is
  // raised.
  r.PriceItem = Record.PriceItem;
  r.PriceItemCount = Record.PriceItemCount;
  r.PriceMoney = Record.PriceMoney;
}

// Appends without looking for an earlier price of the same kind. The search returns the oldest
// one, and a removal takes out only that one, after which a later duplicate is found.
void AddPendingStallPrice(std::vector<TRoleStallRecord>& List, const TRoleStallRecord& Price) { List.push_back(Price); }

int32_t FindPendingStallPrice(const std::vector<TRoleStallRecord>& List, uint16_t Item, uint16_t Value) {
  for (size_t i = 0; i < List.size(); ++i)
    if (List[i].Item == Item && List[i].Value == Value) return static_cast<int32_t>(i);
  return -1;
}

void RemovePendingStallPrice(std::vector<TRoleStallRecord>& List, uint16_t Item, uint16_t Value) {
  const int32_t at = FindPendingStallPrice(List, Item, Value);
  // The erase keeps the order but moves later prices down by one, so an index found earlier is no
  // longer valid.
  if (at >= 0) List.erase(List.begin() + at);
}
