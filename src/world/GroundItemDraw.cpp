// Drawing an item lying on the map: its picture (which claims the mouse where it is
// opaque), its name label while names are shown, and the name alone when the item is
// the object under the mouse.
#include "engine/pictures/DXSurItemDB.h"
#include "engine/pictures/Rgb565.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/BackBuffer.h"
#include "text/Chinese.h"
#include "ui/MenuHandler.h"
#include "world/GdItemManager.h"
#include "world/GroundItemPickUp.h"
#include "world/MapView.h"
#include "world/RoleSettings.h"
#include "world/SceneState.h"

namespace {

// Subtracted from the item's point on both axes, so that the picture is centred on it.
constexpr int32_t kHalfPicture = 18;

// Record index 0 stands for an unknown item. It gives an empty name, which both drawing methods
// take as nothing to write.
std::string ItemName(uint16_t Item) {
  return GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).NameText() : std::string();
}

// The right and bottom edges are outside: a box at x 100 with width 48 takes 100 to 147.
bool MouseIn(int x, int y, int w, int h) {
  const Twb_MenuHandler* m = wb_MenuHandler;
  return m && m->MouseX >= x && m->MouseX < x + w && m->MouseY >= y && m->MouseY < y + h;
}

}  // namespace

// Items are drawn in scene kind 0 and the element scenes only. The call also settles part of the
// mouse routing, since it may set the router's Hover.
void Twb_GroundItem::Draw(int32_t ViewX, int32_t ViewY) {
  const uint8_t kind = CurrentSceneKind();
  if (kind != 0 && !IsElementScene(kind)) return;
  Twb_MenuHandler* router = wb_MenuHandler;
  const int mouseX = router ? router->MouseX : -1, mouseY = router ? router->MouseY : -1;
  // The pick point (-1, -1) and the unused result keep a dragged item from claiming Hover, so the
  // object beneath it can still be found as the drop target.
  if (FHeld) {
    // The dragged item follows the mouse, over everything else of the frame.
    if (wb_ItemPicDB)
      wb_ItemPicDB->DrawEquipPicturePick(-1, -1, mouseX - kHalfPicture, mouseY - kHalfPicture,
                                         GroundItemPicture(FItem, CurrentMapNo(), kind));
    if (wb_MapView) wb_MapView->FTopGroundItem = this;
    return;
  }
  const int x = FX - ViewX - kHalfPicture, y = FY - ViewY - kHalfPicture;
  // The draw call stands before the router test, so the picture appears even without a router. A
  // false result is the one that claims the mouse.
  if (wb_ItemPicDB && !wb_ItemPicDB->DrawEquipPicturePick(mouseX, mouseY, x, y, GroundItemPicture(FItem, CurrentMapNo(), kind)) &&
      router)
    router->Hover = this;
  if (!GroundItemShowsLabel(CurrentMapNo(), kind, RoleOption(kOptionShowNames) != 0)) return;
  const std::string name = ItemName(FItem);
  if (name.empty() || !wb_Chinese || !wb_ScreenPic) return;
  const int lx = FX - ViewX - 12, ly = FY - ViewY - 8;
  // Eight pixels for each byte of the name: 6 bytes give a mouse area of 48 and a text box of 50.
  const int width = static_cast<int>(name.size()) * 8;
  wb_Chinese->DrawTextToPic(lx, ly, 1, *wb_ScreenPic, name, 15, width + 2, rgb565::kRed, rgb565::kWhite, 0);
  if (router && MouseIn(lx, ly, width, 15)) router->Hover = this;
}

// Works only while names are switched off, because Draw writes the label otherwise. Half of 8
// pixels per byte is 4, which centres the name on the item's point.
void Twb_GroundItem::DrawName(int32_t ViewX, int32_t ViewY) const {
  TDirectDrawSurface* back = GameBackBuffer();
  if (RoleOption(kOptionShowNames) != 0 || !wb_Chinese || !back) return;
  const std::string name = ItemName(FItem);
  if (name.empty()) return;
  const int x = FX - ViewX - 4 * static_cast<int>(name.size()), y = FY - ViewY - 8;
  wb_Chinese->DrawText(x, y, 1, *back, name, 15, static_cast<int>(name.size()) * 8 + 2, 0,
                       IsStallGoods() ? rgb565::kRed : rgb565::kGreen, 0);
}
