// The bag entry operations of the own record: adding, removing, finding and marking
// entries of the five sections. None of them sends anything.
#include <algorithm>

#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "platform/SysUtils.h"
#include "world/EscortCargo.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

namespace {

// Bit 0x80 of State is the price mark that SetBagItemPrice sets; the low seven bits are the state
// proper. Masking it off lets a priced entry still match: 0x94 is compared as 20. Callers pass the
// state without the mark, since a value of 0x80 or more could match nothing.
bool Matches(const TRoleBagEntry& e, uint16_t item, uint16_t value, uint8_t state, uint8_t wear) {
  return e.Item == item && e.Value == value && e.Wear == wear && (e.State & 0x7F) == state;
}

// Entries the item bar reserves (state 20) and lets go of when they leave the bag.
// The bulk removal does not release 48036.
bool ReleasedFromItemBar(int section, uint16_t item, bool bulk) {
  if (section == 1) return item == 16013 || item == 16016 || item == 16017 || item == 16020;
  if (section == 3)
    return (item >= 45001 && item <= 45999) || (!bulk && item == 48036) || (item >= 54001 && item <= 54010);
  return false;
}

// EquipFromBag writes state 18 into a slot when it puts a piece on, and ConfirmEquip sets it back
// to 0, so this holds while a slot still waits for the server's answer.
bool EquipPending(const std::array<TRoleEquipSlot, 9>& equip) {
  return std::any_of(equip.begin(), equip.end(), [](const TRoleEquipSlot& s) { return s.State == 18; });
}

// Frees up to count entries of the section that the test picks, lowering the counters
// for each, and tells after for each freed position.
template <typename Test, typename After>
void FreeEntriesOf(TRoleBagSection& bag, int32_t& total, int32_t count, Test test, After after) {
  // The used length is read once because freeing does not shrink it. A freed entry becomes a hole
  // with Item 0 and the others keep their positions, which item bar slots refer to by BagPos.
  const int32_t used = UsedOf(bag);
  int32_t freed = 0;
  for (int32_t i = 0; i < used && freed < count; ++i) {
    TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    // The test has to fail for a hole, or one entry would lower the counters twice.
    if (!test(e)) continue;
    e.Item = 0;
    --bag.Count;
    --total;
    ++freed;
    // By now the entry is empty and the counters are lowered, so the callback gets only the
    // position and must bring the item's values itself.
    after(i);
  }
}

}  // namespace

// Puts one piece into the first hole of its section, or appends it when there is no hole. On false
// the bag and its counters are unchanged, so a caller can leave the piece where it was, as
// UnequipSlot does.
bool Twb_Role::AddBagItem(uint16_t Item, uint16_t Value, uint8_t State, uint8_t Wear) {
  if (GetSpecialItemKind(Item) == 1 && EquipPending(FEquip)) return false;
  // FBagCount runs over all five sections together, so the limit can refuse a piece although its
  // own section still has holes.
  if (FBagCount >= kBagLimit) return false;
  const int section = SectionOfItem(Item);
  if (section == 0) return false;
  TRoleBagSection& bag = Bag(section);
  const int32_t used = UsedOf(bag);
  int32_t pos = 0;
  while (pos < used && bag.Entries[static_cast<size_t>(pos)].Item != 0) ++pos;
  // This position is reached only when no hole lies below the used length and the section is
  // written to its last entry.
  if (pos >= TRoleBagSection::kEntries) {
    WriteErrorLog(Format("bag: section %d is written to its end; item %d is not stored", section, Item));
    return false;
  }
  TRoleBagEntry& e = bag.Entries[static_cast<size_t>(pos)];
  e.Item = Item;
  e.Value = Value;
  e.Wear = Wear;
  e.Filled = 1;
  // The whole byte is replaced, so a price mark left in a reused hole does not pass to the new
  // piece.
  e.State = State;
  // Only an append lengthens the section. With Used 3 and a hole at 1 the piece goes to 1 and Used
  // stays 3; without a hole it goes to 3 and Used becomes 4.
  if (pos == used) bag.Used = used + 1;
  // The portable bank item is opened from its bag position, wherever it was stored.
  if (section == 3 && (Item == 48012 || Item == 48015) && wb_ManManager && wb_ManManager->FOwnMan)
    wb_ManManager->FOwnMan->FBankItemBagPos = static_cast<uint16_t>(pos);
  ++bag.Count;
  ++FBagCount;
  if (section <= 4) FLastAddedSection = static_cast<uint8_t>(section);
  return true;
}

