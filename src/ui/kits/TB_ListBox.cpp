/*
 * Shows a page of text rows with a scroll bar made of four separate controls, which are children
 * of the same parent and not of the list box. TopIndex and the thumb's Top describe the same
 * scroll position: SetTopIndex moves the thumb to match, and a drag, followed in Draw, sets
 * TopIndex from the thumb. Count says how many rows are in use, while Items may hold spare slots
 * beyond it. Clicks are resolved by RowUnderMouse from the same row rectangles that Paint uses.
 */
#include "ui/kits/TB_ListBox.h"

#include <cmath>

#include "engine/util/Rounding.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/TB_Image.h"

namespace {

TPoint MousePoint() { return wb_MenuHandler ? TPoint{wb_MenuHandler->MouseX, wb_MenuHandler->MouseY} : TPoint{}; }

// Here Right and Bottom are real edges, left out of the rectangle, unlike in the bounds records of
// the skin setters.
bool Inside(const TRect& r, TPoint p) { return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom; }

// An empty key means no picture; a track or thumb given -1 is neither drawn nor hit.
int PictureOf(const std::string& key) { return key.empty() ? -1 : WidgetPaint().PictureNo(key); }

}  // namespace

TB_ListBox::TB_ListBox(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  Enabled = true;
  ShowHint = false;
  Visible = true;
  Picture = -1;
  UpButton = new Twb_Button(parent);
  DownButton = new Twb_Button(parent);
  Track = new TB_Image(parent);
  Thumb = new TB_Image(parent);
  for (Twb_GrBasic* part : {static_cast<Twb_GrBasic*>(UpButton), static_cast<Twb_GrBasic*>(DownButton),
                            static_cast<Twb_GrBasic*>(Track), static_cast<Twb_GrBasic*>(Thumb)})
    part->Visible = true;
  // The frame comes first because the part setters add its Left and Top to their own bounds. The
  // row layout made here is redone by SetTrack, once the track's place is known.
  SetFrame("lote02", TRect{0, 0, 263, 312});
  SetUpButton("ash013", TRect{245, 7, 12, 12});
  SetTrack("ash011", TRect{246, 7, 10, 296});
  SetThumb("tel006", TRect{246, 19, 10, 10});
  SetDownButton("ash014", TRect{245, 293, 12, 12});
  UpButton->OnPress = [this](TShiftState, int) { ScrollUp(); };
  DownButton->OnPress = [this](TShiftState, int) { ScrollDown(); };
  Track->OnDown = [this](int32_t) { TrackClicked(); };
  Thumb->OnDown = [this](int32_t) { ThumbPressed(); };
  Thumb->OnUp = [this](int32_t) { ThumbReleased(); };
}

// ---- Skin ----
// The bounds records are (x, y, width, height), kept in a TRect's four fields.

void TB_ListBox::SetFrame(const std::string& key, const TRect& b) {
  Picture = PictureOf(key);
  Left = b.Left;
  Top = b.Top;
  Width = b.Right;
  Height = b.Bottom;
  LayoutRows();
}

void TB_ListBox::SetUpButton(const std::string& key, const TRect& b) {
  UpButton->Picture = PictureOf(key);
  UpButton->SetBounds(Left + b.Left, Top + b.Top, b.Right, b.Bottom);
}

void TB_ListBox::SetDownButton(const std::string& key, const TRect& b) {
  DownButton->Picture = PictureOf(key);
  DownButton->SetBounds(Left + b.Left, Top + b.Top, b.Right, b.Bottom);
}

void TB_ListBox::SetTrack(const std::string& key, const TRect& b) {
  Track->Picture = PictureOf(key);
  Track->SetBounds(Left + b.Left, Top + b.Top, b.Right, b.Bottom);
  LayoutRows();
}

void TB_ListBox::SetThumb(const std::string& key, const TRect& b) {
  Thumb->Picture = PictureOf(key);
  Thumb->SetBounds(Left + b.Left, Top + b.Top, b.Right, b.Bottom);
}

