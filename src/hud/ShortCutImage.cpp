#include "hud/ShortCutImage.h"

#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "hud/ShortCutUse.h"
#include "ui/MenuHandler.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"

void Twb_ShortCutImage::Paint() {
  const TPoint o = ScreenOrigin();
  TRoleItemBarSlot slot;
  if (wb_Role1 && Tag >= 0 && Tag < static_cast<int32_t>(wb_Role1->FItemBar.size()))
    slot = wb_Role1->FItemBar[static_cast<size_t>(Tag)];
  SetEmpty(1);
  if (slot.Item != 0) {
    // While dragged the window stack draws the icon at the mouse.
    if (Dragging) {
      if (wb_MenuHandler) wb_MenuHandler->DraggedItem = slot.Item;
    } else {
      WidgetPaint().DrawItemIcon(o.X, o.Y, slot.Item);
    }
    SetEmpty(0);
  }
  Picture = slot.Item;
  if (!Empty && FHovered && wb_NowTime - FHoverStart > kInfoDelayMs) {
    FHovered = 0;
    UiGame().ShowItemInfo(slot.Item, slot.Value, slot.Wear, o.X, o.Y, -1);
  }
}

void Twb_ShortCutImage::MouseEnter(int32_t a, int32_t b) {
  if (!FHovered) {
    FHoverStart = wb_NowTime;
    FHovered = 1;
  }
  Twb_Image::MouseEnter(a, b);
}

void Twb_ShortCutImage::MouseLeave(int32_t a, int32_t b) {
  FHovered = 0;
  if (wb_MenuHandler) wb_MenuHandler->SetPopup(nullptr);
  Twb_Image::MouseLeave(a, b);
}

void Twb_ShortCutImage::DblClick() { NotBuilt("hud", "short-cut item onto the equipment bar"); }

void Twb_ShortCutImage::RightMouseDown(TShiftState, int, int) { UseShortcutSlot(Tag); }
