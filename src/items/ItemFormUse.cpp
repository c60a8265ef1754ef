// The bag window's ways out for an item: used with the right button, or dropped on
// the map.
#include "battle/DZ_Fight.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "hud/CommandForm.h"
#include "items/BagWindowGame.h"
#include "items/EquipImage.h"
#include "items/ItemBarRule.h"
#include "items/ItemForm.h"
#include "items/PocketImage.h"
#include "scene/SceneCtrl.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "ui/TextInputForm.h"
#include "world/GdItemManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Role.h"

namespace {

const Twb_Man* OwnMan() { return wb_ManManager ? wb_ManManager->FOwnMan : nullptr; }

// The bag entry a page's slot stands for; null outside the four pages and the
// section's used length.
TRoleBagEntry* EntryAt(int page, int32_t slot) {
  if (!wb_Role1 || page < 1 || page > 4 || slot < 0 || slot >= TRoleBagSection::kEntries) return nullptr;
  if (slot >= wb_Role1->Bag(page).Used) return nullptr;
  return &wb_Role1->Bag(page).Entries[static_cast<size_t>(slot)];
}

// The travel items go through the role's refusals; the two that carry the player to a
// named place ask for it, the one that remembers places asks for the confirmation.
// True when the item was one of them (used or refused).
bool UseTravelItem(uint16_t Item) {
  if (Item != 48022 && Item != 58117 && Item != 58118) return false;
  if (!wb_Role1->CanUseTravelItem()) return true;
  if (Item == 58118) {
    const Twb_Man* own = OwnMan();
    if (!own || !Twb_Role::CanRememberPlace(static_cast<uint16_t>(own->GetMapNo()))) {
      AddNotice("无法记忆这个地点", 0);
      return true;
    }
    wb_Role1->FTeleportPending = 1;
    if (wb_OKCancelForm)
      wb_OKCancelForm->Confirm(1, "您想记忆这个地点吗？", [](bool ok, int32_t tag) {
        if (wb_Role1) wb_Role1->OnRememberPlaceAnswer(ok, tag);
      });
    return true;
  }
  if (wb_TextInputForm)
    wb_TextInputForm->AskText("请选择欲到达之地点", [Item](bool ok, const std::string& name) {
      if (!wb_Role1) return;
      if (Item == 58117) wb_Role1->OnTeleportPlaceChosen1(ok, name);
      else wb_Role1->OnTeleportPlaceChosen3(ok, name);
    });
  return true;
}

}  // namespace

bool Twb_ItemForm::CanDropMore(int32_t Extra) {
  const int64_t lying = int64_t{wb_GdItemManager ? wb_GdItemManager->Count() : 0} + Extra;
  if (!wb_SceneCtrl) return true;
  switch (wb_SceneCtrl->FSceneKind) {
    case 0: return lying < 700;
    case 1: return lying < (wb_SceneCtrl->FMapNo % 100 == 0 ? 360 : 80);
    default: return true;
  }
}

void Twb_ItemForm::UseFromSlot(int32_t Slot) {
  const int page = Page();
  // The pages of equipment put on instead; that comes with equipping.
  if (page != 3 && page != 4) return;
  const TRoleBagEntry* e = EntryAt(page, Slot);
  if (!e) return;
  const uint8_t state = e->State & 0x7F;
  if (e->Item == 0 || (state != 0 && state != 4)) return;
  if (const Twb_Man* own = OwnMan(); own && own->GetMapNo() == 1802) {
    AddNotice("狱中不能使用任何物品", 0);
    return;
  }
  if (wb_Role1->FStatus[9] > 30) {
    AddNotice("昏迷状态下无法使用", 0);
    return;
  }
  if (UseTravelItem(e->Item)) return;
  // Tools and seeds wait for their click on a work place or a workbench.
  if (wb_Role1->ChooseWorkItem(page, Slot)) {
    Grid->LoadBag();
    if (wb_MenuHandler) wb_MenuHandler->HideLater(this);
    return;
  }
  if (GetItemRecordIndex(e->Item) != 0 && GetItemRecord(e->Item).Kind == 25) {
    // Books are read: the role checks the reader before asking the server.
    wb_Role1->ReadBook(e->Item, e->Value, e->Wear);
  } else {
    wb_Role1->UseBagItem(page, Slot, 0);
  }
  Grid->LoadBag();
  if (wb_MenuHandler) wb_MenuHandler->HideLater(this);
}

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
    const int bar = BagWindowGame().ShortcutSlotOf(Target);
    if (bar < 0 || bar > 7 || index < 0 || !wb_Role1) return;
    const TRoleBagEntry& e = wb_Role1->Bag(page).Entries[static_cast<size_t>(index)];
    if (e.Item != 0 && CanPutOnItemBar(e.Item)) wb_Role1->SetShortcutItem(bar, page, index);
    ReloadBag();
    return;
  }
  if (dynamic_cast<Twb_Man*>(Target)) return;
  const Twb_Man* own = OwnMan();
  if (wb_DZ_Fight || !own || !wb_Role1) return;
  if (Twb_CommandForm::IsJailMap(own->GetMapNo())) {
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
  if (wb_ItemNpcManager && wb_ItemNpcManager->HasObjectAt(own->GetX(), own->GetY())) {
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