// The list box is set to (x, y) but its parts are moved by it, so the two stay together when the
// list box stood at (0, 0), as the constructor leaves it. The row rectangles count from the list
// box's corner and need no new layout.
void TB_ListBox::SetPosition(int32_t x, int32_t y) {
  Left = x;
  Top = y;
  for (Twb_GrBasic* part : {static_cast<Twb_GrBasic*>(UpButton), static_cast<Twb_GrBasic*>(Track),
                            static_cast<Twb_GrBasic*>(Thumb), static_cast<Twb_GrBasic*>(DownButton)}) {
    part->Left += x;
    part->Top += y;
  }
}

void TB_ListBox::LayoutRows() {
  RowRects.clear();
  // The division drops a remainder, so a row that would fit only in part is left out.
  const int32_t rows = (Height - 2 * Margin) / kRowHeight;
  // The track's place is in the parent's coordinates; taking off Left makes the rows' right edge
  // relative to the list box.
  const int32_t right = (Track ? Track->Left : 0) - Left - Margin;
  for (int32_t i = 0; i < rows; ++i)
    RowRects.push_back(TRect{Margin, Margin + kRowHeight * i, right, Margin + kRowHeight * i + kRowHeight});
}

// ---- Items ----

std::string TB_ListBox::CutText(const std::string& text, size_t max) {
  size_t n = 0;
  while (n < text.size()) {
    // A byte from 0x80 up starts a two-byte character, which is kept whole or dropped: two letters
    // and such a character, cut to 3 bytes, leave the two letters.
    const size_t step = static_cast<uint8_t>(text[n]) >= 0x80 ? 2 : 1;
    if (n + step > max) break;
    n += step;
  }
  // A lone lead byte at the end counts as two and takes n one past the size, hence the min.
  return text.substr(0, std::min(n, text.size()));
}

std::string TB_ListBox::RowText(const std::string& text, int32_t columns) {
  // Longer text is cut before the character that starts at or after the last column. For 10
  // columns, twelve ASCII letters keep 9 bytes, and six two-byte characters keep five of them, 10
  // bytes.
  if (static_cast<int64_t>(text.size()) <= columns) return text;
  size_t pos = 1;  // 1-based, as a row counts its cells
  while (static_cast<int64_t>(pos) < columns) pos += static_cast<uint8_t>(text[pos - 1]) < 127 ? 1 : 2;
  return text.substr(0, std::min(pos - 1, text.size()));
}

int64_t TB_ListBox::AddItem(const std::string& text) {
  ++Count;
  // After ClearAndReserve the slots exist already and are filled from the first one; otherwise the
  // list grows by one.
  if (static_cast<int64_t>(Items.size()) < Count) Items.resize(static_cast<size_t>(Count));
  Items[static_cast<size_t>(Count - 1)] = TB_ListItem{CutText(text, kTextBytes), 0, 0};
  UpdateThumb();
  return Count - 1;
}

void TB_ListBox::DeleteItem(int64_t index) {
  if (index < 0 || index >= Count || !InArray(index)) return;
  Items.erase(Items.begin() + index);
  --Count;
  // Cuts Items to the rows in use, which also gives up any reserved slots.
  Items.resize(static_cast<size_t>(Count));
}

void TB_ListBox::Clear() {
  Count = 0;
  TopIndex = 0;
  Items.clear();
  // Set directly, because UpdateThumb leaves the thumb alone with fewer than two rows.
  Thumb->Top = UpButton->Top + UpButton->Height;
}

// Unlike Clear, this keeps TopIndex and the thumb, so a list that is filled again stays at its
// scroll position.
void TB_ListBox::ClearAndReserve(size_t n) {
  Count = 0;
  Items.assign(n, TB_ListItem{});
}

bool TB_ListBox::RowAt(int64_t index, TB_ListItem& item) const {
  if (!InArray(index)) return false;
  item = Items[static_cast<size_t>(index)];
  return true;
}

TB_ListItem TB_ListBox::GetItem(int64_t index) const {
  return InArray(index) ? Items[static_cast<size_t>(index)] : TB_ListItem{};
}

void TB_ListBox::SetItem(int64_t index, const TB_ListItem& item) {
  if (!InArray(index)) return;
  Items[static_cast<size_t>(index)] = item;
  Items[static_cast<size_t>(index)].Text = CutText(item.Text, kTextBytes);
}

