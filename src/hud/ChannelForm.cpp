/*
 * Lets the player edit a private copy of the chat reception switches. Open loads the copy,
 * MouseDown flips entries in it, and ApplyClick stores and sends it. SlotAt serves both the clicks
 * and the highlight, using the same slot geometry as the painting, so a label reacts exactly where
 * it is drawn.
 */
#include "hud/ChannelForm.h"

#include "items/ChatAsks.h"
#include "net/requests/ChatRequests.h"
#include "text/GlyphRender.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

namespace {

// Channels 1..13; channel 9 has no label.
const char* const kNames[14] = {"",         "千里传音", "天外飞仙", "传音入密", "门派交谈", "组织交谈", "队伍交谈",
                                "轻声细语", "拍卖资讯", "",         "字花频道", "情话绵绵", "好友交谈", "祈愿天灯"};
constexpr int32_t kSlotWidth = 96, kSlotHeight = 16;

// Odd slots form the left column and even ones the right: slot 3 is at 20, 45 and slot 4 at 130,
// 45.
int32_t SlotX(int32_t slot) { return 20 + 110 * ((slot - 1) % 2); }
int32_t SlotY(int32_t slot) { return 25 + 20 * ((slot - 1) / 2); }

}  // namespace

Twb_ChannelForm::Twb_ChannelForm() {
  SetBounds(290, 200, 238, 210);
  SetBorderWidth(8);
  LoadFrame3();
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("add005");
  FOkButton = AddModalButton(this, 50, 165, "yes001");
  FOkButton->OnPress = [this](TShiftState, int) { ApplyClick(); };
  // Cancel gets no action here: the edits live only in FSwitches, and the next Open overwrites
  // them.
  FCancelButton = AddModalButton(this, 135, 165, "yes002");
}

std::string Twb_ChannelForm::Label(int32_t channel, bool on) {
  if (channel < 1 || channel > 13) return {};
  return std::string(kNames[channel]) + (on ? " 开" : " 关");
}

std::string Twb_ChannelForm::SwitchList(const std::array<uint8_t, 14>& switches) {
  std::string list;
  for (int32_t c = 1; c <= 13; ++c) {
    // Channel and state go out as raw byte values, not digits, so the string contains zero bytes
    // and must be handled by its length.
    list.push_back(static_cast<char>(c));
    list.push_back(static_cast<char>(switches[static_cast<size_t>(c)] ? 1 : 0));
  }
  return list;
}

void Twb_ChannelForm::Open() {
  LoadSwitches();
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(FOkButton);
  wb_MenuHandler->SetModal(1, this);
}

void Twb_ChannelForm::LoadSwitches() { FSwitches = chat_asks::Settings("chat reception switches").ReceptionSwitches; }

void Twb_ChannelForm::StoreSwitches() { chat_asks::KeepReceptionSwitches(FSwitches); }

void Twb_ChannelForm::ApplyClick() {
  const std::string list = SwitchList(FSwitches);
  StoreSwitches();
  // The settings are already stored by now, so the choice is kept locally even without a sender.
  if (wb_MsgSender) SendChannelSwitches(*wb_MsgSender, list);
}

int32_t Twb_ChannelForm::SlotAt(int32_t x, int32_t y) const {
  const int32_t dx = x - Left, dy = y - Top;
  // Points in the gaps, 14 pixels between columns and 4 between rows, belong to no slot and give
  // 0.
  for (int32_t k = 1; k <= kSlots; ++k)
    if (dx >= SlotX(k) && dx < SlotX(k) + kSlotWidth && dy >= SlotY(k) && dy < SlotY(k) + kSlotHeight) return k;
  return 0;
}

void Twb_ChannelForm::MouseDown(TShiftState, int, int) {
  // The press is placed where the window stack last saw the mouse.
  if (!wb_MenuHandler) return;
  const int32_t slot = SlotAt(wb_MenuHandler->MouseX, wb_MenuHandler->MouseY);
  if (slot == 0) return;
  // Slots skip channel 9, so slot 9 flips entry 10; indexing by the slot itself would change the
  // wrong channel.
  uint8_t& on = FSwitches[static_cast<size_t>(ChannelOfSlot(slot))];
  on = on ? 0 : 1;
}

void Twb_ChannelForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const int32_t hovered = SlotAt(FMouseX, FMouseY);
  for (int32_t k = 1; k <= kSlots; ++k) {
    const int32_t channel = ChannelOfSlot(k);
    const bool on = FSwitches[static_cast<size_t>(channel)] != 0;
    const std::string text = Label(channel, on);
    const int32_t x = Left + SlotX(k), y = Top + SlotY(k);
    // The hover colours replace the on and off colours, so under the mouse only the label's last
    // character tells the state.
    if (k == hovered)
      p.DrawText(0, x, y, 0, text, 18, 128, 0x07E0, 0x001F, tsPlain);
    else
      p.DrawText(0, x, y, 1, text, 18, 128, 0, on ? 0x0841 : 0xF800, tsPlain);
  }
}

void Twb_ChannelForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // Paint receives no handler, so the mouse position has to be saved before it runs or the
  // highlight would lag a frame behind.
  FMouseX = handler.MouseX;
  FMouseY = handler.MouseY;
  Paint();
  // Claimed before the children draw, so a button that claims the mouse afterwards has the last
  // word.
  if (FMouseX >= Left && FMouseX < Left + Width && FMouseY >= Top && FMouseY < Top + Height) handler.Hover = this;
  DrawChildren(handler);
}
