/*
 * Ties the hover timer to painting: entry starts the wait, and PaintItem, which has to run every
 * frame, notices when it is over.
 */
#include "ui/ItemCell.h"

#include "engine/util/FrameClock.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"

Twb_ItemCell::Twb_ItemCell(Twb_GrBasic* Parent) : Twb_Image(Parent) {
  Visible = true;
  Enabled = true;
  // Empty until PaintItem runs, so presses start no drag.
  Empty = 1;
}

void Twb_ItemCell::MouseEnter(int32_t a, int32_t b) {
  Twb_Image::MouseEnter(a, b);
  FHoverTimer.Enter(wb_NowTime);
}

void Twb_ItemCell::MouseLeave(int32_t a, int32_t b) {
  Twb_Image::MouseLeave(a, b);
  if (FHoverTimer.Leave()) UiGame().HideItemInfo();
}

void Twb_ItemCell::PaintItem(uint16_t Item, uint16_t Value, int32_t Wear) {
  Empty = 0;
  Picture = Item;
  const TPoint o = ScreenOrigin();
  WidgetPaint().DrawItemIcon(o.X, o.Y, Item);
  // Strictly more than the delay: entered at 1000, it shows at 1401, not 1400.
  if (FHoverTimer.Due(wb_NowTime, kDescriptionDelay)) UiGame().ShowItemInfo(Item, Value, Wear, o.X, o.Y, -1);
}