void TB_ListBox::SetItemText(int64_t index, const std::string& text) {
  if (InArray(index)) Items[static_cast<size_t>(index)].Text = CutText(text, kTextBytes);
}

void TB_ListBox::SetItemColor(int64_t index, uint16_t color) {
  if (InArray(index)) Items[static_cast<size_t>(index)].Color = color;
}

// The value is stored unchecked; the scroll methods keep it in range before they call this.
void TB_ListBox::SetTopIndex(uint32_t n) {
  TopIndex = n;
  UpdateThumb();
}

// ---- Scrolling ----

void TB_ListBox::ScrollUp() {
  if (TopIndex > 0) SetTopIndex(TopIndex - 1);
}

void TB_ListBox::ScrollDown() {
  // Signed arithmetic matters here: with fewer entries than rows the difference is negative and
  // the list does not scroll.
  if (Count >= 1 && static_cast<int64_t>(TopIndex) < Count - Rows()) SetTopIndex(TopIndex + 1);
}

void TB_ListBox::TrackClicked() {
  if (Count < 2) return;
  const int64_t rows = Rows();
  const int64_t top = TopIndex;
  const int32_t parentTop = Parent ? Parent->Top : 0;
  int64_t next;
  // The thumb's Top counts from the parent, so the parent's Top is taken off the screen's mouse
  // position first.
  if (MousePoint().Y - parentTop < Thumb->Top) {
    next = top <= rows ? 0 : top - rows;
  } else {
    // Two pages on, not one; the last page when that passes the end.
    next = top + 2 * rows;
    // With 40 entries and 10 rows, a click below the thumb at top 25 gives 45, which becomes 30.
    if (next >= Count) next = Count - rows;
  }
  SetTopIndex(static_cast<uint32_t>(next < 0 ? 0 : next));
}

void TB_ListBox::ThumbPressed() {
  Dragging = true;
  // Both starting points are kept, and Draw adds the mouse's movement since then to the thumb's
  // old place.
  DragMouseY = MousePoint().Y;
  DragThumbTop = Thumb->Top;
}

void TB_ListBox::UpdateThumb() {
  const int64_t rows = Rows();
  if (Count < 2 || rows >= Count) return;
  const int32_t span = DownButton->Top - UpButton->Top - DownButton->Height - Thumb->Height;
  // With the constructor's skin the span is 293 - 7 - 12 - 10 = 264. For 40 entries, 10 rows and
  // TopIndex 15, the thumb goes to 7 + 12 + 132 = 151. The test above rules out a zero divisor.
  Thumb->Top = UpButton->Top + UpButton->Height +
               RoundHalfEven(static_cast<double>(TopIndex) * span / static_cast<double>(Count - rows));
}

void TB_ListBox::TopFromThumb() {
  if (Count < 2) return;
  const int32_t span = DownButton->Top - UpButton->Top - UpButton->Height - Thumb->Height;
  const int32_t offset = Thumb->Top - UpButton->Top - UpButton->Height;
  if (span <= 0 || offset < 0) return;
  // The way back from UpdateThumb: the thumb at 151 has offset 132, and 30 * 132 / 264 gives
  // TopIndex 15. With fewer entries than rows the result is negative and becomes 0.
  const int32_t top = RoundHalfEven(static_cast<double>(Count - Rows()) * offset / span);
  TopIndex = static_cast<uint32_t>(top < 0 ? 0 : top);
}

// ---- Drawing and input ----