// Frees the first match only, even when equal pieces follow. The result tells whether one was
// found, which ResolveDropRequest uses to try a second state.
bool Twb_Role::RemoveBagItem(uint16_t Item, uint16_t Value, uint8_t State, uint8_t Wear) {
  const int section = SectionOfItem(Item);
  if (section == 0) return false;
  // A special-kind-1 item worth 1000 is sought in state 18 while an equipment slot is
  // in that state.
  uint8_t state = State;
  // The worth is either Value itself or is split, with the low two bits of Value above the Wear
  // byte: Value 7 and Wear 232 give 3 * 256 + 232 = 1000. A Value of exactly 3 is left out of the
  // split form.
  if (GetSpecialItemKind(Item) == 1 && (Value == 1000 || (Value != 3 && (Value & 3) * 256 + Wear == 1000)) &&
      EquipPending(FEquip))
    state = 18;
  TRoleBagSection& bag = Bag(section);
  const int32_t used = UsedOf(bag);
  for (int32_t i = 0; i < used; ++i) {
    TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    if (!Matches(e, Item, Value, state, Wear)) continue;
    e.Item = 0;
    --bag.Count;
    --FBagCount;
    // This looks at the State the caller asked for, not the substituted one. The entry is already
    // emptied, so the shortcut is sought by the arguments and the position.
    if (State == 20 && ReleasedFromItemBar(section, Item, false)) ReleaseShortcutFor(Item, Value, i, Wear);
    return true;
  }
  return false;
}

// Count is an upper limit: when fewer entries match, those are freed and the shortfall is not
// reported. Unlike RemoveBagItem, the state is never replaced by 18.
void Twb_Role::RemoveBagItems(uint16_t Item, uint16_t Value, int32_t Count, uint8_t State, uint8_t Wear) {
  const int section = SectionOfItem(Item);
  if (Count <= 0 || section == 0) return;
  FreeEntriesOf(Bag(section), FBagCount, Count, [&](const TRoleBagEntry& e) { return Matches(e, Item, Value, State, Wear); },
              [&](int32_t pos) {
                if (State == 20 && ReleasedFromItemBar(section, Item, true)) ReleaseShortcutFor(Item, Value, pos, Wear);
              });
}

// Value and Wear are ignored, so pieces of different worth go in order of position, lowest first.
// The item bar is not touched.
void Twb_Role::RemoveBagItemsInState(uint16_t Item, uint8_t State, int32_t Count) {
  const int section = SectionOfItem(Item);
  if (Count <= 0 || section == 0) return;
  FreeEntriesOf(Bag(section), FBagCount, Count,
              [&](const TRoleBagEntry& e) { return e.Item == Item && (e.State & 0x7F) == State; }, [](int32_t) {});
}

// A negative Tag accepts any Wear. The state is not looked at, so reserved and pending entries are
// removed as well.
void Twb_Role::RemoveItemEntries(uint16_t Item, int32_t Tag, int32_t Count) {
  const int section = SectionOfItem(Item);
  if (Count <= 0 || section == 0) return;
  FreeEntriesOf(Bag(section), FBagCount, Count,
              [&](const TRoleBagEntry& e) { return e.Item == Item && (Tag < 0 || e.Wear == Tag); }, [](int32_t) {});
}

bool Twb_Role::ClearBagItemState(uint16_t Item, uint16_t Value, uint8_t State, uint8_t Wear) {
  const int section = SectionOfItem(Item);
  if (section == 0) return false;
  TRoleBagSection& bag = Bag(section);
  const int32_t used = UsedOf(bag);
  for (int32_t i = 0; i < used; ++i) {
    TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    if (!Matches(e, Item, Value, State, Wear)) continue;
    // Sets the state to 0 but keeps the price mark: 0x83 becomes 0x80.
    e.State &= 0x80;
    return true;
  }
  return false;
}

