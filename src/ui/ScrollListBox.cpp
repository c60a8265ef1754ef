/*
 * Joins a list box to a sibling scroll bar that holds the first shown row; the list reads that row
 * each time it draws or tests a click. Changes of bounds, font size, row gap or track go through
 * PlaceBar, so the bar's place and pitch follow the list. Adding, clearing and showing are passed
 * on to the bar after the base class has done its part.
 */
#include "ui/ScrollListBox.h"

#include <algorithm>

#include "ui/Button.h"
#include "ui/MarkupText.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"

// The base gets a null parent because the list adds itself to the parent here, after the bar has
// been made.
TScrollListBox::TScrollListBox(Twb_GrBasic* parent) : Twb_ListBox(nullptr) {
  ScrollBar = new TOzm_ScrollBar(parent);
  if (parent) parent->AddChild(this);
  // What the base constructor set, once more with the bar in place.
  SetBounds(Left, Top, Width, Height);
  SetFontSize(FontSize);
}

// A cell height of 15 and a gap of 3 give a pitch of 18. The clamp holds for the bar alone: the
// list draws and tests clicks with the full pitch.
void TScrollListBox::PlaceBar() {
  // The bar's pitch is a byte.
  ScrollBar->RowPitch = static_cast<uint8_t>(std::clamp(GetRowPitch(), 0, 255));
  ScrollBar->SetBounds(Left + Width - ScrollBar->TrackWidth, Top, ScrollBar->TrackWidth, Height);
}

void TScrollListBox::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Twb_ListBox::SetBounds(left, top, width, height);
  if (ScrollBar) PlaceBar();
}

void TScrollListBox::SetFontSize(uint8_t size) {
  Twb_ListBox::SetFontSize(size);
  if (ScrollBar) PlaceBar();
}

void TScrollListBox::Clear() {
  Twb_ListBox::Clear();
  ScrollBar->ScrollToTop();
}

void TScrollListBox::AddItem(const std::string& text) {
  Twb_ListBox::AddItem(text);
  ScrollBar->SetCount(static_cast<int32_t>(Items.size()) - 1);
}

void TScrollListBox::SetVisible(bool value) {
  Twb_ListBox::SetVisible(value);
  ScrollBar->SetShown(value);
}

void TScrollListBox::SetRowGap(int32_t gap) {
  RowGap = gap;
  PlaceBar();
}

int32_t TScrollListBox::GetFirstRow() const { return ScrollBar->FirstRow; }

void TScrollListBox::SetTrack(const std::string& key, uint16_t width, uint16_t height) {
  ScrollBar->SetTrackPicture(key);
  ScrollBar->TrackWidth = width;
  ScrollBar->TrackPictureHeight = height;
  // The track's width decides the bar's left edge: with Left 10, Width 200 and a track of 16 the
  // bar starts at 194.
  PlaceBar();
}

void TScrollListBox::SetUpButton(const std::string& key, uint16_t width, uint16_t height) {
  ScrollBar->SetUpButtonPicture(key);
  ScrollBar->UpButton->SetWidth(width);
  ScrollBar->UpButton->SetHeight(height);
}

void TScrollListBox::SetDownButton(const std::string& key, uint16_t width, uint16_t height) {
  ScrollBar->SetDownButtonPicture(key);
  ScrollBar->DownButton->SetWidth(width);
  ScrollBar->DownButton->SetHeight(height);
}

void TScrollListBox::SetThumb(const std::string& key, uint16_t width, uint16_t height) {
  ScrollBar->SetThumbPicture(key);
  ScrollBar->Thumb->SetWidth(width);
  ScrollBar->Thumb->SetHeight(height);
}

// At a pitch of 18, shown row 2 starts 10 + 36 = 46 pixels below the list's top. The width is one
// cell per byte, so a double-byte character takes two cells.
TRect TScrollListBox::RowRect(int32_t i, const std::string& text) const {
  const TPoint o = ScreenOrigin();
  const int32_t pitch = GetRowPitch();
  const int32_t x = o.X + 20, y = o.Y + 10 + i * pitch;
  return TRect{x, y, x + static_cast<int32_t>(text.size()) * CellWidth, y + pitch};
}

void TScrollListBox::MouseDown(TShiftState, int x, int y) {
  if (!Clickable) return;
  const int32_t first = GetFirstRow();
  const int32_t count = static_cast<int32_t>(Items.size());
  // i is the shown row and r its item: with first row 5, a hit on shown row 2 selects item 7.
  for (int32_t i = 0; i <= ScrollBar->PageRows; ++i) {
    const int32_t r = first + i;
    if (r < 0 || r >= count) break;
    if (RowRect(i, Items[static_cast<size_t>(r)]).Contains(x, y)) {
      Selected = r;
      break;
    }
  }
  // Called for a click beside the rows too, with the selection as it was, so a handler must not
  // take the call as a change.
  if (OnSelect) OnSelect(Selected);
}

void TScrollListBox::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  IWidgetPaint& p = WidgetPaint();
  const TPoint o = ScreenOrigin();
  const int32_t first = GetFirstRow();
  const int32_t count = static_cast<int32_t>(Items.size());
  const int32_t pitch = GetRowPitch();
  for (int32_t i = 0; i <= ScrollBar->PageRows; ++i) {
    const int32_t r = first + i;
    if (r < 0 || r >= count) break;
    // Left for the block after the loop, which draws the selected row in its own colours.
    if (r == Selected) continue;
    const std::string& text = Items[static_cast<size_t>(r)];
    const int32_t y = o.Y + 10 + i * pitch;
    DrawMarkupText(o.X + 20, y, Width, TextColor, 0, FontSize, text);
    if (!HoverHighlight) continue;
    // The hover test measures the text without its markup, so the markup's bytes do not widen the
    // row, and the lit text is drawn over the normal one.
    const std::string plain = StripMarkup(text);
    if (RowRect(i, plain).Contains(handler.MouseX, handler.MouseY))
      p.DrawText(0, o.X + 20, y, 1, plain, CellHeight, Width, HoverBackColor, HoverColor, 0);
  }
  // Item 7 with first row 5 is shown row 2; a selection scrolled out of view fails the range test
  // and is not drawn.
  const int32_t shown = Selected - first;
  if (Selected >= 0 && Selected < count && shown >= 0 && shown <= ScrollBar->PageRows)
    p.DrawText(0, o.X + 20, o.Y + 10 + shown * pitch, 0, StripMarkup(Items[static_cast<size_t>(Selected)]),
               CellHeight, Width, SelectedBackColor, SelectedColor, 0);
  // The bar's strip is left out, so the list does not claim the mouse there.
  const TRect own{o.X, o.Y, o.X + Width - ScrollBar->TrackWidth, o.Y + Height};
  if (own.Contains(handler.MouseX, handler.MouseY)) handler.Hover = this;
}
