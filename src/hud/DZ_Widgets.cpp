/*
 * Widgets keep their own small state and compare their rectangles with the mouse position held by
 * the hub. Presses change that state, and drawing turns it into pictures and text through
 * WidgetPaint. Nothing here registers a widget or routes events: the owning window has to forward
 * presses, moves, releases and keys and call the draws. Bounds come first in any set-up, as
 * padding, pressed rectangles and thumb limits are computed from them.
 */
#include "hud/DZ_Widgets.h"

#include <algorithm>

#include "engine/util/FrameClock.h"
#include "ui/TextEntry.h"
#include "ui/WidgetPaint.h"
#include "hud/DZ_Menu.h"

namespace {
constexpr uint16_t kLow16 = 0xFFFF;

// Cut at a character boundary, then blanks up to exactly Length bytes.
std::string PadTo(const std::string& text, int32_t length) {
  // A width below 16 makes Width / 8 - 1 zero or negative; returning here also keeps a negative
  // length from turning into a huge size_t.
  if (length <= 0) return {};
  // A two-byte character that would straddle the end is dropped whole and a blank fills its place:
  // for 17 bytes, 16 of text and one blank.
  std::string out = text.substr(0, static_cast<size_t>(GbkCutWithin(text, length)));
  out.resize(static_cast<size_t>(length), ' ');
  return out;
}
}  // namespace

// ---- TDZ_Box ----

void TDZ_Box::SetBounds(int32_t x, int32_t y, int32_t srcX, int32_t srcY, int32_t width, int32_t height) {
  X = x;
  Y = y;
  Width = width;
  Height = height;
  Src = TRect{srcX, srcY, srcX + width, srcY + height};
}

int32_t TDZ_Box::MouseX() const { return FHub.FMouseX; }
int32_t TDZ_Box::MouseY() const { return FHub.FMouseY; }

bool TDZ_Box::UnderMouse() const {
  const int32_t mx = MouseX(), my = MouseY();
  return X < mx && mx < X + Width && Y < my && my < Y + Height;
}

// ---- TDZ_ListBox ----

int32_t TDZ_ListBox::Rows() const { return std::clamp(ItemCount, 0, kMaxItems); }

void TDZ_ListBox::PadItems() {
  for (int32_t i = 0; i < Rows(); ++i) Items[static_cast<size_t>(i)] = PadTo(Items[static_cast<size_t>(i)], Width / 8 - 1);
}

// With Y = 335 and rows of 18, row 0 covers y 331 to 347 and row 1 covers 349 to 365; 348, on the
// border, belongs to neither.
int32_t TDZ_ListBox::RowAtMouse() const {
  const int32_t mx = MouseX(), my = MouseY();
  if (!(X < mx && mx < X + Width)) return -1;
  for (int32_t i = 0; i < Rows(); ++i)
    if (Y + i * RowHeight - 5 < my && my < Y + (i + 1) * RowHeight - 5) return i;
  return -1;
}

void TDZ_ListBox::Show() {
  Visible = 1;
  HoverRow = -1;
  SelectedRow = -1;
}

void TDZ_ListBox::MouseMove() {
  if (!Visible) return;
  // The box is tested first because the band of row 0 begins above the list's top edge.
  HoverRow = UnderMouse() ? RowAtMouse() : -1;
}

bool TDZ_ListBox::Click() {
  if (!UnderMouse()) return false;
  // A press inside the list but on no row clears the selection. Four rows of 18 end 67 pixels
  // down, so the rest of a 108 pixel list does this.
  SelectedRow = RowAtMouse();
  return SelectedRow != -1;
}

void TDZ_ListBox::Draw() const {
  if (!Visible) return;
  IWidgetPaint& paint = WidgetPaint();
  for (int32_t i = 0; i < Rows(); ++i) {
    const bool hover = i == HoverRow;
    paint.DrawText(0, X, Y + i * RowHeight, 1, Items[static_cast<size_t>(i)], RowHeight, Width,
                   hover ? static_cast<uint16_t>(HoverBack & kLow16) : 0,
                   static_cast<uint16_t>((hover ? HoverColor : TextColor) & kLow16), 0);
  }
}

// ---- TBasicObj, TDZ_Button ----

void TBasicObj::SetPressedSrc(int32_t srcX, int32_t srcY) { PressedSrc = TRect{srcX, srcY, srcX + Width, srcY + Height}; }

void TBasicObj::Draw() const {
  if (!Visible) return;
  WidgetPaint().DrawPictureRect(Picture, X, Y, Pressed ? PressedSrc : Src, true);
}

bool TDZ_Button::Click() {
  if (!Visible || !UnderMouse()) return false;
  Pressed = 1;
  // Clicking again while pressed restarts the 100 ms.
  PressTime = wb_NowTime;
  return true;
}

void TDZ_Button::Update() {
  if (Pressed && wb_NowTime - PressTime > kPressMs) Pressed = 0;
}

// ---- TDZ_EditBox ----

bool TDZ_EditBox::Click() {
  // Losing the focus depends on this too, so the owner has to pass on presses that miss the box.
  Focused = UnderMouse() ? 1 : 0;
  return Focused != 0;
}

