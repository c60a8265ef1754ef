// The item bar: eight slots of the page on show, 50 stored pages, and the bag entries
// the slots reserve (state 20).
#include <algorithm>

#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "platform/SysUtils.h"
#include "ui/Cursor.h"
#include "world/Role.h"
#include "world/RoleSettings.h"

namespace {

constexpr int kItemBarSlots = 8;

bool ValidBarSlot(int slot) { return slot >= 0 && slot < kItemBarSlots; }

// The stored page on show, or null without settings or outside 1..50.
TItemBarPage* ShownPage() {
  TItemBarPages* pages = RoleItemBarPages();
  const int page = RoleShownItemBarPage();
  if (!pages || page < 1 || page > kItemBarPages) return nullptr;
  return &(*pages)[static_cast<size_t>(page - 1)];
}

// Items the bar ties to their bag entry by position, and those it finds by number.
bool BoundByAdd(int section, uint16_t item) {
  if (item == 48005) return true;
  return section == 3 && item != 45005 && GetItemRecordIndex(item) != 0 && GetItemRecord(item).Kind == 35;
}

bool BoundBySet(int section, uint16_t item) {
  if (section != 3) return false;
  if (item == 48036) return true;
  return item != 45005 && GetItemRecordIndex(item) != 0 && GetItemRecord(item).Kind == 35;
}

bool AnyPosition(uint16_t item) {
  return item == 16013 || item == 16016 || item == 16017 || item == 16020 || item == 58216;
}

// Filling a slot from an entry: the slot copies it, the entry is reserved and the
// stored page on show mirrors the slot (its bound flag follows with the next save).
bool FillSlot(Twb_Role& role, int slotNo, int section, int32_t pos, bool bound) {
  if (section < 1 || section > 4 || pos < 0 || pos >= TRoleBagSection::kEntries) {
    WriteErrorLog(Format("item bar: no bag entry %d of section %d", pos, section));
    return false;
  }
  TRoleBagEntry& e = role.Bag(section).Entries[static_cast<size_t>(pos)];
  if (e.Item == 0) return false;
  const int page = RoleShownItemBarPage();
  TRoleItemBarSlot& slot = role.FItemBar[static_cast<size_t>(slotNo)];
  slot.Item = e.Item;
  slot.Value = e.Value;
  slot.Wear = e.Wear;
  slot.Set = 1;
  slot.BagPos = static_cast<uint16_t>(pos);
  slot.Bound = bound ? 1 : 0;
  slot.Page = static_cast<uint8_t>(std::clamp(page, 0, kItemBarPages));
  e.State = 20;
  if (TItemBarPage* stored = ShownPage()) {
    TRoleItemBarSlot& copy = (*stored)[static_cast<size_t>(slotNo)];
    const uint8_t keptBound = copy.Bound;
    copy = slot;
    copy.Bound = keptBound;
  }
  return true;
}

// Gives back the bag entry a bar slot held: its own reserved entry when the slot is
// bound to one, else the first entry of its item reserved for the bar.
void ReleaseSlotEntry(Twb_Role& Role, const TRoleItemBarSlot& Slot) {
  if (Slot.Bound && Slot.BagPos < TRoleBagSection::kEntries) {
    TRoleBagEntry& e = Role.Bag(3).Entries[Slot.BagPos];
    if (e.State == 20) {
      e.State = 0;
      return;
    }
  }
  Role.ClearBagItemState(Slot.Item, Slot.Value, 20, Slot.Wear);
}

}  // namespace

void Twb_Role::SaveItemBarPage() {
  if (TItemBarPage* page = ShownPage()) *page = FItemBar;
}

void Twb_Role::LoadItemBarPage() {
  if (const TItemBarPage* page = ShownPage()) FItemBar = *page;
}

