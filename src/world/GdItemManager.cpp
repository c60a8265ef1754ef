/*
 * Keeps the ground items in a fixed table of slots that own them, with an index from item, value
 * and position to slot numbers. Adding fills a slot and then indexes it; removing takes it out of
 * the index before the entry is destroyed, because the key is computed from the entry's own
 * fields. Those fields must therefore stay unchanged while an entry is in the table, whereas its
 * state may change freely. Pick-ups and own drops wait in a pending state until a later call finds
 * them by their values and settles them. Scans stop at the top, so count and top must follow every
 * change.
 */
#include "world/GdItemManager.h"

#include <algorithm>

#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "net/requests/StallRequests.h"
#include "platform/SysUtils.h"
#include "ui/Cursor.h"
#include "world/MapView.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/SlotTable.h"

namespace {

// The index key leaves out the slot byte, so entries that differ only there share one index list
// and are told apart here.
bool Matches(const Twb_GroundItem& g, uint16_t Item, uint16_t Value, uint8_t Slot, uint16_t X, uint16_t Y) {
  return g.FItem == Item && g.FValue == Value && g.FSlot == Slot && g.FX == X && g.FY == Y;
}

}  // namespace

void Twb_GdItemManager::Index(int32_t Slot) {
  const Twb_GroundItem& g = *FItems[static_cast<size_t>(Slot)];
  std::vector<int32_t>& slots = FIndex[Key(g.FItem, g.FValue, g.FX, g.FY)];
  // Inserting in sorted position keeps the lowest slot first even when a low slot is refilled
  // late: adding 5 to 3, 9 gives 3, 5, 9.
  slots.insert(std::lower_bound(slots.begin(), slots.end(), Slot), Slot);
}

// Must run while the slot still holds its entry, since the key is read from it.
void Twb_GdItemManager::Unindex(int32_t Slot) {
  const Twb_GroundItem& g = *FItems[static_cast<size_t>(Slot)];
  const auto it = FIndex.find(Key(g.FItem, g.FValue, g.FX, g.FY));
  if (it == FIndex.end()) return;
  std::vector<int32_t>& slots = it->second;
  const auto at = std::lower_bound(slots.begin(), slots.end(), Slot);
  if (at != slots.end() && *at == Slot) slots.erase(at);
  // Dropping empty lists keeps the index from growing with every place an item once lay.
  if (slots.empty()) FIndex.erase(it);
}

int32_t Twb_GdItemManager::AddPlaced(uint16_t Item, uint16_t Value, uint8_t State, int32_t Owner, uint8_t Slot,
                                     uint16_t X, uint16_t Y) {
  const int32_t at = FreeTableSlot(FItems, FCount, FTop);
  if (at < 0) {
    WriteErrorLog(Format("ground item %u at %u,%u not added: the table holds %d", Item, X, Y, kSlots));
    return -1;
  }
  auto item = std::make_unique<Twb_GroundItem>();
  item->FItem = Item;
  item->FValue = Value;
  item->FX = X;
  item->FY = Y;
  item->FSlot = Slot;
  // Owner -1 overrides the State passed in, and FOwner stays 0.
  if (Owner == -1) {
    item->FState = Twb_GroundItem::kOwnDrop;
  } else {
    item->FState = State;
    item->FOwner = Owner;
  }
  FItems[static_cast<size_t>(at)] = std::move(item);
  // Index reads the entry through the table, so the slot has to be filled first.
  Index(at);
  // With top 5, filling slot 2 leaves the top alone, while filling slot 5 raises it to 6.
  if (at == FTop) ++FTop;
  ++FCount;
  return at;
}

int32_t Twb_GdItemManager::AddItem(uint16_t Item, uint16_t Value, uint16_t X, uint16_t Y, uint8_t Slot) {
  return AddPlaced(Item, Value, Twb_GroundItem::kLying, 0, Slot, X, Y);
}

int32_t Twb_GdItemManager::AddDropped(int32_t CharacterId, uint16_t Item, uint8_t Slot, uint16_t X, uint16_t Y,
                                      uint16_t Value) {
  if (wb_Role1 && CharacterId == static_cast<int32_t>(wb_Role1->FId)) {
    const int32_t own = FindMatching(Item, Value, Twb_GroundItem::kOwnDrop, Slot, X, Y);
    if (own >= 0) {
      // State is not part of the index key, so confirming the drop needs no new indexing.
      GetItem(own)->FState = Twb_GroundItem::kLying;
      return own;
    }
  }
  return AddItem(Item, Value, X, Y, Slot);
}

