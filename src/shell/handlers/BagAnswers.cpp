// The server's answers to the own uses and drops of bag items: pieces leave the bag
// (11), items are put on the map (13) and an own drop is refused (16).
#include <string>

#include "engine/tables/ItemTable.h"
#include "net/PayloadReader.h"
#include "shell/stage/StageCtrl.h"
#include "items/ItemForm.h"
#include "ui/Ozm_Grid.h"
#include "world/GdItemManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

namespace {

uint8_t KindOf(uint16_t item) { return GetItemRecordIndex(item) != 0 ? GetItemRecord(item).Kind : 0; }

// The bag window shows the bag as it is now.
void ReloadBagWindow() {
  if (wb_ItemForm && wb_ItemForm->Grid) wb_ItemForm->Grid->LoadBag();
}

// The first ground item with the five values in the state; null when none.
Twb_GroundItem* FindLying(uint16_t item, uint16_t value, uint8_t slot, uint16_t x, uint16_t y, uint8_t state) {
  if (!wb_GdItemManager) return nullptr;
  for (int32_t i = 0; i < wb_GdItemManager->Top(); ++i) {
    Twb_GroundItem* g = wb_GdItemManager->GetItem(i);
    if (g && g->FItem == item && g->FValue == value && g->FSlot == slot && g->FX == x && g->FY == y &&
        g->FState == state)
      return g;
  }
  return nullptr;
}

// The items whose last piece carries a work-tool bonus.
bool IsBonusTool(uint16_t item) { return item == 58396 || item == 58397 || item == 58398 || item == 37147; }

}  // namespace

void Twb_StageCtrl::OnItemBagChange(const std::string& payload) {
  TPayloadReader r(payload, FDispatchCode);
  const uint16_t item = r.U16("the item");
  const uint16_t value = r.U16("the value");
  const uint8_t tag = r.U8("the tag");
  const uint8_t count = r.U8("the count");
  if (!wb_Role1) return;
  const uint8_t kind = KindOf(item);
  if (count == 0) {
    // A consumable that was not used up comes back.
    if (kind == 18) wb_Role1->AddBagItem(item, value, 0, tag);
  } else {
    for (int i = 0; i < count; ++i)
      if (!wb_Role1->RemoveBagItem(item, value, 17, tag)) wb_Role1->RemoveBagItem(item, value, 0, tag);
    if (kind == 27) NotBuilt("Twb_Man.StartItemEffect");
  }
  if (item == 28007 || item == 45001 || item == 45007 || item == 45010 || item == 45401 || item == 45403 ||
      item == 45421 || item == 45423)
    NotBuilt("the automatic work's tool check");
  ReloadBagWindow();
}

void Twb_StageCtrl::OnGroundItemsPlaced(const std::string& payload) {
  TPayloadReader r(payload, FDispatchCode);
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  while (!r.AtEnd()) {
    TPayloadReader rec = r.Sub(13, "a placed item");
    const uint32_t owner = rec.U32("the owner");
    const uint16_t item = rec.U16("the item");
    const uint16_t value = rec.U16("the value");
    const uint8_t tag = rec.U8("the tag");
    const uint16_t x = rec.U16("the x");
    const uint16_t y = rec.U16("the y");
    if (item == 0) continue;
    if (value == 1) {
      NotBuilt("Twb_BodyManager.AddBody");
      continue;
    }
    const bool mine = own && static_cast<uint32_t>(own->FId) == owner;
    // The own drop already lies there, waiting for this word.
    if (Twb_GroundItem* pending = mine ? FindLying(item, value, tag, x, y, 16) : nullptr)
      pending->FState = 0;
    else if (wb_GdItemManager)
      wb_GdItemManager->AddItem(item, value, x, y, tag);
    if (!mine || !wb_Role1) continue;
    wb_Role1->ResolveDropRequest(item, value, true, tag);
    if (IsBonusTool(item) && !wb_Role1->CheckItemCount(item, 0, 1)) NotBuilt("Twix_HighLevelSkill.FToolBonus");
  }
  ReloadBagWindow();
}

void Twb_StageCtrl::OnDropRefused(const std::string& payload) {
  TPayloadReader r(payload, FDispatchCode);
  const uint16_t item = r.U16("the item");
  const uint16_t value = r.U16("the value");
  const uint8_t tag = r.U8("the tag");
  r.U16("the first position value");
  r.U16("the second position value");
  if (!wb_Role1) return;
  NotBuilt("Twb_GdItemManager.RemoveOwnDrop");
  wb_Role1->ResolveDropRequest(item, value, false, tag);
  if (IsBonusTool(item) && !wb_Role1->CheckItemCount(item, 0, 2)) NotBuilt("Twix_HighLevelSkill.FToolBonus");
  ReloadBagWindow();
}