void Twb_Role::NextItemBarPage() {
  const int page = RoleShownItemBarPage();
  if (!RoleItemBarPages() || page < 1 || page > kItemBarPages) return;
  SaveItemBarPage();
  SetRoleShownItemBarPage(page % kItemBarPages + 1);
  LoadItemBarPage();
}

void Twb_Role::ShowItemBarPage(int Page) {
  if (Page < 1 || Page > kItemBarPages || !RoleItemBarPages()) return;
  SetRoleShownItemBarPage(Page);
  LoadItemBarPage();
}

void Twb_Role::AddShortcutItem(int Section, int32_t Pos) {
  if (Section < 1 || Section > 4 || Pos < 0 || Pos >= TRoleBagSection::kEntries) {
    WriteErrorLog(Format("item bar: no bag entry %d of section %d", Pos, Section));
    return;
  }
  const uint16_t item = Bag(Section).Entries[static_cast<size_t>(Pos)].Item;
  if (item == 0) return;
  const bool bound = BoundByAdd(Section, item);
  // Each turn either fills a slot or moves to a page with room; page 50 jumps to the
  // first free stored place, so the walk ends within the 50 pages.
  for (int turn = 0; turn <= kItemBarPages + 1; ++turn) {
    for (int i = 0; i < kItemBarSlots; ++i)
      if (FItemBar[static_cast<size_t>(i)].Item == 0) {
        FillSlot(*this, i, Section, Pos, bound);
        return;
      }
    const int page = RoleShownItemBarPage();
    if (!RoleItemBarPages() || page < 1 || page > kItemBarPages) return;
    if (page < kItemBarPages) {
      NextItemBarPage();
      continue;
    }
    // Saved first: a shown slot filled since the last save must not be lost when the
    // free place turns out to be on this page's stored copy.
    SaveItemBarPage();
    int freePage = 0, freeSlot = 0;
    if (!FindFreeShortcutPlace(freePage, freeSlot)) return;
    ShowItemBarPage(freePage);
  }
}

void Twb_Role::SetShortcutItem(int Slot, int Section, int32_t Pos) {
  if (!ValidBarSlot(Slot)) return;
  const TRoleItemBarSlot old = FItemBar[static_cast<size_t>(Slot)];
  if (Section < 1 || Section > 4 || Pos < 0 || Pos >= TRoleBagSection::kEntries) {
    WriteErrorLog(Format("item bar: no bag entry %d of section %d", Pos, Section));
    return;
  }
  if (old.Item != 0) ClearBagItemState(old.Item, old.Value, 20, old.Wear);
  FillSlot(*this, Slot, Section, Pos, BoundBySet(Section, Bag(Section).Entries[static_cast<size_t>(Pos)].Item));
}

void Twb_Role::ClearShortcutItem(int Slot) {
  if (!ValidBarSlot(Slot)) return;
  TRoleItemBarSlot& slot = FItemBar[static_cast<size_t>(Slot)];
  ReleaseSlotEntry(*this, slot);
  slot.Item = 0;
  slot.Bound = 0;
  slot.BagPos = 0;
  if (ShortcutItemsEmpty()) NextItemBarPage();
}

bool Twb_Role::ShortcutItemsEmpty() const {
  return std::all_of(FItemBar.begin(), FItemBar.end(), [](const TRoleItemBarSlot& s) {
    return s.Item == 0 && s.Value == 0 && s.BagPos == 0 && s.Bound == 0;
  });
}

void Twb_Role::SwapShortcutItems(int A, int B) {
  if (!ValidBarSlot(A) || !ValidBarSlot(B)) return;
  TRoleItemBarSlot& a = FItemBar[static_cast<size_t>(A)];
  TRoleItemBarSlot& b = FItemBar[static_cast<size_t>(B)];
  if (wb_Cursor) {
    const uint8_t held = wb_Cursor->ShortcutSlot;
    if ((held == A && a.Bound) || (held == B && b.Bound)) wb_Cursor->Reset();
  }
  std::swap(a, b);
  const uint8_t page = static_cast<uint8_t>(std::clamp(RoleShownItemBarPage(), 0, kItemBarPages));
  a.Page = page;
  b.Page = page;
}

