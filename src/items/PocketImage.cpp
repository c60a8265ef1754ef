/*
 * Shows and empties one pouch slot without keeping a copy of the piece: painting and pressing both
 * look it up afresh through Held, by Tag. Pressing and double-clicking also test for the carrier,
 * so losing it takes effect at once.
 */
#include "items/PocketImage.h"

#include "ui/MenuHandler.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"

namespace {
constexpr uint16_t kPouchCarrier = 40943;

const TRolePouchSlot* Held(int32_t slot) {
  if (!wb_Role1 || slot < 0 || slot >= 7) return nullptr;
  return &wb_Role1->FPouch[static_cast<size_t>(slot)];
}
}  // namespace

TOzm_PocketImage::TOzm_PocketImage(Twb_GrBasic* parent, int32_t slot) : Twb_RestingImage(parent) {
  Tag = slot;
  SetBounds(0, 0, 36, 36);
}

bool TOzm_PocketImage::CarriesPouch() { return wb_Role1 && wb_Role1->CheckItemCount(kPouchCarrier, 0, 1); }

void TOzm_PocketImage::Paint() {
  const TRolePouchSlot* p = Held(Tag);
  const uint16_t item = p ? p->Item : 0;
  Picture = item;
  SetEmpty(item == 0 ? 1 : 0);
  // Picture and the empty state are already updated here, even during a drag. Past this line item
  // is nonzero, so p cannot be null below.
  if (Dragging || item == 0) return;
  const TPoint o = ScreenOrigin();
  WidgetPaint().DrawItemIcon(o.X, o.Y, item);
  if (InfoDue()) {
    UiGame().ShowItemInfo(item, p->Value, p->Wear, o.X, o.Y, -1);
  }
}

void TOzm_PocketImage::Draw(Twb_MenuHandler& handler) {
  if (!CarriesPouch()) return;
  Twb_Image::Draw(handler);
}

void TOzm_PocketImage::MouseDown(TShiftState shift, int x, int y) {
  const TRolePouchSlot* p = Held(Tag);
  // Without the carrier the row holds nothing that could be carried off.
  SetEmpty(!p || p->Item == 0 || !CarriesPouch() ? 1 : 0);
  Twb_Image::MouseDown(shift, x, y);
  HoverPending = 0;
}

void TOzm_PocketImage::DblClick() {
  // CarriesPouch is also the null check for wb_Role1, which the next line dereferences.
  if (!CarriesPouch() || Tag < 0 || Tag >= 7) return;
  wb_Role1->TakeFromPouch(Tag);
  if (OnTakenOut) OnTakenOut();
}
