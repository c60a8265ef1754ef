// Single item changes the server reports (counts, wear, value words, item-bar uses),
// the use and drop of a bag entry, and the request rate limit.
#include <algorithm>
#include <utility>

#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "net/requests/ItemsRequests.h"
#include "platform/SysUtils.h"
#include "ui/Cursor.h"
#include "world/GdItemManager.h"
#include "world/Role.h"
#include "world/RoleBagLink.h"
#include "world/session/GameEvents.h"

// Asks the rest of the game yes-or-no questions through events and keeps bag entries, bar slots
// and equipment in step as single items change. Most changes find their piece by item number,
// value and old wear, so they must run while those still match. The low seven bits of an entry's
// state decide whether a change may touch it; 20 marks an entry reserved for the item bar, whose
// slot has to change with it. Use and drop work the other way round, marking the entry first and
// then sending the request.
bool CommandsLocked() {
  TCommandsLockedAsked ask;
  return RaiseGameEvent(ask) && ask.Locked;
}

// When RaiseGameEvent returns false the contest counts as not running, and DropBagEntry goes on.
bool RoleBagInContest() {
  TContestRunningAsked ask;
  return RaiseGameEvent(ask) && ask.Running;
}

// True means the piece was refused, and DropBagEntry then stops before it changes the entry's
// state.
bool RoleBagItemActivated(uint16_t Item, uint16_t Value, uint8_t Tag) {
  TItemActivatedAsked ask{Item, Value, Tag};
  return RaiseGameEvent(ask) && ask.Refused;
}

void ArrangeBagWindow(int Layout) {
  if (!RaiseGameEvent(TBagLayoutAsked{Layout})) NotBuilt("items", "the bag window's arrange link");
}

// The sign of N picks the path: zero or more adds pieces one by one, below zero removes them.
// Value matters only when adding; removal goes by item number alone.
void Twb_Role::ChangeItemCount(uint16_t Item, int32_t N, uint16_t Value) {
  if (N >= 0) {
    const uint8_t full = GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).FullValue : 0;
    // A refusal (full bag, no section) refuses the rest as well.
    for (int32_t i = 0; i < N; ++i)
      if (!AddBagItem(Item, Value, 0, full)) break;
    return;
  }
  const int section = SectionOfItem(Item);
  if (section == 0) return;
  TRoleBagSection& bag = Bag(section);
  const int32_t used = UsedOf(bag);
  // Widened before the sign is turned, because the lowest 32-bit number has no positive
  // counterpart in 32 bits.
  const int64_t wanted = -int64_t{N};
  int64_t left = wanted;
  for (int32_t i = 0; i < used && left > 0; ++i) {
    TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    if (e.Item != Item) continue;
    const uint8_t state = e.State & 0x7F;
    if (state == 0) {
      e.Item = 0;
      --left;
    } else if (state == 20) {
      // The break empties one slot for one entry, so a second equal piece on the bar keeps its
      // slot.
      for (TRoleItemBarSlot& slot : FItemBar)
        if (slot.Item == Item && slot.Value == e.Value && slot.Wear == e.Wear) {
          slot.Item = 0;
          break;
        }
      e.Item = 0;
      --left;
    }
  }
  // Entries in state 21 are a last resort, taken only when the first pass found too few.
  if (section <= 4)
    for (int32_t i = 0; i < used && left > 0; ++i) {
      TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
      if (e.Item != Item || (e.State & 0x7F) != 21) continue;
      e.Item = 0;
      e.State = 0;
      --left;
    }
  // Counts what was really cleared: with N at -5 and three entries found, left is 2 and both
  // counters fall by 3.
  const int32_t taken = static_cast<int32_t>(wanted - left);
  bag.Count -= taken;
  FBagCount -= taken;
}

