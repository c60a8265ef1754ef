/*
 * Lists the channel names in one of two layouts, chosen anew at each call by asking the control
 * panel which list is in force. Drawing, hovering and clicking all go through RowCount and RowTop,
 * so they change layout together. A click hands the row number on as the channel index, which
 * works because the rows follow the order of the panel's name tables.
 */
#include "hud/ChannelPop.h"

#include "engine/util/NotBuilt.h"
#include "battle/Qor_Warkind_19_Form.h"
#include "hud/ControlForm.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

namespace {
constexpr uint16_t kChannelHoverText = 0x07E0, kChannelHoverBox = 0xF800, kChannelRowText = 0x0841;
// A row's click and hover rectangle runs from left + 12 to left + 76.
constexpr int kChannelRowLeft = 12, kChannelRowRight = 76, kChannelRowStep = 18;
}  // namespace

Twb_ChannelPop::Twb_ChannelPop() {
  SetBounds(160, 412, 90, 170);
  SetBorderWidth(8);
  LoadFrame3();
  FBackground = WidgetPaint().PictureNo("add016");
  Picture = FBackground;
}

// Both lists are one longer than the rows shown: the table list's whisper (index 3) and the normal
// list's index 8 are not offered here.
int Twb_ChannelPop::RowCount() const { return Twb_ControlForm::TableListInForce() ? 3 : 8; }

int32_t Twb_ChannelPop::RowTop(int row) const {
  // Eight rows end at 14 + 8 * 18 = 158; three table rows start 100 lower and end at 114 + 54 =
  // 168, within the height of 170.
  return Top + (Twb_ControlForm::TableListInForce() ? 114 : 14) + kChannelRowStep * row;
}

// Draw passes a height of 16 and MouseDown the full step of 18, so a click between two names still
// takes the upper row, though nothing is highlighted there.
int Twb_ChannelPop::RowAt(int x, int y, int height) const {
  if (x < Left + kChannelRowLeft || x > Left + kChannelRowRight) return -1;
  for (int i = 0; i < RowCount(); ++i)
    if (y >= RowTop(i) && y < RowTop(i) + height) return i;
  return -1;
}

void Twb_ChannelPop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  IWidgetPaint& p = WidgetPaint();
  const bool table = Twb_ControlForm::TableListInForce();
  // The background picture in two bands that fit the rows.
  if (table) {
    p.DrawPictureRect(FBackground, Left, Top + 100, TRect{0, 0, Width, 70}, true);
    p.DrawPictureRect(FBackground, Left, Top + 115, TRect{0, 90, Width, 170}, true);
  } else {
    p.DrawPictureRect(FBackground, Left, Top, TRect{0, 0, Width, 130}, true);
    p.DrawPictureRect(FBackground, Left, Top + 130, TRect{0, 110, Width, 170}, true);
  }
  const int hovered = RowAt(handler.MouseX, handler.MouseY, 16);
  for (int i = 0; i < RowCount(); ++i) {
    const char* name = Twb_ControlForm::ChannelName(table, i);
    if (i == hovered)
      p.DrawText(0, Left + kChannelRowLeft, RowTop(i), 0, name, 15, 200, kChannelHoverBox, kChannelHoverText, 0);
    else
      p.DrawText(0, Left + kChannelRowLeft, RowTop(i), 1, name, 15, 200, 0, kChannelRowText, 0);
  }
  HoverIfInside(handler);
  DrawChildren(handler);
}

void Twb_ChannelPop::MouseDown(TShiftState, int x, int y) {
  const int row = RowAt(x, y, kChannelRowStep);
  if (row < 0) return;
  // The panel is needed even for the battle's own channel, since its Visible flag decides between
  // the two.
  if (!wb_ControlForm) return;
  // The war-kind-19 battle keeps a channel of its own while the panel is hidden.
  if (!Twb_ControlForm::TableListInForce() && wb_Warkind19Form && !wb_ControlForm->Visible) {
    wb_Warkind19Form->SelectChannel(row);
    return;
  }
  wb_ControlForm->SetChannel(row);
}
