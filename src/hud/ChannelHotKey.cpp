/*
 * Edits eight channel flags in a working copy: Open loads them from the settings, a click flips
 * one in memory, and the OK button's handler writes them all back. Draw and MouseDown both find
 * the item through ItemAt, so the highlighted item is the one a click changes. Flips that are not
 * stored are dropped by the next Open, which loads the flags afresh.
 */
#include "hud/ChannelHotKey.h"

#include <string>

#include "items/ChatAsks.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

namespace {
const char* const kChannels[8] = {"千里传音", "传音入密", "轻声细语", "门派交谈", "组织交谈", "队伍交谈", "好友交谈", "客服中心"};
constexpr uint16_t kHotKeyHoverText = 0x001F, kHotKeyHoverBox = 0x07E0, kOnText = 0x0841, kOffText = 0xF800;

// Two columns 110 apart and rows 20 apart, relative to the window: item 5 lies at x = 20 + 110 =
// 130, y = 50 + 40 = 90.
int ItemX(int i) { return 20 + 110 * (i % 2); }
int ItemY(int i) { return 50 + 20 * (i / 2); }

Twb_Button* AddShownButton(TOzm_ChannelHotKey* w, int x, const char* key) {
  Twb_Button* b = AddModalButton(w, x, 165, key);
  b->Visible = true;
  b->Enabled = true;
  return b;
}
}  // namespace

TOzm_ChannelHotKey::TOzm_ChannelHotKey() {
  SetBounds(290, 170, 238, 210);
  SetBorderWidth(8);
  LoadFrame3();
  FBackground = WidgetPaint().PictureNo("add005");
  Picture = FBackground;
  FOk = AddShownButton(this, 50, "yes001");
  FOk->OnPress = [this](TShiftState, int) { StoreFlags(); };
  FCancel = AddShownButton(this, 135, "yes002");
}

void TOzm_ChannelHotKey::Open() {
  LoadFlags();
  if (wb_MenuHandler) {
    wb_MenuHandler->SetFocus(FOk);
    wb_MenuHandler->SetModal(1, this);
  }
  SetVisible(true);
}

void TOzm_ChannelHotKey::LoadFlags() { FFlags = chat_asks::Settings("channel switches").ChannelSwitches; }

void TOzm_ChannelHotKey::StoreFlags() { chat_asks::KeepChannelSwitches(FFlags); }

int TOzm_ChannelHotKey::ItemAt(int x, int y) {
  // The click takes the item where it is drawn and hovered.
  for (int i = 0; i < 8; ++i)
    if (x >= ItemX(i) && x <= ItemX(i) + 96 && y >= ItemY(i) && y <= ItemY(i) + 16) return i;
  // Both edges count, so an item covers 97 by 17 points; the steps of 110 and 20 are larger, so no
  // point belongs to two items.
  return -1;
}

void TOzm_ChannelHotKey::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(FBackground, Left, Top, true);
  p.DrawText(2, Left + 48, Top + 15, 0, "设定切换频道", 18, 192, kHotKeyHoverBox, kHotKeyHoverText, 0);
  const int hovered = ItemAt(handler.MouseX - Left, handler.MouseY - Top);
  for (int i = 0; i < 8; ++i) {
    const bool on = FFlags[static_cast<size_t>(i)] != 0;
    const std::string label = std::string(kChannels[i]) + (on ? " 开" : " 关");
    if (i == hovered)
      p.DrawText(0, Left + ItemX(i), Top + ItemY(i), 0, label, 18, 128, kHotKeyHoverBox, kHotKeyHoverText, 0);
    else
      p.DrawText(0, Left + ItemX(i), Top + ItemY(i), 1, label, 18, 128, 0, on ? kOnText : kOffText, 0);
  }
  HoverIfInside(handler);
  DrawChildren(handler);
}

void TOzm_ChannelHotKey::MouseDown(TShiftState, int x, int y) {
  const int i = ItemAt(x - Left, y - Top);
  // Flips the lowest bit, so the flags are kept as 0 or 1.
  if (i >= 0) FFlags[static_cast<size_t>(i)] ^= 1;
}
