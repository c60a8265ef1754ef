/*
 * Draws the small Tol widgets and turns mouse presses into calls of the handlers their owners have
 * stored in them. For the text button and the bar, Draw first settles the hover against the menu
 * handler's mouse position and then calls Paint. The item slot has no Draw of its own here:
 * MouseEnter starts a timer, Paint watches it and opens the description, and MouseLeave takes the
 * description down again.
 */
#include "ui/kits/Tol_Widgets.h"

#include "engine/util/FrameClock.h"
#include "ui/MenuHandler.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"

namespace {

// The right and bottom edges are outside: with Left 10 and Width 20, x from 10 to 29 hits and 30
// misses.
bool InBounds(const Twb_GrBasic& w, int x, int y) {
  return x >= w.Left && x < w.Left + w.Width && y >= w.Top && y < w.Top + w.Height;
}

bool MouseOver(const Twb_GrBasic& w, const Twb_MenuHandler& h) { return InBounds(w, h.MouseX, h.MouseY); }

}  // namespace

// ---- TTol_AddButton, TTol_TabButton ----

void TTol_AddButton::MouseDown(TShiftState shift, int x, int y) {
  Twb_Button::MouseDown(shift, x, y);
  if (OnPress) OnPress(Tag);
}

void TTol_AddButton::RightMouseDown(TShiftState shift, int x, int y) {
  Twb_Button::RightMouseDown(shift, x, y);
  if (OnRightPress) OnRightPress(Tag);
}

void TTol_TabButton::MouseDown(TShiftState shift, int x, int y) {
  Twb_TabButton::MouseDown(shift, x, y);
  if (OnTabPress) OnTabPress(Tag);
}

// ---- TTol_StrBtn ----

TTol_StrBtn::TTol_StrBtn(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  Visible = true;
  Enabled = true;
  FontColor = 0xFFFF;
}

// Counts 12 pixels a byte for large text and 8 otherwise: six large bytes in a Width of 100 give
// (100 - 72) / 2 = 14. The offset is worked out here and not in Paint, so set Width first and call
// this again after changing it.
void TTol_StrBtn::SetText(const std::string& text, uint8_t large, uint8_t mode) {
  Text = text;
  Large = large;
  LargeMode = mode;
  const int32_t cell = large == 1 ? 12 : 8;
  TextOffset = (Width - cell * static_cast<int32_t>(text.size())) / 2;
  // Text wider than the button starts at its left edge instead of left of it.
  if (TextOffset < 0) TextOffset = 0;
}

// A press outside the bounds still reaches OnClick but does not select. Selected is set before the
// call, so the handler already sees it.
void TTol_StrBtn::MouseDown(TShiftState, int x, int y) {
  if (InBounds(*this, x, y)) Selected = true;
  if (OnClick) OnClick(Index);
}

void TTol_StrBtn::Draw(Twb_MenuHandler& handler) {
  if (!Shown) return;
  if (MouseOver(*this, handler)) {
    handler.Hover = this;
    CurrentColor = kHighlight;
  } else {
    CurrentColor = FontColor;
  }
  Paint();
}

// Selection wins over the hover colour that Draw left in CurrentColor.
void TTol_StrBtn::Paint() {
  const uint16_t color = Selected ? kHighlight : CurrentColor;
  if (Large == 1)
    WidgetPaint().DrawText(2, Left + TextOffset, Top, 1, Text, Height, Width, 0, color, LargeMode);
  else
    WidgetPaint().DrawText(0, Left + TextOffset, Top, 1, Text, Height, Width, 0, color, 0);
}

// ---- TTol_ShowBar ----

TTol_ShowBar::TTol_ShowBar(Twb_GrBasic* parent, int32_t picture) : Twb_GrBasic(parent) {
  Visible = true;
  Enabled = true;
  Picture = picture;
}

void TTol_ShowBar::MouseDown(TShiftState, int x, int y) {
  if (InBounds(*this, x, y)) Selected = true;
  if (OnClick) OnClick(Index);
}

void TTol_ShowBar::Draw(Twb_MenuHandler& handler) {
  if (!Shown) return;
  if (MouseOver(*this, handler)) handler.Hover = this;
  Paint();
}

void TTol_ShowBar::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const bool hovered = wb_MenuHandler && wb_MenuHandler->Hover == this;
  p.DrawText(0, Left + 20, Top + 15, 1, Text, Height, Width, 0, hovered ? 0xFFE0 : 0xFFFF, 0);
}

// ---- TTol_ItemImage ----

TTol_ItemImage::TTol_ItemImage(Twb_GrBasic* parent) : Twb_Image(parent) {
  Visible = true;
  Enabled = true;
  Picture = 0;
  SetEmpty(1);
}

// Item 0 empties the slot. A running hover timer is left alone, so the description shows whatever
// item is here when the delay ends.
void TTol_ItemImage::SetItem(uint16_t itemNo, uint16_t value, uint8_t itemTag, int32_t price, uint8_t kind) {
  Picture = itemNo;
  Value = value;
  ItemTag = itemTag;
  Price = price;
  Kind = kind;
  SetEmpty(itemNo == 0 ? 1 : 0);
}

void TTol_ItemImage::MouseEnter(int32_t a, int32_t b) {
  Twb_Image::MouseEnter(a, b);
  // A repeated enter must not restart the delay.
  if (Hovering) return;
  HoverTime = wb_NowTime;
  Hovering = true;
}

void TTol_ItemImage::MouseLeave(int32_t a, int32_t b) {
  Twb_Image::MouseLeave(a, b);
  Hovering = false;
  if (wb_MenuHandler) wb_MenuHandler->SetPopup(nullptr);
  UiGame().HideItemInfo();
}

// The test is strict: entered at 1000, the description opens at the first paint from 1401 on.
// Clearing Hovering first makes it open once per hover instead of on every later frame.
void TTol_ItemImage::Paint() {
  if (Kind != 23) Twb_Image::Paint();
  if (Empty || !Hovering || wb_NowTime - HoverTime <= kDescriptionDelay) return;
  Hovering = false;
  const uint16_t item = static_cast<uint16_t>(Picture);
  if (Kind == 0) UiGame().ShowItemInfo(item, Value, ItemTag, Left, Top, -1);
  if (Kind == 2) UiGame().ShowItemInfo(item, Value, ItemTag, Left, Top, Price);
}

void TTol_ItemImage::MouseDown(TShiftState, int x, int) {
  if (OnItemPress) OnItemPress(Tag, x);
}

void TTol_ItemImage::RightMouseDown(TShiftState, int x, int) {
  if (OnItemRightPress) OnItemRightPress(Tag, x);
}
