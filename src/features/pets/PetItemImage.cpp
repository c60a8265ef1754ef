/*
 * Turns a slot's place in a pet window into an entry of the owner's list, and turns clicks on that
 * place back into a list index. Every frame Paint calls CurrentEntry, which asks the owner for its
 * view, maps kind, column and row through PetSlotRef and fetches the entry, so scrolling needs no
 * update of the slots. The mouse methods compute their index from the same scroll position and
 * hand it to the owner, which decides what happens.
 */
#include "features/pets/PetItemImage.h"

#include "engine/util/FrameClock.h"
#include "features/pets/PetRules.h"
#include "items/ItemInfoForm.h"
#include "items/ItemsState.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

namespace {

// Slots of 36 pixels set 40 apart leave a gap of 4 between neighbours.
constexpr int32_t kSlotSize = 36, kSlotStep = 40;
// The storage keeps 25 entries a bag, the errand lists 80 (list A) and 34 (B, C).
constexpr int32_t kBankEntries = 25, kErrandAEntries = 80, kErrandBCEntries = 34;

// An index outside the list gives the default reference with List None, which CurrentEntry shows
// as an empty slot without asking the owner.
TPetSlotRef Within(TPetSlotList List, int32_t Number, int32_t Index, int32_t Count) {
  if (Index < 0 || Index >= Count) return {};
  return {List, Number, Index};
}

}  // namespace

// Kinds 0 to 3 run row by row: kind 0 with top row 2, row 1 and column 3 names entry 3 x 5 + 3 =
// 18. From kind 4 on the column picks the list and the row the entry, and kind 4 does not scroll.
// Kinds 0 to 4 are not checked against a length here, so the owner's SlotEntry also receives
// indexes past its list's end.
TPetSlotRef PetSlotRef(uint8_t Kind, int32_t Column, int32_t Row, const TPetSlotView& View) {
  const int32_t row = View.TopRow + Row;
  switch (Kind) {
    case 0: return {TPetSlotList::Goods, 0, row * 5 + Column};
    case 1: return {TPetSlotList::Fodder, 0, row * 4 + Column};
    case 2: return {TPetSlotList::Offers, 0, row * 2 + Column};
    case 3: return {TPetSlotList::Bag, View.Tab, row * 5 + Column};
    case 4: return {TPetSlotList::Chosen, Column, Row};
    case 5: return Within(TPetSlotList::Bank, Column, row, kBankEntries);
    case 6:
      if (View.Mode == 0) return Within(TPetSlotList::ErrandA, Column, row, kErrandAEntries);
      if (View.Mode >= 1 && View.Mode <= 4) return Within(TPetSlotList::ErrandB, Column, row, kErrandBCEntries);
      return {};
    case 7:
      if (View.Mode >= 0 && View.Mode <= 4) return Within(TPetSlotList::ErrandC, Column, row, kErrandBCEntries);
      return {};
    default: return {};
  }
}

Tcs_PetItemImage::Tcs_PetItemImage(Twb_GrBasic* Parent, IPetSlotOwner* Owner, uint8_t Kind, int32_t Column,
                                   int32_t Row, int32_t GridLeft, int32_t GridTop)
    : Twb_RestingImage(Parent), FColumn(Column), FRow(Row), FDrawKind(Kind), FClickKind(Kind), FOwner(Owner) {
  SetBounds(GridLeft + kSlotStep * Column, GridTop + kSlotStep * Row, kSlotSize, kSlotSize);
  Empty = 1;
  Visible = true;
}

TPetSlotEntry Tcs_PetItemImage::CurrentEntry() const {
  if (!FOwner) return {};
  const TPetSlotView view = FOwner->SlotView(FDrawKind);
  const TPetSlotRef ref = PetSlotRef(FDrawKind, FColumn, FRow, view);
  if (ref.List == TPetSlotList::None || ref.Index < 0) return {};
  TPetSlotEntry e = FOwner->SlotEntry(ref);
  // The trade shows the pet itself elsewhere, never among the items.
  if (FDrawKind == 2 && pet_rules::IsPetKind(e.Item)) return {};
  // A bag entry that is reserved or in use looks empty in the picker, so it cannot be picked
  // twice.
  if (FDrawKind == 3 && e.Item != 0 && !FOwner->SlotOfferable(ref.Number, ref.Index)) return {};
  return e;
}

void Tcs_PetItemImage::Paint() {
  // While the slot is dragged its fields keep the entry of the last painted frame.
  if (Dragging) return;
  const TPoint o = ScreenOrigin();
  const TPetSlotEntry e = CurrentEntry();
  if (FDrawKind >= 3) {
    Empty = e.Item == 0 ? 1 : 0;
    if (e.Item != 0) Picture = e.Item;
  }
  FValue = e.Value;
  FExtra = e.Extra;
  if (e.Item == 0) return;
  WidgetPaint().DrawItemIcon(o.X, o.Y, e.Item);
  if (!InfoDue()) return;
  if (!SessionSlot(&TItemsState::wb_ItemInfoForm)) return;
  const int32_t extra = FDrawKind <= 2 ? e.Extra : -1;
  SessionSlot(&TItemsState::wb_ItemInfoForm)->ShowItem(e.Item, e.Value, FDrawKind == 0 ? 0 : e.Tag, o.X, o.Y, extra);
}

void Tcs_PetItemImage::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Twb_Image::Draw(handler);
}

// Columns must equal the row width PetSlotRef uses for the kind (5, 4 or 2), or a click would name
// another entry than the one drawn.
int32_t Tcs_PetItemImage::ClickIndex(int32_t Columns) const {
  const int32_t top = FOwner ? FOwner->SlotView(FClickKind).TopRow : 0;
  return (top + FRow) * Columns + FColumn;
}

void Tcs_PetItemImage::MouseDown(TShiftState shift, int x, int y) {
  if (FClickKind == 0) {
    if (FOwner) FOwner->SlotSelected(0, ClickIndex(5));
  } else if (FClickKind >= 3 && FClickKind <= 7) {
    Twb_Image::MouseDown(shift, x, y);
    HoverPending = 0;
  }
}

void Tcs_PetItemImage::RightMouseDown(TShiftState, int, int) {
  if (FClickKind == 1) {
    if (FOwner) FOwner->SlotRightClicked(1, ClickIndex(4));
  } else if (FClickKind == 2) {
    // A refusal returns before the modal state is lifted; a right click on the other kinds lifts
    // it whatever the owner answers.
    if (!FOwner || !FOwner->SlotRightClicked(2, ClickIndex(2))) return;
  }
  if (wb_MenuHandler) wb_MenuHandler->SetModal(0, nullptr);
}
