/*
 * Turns mouse presses and releases on a lying item into a stall request, a drag or a pick-up. A
 * press either asks for a stall's goods or marks the item held and hands it to the cursor; the
 * release undoes both marks and then tries the drop. The item's FState steers this: only state 0
 * can be dragged, and a successful drop moves it to 1, which blocks another drag.
 */
#include "world/GroundItemPickUp.h"

#include <algorithm>

#include "engine/pictures/DXSurItemDB.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "net/requests/ItemsRequests.h"
#include "ui/Cursor.h"
#include "world/GdItemManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/RoleBagLink.h"
#include "world/StallControl.h"
#include "world/WorldState.h"

namespace {

// Map 0 stands in while there is no own figure, so the disguise test on it fails.
uint16_t OwnMap() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own ? own->GetMapNo() : 0;
}

}  // namespace

bool IsElementScene(int SceneKind) { return SceneKind == 1 || SceneKind == 6 || SceneKind == 8; }

uint16_t GroundItemPicture(uint16_t Item, uint16_t Map, int SceneKind) {
  return Map == kDisguiseMap && IsElementScene(SceneKind) ? kDisguiseItem : Item;
}

bool GroundItemShowsLabel(uint16_t Map, int SceneKind, bool ShowNames) {
  return ShowNames && !(Map == kDisguiseMap && IsElementScene(SceneKind));
}

void GroundItemMouseDown(Twb_GroundItem& Item) {
  if (Item.IsStallGoods()) {
    // The buy request names the goods clicked last; the server answers with the
    // stall's entry, which opens the buy window.
    const int32_t slot = Item.FState - Twb_GroundItem::kStallBase;
    // Owner and slot are stored before the request goes out, so that they are in place when the
    // answer comes.
    SessionValue(&TWorldState::wb_StallControl).ClickedOwner = static_cast<uint32_t>(Item.FOwner);
    SessionValue(&TWorldState::wb_StallControl).ClickedSlot = static_cast<uint8_t>(slot);
    if (SessionSlot(&TWorldState::wb_GdItemManager)) SessionSlot(&TWorldState::wb_GdItemManager)->OpenStall(Item.FOwner, slot);
    return;
  }
  if (Item.FState != 0) return;  // being picked up, or an own drop not yet confirmed
  Item.FHeld = 1;
  if (wb_Cursor) {
    wb_Cursor->SetHolding(1);
    wb_Cursor->HeldObject = &Item;
  }
  if (wb_ItemPicDB) wb_ItemPicDB->CopyItemIconToShared(OwnMap() == kDisguiseMap ? kDisguiseItem : Item.FItem);
}

// The drag is ended before the drop is judged, so a refused drop still leaves the cursor empty and
// the item lying where it was.
void GroundItemMouseUp(Twb_GroundItem& Item, const TObject* Hover) {
  Item.FHeld = 0;
  if (wb_Cursor) {
    wb_Cursor->SetHolding(0);
    wb_Cursor->HeldObject = nullptr;
  }
  GroundItemDropOnTarget(Item, Hover);
}

bool GroundItemDropOnTarget(Twb_GroundItem& Item, const TObject* Target) {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  // Identity is compared by pointer: only the own figure's object accepts the item.
  if (!Target || !own || Target != own || !wb_Role1) return false;
  if (Item.FItem == 40943) {
    ArrangeBagWindow(1);
  }
  const int32_t load = wb_Role1->GetLoad();
  // FLoad has 16 bits, so the stored value is clamped. The check below uses the unclamped load.
  wb_Role1->FLoad = static_cast<uint16_t>(std::clamp<int32_t>(load, 0, 65535));
  const int32_t weight = GetItemRecordIndex(Item.FItem) != 0 ? GetItemRecord(Item.FItem).Weight : 0;
  // Reaching the limit exactly is allowed: load 90 and weight 10 pass with a maximum of 100,
  // weight 11 does not.
  if (load + weight > wb_Role1->GetMaxLoad()) {
    AddNotice("负重不足", 0);
    return false;
  }
  if (wb_MsgSender) SendPickUpItem(*wb_MsgSender, Item.FX, Item.FY, Item.FSlot, Item.FItem, Item.FValue);
  // Being picked up: no longer drawn, and in the bag until the server answers.
  if (Item.FState == 0) {
    Item.FState = 1;
    wb_Role1->AddPickedUpItem(Item.FItem, Item.FValue, Item.FSlot);
  }
  return true;
}
