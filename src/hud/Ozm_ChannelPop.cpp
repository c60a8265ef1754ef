/*
 * Draws the chat channels as a column of text rows and turns a click into a channel pick. RowAt
 * serves both the highlight and the click, so the lit row is the one that gets picked. Row count
 * and names both follow TableListInForce, which is asked again at each use.
 */
#include "hud/Ozm_ChannelPop.h"

#include "engine/util/NotBuilt.h"
#include "hud/ControlForm.h"
#include "hud/Ozm_CtrlBoat.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameEvents.h"
#include "hud/HudState.h"

TOzm_ChannelPop::TOzm_ChannelPop(uint8_t Kind) : FKind(Kind) {
  if (Kind == 1)
    SetBounds(152, 322, 90, 170);
  else
    SetBounds(140, 406, 90, 170);
  SetBorderWidth(8);
  Picture = WidgetPaint().PictureNo("add016");
  Visible = false;
}

int32_t TOzm_ChannelPop::RowCount() const { return Twb_ControlForm::TableListInForce() ? 3 : 8; }

int32_t TOzm_ChannelPop::RowAt(int32_t X, int32_t Y) const {
  // Both side edges count, but a row's bottom edge belongs to the next row: 50 below Top is row 2,
  // as 14 + 36 = 50.
  if (X < Left + 12 || X > Left + 76) return -1;
  for (int32_t r = 0; r < RowCount(); ++r)
    if (Y >= Top + 14 + 18 * r && Y < Top + 14 + 18 * (r + 1)) return r;
  return -1;
}

void TOzm_ChannelPop::Draw(Twb_MenuHandler& h) {
  if (!Visible) return;
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const bool table = Twb_ControlForm::TableListInForce();
  const int32_t hovered = RowAt(h.MouseX, h.MouseY);
  for (int32_t r = 0; r < RowCount(); ++r)
    p.DrawText(0, Left + 12, Top + 14 + 18 * r, r == hovered ? 0 : 1, Twb_ControlForm::ChannelName(table, r), 15, 200,
               r == hovered ? 0xF800 : 0, r == hovered ? 0x07E0 : 0x0841, 0);
  if (h.MouseX >= Left && h.MouseX < Left + Width && h.MouseY >= Top && h.MouseY < Top + Height) h.Hover = this;
}

// The event is raised for kind 2 as well, because the call stands left of the &&; swapping the
// operands would skip it.
void TOzm_ChannelPop::MouseDown(TShiftState, int X, int Y) {
  const int32_t row = RowAt(X, Y);
  if (row < 0) return;
  if (FKind == 2) {
    if (TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat)) ctrl->SelectChannel(row);
  }
  // The warehouse window and the compact menu take their pick, and the warehouse
  // window of a class-1 ship hides its four-cell row buttons again, whatever the kind.
  if (!RaiseGameEvent(TShipChannelPicked{FKind, row}) && FKind != 2)
    NotBuilt("features/ships", "the ship windows' channel pick");
}
