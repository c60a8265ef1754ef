#include "items/PocketImage.h"

#include "world/Role.h"

namespace {
constexpr uint16_t kPouchCarrier = 40943;
}

TOzm_PocketImage::TOzm_PocketImage(Twb_GrBasic* parent, int32_t slot) : Twb_Image(parent) {
  Tag = slot;
  SetBounds(0, 0, 36, 36);
}

bool TOzm_PocketImage::CarriesPouch() { return wb_Role1 && wb_Role1->CheckItemCount(kPouchCarrier, 0, 1); }

void TOzm_PocketImage::Paint() {
  const bool valid = wb_Role1 && Tag >= 0 && Tag < 7;
  const uint16_t item = valid ? wb_Role1->FPouch[static_cast<size_t>(Tag)].Item : 0;
  Picture = item;
  SetEmpty(item == 0 ? 1 : 0);
  Twb_Image::Paint();
}

void TOzm_PocketImage::Draw(Twb_MenuHandler& handler) {
  if (!CarriesPouch()) return;
  Twb_Image::Draw(handler);
}

void TOzm_PocketImage::DblClick() {
  if (!CarriesPouch() || Tag < 0 || Tag >= 7) return;
  wb_Role1->TakeFromPouch(Tag);
  if (OnTakenOut) OnTakenOut();
}