void TDZ_EditBox::KeyDown(uint16_t key) {
  if (!Focused) return;
  if (key == VK_BACK || key == VK_DELETE) {
    // Typed characters are one byte each, so dropping a byte removes a whole one.
    if (!Text.empty()) Text.pop_back();
    return;
  }
  // These key codes equal the ASCII codes of the characters, so they are stored as they come and
  // letters are capitals.
  const bool typable = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') || key == VK_SPACE;
  if (typable && static_cast<int32_t>(Text.size()) < kMaxChars) Text.push_back(static_cast<char>(key));
}

// The blink follows the frame clock, not the moment of focus: 1350 % 400 = 150 shows the caret,
// 1450 % 400 = 250 hides it.
bool TDZ_EditBox::CaretShown() const { return Focused && wb_NowTime % 400 < 200; }

void TDZ_EditBox::Draw() const {
  IWidgetPaint& paint = WidgetPaint();
  paint.DrawPictureRect(kFramePicture, X, Y, Src, true);
  // The text grows leftwards from here: for a box at x = 140 and 160 wide this is 289, and a text
  // 40 pixels wide starts at 249.
  const int32_t right = X + Width - 11;
  paint.DrawText(0, right - paint.TextWidth(0, Text, 0), Y + (Height - 15) / 2, 1, Text, 15, Width, 0, 0xFFE0, 0);
  if (CaretShown()) paint.DrawPictureRect(kCaretPicture, right, Y + (Height - 15) / 2, TRect{0, 0, 30, 15}, true);
}

// ---- TDZ_ComboBox ----

void TDZ_ComboBox::PadItems() {
  // The clamped count is stored because the hit test and the drawing loop over ItemCount
  // unchecked; call this after setting or changing the count.
  ItemCount = std::clamp(ItemCount, 0, TDZ_ListBox::kMaxItems);
  for (int32_t i = 0; i < ItemCount; ++i) Items[static_cast<size_t>(i)] = PadTo(Items[static_cast<size_t>(i)], Width / 8 - 1);
}

int32_t TDZ_ComboBox::RowAtMouse() const {
  const int32_t mx = MouseX(), my = MouseY();
  if (!(X < mx && mx < X + Width)) return -1;
  const int32_t top = Y + Height;
  for (int32_t i = 0; i < ItemCount; ++i)
    if (top + i * kRowHeight < my && my < top + (i + 1) * kRowHeight) return i;
  return -1;
}

void TDZ_ComboBox::Click() {
  // An open list takes the press wherever it lands and closes, so a press on the box itself closes
  // it as well.
  if (Open) {
    const int32_t row = RowAtMouse();
    if (row != -1) Selected = row;
    Open = 0;
    return;
  }
  if (UnderMouse()) Open = 1;
}

void TDZ_ComboBox::Draw() const {
  IWidgetPaint& paint = WidgetPaint();
  paint.DrawPictureRect(kBoxPicture, X, Y, Src, true);
  paint.DrawPicture(kDropPicture, X + Width - 16, Y, true);
  if (Selected >= 0 && Selected < ItemCount)
    paint.DrawText(0, X + 4, Y + (Height - 15) / 2, 1, Items[static_cast<size_t>(Selected)], 15, Width, 0, 0x0841, 0);
  if (!Open) return;
  paint.DrawPicture(kListPicture, X, Y + Height, true);
  // Worked out afresh in each draw, so the combo box needs no move events.
  const int32_t hover = RowAtMouse();
  for (int32_t i = 0; i < ItemCount; ++i) {
    const bool h = i == hover;
    paint.DrawText(0, X, Y + Height + i * kRowHeight, 1, Items[static_cast<size_t>(i)], kRowHeight, Width,
                   h ? 0xF800 : 0, h ? 0xFFFF : 0x0841, 0);
  }
}

// ---- TDZ_ScrollBar ----

void TDZ_ScrollBar::MoveThumb(int32_t y) { ThumbY = std::clamp(y, ThumbTop(), std::max(ThumbTop(), ThumbBottom())); }

void TDZ_ScrollBar::MouseDown(TMouseButton button) {
  if (button != TMouseButton::mbLeft || !UnderMouse()) return;
  const int32_t my = MouseY();
  // At Y = 100 and height 200 a step is (200 - 62) / 10 = 13 and the thumb ranges from 120 to 258:
  // a step down from 250 stops at 258. Below a height of 62 the lower limit would pass the upper
  // one, which std::clamp does not allow, so MoveThumb raises the upper limit to the top.
  if (my < Y + kArrow) {
    MoveThumb(ThumbY - Step());
  } else if (my >= Y + Height - kArrow) {
    MoveThumb(ThumbY + Step());
  } else if (my >= ThumbY && my < ThumbY + 22) {
    Dragging = 1;
    // Keeps the grabbed point under the mouse: a press at 130 on a thumb at 120 stores 10, and a
    // move to 175 puts the thumb at 165.
    GrabOffset = my - ThumbY;
  }
}

void TDZ_ScrollBar::MouseMove() {
  // There is no test for being over the bar, so the drag goes on when the mouse slips off
  // sideways.
  if (Dragging) MoveThumb(MouseY() - GrabOffset);
}

void TDZ_ScrollBar::Draw() const {
  IWidgetPaint& paint = WidgetPaint();
  paint.DrawPictureRect(kTrackPicture, X, Y, Src, true);
  paint.DrawPicture(kUpPicture, X, Y, true);
  paint.DrawPicture(kDownPicture, X, Y + Height - kArrow, true);
  paint.DrawPicture(kThumbPicture, X, ThumbY, true);
}
