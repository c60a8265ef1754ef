/*
 * Places pop-up windows and scrolls a list through TopRow. The page buttons change TopRow and then
 * move the thumb with SyncThumb; a drag runs the other way, the thumb's position setting TopRow.
 * CreateScroller needs the final window size and has to run before UseCwugonScroller, which
 * restyles the controls it made.
 */
#include "ui/PopForm.h"

#include <algorithm>

#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"

namespace {
// Height / 20 rounded to the nearest whole number, halves to the even one.
int32_t RowsOfHeight(int32_t height) {
  if (height <= 0) return 0;
  int32_t q = height / 20;
  const int32_t r2 = (height % 20) * 2;
  // r2 is twice the remainder, so the half is compared in whole numbers: height 50 gives q 2 and
  // stays 2, height 70 gives q 3 and becomes 4.
  if (r2 > 20 || (r2 == 20 && (q % 2) == 1)) ++q;
  return q;
}
}  // namespace

void Twb_PopForm::PlaceAt(int32_t x, int32_t y) {
  if (x != 0 && y != 0) {
    Left = x;
    Top = y;
  }
}

void Twb_PopForm::PopupAt(int32_t x, int32_t y) {
  PlaceAt(x, y);
  if (wb_MenuHandler) wb_MenuHandler->SetPopup(this);
}

void TOzm_PopForm::PopupAt(int32_t x, int32_t y) {
  // Only the list slot: as the plain pop-up too, a press on its thumb would reach the
  // thumb without the focus that carries the drag.
  PlaceAt(x, y);
  if (wb_MenuHandler) wb_MenuHandler->SetPopForm(this);
}

void TOzm_PopForm::CreateScroller() {
  Selected = -1;
  RowValue = 0;
  VisibleRows = 0;
  TopRow = 0;
  IWidgetPaint& p = WidgetPaint();
  HighlightPicture = p.PictureNo("ash011");

  PageUpButton = new Twb_Button(this);
  PageUpButton->SetBounds(Width - 18, 4, 15, 15);
  SetButtonPicture(*PageUpButton, "npg001");
  PageUpButton->OnPress = [this](TShiftState, int) { PageUp(); };

  PageDownButton = new Twb_Button(this);
  PageDownButton->SetBounds(Width - 18, Height - 19, 15, 15);
  SetButtonPicture(*PageDownButton, "npg002");
  PageDownButton->OnPress = [this](TShiftState, int) { PageDown(); };

  Thumb = new Twb_ScrollButton(this);
  Thumb->SetBounds(Width - 15, 20, 10, 10);
  Thumb->Picture = p.PictureNo("scr005");
  // Must precede the limits: SetMinPos and SetMaxPos move the thumb along the axis set here, and
  // with 0 they would change Left.
  Thumb->Orientation = 1;
  Thumb->SetMinPos(20);
  Thumb->SetMaxPos(Height - 31);
  Thumb->OnMove = [this] { ThumbMoved(); };
  // A drag can stop between two rows; the release snaps the thumb to its row's exact place.
  Thumb->OnRelease = [this](TShiftState, int) { SyncThumb(); };

  // A pop-up under 30 pixels high has no room for rows.
  PageRows = static_cast<uint8_t>(std::clamp(RowsOfHeight(Height) - 2, 0, 255));
  Tag = 0;
}

void TOzm_PopForm::SetItemCount(int32_t n) {
  TopRow = 0;
  ItemCount = n;
  VisibleRows = std::min<int32_t>(n, PageRows);
}

void TOzm_PopForm::PageUp() {
  if (TopRow < 1) return;
  --TopRow;
  SyncThumb();
}

void TOzm_PopForm::PageDown() {
  // With 12 items and 8 rows a page the last top row is 4. A list shorter than a page gives a
  // negative limit, so it never scrolls.
  if (TopRow >= ItemCount - PageRows) return;
  ++TopRow;
  SyncThumb();
}

void TOzm_PopForm::ThumbMoved() {
  if (Thumb && ItemCount > PageRows) TopRow = Thumb->RowOfThumb(ItemCount - PageRows, TopRow);
}

void TOzm_PopForm::SyncThumb() {
  if (Thumb) Thumb->PlaceForRow(TopRow, ItemCount - PageRows);
}

int32_t TOzm_PopForm::UseCwugonScroller() {
  IWidgetPaint& p = WidgetPaint();
  PageUpButton->SetBounds(Width - 16, 2, 15, 15);
  SetButtonPicture(*PageUpButton, "cwugon22");
  PageDownButton->SetBounds(Width - 16, Height - 17, 15, 15);
  SetButtonPicture(*PageDownButton, "cwugon23");
  // The limits from CreateScroller stay in force: at Height - 31 this thumb ends at Height - 18,
  // one pixel above the lower button.
  Thumb->SetBounds(Width - 15, 20, 13, 13);
  Thumb->Picture = p.PictureNo("cwugon24");
  return p.PictureNo("cwugon21");
}

Twb_GrBasic* TOzm_PopForm::PopupThumb() const { return Thumb; }

Twb_GrBasic* TOzm_PopForm::PopupPageUp() const { return PageUpButton; }

Twb_GrBasic* TOzm_PopForm::PopupPageDown() const { return PageDownButton; }