// The slot must be in use, which RemoveAt checks beforehand. If slots 0, 1 and 4 are taken,
// freeing 4 lowers the top from 5 to 2.
void Twb_GdItemManager::Free(int32_t Index) {
  Unindex(Index);
  FItems[static_cast<size_t>(Index)].reset();  // leaves every reference to the entry
  --FCount;
  FTop = LowerTableTop(FItems, FTop);
}

void Twb_GdItemManager::ReplaceAll() {
  const bool keepStalls = SessionSlot(&TWorldState::wb_ItemNpcManager) && SessionSlot(&TWorldState::wb_ItemNpcManager)->FStallPicturesLoaded;
  for (int32_t i = 0; i < FTop; ++i) {
    Twb_GroundItem* g = GetItem(i);
    if (!g || (keepStalls && g->IsStallGoods())) continue;
    // The bag is settled before the entry goes, because the item, value and slot byte are read
    // from it.
    if (wb_Role1) {
      if (g->FState == Twb_GroundItem::kPickPending) wb_Role1->ResolvePendingPickUp(g->FItem, g->FValue, false, g->FSlot);
      else if (g->FState == Twb_GroundItem::kOwnDrop) wb_Role1->ResolveDropRequest(g->FItem, g->FValue, false, g->FSlot);
    }
    Unindex(i);
    FItems[static_cast<size_t>(i)].reset();
    --FCount;
  }
  // Lowered once after the loop, so the loop's bound stays fixed while slots are emptied.
  FTop = LowerTableTop(FItems, FTop);
}

void Twb_GdItemManager::Clear() {
  // Slots from the top upward are empty already, so stopping there clears the whole table.
  for (int32_t i = 0; i < FTop; ++i) FItems[static_cast<size_t>(i)].reset();
  FIndex.clear();
  FCount = FTop = 0;
}

void Twb_GdItemManager::RemoveAt(int32_t Index) {
  Twb_GroundItem* g = GetItem(Index);
  // Accepts the -1 of a failed search, so callers may pass a lookup's result straight in.
  if (!g || Index >= FTop) return;
  // Compared before Free, since destroying the entry also takes it off the cursor.
  if (wb_Cursor && wb_Cursor->HeldObject == g) AddNotice("物品已被别人捡走", 0);
  Free(Index);
}

bool Twb_GdItemManager::RemoveAny(uint16_t Item, uint16_t Value, uint8_t Slot, uint16_t X, uint16_t Y) {
  // A lying match is tried first, so when an identical entry is pending, the player's own request
  // and its reservation survive. Own drops and stall goods are not matched.
  if (const int32_t i = FindMatching(Item, Value, Twb_GroundItem::kLying, Slot, X, Y); i >= 0) {
    RemoveAt(i);
    return true;
  }
  if (const int32_t i = FindMatching(Item, Value, Twb_GroundItem::kPickPending, Slot, X, Y); i >= 0) {
    if (wb_Role1) wb_Role1->ResolvePendingPickUp(Item, Value, false, Slot);
    RemoveAt(i);
    return true;
  }
  return false;
}

bool Twb_GdItemManager::RemoveTaken(uint16_t Item, uint16_t Value, uint8_t Slot, uint16_t X, uint16_t Y) {
  return RemoveAny(Item, Value, Slot, X, Y);
}

bool Twb_GdItemManager::ConfirmPickUp(uint16_t Item, uint16_t Value, uint8_t Slot, uint16_t X, uint16_t Y) {
  // Looks only for the pending state, so an identical item still lying there stays.
  const int32_t i = FindMatching(Item, Value, Twb_GroundItem::kPickPending, Slot, X, Y);
  if (i < 0) return false;
  RemoveAt(i);
  return true;
}

bool Twb_GdItemManager::RefusePickUp(uint16_t Item, uint16_t Value, uint8_t Slot, uint16_t X, uint16_t Y) {
  const int32_t i = FindMatching(Item, Value, Twb_GroundItem::kPickPending, Slot, X, Y);
  if (i < 0) return false;
  // Leaving the pending state also makes the entry drawn again, as CollectDrawOrders skips pending
  // ones.
  GetItem(i)->FState = Twb_GroundItem::kLying;
  return true;
}

void Twb_GdItemManager::MarkPickPending(Twb_GroundItem& Entry) {
  // A second request for the same entry stops here, so the bag does not reserve it twice.
  if (Entry.FState != Twb_GroundItem::kLying) return;
  Entry.FState = Twb_GroundItem::kPickPending;
  if (wb_Role1) wb_Role1->AddPickedUpItem(Entry.FItem, Entry.FValue, Entry.FSlot);
}