// Changes at most one entry of section 3, trying state 4 first, then 20, then 0.
void Twb_Role::ChangeItemWear(uint16_t Item, uint16_t Value, uint8_t NewWear, uint8_t OldWear) {
  if (Item == FWorkTool && Value == FWorkToolValue && OldWear == FWorkToolWear) FWorkToolWear = NewWear;
  TRoleBagSection& bag = Bag(3);
  const int32_t used = UsedOf(bag);
  const auto find = [&](uint8_t state) -> TRoleBagEntry* {
    for (int32_t i = 0; i < used; ++i) {
      TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
      if (e.Item == Item && e.Value == Value && e.Wear == OldWear && (e.State & 0x7F) == state) return &e;
    }
    return nullptr;
  };
  if (TRoleBagEntry* tool = find(4)) {
    tool->Wear = NewWear;
    // Keeps the top bit and returns the entry to state 0: 0x84 becomes 0x80.
    tool->State &= 0x80;
  } else if (TRoleBagEntry* reserved = find(20)) {
    reserved->Wear = NewWear;
    ChangeItemBarWear(Item, Value, NewWear, OldWear);
  } else if (TRoleBagEntry* normal = find(0)) {
    normal->Wear = NewWear;
  }
}

// Touches only the slot the cursor holds. Without a cursor the index is 255, beyond the bar, and
// nothing happens.
void Twb_Role::ChangeItemBarWear(uint16_t Item, uint16_t Value, uint8_t NewWear, uint8_t OldWear) {
  const uint8_t index = wb_Cursor ? wb_Cursor->ShortcutSlot : 255;
  if (index >= FItemBar.size()) return;
  TRoleItemBarSlot& slot = FItemBar[index];
  if (slot.Bound == 0 || slot.Item != Item || slot.Value != Value || slot.Wear != OldWear) return;
  slot.Wear = NewWear;
  // The stored page needs the new wear too, or the next LoadItemBarPage would bring the old one
  // back.
  const int page = RoleShownItemBarPage();
  if (TItemBarPages* pages = RoleItemBarPages(); pages && page >= 1 && page <= kItemBarPages)
    (*pages)[static_cast<size_t>(page - 1)][index].Wear = NewWear;
}

void Twb_Role::SetItemValue(uint16_t Item, uint16_t OldValue, uint16_t NewValue, uint8_t Wear) {
  // Index 5 is the place ApplyEquipmentWear counts as slot 6. It is tried before the bag, and a
  // match there leaves the bag alone.
  TRoleEquipSlot& weapon = FEquip[5];
  if (weapon.Item == Item && weapon.Value == OldValue && weapon.Wear == Wear) {
    weapon.Value = NewValue;
    return;
  }
  const int section = SectionOfItem(Item);
  if (section == 0) return;
  TRoleBagSection& bag = Bag(section);
  const int32_t used = UsedOf(bag);
  for (int32_t i = 0; i < used; ++i) {
    TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    if (e.Item == Item && e.Value == OldValue && e.Wear == Wear) {
      e.Value = NewValue;
      return;
    }
  }
}

// Uses must be the wear before the use. Ageing calls this before lowering the entry, so 5 in both
// becomes 4 in both.
void Twb_Role::ConsumeItemBarUse(uint16_t Item, uint16_t Value, uint8_t Uses) {
  for (TRoleItemBarSlot& slot : FItemBar) {
    if (slot.Item != Item || slot.Value != Value || slot.Wear != Uses) continue;
    // A slot at 0 uses would wrap to 255: it is spent like the last use.
    if (slot.Wear <= 1)
      slot.Item = 0;
    else
      --slot.Wear;
  }
}

// Copies from bag to bar: whatever now lies at BagPos in section 3 replaces the slot's item, value
// and wear.
void Twb_Role::BindShortcutItem(uint8_t Slot) {
  if (Slot >= FItemBar.size()) return;
  TRoleItemBarSlot& slot = FItemBar[Slot];
  if (slot.Bound == 0) return;
  if (slot.BagPos >= TRoleBagSection::kEntries) {
    WriteErrorLog(Format("item bar: slot %d points at bag entry %d", Slot, slot.BagPos));
    return;
  }
  TRoleBagEntry& e = Bag(3).Entries[slot.BagPos];
  slot.Item = e.Item;
  slot.Value = e.Value;
  slot.Wear = e.Wear;
  slot.Set = 1;
  e.State = 20;
}

