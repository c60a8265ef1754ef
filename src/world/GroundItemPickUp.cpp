#include "world/GroundItemPickUp.h"

#include <algorithm>

#include "engine/pictures/DXSurItemDB.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "net/requests/MsgSender.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneNotBuilt.h"
#include "text/Chinese.h"
#include "ui/MenuHandler.h"
#include "ui/Cursor.h"
#include "world/GdItemManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/RoleBagLink.h"
#include "world/RoleSettings.h"

namespace {

uint16_t OwnMap() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own ? own->GetMapNo() : 0;
}

std::string ItemName(uint16_t item) {
  return GetItemRecordIndex(item) != 0 ? GetItemRecord(item).NameText() : std::string();
}

bool MouseIn(int32_t x, int32_t y, int32_t w, int32_t h) {
  const Twb_MenuHandler* m = wb_MenuHandler;
  return m && m->MouseX >= x && m->MouseX < x + w && m->MouseY >= y && m->MouseY < y + h;
}

void ClaimHover(Twb_GroundItem& item) {
  if (wb_MenuHandler) wb_MenuHandler->Hover = &item;
}

constexpr int32_t kIcon = 36;
constexpr int32_t kWhite = 0xFFFF, kRed = 0xF800, kGreen = 0x07E0;

}  // namespace

bool IsElementScene(int SceneKind) { return SceneKind == 1 || SceneKind == 6 || SceneKind == 8; }

uint16_t GroundItemPicture(uint16_t Item, uint16_t Map, int SceneKind) {
  return Map == kDisguiseMap && IsElementScene(SceneKind) ? kDisguiseItem : Item;
}

bool GroundItemShowsLabel(uint16_t Map, int SceneKind, bool ShowNames) {
  return ShowNames && !(Map == kDisguiseMap && IsElementScene(SceneKind));
}

void GroundItemMouseDown(Twb_GroundItem& Item) {
  if (Item.FState > 20) {
    SceneNotBuilt("Twb_GdItemManager: a placed object's owner asked about");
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
  if (!Target || !own || Target != own || !wb_Role1) return false;
  if (Item.FItem == 40943) {
    if (const TRoleBagLink& link = RoleBagLink(); link.ArrangeBagWindow)
      link.ArrangeBagWindow(1);
    else
      SceneNotBuilt("Twb_ItemForm.ArrangeSlots");
  }
  const int32_t load = wb_Role1->GetLoad();
  wb_Role1->FLoad = static_cast<uint16_t>(std::clamp<int32_t>(load, 0, 65535));
  const int32_t weight = GetItemRecordIndex(Item.FItem) != 0 ? GetItemRecord(Item.FItem).Weight : 0;
  if (load + weight > wb_Role1->GetMaxLoad()) {
    AddNotice("负重不足", 0);
    return false;
  }
  if (wb_MsgSender) wb_MsgSender->SendPickUpItem(Item.FX, Item.FY, Item.FSlot, Item.FItem, Item.FValue);
  // Being picked up: no longer drawn, and in the bag until the server answers.
  if (Item.FState == 0) {
    Item.FState = 1;
    wb_Role1->AddPickedUpItem(Item.FItem, Item.FValue, Item.FSlot);
  }
  return true;
}

void DrawGroundItem(Twb_GroundItem& Item, int32_t ViewX, int32_t ViewY) {
  const int kind = wb_SceneCtrl ? wb_SceneCtrl->FSceneKind : -1;
  if (kind != 0 && !IsElementScene(kind)) return;
  const uint16_t map = OwnMap();
  const int32_t x = Item.FX - 18 - ViewX, y = Item.FY - 18 - ViewY;
  const bool disguised = map == kDisguiseMap && IsElementScene(kind);
  const int32_t mx = wb_MenuHandler ? wb_MenuHandler->MouseX : 0, my = wb_MenuHandler ? wb_MenuHandler->MouseY : 0;
  if (Item.FHeld != 0 && !disguised) {
    // Over everything else: the map view draws its held item last.
    if (wb_ItemPicDB) wb_ItemPicDB->DrawItemIcon(mx - 18, my - 18, Item.FItem, true);
    if (wb_MapCtrl) wb_MapCtrl->FTopGroundItem = &Item;
  } else if (kind == 0) {
    if (wb_ItemPicDB) wb_ItemPicDB->DrawItemIcon(x, y, Item.FItem, true);
    if (MouseIn(x, y, kIcon, kIcon)) ClaimHover(Item);
  } else if (wb_ItemPicDB && !wb_ItemPicDB->DrawEquipPicturePick(mx, my, x, y, GroundItemPicture(Item.FItem, map, kind))) {
    ClaimHover(Item);
  }
  if (!GroundItemShowsLabel(map, kind, RoleOption(kOptionShowNames) != 0)) return;
  const std::string name = ItemName(Item.FItem);
  const int32_t lx = Item.FX - 12 - ViewX, ly = Item.FY - 8 - ViewY;
  const int32_t width = static_cast<int32_t>(name.size()) * 8;
  if (wb_Chinese && wb_ScreenPic && !name.empty())
    wb_Chinese->DrawTextToPic(lx, ly, 1, *wb_ScreenPic, name, 15, width + 2, kRed, kWhite, 0);
  if (MouseIn(lx, ly, width, 15)) ClaimHover(Item);
}

void DrawGroundItemName(const Twb_GroundItem& Item, int32_t ViewX, int32_t ViewY) {
  if (RoleOption(kOptionShowNames) != 0) return;
  const std::string name = ItemName(Item.FItem);
  if (name.empty() || !wb_Chinese || !wb_ScreenPic) return;
  const int32_t width = static_cast<int32_t>(name.size()) * 8;
  const int32_t x = Item.FX - ViewX - static_cast<int32_t>(name.size()) * 4, y = Item.FY - ViewY - 8;
  wb_Chinese->DrawTextToPic(x, y, 1, *wb_ScreenPic, name, 15, width + 2, 0, Item.FState > 20 ? kRed : kGreen, 0);
}