// No position is given, so the index key cannot be built and the slots are scanned; of two equal
// drops the one in the lower slot goes.
bool Twb_GdItemManager::RemoveOwnDrop(uint16_t Item, uint16_t Value, uint8_t Slot) {
  for (int32_t i = 0; i < FTop; ++i) {
    const Twb_GroundItem* g = GetItem(i);
    if (g && g->FState == Twb_GroundItem::kOwnDrop && g->FItem == Item && g->FValue == Value && g->FSlot == Slot) {
      RemoveAt(i);
      return true;
    }
  }
  return false;
}

void Twb_GdItemManager::RemoveStallGoods(int32_t Owner, int32_t StallSlot) {
  if (StallSlot == -1) {
    // Removing may lower the top during the loop, but entries never move to other slots, so none
    // is skipped.
    for (int32_t i = 0; i < FTop; ++i)
      if (const Twb_GroundItem* g = GetItem(i); g && g->IsStallGoods() && g->FOwner == Owner) RemoveAt(i);
    return;
  }
  // The state is one byte, so 20 + stall slot must not pass 255: slot 235 is the last that fits.
  if (StallSlot < 0 || StallSlot > 255 - Twb_GroundItem::kStallBase) return;
  RemoveAt(IndexOfStallSlot(Owner, StallSlot));
}

void Twb_GdItemManager::OpenStall(int32_t Owner, int32_t StallSlot) {
  if (wb_Role1 && Owner == static_cast<int32_t>(wb_Role1->FId)) return;
  std::string data;
  // The keeper's id goes out low byte first, so 0x01020304 becomes 04 03 02 01, followed by one
  // byte for the stall slot.
  for (int k = 0; k < 4; ++k) data += static_cast<char>((static_cast<uint32_t>(Owner) >> (8 * k)) & 0xFF);
  data += static_cast<char>(StallSlot & 0xFF);
  if (wb_MsgSender) SendStallMsg(*wb_MsgSender, 47, data);
}

int32_t Twb_GdItemManager::FindMatching(uint16_t Item, uint16_t Value, uint8_t State, uint8_t Slot, uint16_t X,
                                        uint16_t Y) const {
  const auto it = FIndex.find(Key(Item, Value, X, Y));
  if (it == FIndex.end()) return -1;
  // The list is in slot order, so the first hit is the lowest matching slot. The state is read
  // from the entry itself and is always current.
  for (const int32_t i : it->second) {
    const Twb_GroundItem* g = GetItem(i);
    if (g && g->FState == State && Matches(*g, Item, Value, Slot, X, Y)) return i;
  }
  return -1;
}

int32_t Twb_GdItemManager::IndexOfStallSlot(int32_t Owner, int32_t StallSlot) const {
  for (int32_t i = 0; i < FTop; ++i) {
    const Twb_GroundItem* g = GetItem(i);
    // Stall slot 3 is looked for as state 23.
    if (g && g->FOwner == Owner && g->FState == Twb_GroundItem::kStallBase + StallSlot) return i;
  }
  return -1;
}

// Compares addresses only and does not read through Entry.
int32_t Twb_GdItemManager::IndexOf(const Twb_GroundItem* Entry) const {
  if (!Entry) return -1;
  for (int32_t i = 0; i < FTop; ++i)
    if (FItems[static_cast<size_t>(i)].get() == Entry) return i;
  return -1;
}

void Twb_GdItemManager::CollectDrawOrders(int32_t ViewX, int32_t ViewY) const {
  const uint8_t kind = CurrentSceneKind();
  if (!wb_MapView || (kind != 0 && kind != 1 && kind != 6 && kind != 8)) return;
  // The margin lets items just outside the view still be drawn at its edge. For kind 0 and ViewX
  // 100, x from 86 to 914 is accepted, both ends included.
  const int32_t margin = kind == 0 ? 14 : 18;
  const int32_t left = ViewX - margin, right = ViewX + 800 + margin;
  const int32_t top = ViewY - margin, bottom = ViewY + 540 + margin;
  for (int32_t i = 0; i < FTop; ++i) {
    Twb_GroundItem* g = GetItem(i);
    if (!g || g->FState == Twb_GroundItem::kPickPending) continue;
    if (g->FX < left || g->FX > right || g->FY < top || g->FY > bottom) continue;
    wb_MapView->AddDrawOrder(g, 0, g->FX, g->FY);
  }
}

Twb_GroundItem* Twb_GdItemManager::GetItem(int32_t Index) const {
  // The bound is the table size and not the top; slots above the top are empty and give null as
  // well.
  if (Index < 0 || Index >= kSlots) return nullptr;
  return FItems[static_cast<size_t>(Index)].get();
}
