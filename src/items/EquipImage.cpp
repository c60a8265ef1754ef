/*
 * Each paint reads the worn piece afresh from wb_Role1 through Worn, copies its number into the
 * widget's picture and empty flag, and draws either the icon or the slot's name. The mouse
 * handlers work on the same record: a press offers the piece to chat and to the summoning rings,
 * while a double click and the right button both end in TakeOff. A change to the role therefore
 * shows at the next paint.
 */
#include "items/EquipImage.h"

#include "items/ItemForm.h"
#include "ui/MenuHandler.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"

namespace {
// Maps slot 1..9 to FEquip 0..8. The result points into the live role record and is null without a
// role or outside the range, so callers test it first.
const TRoleEquipSlot* Worn(int32_t slot) {
  if (!wb_Role1 || slot < 1 || slot > 9) return nullptr;
  return &wb_Role1->FEquip[static_cast<size_t>(slot - 1)];
}
}  // namespace

Twb_EquipImage::Twb_EquipImage(Twb_GrBasic* parent, int32_t slot) : Twb_RestingImage(parent) {
  Tag = slot;
  SetBounds(0, 0, 36, 36);
}

const char* Twb_EquipImage::SlotName(int32_t Slot) {
  static const char* const kNames[9] = {"头盔", "颈", "衣服", "披风", "左手", "右手", "护腕", "戒子", "靴子"};
  return Slot >= 1 && Slot <= 9 ? kNames[Slot - 1] : "";
}

void Twb_EquipImage::Paint() {
  const TRoleEquipSlot* w = Worn(Tag);
  const uint16_t item = w ? w->Item : 0;
  Picture = item;
  SetEmpty(item == 0 ? 1 : 0);
  if (Dragging && wb_MenuHandler) wb_MenuHandler->DraggedItem = item;
  const TPoint o = ScreenOrigin();
  if (item != 0) {
    WidgetPaint().DrawItemIcon(o.X, o.Y, item);
  } else if (wb_MenuHandler && wb_MenuHandler->MouseX >= o.X && wb_MenuHandler->MouseX < o.X + 40 &&
             wb_MenuHandler->MouseY >= o.Y && wb_MenuHandler->MouseY < o.Y + 40) {
    WidgetPaint().DrawText(0, o.X + 2, o.Y + 8, 1, SlotName(Tag), 15, 100, 0xF800, 0xFFFF, 0);
  }
  // A nonzero item implies that w is not null, so its fields can be read here.
  if (item != 0 && InfoDue()) {
    UiGame().ShowItemInfo(item, w->Value, w->Wear, o.X, o.Y, -1);
  }
}

void Twb_EquipImage::MouseDown(TShiftState shift, int x, int y) {
  const TRoleEquipSlot* w = Worn(Tag);
  SetEmpty(!w || w->Item == 0 ? 1 : 0);
  Twb_Image::MouseDown(shift, x, y);
  HoverPending = 0;
  auto* form = dynamic_cast<Twb_ItemForm*>(Parent);
  if (!form || !w || w->Item == 0) return;
  // Copies: the summons may change the record.
  const uint16_t item = w->Item, value = w->Value;
  const uint8_t wear = w->Wear;
  Twb_ItemForm::LinkItemToChat(item, value, wear, shift);
  form->SummonWithRing(item, value, wear, false);
}

void Twb_EquipImage::DblClick() { TakeOff(); }

void Twb_EquipImage::RightMouseDown(TShiftState shift, int x, int y) {
  Twb_Image::RightMouseDown(shift, x, y);
  TakeOff();
}

void Twb_EquipImage::TakeOff() {
  if (!wb_Role1 || Tag < 1 || Tag > 9) return;
  wb_Role1->UnequipSlot(Tag);
  if (OnTakenOff) OnTakenOff();
}
