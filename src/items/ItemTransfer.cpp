/*
 * Decides whether an item may leave the bag and takes back the set-aside mark of a pending offer.
 * The transfer rule needs only the item's record, while clearing a mark first derives the bag
 * section from the item's kind and then searches that section's used entries.
 */
#include "items/ItemTransfer.h"

#include "engine/tables/ItemTable.h"
#include "world/ManProcs.h"
#include "world/Role.h"

bool IsItemTransferable(uint16_t Item, int Mode) {
  if (Mode != kItemTransferGive && Mode != kItemTransferBank) return true;
  switch (GetItemRecord(Item).HandlingClass) {
    case 4:
    case 5:
    case 8:
    case 12: return false;
    case 9: return Mode == kItemTransferBank;
    default: return true;
  }
}

namespace {

int ItemTransferSectionOf(uint16_t Item) {
  // Index 0 means the item has no record; section 0 then makes the caller give up before it
  // touches a bag.
  if (GetItemRecordIndex(Item) == 0) return 0;
  const uint8_t type = GetItemRecord(Item).Kind;
  if (IsBagSection1Kind(type)) return 1;
  if (IsBagSection2Kind(type)) return 2;
  if (IsBagSection3Kind(type)) return 3;
  if (IsBagSection4Kind(type)) return 4;
  return 0;
}

}  // namespace

bool ClearBagSlotMark(Twb_Role& Role, uint16_t Item, uint16_t Value, uint8_t Tag) {
  const int section = ItemTransferSectionOf(Item);
  if (section == 0) return false;
  TRoleBagSection& bag = Role.Bag(section);
  const int32_t used = UsedOf(bag);
  for (int32_t i = 0; i < used; ++i) {
    TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    // Value and tag must match too, since the same item number can fill several entries.
    if (e.State != kBagStateSetAside || e.Item != Item || e.Value != Value || e.Wear != Tag) continue;
    e.State = 0;
    return true;
  }
  return false;
}

bool IsBagEntryAvailable(const Twb_Role& Role, int Section, int32_t Index) {
  return Role.IsBagEntryAvailable(Section, Index);
}