void Twb_Role::UseBagItem(int Kind, int32_t Pos, int64_t Extra) {
  if (FStatus[9] > 30) {
    AddNotice("昏迷中......", 0);
    return;
  }
  int section = 0;
  switch (Kind) {
    case 1: case 5: section = 1; break;
    case 3: case 7: section = 3; break;
    case 4: case 8: section = 4; break;
    default: return;
  }
  if (Pos < 0 || Pos >= TRoleBagSection::kEntries) {
    WriteErrorLog(Format("use item: no bag entry %d", Pos));
    return;
  }
  TRoleBagEntry& e = Bag(section).Entries[static_cast<size_t>(Pos)];
  // Sets bits without clearing others: state 0 becomes 17, and a reserved 20 becomes 21, the state
  // ChangeItemCount takes last.
  if (Kind == 1 || Kind == 4) e.State |= 0x11;
  // The low seven bits read 127, which matches no state tested in ageing, dropping or removal by
  // count, so those leave the entry alone.
  if (Kind == 5 || Kind == 8) e.State = 255;
  if (wb_MsgSender) SendUseItem(*wb_MsgSender, e.Item, e.Value, e.Wear, 1, Kind == 7 ? Extra : 0);
}

// Every check that can refuse comes before the state is set, so a refused drop leaves the entry as
// it was.
void Twb_Role::DropBagEntry(int Section, int32_t Pos) {
  if (CommandsLocked()) return;
  if (RoleBagInContest()) {
    AddNotice("比赛中无法丢弃物品", 0);
    return;
  }
  if (!ValidBagEntry(Section, Pos)) {
    WriteErrorLog(Format("drop: no bag entry %d of section %d", Pos, Section));
    return;
  }
  TRoleBagEntry& e = Bag(Section).Entries[static_cast<size_t>(Pos)];
  if (e.Item == 0 || ((e.State & 0x7F) != 0 && (e.State & 0x7F) != 4)) return;
  if (Section == 3 && e.Item == 40943) {
    const bool pouchUsed = std::any_of(FPouch.begin(), FPouch.end(), [](const TRolePouchSlot& s) { return s.Item != 0; });
    if (pouchUsed) {
      AddNotice("请先卸下霹雳腰包上的东西", 0);
      return;
    }
    ArrangeBagWindow(2);
  }
  const uint8_t cls = GetItemRecordIndex(e.Item) != 0 ? GetItemRecord(e.Item).HandlingClass : 0;
  if (cls == 4 || cls == 5 || cls == 8 || cls == 9 || cls == 12) {
    AddNotice("此物品无法丢弃", 0);
    return;
  }
  if (RoleBagItemActivated(e.Item, e.Value, e.Wear)) return;
  uint16_t x = 0, y = 0;
  if (!GetSpotNearSelf(x, y)) {
    WriteErrorLog("drop: no own character on the map");
    return;
  }
  // The piece stays in its entry while the drop is pending. If ageing meets state 19, it removes
  // the own drop from the ground and frees the state.
  e.State = 19;
  // Shown on the ground at once, as the own drop the server has still to confirm.
  if (SessionSlot(&TWorldState::wb_GdItemManager))
    if (Twb_GroundItem* lying = SessionSlot(&TWorldState::wb_GdItemManager)->GetItem(SessionSlot(&TWorldState::wb_GdItemManager)->AddItem(e.Item, e.Value, x, y, e.Wear)))
      lying->FState = 16;
  if (wb_MsgSender) SendDropItem(*wb_MsgSender, e.Item, e.Value, e.Wear, x, y);
}

bool Twb_Role::CanSendRequest() {
  // The window opens with the first request and lets five through. Opened at 5000, it refuses a
  // sixth up to and including 6000; at 6001 a new one starts.
  if (wb_NowTime - FSendWindowStart > 1000) {
    FSendWindowStart = wb_NowTime;
    FSendCount = 1;
    return true;
  }
  if (FSendCount > 4) return false;
  ++FSendCount;
  return true;
}