// Pos and Section are written only when true is returned. Items of section 5 are refused before
// any search.
bool Twb_Role::FindReservedBagEntry(uint16_t Item, uint16_t Value, uint8_t Wear, int32_t& Pos,
                                    int32_t& Section) const {
  const int section = SectionOfItem(Item);
  if (section < 1 || section > 4) return false;
  const TRoleBagSection& bag = Bag(section);
  const int32_t used = UsedOf(bag);
  for (int32_t i = 0; i < used; ++i) {
    if (!Matches(bag.Entries[static_cast<size_t>(i)], Item, Value, 20, Wear)) continue;
    Pos = i;
    Section = section;
    return true;
  }
  return false;
}

void Twb_Role::DeleteBagEntry(int Section, int32_t Pos) {
  if (!ValidBagEntry(Section, Pos)) {
    WriteErrorLog(Format("bag: no entry %d of section %d to delete", Pos, Section));
    return;
  }
  TRoleBagSection& bag = Bag(Section);
  TRoleBagEntry& e = bag.Entries[static_cast<size_t>(Pos)];
  // The full byte is compared here, so a priced entry (0x80) is kept just like one in a pending
  // state.
  if (e.Item == 0 || e.State != 0) return;
  e.Item = 0;
  --bag.Count;
  --FBagCount;
}

void Twb_Role::SetBagItemPrice(uint16_t Item, uint16_t Value, uint32_t Price, uint8_t Wear) {
  const int section = SectionOfItem(Item);
  if (section == 0) return;
  TRoleBagSection& bag = Bag(section);
  const int32_t used = UsedOf(bag);
  for (int32_t i = 0; i < used; ++i) {
    TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    // There is no return after a match: all entries of the same item and worth get the price,
    // whatever their state.
    if (e.Item != Item || e.Value != Value || e.Wear != Wear) continue;
    e.State |= 0x80;
    e.Price = Price;
  }
}

bool Twb_Role::IsBagEntryAvailable(int Section, int32_t Pos) const {
  if (!ValidBagEntry(Section, Pos)) return false;
  const TRoleBagEntry& e = Bag(Section).Entries[static_cast<size_t>(Pos)];
  if (e.Item == 0) return false;
  if (Section == 3 && IsEscortCargoItem(e.Item)) return false;
  // States from 16 up, such as 18, 19 and 20, make an entry unavailable, while the lower ones do
  // not. The price mark plays no part: 0x82 is available, 0x94 is not.
  return (e.State & 0x7F) < 16;
}

bool Twb_Role::IsPricedBagEntryAvailable(int Section, int32_t Pos) const {
  if (!ValidBagEntry(Section, Pos)) return false;
  const TRoleBagEntry& e = Bag(Section).Entries[static_cast<size_t>(Pos)];
  if (e.Item == 0) return false;
  // The record index is tested first so that the record is read only for an item that has one.
  if (Section == 3 && (GetItemRecordIndex(e.Item) == 0 || GetItemRecord(e.Item).Kind > 39)) return false;
  return (e.State & 0x80) != 0 && (e.State & 0x7F) < 16;
}

void Twb_Role::RemoveItemsOfGroup(uint8_t Mask, uint8_t Group, uint8_t Options) {
  const uint32_t sect = GetSectId();
  const auto inGroup = [&](uint16_t item) {
    // Rejecting item 0 first keeps holes out of the group; otherwise the counters would drop for
    // entries that are already free.
    if (item == 0 || GetItemRecordIndex(item) == 0) return false;
    const ItemRecord& r = GetItemRecord(item);
    return r.UseEffectKind == Group && ((Options & 1) == 0 || r.LevelValue == sect);
  };
  // The mask bits do not follow the section numbers: 16 stands for the pouch, so section 5 has 32.
  // A Mask of 33 clears sections 1 and 5.
  static constexpr uint8_t kSectionBits[5] = {1, 2, 4, 8, 32};
  for (int s = 1; s <= 5; ++s) {
    if ((Mask & kSectionBits[s - 1]) == 0) continue;
    TRoleBagSection& bag = Bag(s);
    const int32_t used = UsedOf(bag);
    for (int32_t i = 0; i < used; ++i) {
      TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
      if (!inGroup(e.Item)) continue;
      e = TRoleBagEntry{};
      --bag.Count;
      --FBagCount;
    }
  }
  // Pouch, item bar and worn slots are not part of the bag counters, so resetting the slot is all
  // that is needed.
  if (Mask & 16)
    for (TRolePouchSlot& slot : FPouch)
      if (inGroup(slot.Item)) slot = TRolePouchSlot{};
  if (Mask & 128)
    for (TRoleItemBarSlot& slot : FItemBar)
      if (inGroup(slot.Item)) slot = TRoleItemBarSlot{};
  if (Mask & 64)
    for (TRoleEquipSlot& slot : FEquip)
      if (inGroup(slot.Item)) slot = TRoleEquipSlot{};
}

