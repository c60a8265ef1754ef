// The bag window's ways out for an item: used with the right button (ItemUse.cpp), or
// dropped on the map.
#include "world/FightState.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "items/BagWindowAsks.h"
#include "items/EquipImage.h"
#include "items/ItemBarRule.h"
#include "items/ItemForm.h"
#include "items/ItemMapHelpers.h"
#include "items/ItemUse.h"
#include "items/PocketImage.h"
#include "scene/SceneCtrl.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "world/GdItemManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Role.h"

namespace {

// The bag entry a page's slot stands for; null outside the four pages and the
// section's used length.
TRoleBagEntry* EntryAt(int page, int32_t slot) {
  if (!wb_Role1 || page < 1 || page > 4 || slot < 0 || slot >= TRoleBagSection::kEntries) return nullptr;
  if (slot >= wb_Role1->Bag(page).Used) return nullptr;
  return &wb_Role1->Bag(page).Entries[static_cast<size_t>(slot)];
}

}  // namespace

bool Twb_ItemForm::CanDropMore(int32_t Extra) {
  const int64_t lying = int64_t{SessionSlot(&TWorldState::wb_GdItemManager) ? SessionSlot(&TWorldState::wb_GdItemManager)->Count() : 0} + Extra;
  if (!wb_SceneCtrl) return true;
  switch (wb_SceneCtrl->FSceneKind) {
    case 0: return lying < 700;
    case 1: return lying < (wb_SceneCtrl->FMapNo % 100 == 0 ? 360 : 80);
    default: return true;
  }
}

void Twb_ItemForm::UseFromSlot(int32_t Slot) { RunItemUse(*this, Slot); }

void Twb_ItemForm::DropFromSlot(Twb_Image* Source, TObject* Target) {
  auto* cell = dynamic_cast<TOzm_GridImage*>(Source);
  if (!cell || cell->Grid() != Grid) return;
  const int page = Page();
  // Cells past the section's end stand for nothing and move nothing.
  const int32_t index = EntryIndex(*cell);
  if (auto* worn = dynamic_cast<Twb_EquipImage*>(Target)) {
    if (index < 0 || !wb_Role1) return;
    wb_Role1->EquipFromBag(worn->Tag, page, index);
    ReloadBag();
    return;
  }
  if (auto* pocket = dynamic_cast<TOzm_PocketImage*>(Target)) {
    if (index < 0 || !TOzm_PocketImage::CarriesPouch()) return;
    wb_Role1->PutIntoPouch(pocket->Tag, page, index);
    ReloadBag();
    return;
  }
  // Another grid's cell makes it that grid's move.
  if (dynamic_cast<TOzm_GridImage*>(Target)) {
    Grid->DropItem(Source, Target);
    return;
  }
  // Of the other widgets only an item-bar slot takes the item; a figure ends the drop.
  if (dynamic_cast<Twb_GrBasic*>(Target)) {
    const int bar = bag_asks::ShortcutSlotOf(Target);
    if (bar < 0 || bar > 7 || index < 0 || !wb_Role1) return;
    const TRoleBagEntry& e = wb_Role1->Bag(page).Entries[static_cast<size_t>(index)];
    if (e.Item != 0 && CanPutOnItemBar(e.Item)) wb_Role1->SetShortcutItem(bar, page, index);
    ReloadBag();
    return;
  }
  if (dynamic_cast<Twb_Man*>(Target)) return;
  const Twb_Man* own = OwnMan();
  if (wb_FightState || !own || !wb_Role1) return;
  if (IsJailMap(own->GetMapNo())) {
    AddNotice("被关在监狱内的玩家，请维护狱中环境清洁，谢谢合作", 0);
    return;
  }
  if (wb_Role1->FRidingCart != 0) {
    AddNotice("为维护公共卫生，请勿乱丢东西", 0);
    return;
  }
  if (own->FOnShip != 0) {
    AddNotice("为维护公共卫生，请勿在船上乱丢东西", 0);
    return;
  }
  if (!CanDropMore(1)) {
    AddNotice("地上物太多，暂时无法丢弃", 0);
    return;
  }
  // Nothing is dropped into a stall or onto another placed object.
  if (SessionSlot(&TWorldState::wb_ItemNpcManager) && SessionSlot(&TWorldState::wb_ItemNpcManager)->HasObjectAt(own->GetX(), own->GetY())) {
    AddNotice("请留口饭给别人吧", 0);
    return;
  }
  const TRoleBagEntry* e = EntryAt(page, index);
  if (!e) return;
  if (page == 2 && (e->Item == 23045 || e->Item == 23046)) return;
  if (!wb_Role1->CanSendRequest()) return;
  wb_Role1->DropBagEntry(page, index);
  Grid->LoadBag();
}
