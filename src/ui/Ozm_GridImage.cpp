#include "ui/Ozm_GridImage.h"

#include "ui/MenuHandler.h"
#include "ui/Ozm_Grid.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"

TOzm_GridImage::TOzm_GridImage(TOzm_Grid* grid) : Twb_RestingImage(grid) {}

TOzm_Grid* TOzm_GridImage::Grid() const { return dynamic_cast<TOzm_Grid*>(Parent); }

int32_t TOzm_GridImage::SlotNo() const {
  const TOzm_Grid* g = Grid();
  if (!g || g->Tag < 0 || g->Tag >= static_cast<int32_t>(g->FirstRows.size())) return -1;
  return (g->FirstRows[static_cast<size_t>(g->Tag)] + Row) * g->ColCount + Column;
}

TOzm_GridItem* TOzm_GridImage::Slot() const {
  TOzm_Grid* g = Grid();
  return g ? g->SlotAt(g->Tag, SlotNo()) : nullptr;
}

void TOzm_GridImage::Paint() {
  const TPoint o = ScreenOrigin();
  SetEmpty(1);
  TOzm_Grid* g = Grid();
  const TOzm_GridItem* s = Slot();
  if (g && s && g->CellShowsItem(*this)) {
    int x = o.X, y = o.Y;
    if (Dragging && wb_MenuHandler) {
      x = wb_MenuHandler->MouseX - 18;
      y = wb_MenuHandler->MouseY - 18;
    }
    WidgetPaint().DrawItemIcon(x, y, s->ItemNo);
    SetEmpty(0);
    Picture = s->ItemNo;
  } else if (s) {
    Picture = 0;
  }
  if (!Empty && InfoDue()) {
    UiGame().ShowItemInfo(s->ItemNo, s->Value, s->ItemTag, o.X, o.Y, -1);
  }
}

void TOzm_GridImage::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (Dragging) return;
  HoverIfInside(handler);
}

void TOzm_GridImage::MouseDown(TShiftState shift, int x, int y) {
  TOzm_Grid* g = Grid();
  // The emptiness of the last paint may be stale (the page scrolled since).
  if (!g || !g->CellShowsItem(*this)) SetEmpty(1);
  Twb_Image::MouseDown(shift, x, y);
  HoverPending = 0;
  if (g && g->OnCellPress) g->OnCellPress(*this, shift);
}

void TOzm_GridImage::DblClick() {
  Twb_Image::DblClick();
  TOzm_Grid* g = Grid();
  if (g && g->OnCellDblClick) g->OnCellDblClick(*this);
}

void TOzm_GridImage::MouseUp(TShiftState shift, int x, int y) {
  Twb_Image::MouseUp(shift, x, y);
  TOzm_Grid* g = Grid();
  const TOzm_GridItem* s = Slot();
  // A drop has just emptied the slot when it moved the item away.
  if (Empty || !g || !s || !g->CellShowsItem(*this) || !g->OnCellUp) return;
  g->OnCellUp(s->ItemNo, s->Value, s->ItemTag, s->Movable, static_cast<uint16_t>(SlotNo()), 0);
}

void TOzm_GridImage::RightMouseDown(TShiftState, int, int) {
  HoverPending = 0;
  TOzm_Grid* g = Grid();
  const TOzm_GridItem* s = Slot();
  if (Empty || !g || !s || !g->OnCellRightDown) return;
  g->OnCellRightDown(s->ItemNo, s->Value, s->ItemTag, s->Movable, static_cast<uint16_t>(SlotNo()), 0);
}
