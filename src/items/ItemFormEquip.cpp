// Putting on from the bag window's equipment pages; taking off through its equipment
// slots (EquipImage).
#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "items/ItemForm.h"
#include "platform/SysUtils.h"
#include "ui/Ozm_Grid.h"
#include "world/Role.h"

void Twb_ItemForm::PutOnFromSlot(int Page, int32_t Index) {
  if (!wb_Role1 || (Page != 1 && Page != 2)) return;
  if (Index < 0 || Index >= TRoleBagSection::kEntries) {
    WriteErrorLog(Format("bag window: no entry %d on page %d", Index, Page));
    return;
  }
  const TRoleBagEntry& e = wb_Role1->Bag(Page).Entries[static_cast<size_t>(Index)];
  // A piece its record gives no slot cannot be worn.
  const int slot = GetItemEquipSlot(e.Item);
  if (slot <= 0) return;
  wb_Role1->EquipFromBag(slot, Page, Index);
  ReloadBag();
}

void Twb_ItemForm::ReloadBag() {
  Grid->LoadBag();
  // A piece taken off or out may have lengthened its page.
  RefreshCounts();
}
