/*
 * Keeps TopIndex and the thumb in step from both sides. The page buttons move TopIndex by one row
 * and then place the thumb; a drag reads TopIndex back from the thumb, and the release places the
 * thumb on the row reached.
 */
#include "ui/ScrollForm.h"

#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"

TOzm_ScrollForm::TOzm_ScrollForm() {
  SetBorderWidth(8);
  LoadFrame2();
  CloseButton = new Twb_CloseButton(this);
  SetButtonPicture(*CloseButton, "cls002");
  CloseButton->OnPress = [this](TShiftState, int) { Close(); };
  PageUpButton = new Twb_Button(this);
  PageUpButton->OnPress = [this](TShiftState, int) { PageUp(); };
  PageDownButton = new Twb_Button(this);
  PageDownButton->OnPress = [this](TShiftState, int) { PageDown(); };
  Thumb = new Twb_ScrollButton(this);
  Thumb->Orientation = 1;
  Thumb->OnMove = [this] { TopFromThumb(); };
  Thumb->OnRelease = [this](TShiftState, int) { PlaceThumb(); };
}

void TOzm_ScrollForm::PageUp() {
  if (TopIndex < 1) return;
  --TopIndex;
  PlaceThumb();
}

void TOzm_ScrollForm::PageDown() {
  // With 30 rows and 10 per page the last TopIndex is 20. A list that fits its page gives a limit
  // of 0 or less, so row 0 stays first.
  if (TopIndex >= RowCount - PageRows) return;
  ++TopIndex;
  PlaceThumb();
}

void TOzm_ScrollForm::TopFromThumb() {
  if (PageRows < RowCount) TopIndex = Thumb->RowOfThumb(RowCount - PageRows, TopIndex);
}

void TOzm_ScrollForm::PlaceThumb() { Thumb->PlaceForRow(TopIndex, RowCount - PageRows); }
