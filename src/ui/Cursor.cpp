#include "ui/Cursor.h"

#include "engine/pictures/DXSurItemDB.h"
#include "platform/Host.h"
#include "ui/GrBasic.h"
#include "ui/Image.h"
#include "ui/MenuHandler.h"

void Twb_Cursor::SetKind(int32_t kind) {
  if (kind == FKind) return;
  FKind = kind;
  Host().ShowCursorSlot(kind);
}

void Twb_Cursor::Reset() {
  if (Holding && wb_MenuHandler) {
    if (auto* image = dynamic_cast<Twb_Image*>(wb_MenuHandler->DragSource))
      image->MouseUp(0, wb_MenuHandler->MouseX, wb_MenuHandler->MouseY);
  }
  SetKind(0);
  Holding = 0;
  DrawHeld = 0;
  FHeldObject = nullptr;
}

void Twb_Cursor::ForgetObject(const TObject* Object) {
  if (!Object || FHeldObject != Object) return;
  FHeldObject = nullptr;
  Holding = 0;
  DrawHeld = 0;
}

void Twb_Cursor::DrawHeldItem() {
  if (!Holding || !DrawHeld || !wb_MenuHandler) return;
  DrawHeldItemIcon(wb_MenuHandler->MouseX - 18, wb_MenuHandler->MouseY - 18);
}

void Twb_Cursor::Update() {
  if (Holding || FKind == 22 || FKind == 63 || !wb_MenuHandler) return;
  if (TObject* hover = wb_MenuHandler->Hover) {
    // Map objects choose their cursors with the scene.
    if (auto* w = dynamic_cast<Twb_GrBasic*>(hover)) {
      const int32_t kind = w->GetCursor();
      if (kind != FKind) SetKind(kind);
    }
  } else if (FKind != 0 && FKind != 4) {
    SetKind(0);
  }
}
