/*
 * Builds the shared list window and turns clicks, arrows and thumb drags into a scroll position
 * and a selected entry. FFirstRow is the state everything else follows: each change to it must go
 * through UpdateVisibleRows, because RowAt and Draw loop over FVisibleRows. A click travels from
 * MouseDown through RowAt to the subclass's RunRow. SetRows stores new texts and shows the window
 * at once.
 */
#include "features/gm/GMListForm.h"

#include <algorithm>
#include <utility>

#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"

namespace {
constexpr int32_t kThumbTop = 78;
constexpr int32_t kRowTop = 80, kRowStep = 21, kRowHeight = 16, kRowLeft = 10, kRowRight = 224;
constexpr uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0, kRed = 0xF800;
}  // namespace

TSC_GMListForm::TSC_GMListForm(int32_t CloseX) {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(300, 64, 280, 368);
  SetBorderWidth(8);
  Picture = p.PictureNo("add015");
  FTrackPicture = p.PictureNo("scr004");
  FCloseButton = AddCloseButton(this, CloseX, 5);
  // The press does nothing itself: the close button hides the window 250 ms later,
  // so its pressed look shows first.
  FUpButton = new Twb_Button(this);
  SetButtonPicture(*FUpButton, "scr007");
  FUpButton->SetBounds(230, 60, 12, 12);
  FUpButton->OnPress = [this](TShiftState, int) { ScrollUp(); };
  FDownButton = new Twb_Button(this);
  SetButtonPicture(*FDownButton, "scr008");
  FDownButton->SetBounds(230, Height - 32, 12, 12);
  FDownButton->OnPress = [this](TShiftState, int) { ScrollDown(); };
  FThumb = new Twb_ScrollButton(this);
  FThumb->Picture = p.PictureNo("scr005");
  FThumb->Orientation = 1;
  FThumb->SetBounds(231, kThumbTop, 10, 10);
  FThumb->MinPos = kThumbTop;
  FThumb->MaxPos = Height - 50;
  FThumb->OnMove = [this] { ThumbMoved(); };
  // Dragging leaves the thumb wherever the mouse took it; the release snaps it to the exact place
  // of the current first row.
  FThumb->OnRelease = [this](TShiftState, int) { PlaceThumb(); };
  for (Twb_GrBasic* c : {static_cast<Twb_GrBasic*>(FCloseButton), static_cast<Twb_GrBasic*>(FUpButton),
                         static_cast<Twb_GrBasic*>(FDownButton), static_cast<Twb_GrBasic*>(FThumb)})
    c->Visible = true;
  Visible = false;
}

void TSC_GMListForm::SetRows(std::vector<std::string> Rows) {
  FRows = std::move(Rows);
  FRowCount = static_cast<int32_t>(FRows.size());
  ShowList();
}

// With 22 rows and first row 10 this gives 12; an empty list gives 0, so nothing is drawn or
// clickable.
void TSC_GMListForm::UpdateVisibleRows() { FVisibleRows = std::clamp(FRowCount - FFirstRow, 0, kShownRows); }

void TSC_GMListForm::ShowList() {
  UpdateVisibleRows();
  if (!wb_MenuHandler) {
    SetVisible(true);
    return;
  }
  wb_MenuHandler->ShowForm(this, true);
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TSC_GMListForm::HideList() {
  if (wb_MenuHandler) {
    // Modal ownership is given back only when this window holds it, so hiding it cannot release
    // another window's hold.
    if (wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
    wb_MenuHandler->ShowForm(this, false);
  }
  SetVisible(false);
}

void TSC_GMListForm::ScrollUp() {
  if (FFirstRow < 1) return;
  --FFirstRow;
  UpdateVisibleRows();
  PlaceThumb();
}

void TSC_GMListForm::ScrollDown() {
  // The last full page is the limit: 22 rows stop at first row 10, which shows entries 10 to 21.
  // With 12 rows or fewer the limit is 0 or below and the list does not move.
  if (FFirstRow >= FRowCount - kShownRows) return;
  ++FFirstRow;
  UpdateVisibleRows();
  PlaceThumb();
}

void TSC_GMListForm::PlaceThumb() { FThumb->PlaceForRow(FFirstRow, FRowCount - kShownRows); }

void TSC_GMListForm::ThumbMoved() {
  // A list that fits has no scroll range to map the thumb onto.
  if (FRowCount <= kShownRows) return;
  FFirstRow = FThumb->RowOfThumb(FRowCount - kShownRows, FFirstRow);
  UpdateVisibleRows();
}

int32_t TSC_GMListForm::RowAt(int X, int Y) const {
  for (int32_t k = 0; k < FVisibleRows; ++k) {
    // Rows are 21 apart but 16 high with both edges counted. With the window at y 64, row 0 takes
    // 144 to 160 and row 1 starts at 165; a point between them hits no row.
    const int32_t top = Top + kRowTop + kRowStep * k;
    if (X >= Left + kRowLeft && X <= Left + kRowRight && Y >= top && Y <= top + kRowHeight) return k;
  }
  return -1;
}

void TSC_GMListForm::MouseDown(TShiftState, int X, int Y) {
  const int32_t k = RowAt(X, Y);
  if (k < 0) return;
  // RowAt counts from the top of the visible part, so the first row is added: place 2 with first
  // row 10 is entry 12. Nothing follows RunRow, as the row action may dismiss the window.
  FSelected = FFirstRow + k;
  RunRow(FSelected);
}

void TSC_GMListForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawPictureRect(FTrackPicture, Left + 239, Top + 85, TRect{0, 0, 10, 40}, true);
  // The first track piece is 40 high from Top + 85, so this one joins it at Top + 125.
  p.DrawPictureRect(FTrackPicture, Left + 239, Top + 125, TRect{0, 100, 10, 296}, true);
  PaintHeading();
}

void TSC_GMListForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  FMouseX = handler.MouseX, FMouseY = handler.MouseY;
  Twb_Form::Draw(handler);
  IWidgetPaint& p = WidgetPaint();
  const int32_t hovered = RowAt(FMouseX, FMouseY);
  for (int32_t k = 0; k < FVisibleRows; ++k) {
    const int32_t entry = FFirstRow + k;
    // Guards the index into FRows in case the texts shrank without UpdateVisibleRows.
    if (entry < 0 || entry >= static_cast<int32_t>(FRows.size())) break;
    const std::string& text = FRows[static_cast<size_t>(entry)];
    const int32_t x = Left + kRowLeft, y = Top + kRowTop + kRowStep * k;
    const bool hover = hovered == k;
    p.DrawText(0, x, y, hover ? 0 : 1, text, 20, 300, hover ? kRed : uint16_t{0}, hover ? kYellow : kWhite, 0);
    if (entry == FSelected) p.DrawText(0, x, y, 1, text, 20, 300, 0, kYellow, 0);
  }
}