// Goes by item number alone, so cargo in any state counts.
bool Twb_Role::IsEscorting() const {
  const auto any = [](const TRoleBagSection& bag, bool (*is)(uint16_t)) {
    const int32_t used = UsedOf(bag);
    for (int32_t i = 0; i < used; ++i)
      if (is(bag.Entries[static_cast<size_t>(i)].Item)) return true;
    return false;
  };
  return any(Bag(3), [](uint16_t item) { return IsEscortCargoItem(item); }) ||
         any(Bag(5), IsSection5EscortCargoItem);
}

// An entry in state 3 waits for this answer: kept, it becomes an ordinary entry in state 0;
// otherwise it is freed.
void Twb_Role::ResolvePendingPickUp(uint16_t Item, uint16_t Value, bool Kept, uint8_t Wear) {
  if (Kept)
    ClearBagItemState(Item, Value, 3, Wear);
  else
    RemoveBagItem(Item, Value, 3, Wear);
}

void Twb_Role::ResolveDropRequest(uint16_t Item, uint16_t Value, bool Done, uint8_t Wear) {
  if (!Done) {
    ClearBagItemState(Item, Value, 19, Wear);
    return;
  }
  // When no entry is marked 19, an equal one in state 0 goes instead, so that a completed drop
  // still takes a piece out of the bag.
  if (!RemoveBagItem(Item, Value, 19, Wear)) RemoveBagItem(Item, Value, 0, Wear);
}

void Twb_Role::ReleaseShortcutFor(uint16_t Item, uint16_t Value, int32_t Pos, uint8_t Wear) {
  const bool anyPos = Item == 16013 || Item == 16016 || Item == 16017 || Item == 16020 || Item == 58216;
  // The position matters when the bag holds two equal pieces: without it the slot of the other
  // piece could be emptied.
  const auto same = [&](const TRoleItemBarSlot& s, bool byPos) {
    return s.Item == Item && s.Value == Value && s.Wear == Wear && (!byPos || s.BagPos == Pos);
  };
  // The stored slot is cleared on its page; one on another page brings that page up and
  // empties its shown slot there.
  if (RoleItemBarPages() && ClearStoredShortcut(Item, Value, Pos, Wear) == -1) return;
  // The shown bar: the slot that refers to the entry, by item alone for the items
  // the bar binds by number, by bag position too for the others.
  const bool byNumber = anyPos || Item == 48036;
  const bool byPos = (Item >= 45001 && Item <= 45999) || (Item >= 54001 && Item <= 54009);
  if (!byNumber && !byPos) return;
  for (size_t i = 0; i < FItemBar.size(); ++i) {
    const TRoleItemBarSlot& slot = FItemBar[i];
    if (!same(slot, byPos)) continue;
    // For this range a slot with Bound 0 is passed over and the search goes on to later slots.
    if (Item >= 45001 && Item <= 45999 && slot.Bound == 0) continue;
    EmptyShownShortcut(i);
    return;
  }
}

void Twb_Role::EmptyShownShortcut(size_t Index) {
  if (Index < FItemBar.size()) ClearShortcutItem(static_cast<int>(Index));
}

// The pointer leads to the live entry, so writes through it change the bag. The counters do not
// follow: a caller that zeroes Item must lower both itself.
TRoleBagEntry* Twb_Role::FilledEntry(int32_t Section, int32_t Index) {
  if (Section < 1 || Section > 4) return nullptr;
  TRoleBagSection& bag = Bag(Section);
  if (Index < 0 || Index >= UsedOf(bag)) return nullptr;
  TRoleBagEntry& e = bag.Entries[static_cast<size_t>(Index)];
  return e.Item ? &e : nullptr;
}