void TB_ListBox::Paint() {
  IWidgetPaint& p = WidgetPaint();
  const TPoint o = ScreenOrigin();
  p.DrawPictureRect(Picture, o.X, o.Y, TRect{0, 0, Width, Height}, true);
  // Draw reads this after painting and reports -1 to OnRowHover when no row was under the mouse.
  RowHovered = false;
  if (Count == 0) return;
  const TPoint parent = Parent ? TPoint{Parent->Left, Parent->Top} : TPoint{};
  const TPoint mouse = MousePoint();
  for (int32_t i = 0; i < Rows(); ++i) {
    const int64_t index = static_cast<int64_t>(TopIndex) + i;
    // A copy, so OnRowHover may change Items while this row is still being drawn.
    TB_ListItem item;
    if (index >= Count || !RowAt(index, item)) break;
    // Color 0 stands for the default colour, so a row cannot ask for 0 itself.
    const uint16_t color = item.Color ? item.Color : kDefaultColor;
    uint16_t back = item.Selected ? kSelectedBack : 0;
    const TRect& r = RowRects[static_cast<size_t>(i)];
    const int32_t width = r.Right - r.Left;
    const std::string text = RowText(item.Text, width / 8);
    const int32_t x = r.Left + parent.X + Left, y = r.Top + parent.Y + Top;
    if (HoverHighlight && Inside(TRect{x, y, x + width, y + kRowHeight}, mouse)) {
      back = HoverColor;
      if (OnRowHover) {
        // A row that reports its hover ends a running drag, so with OnRowHover set the thumb is
        // let go once the mouse is over the rows.
        Dragging = false;
        OnRowHover(static_cast<int32_t>(index));
      }
      RowHovered = true;
    }
    p.DrawText(0, x, y, 1, text, kRowHeight, width, back, color, 0);
  }
}

void TB_ListBox::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (!RowHovered && OnRowHover) OnRowHover(-1);
  HoverIfInside(handler);
  Track->Draw(handler);
  UpButton->Draw(handler);
  DownButton->Draw(handler);
  // Drawn after the track so that it lies on top of it.
  Thumb->Draw(handler);
  if (!Dragging) return;
  const int32_t top = DragThumbTop + handler.MouseY - DragMouseY;
  // A place outside the travel is ignored, not clamped: the thumb stays at its last valid place.
  // The thumb and rows were drawn above, so both move in the next frame.
  if (top >= UpButton->Top + UpButton->Height && top <= DownButton->Top - Thumb->Height) Thumb->Top = top;
  TopFromThumb();
}

int64_t TB_ListBox::RowUnderMouse() const {
  const TPoint parent = Parent ? TPoint{Parent->Left, Parent->Top} : TPoint{};
  const TPoint m = MousePoint();
  // Brings the mouse into the list box's own coordinates, where the row rectangles are kept; Paint
  // converts the other way.
  const TPoint at{m.X - parent.X - Left, m.Y - parent.Y - Top};
  for (int32_t i = 0; i < Rows() && static_cast<int64_t>(TopIndex) + i < Count; ++i)
    if (Inside(RowRects[static_cast<size_t>(i)], at)) return static_cast<int64_t>(TopIndex) + i;
  return -1;
}

void TB_ListBox::MouseDown(TShiftState, int, int) {
  if (!Enabled || Count == 0) return;
  const int64_t hit = RowUnderMouse();
  // Remembered for DblClick, which reports only when the latest press hit a row.
  RowClicked = hit >= 0;
  if (RowClicked) {
    // Runs before the selection changes, so the handler still sees the old selection and
    // LastIndex. SelectRow checks the index again, since the handler may have shortened the list.
    if (OnItemClick) OnItemClick(static_cast<int32_t>(hit));
    SelectRow(hit);
    LastIndex = static_cast<int32_t>(hit);
  }
  // Also called for a press below the last row, but not for an empty list.
  if (OnClick) OnClick();
}

void TB_ListBox::SelectRow(int64_t index) {
  if (!InArray(index)) return;
  if (SelectionMode == 0) {
    // Read before all rows are cleared, so a click on the selected row deselects it. Mode 1
    // toggles each row on its own, and any other mode leaves the selection alone.
    const uint8_t was = Items[static_cast<size_t>(index)].Selected;
    for (TB_ListItem& item : Items) item.Selected = 0;
    Items[static_cast<size_t>(index)].Selected = was ? 0 : 1;
  } else if (SelectionMode == 1) {
    Items[static_cast<size_t>(index)].Selected ^= 1;
  }
}

// A right press changes neither the selection nor RowClicked; it only reports the row, if one was
// hit, and then the press itself.
void TB_ListBox::RightMouseDown(TShiftState, int, int) {
  if (!Enabled || Count == 0) return;
  const int64_t hit = RowUnderMouse();
  if (hit >= 0 && OnItemRightClick) OnItemRightClick(static_cast<int32_t>(hit));
  if (OnRightClick) OnRightClick();
}

void TB_ListBox::DblClick() {
  if (Enabled && RowClicked && OnDblClick) OnDblClick();
}