int Twb_Role::ClearStoredShortcut(uint16_t Item, uint16_t Value, int32_t Pos, uint8_t Wear) {
  TItemBarPages* pages = RoleItemBarPages();
  if (!pages) return -1;
  const bool anyPos = AnyPosition(Item);
  for (int p = 1; p <= kItemBarPages; ++p) {
    for (int i = 0; i < kItemBarSlots; ++i) {
      TRoleItemBarSlot& stored = (*pages)[static_cast<size_t>(p - 1)][static_cast<size_t>(i)];
      if (stored.Item != Item || stored.Value != Value || stored.Wear != Wear) continue;
      if (!anyPos && stored.BagPos != Pos) continue;
      const bool switched = p != RoleShownItemBarPage();
      if (switched) {
        SaveItemBarPage();
        ShowItemBarPage(p);
        ClearShortcutItem(i);
      }
      stored = TRoleItemBarSlot{};
      return switched ? -1 : p;
    }
  }
  return -1;
}

bool Twb_Role::FindFreeShortcutPlace(int& Page, int& Slot) const {
  const TItemBarPages* pages = RoleItemBarPages();
  if (!pages) return false;
  for (int p = 1; p <= kItemBarPages; ++p)
    for (int i = 0; i < kItemBarSlots; ++i)
      if ((*pages)[static_cast<size_t>(p - 1)][static_cast<size_t>(i)].Item == 0) {
        Page = p;
        Slot = i;
        return true;
      }
  return false;
}

void Twb_Role::ReleaseItemBarItems(uint16_t Item, int32_t Count) {
  if (!RoleItemBarPages() || Count <= 0 || Item == 0) return;
  SaveItemBarPage();
  const bool selectedOnly = GetSpecialItemKind(Item) == 1;
  int32_t cleared = 0;
  for (int p = 1; p <= kItemBarPages; ++p) {
    ShowItemBarPage(p);
    for (int i = 0; i < kItemBarSlots; ++i) {
      TRoleItemBarSlot& slot = FItemBar[static_cast<size_t>(i)];
      if (slot.Item != Item) continue;
      if (selectedOnly &&
          (FBagSelection.Item != Item || FBagSelection.Value != slot.Value || FBagSelection.Wear != slot.Wear))
        continue;
      ReleaseSlotEntry(*this, slot);
      slot = TRoleItemBarSlot{};
      SaveItemBarPage();
      if (++cleared >= Count) {
        LoadItemBarPage();
        return;
      }
    }
  }
}

void Twb_Role::RemoveShortcutsOfItem(uint16_t Item, int32_t Count) {
  TItemBarPages* pages = RoleItemBarPages();
  if (!pages || Count <= 0 || Item == 0) return;
  const int current = RoleShownItemBarPage();
  SaveItemBarPage();
  // A piece of special kind 1 counts only when it is the one the bag window selected.
  const bool selectedOnly = GetSpecialItemKind(Item) == 1;
  int32_t cleared = 0;
  for (int p = 1; p <= kItemBarPages; ++p) {
    ShowItemBarPage(p);
    if (wb_Cursor) wb_Cursor->ShortcutSlot = 255;
    for (int i = 0; i < kItemBarSlots; ++i) {
      TRoleItemBarSlot& stored = (*pages)[static_cast<size_t>(p - 1)][static_cast<size_t>(i)];
      if (stored.Item != Item) continue;
      if (selectedOnly && (FBagSelection.Item != Item || FBagSelection.Value != stored.Value ||
                           FBagSelection.Wear != stored.Wear))
        continue;
      stored = TRoleItemBarSlot{};
      FItemBar[static_cast<size_t>(i)] = TRoleItemBarSlot{};
      if (++cleared >= Count) {
        ShowItemBarPage(current);
        return;
      }
    }
  }
}
