/*
 * Runs an icon drag between the press and the release. The press marks the image as dragging and
 * registers it with the window stack and cursor; each Draw then leaves the hover to other widgets,
 * and the release reads that hover as the drop target.
 */
#include "ui/Image.h"

#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

void BeginWidgetDrag(Twb_GrBasic* Source) {
  if (wb_MenuHandler) wb_MenuHandler->DragSource = Source;
  if (wb_Cursor) {
    wb_Cursor->SetHolding(1);
    wb_Cursor->DrawHeld = 1;
  }
}

TObject* EndWidgetDrag(Twb_GrBasic* Source) {
  TObject* target = nullptr;
  if (wb_MenuHandler) {
    // Another widget may have become the source since; its drag is left alone.
    if (wb_MenuHandler->DragSource == Source) wb_MenuHandler->DragSource = nullptr;
    target = wb_MenuHandler->Hover;
  }
  if (wb_Cursor) wb_Cursor->SetHolding(0);
  return target;
}

void Twb_Image::Paint() {
  if (Empty) return;
  const TPoint o = ScreenOrigin();
  WidgetPaint().DrawItemIcon(o.X, o.Y, static_cast<uint16_t>(Picture));
}

void Twb_Image::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (Dragging) return;
  HoverIfInside(handler);
}

void Twb_Image::DblClick() {
  if (OnDblClick) OnDblClick(Tag);
}

void Twb_Image::MouseDown(TShiftState, int, int) {
  // An empty image never starts a drag, so its release returns early and OnDrop stays silent.
  if (Empty) return;
  Dragging = 1;
  BeginWidgetDrag(this);
  WidgetPaint().CopyItemIconToShared(static_cast<uint16_t>(Picture));
  if (OnDragStart) OnDragStart();
}

void Twb_Image::MouseUp(TShiftState, int, int) {
  if (!Dragging) return;
  Dragging = 0;
  TObject* target = EndWidgetDrag(this);
  if (OnDrop) OnDrop(this, target);
}

