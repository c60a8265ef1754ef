#include "items/EquipImage.h"

#include "world/Role.h"

Twb_EquipImage::Twb_EquipImage(Twb_GrBasic* parent, int32_t slot) : Twb_Image(parent) {
  Tag = slot;
  SetBounds(0, 0, 36, 36);
}

void Twb_EquipImage::Paint() {
  const bool valid = wb_Role1 && Tag >= 1 && Tag <= 9;
  const uint16_t item = valid ? wb_Role1->FEquip[static_cast<size_t>(Tag - 1)].Item : 0;
  Picture = item;
  SetEmpty(item == 0 ? 1 : 0);
  Twb_Image::Paint();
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
