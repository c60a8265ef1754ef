#include "ui/Cursor.h"

#include "engine/pictures/DXSurItemDB.h"
#include "ui/Image.h"
#include "ui/MenuHandler.h"

void Twb_Cursor::Reset() {
  if (Holding && wb_MenuHandler) {
    if (auto* image = dynamic_cast<Twb_Image*>(wb_MenuHandler->DragSource))
      image->MouseUp(0, wb_MenuHandler->MouseX, wb_MenuHandler->MouseY);
  }
  FKind = 0;
  Holding = 0;
  DrawHeld = 0;
}

void Twb_Cursor::DrawHeldItem() {
  if (!Holding || !DrawHeld || !wb_MenuHandler) return;
  DrawHeldItemIcon(wb_MenuHandler->MouseX - 18, wb_MenuHandler->MouseY - 18);
}
