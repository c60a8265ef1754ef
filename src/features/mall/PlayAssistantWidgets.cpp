#include "features/mall/PlayAssistantWidgets.h"

#include "features/mall/PlayAssistantForm.h"
#include "ui/WidgetPaint.h"

namespace {
constexpr uint16_t kPlugInButtonFace = 0xC618;
constexpr uint16_t kPlugInButtonEdge = 0x8410;
constexpr uint16_t kPlugInButtonGrey = 0x8410;
constexpr int32_t kPlugInButtonHeight = 20;
}  // namespace

TPlugInButton::TPlugInButton(Twb_GrBasic* parent, int32_t left, int32_t top, int32_t width,
                             const std::string& caption)
    : Twb_GrBasic(parent) {
  SetBounds(left, top, width, kPlugInButtonHeight);
  Caption = caption;
  Visible = true;
  Enabled = true;
}

void TPlugInButton::Paint() {
  IWidgetPaint& p = WidgetPaint();
  const TPoint o = ScreenOrigin();
  p.FillRect(TRect{o.X, o.Y, o.X + Width, o.Y + Height}, kPlugInButtonEdge);
  p.FillRect(TRect{o.X + 1, o.Y + 1, o.X + Width - 1, o.Y + Height - 1}, kPlugInButtonFace);
  const int32_t w = p.TextWidth(0, Caption, 0);
  p.DrawText(0, o.X + (Width - w) / 2, o.Y + (Height - 15) / 2, 1, Caption, 15, 0, 0,
             Enabled ? FontColor : kPlugInButtonGrey, 0);
}

void TPlugInButton::MouseDown(TShiftState, int, int) {
  if (Enabled && OnClick) OnClick();
}

TPlugInHotkeyEdit::TPlugInHotkeyEdit(Twb_GrBasic* parent, TForm3& owner, int32_t number)
    : Twb_Editor(parent), Number(number), FOwner(owner) {
  Editable = 0;
  Visible = true;
  Enabled = true;
}

void TPlugInHotkeyEdit::KeyDown(uint16_t& key, TShiftState shift) {
  FOwner.RecordHotkey(Number, key, shift);
  if (!Text.empty()) FOwner.ClearDuplicateHotkey(Text, Number);
}

void TPlugInHotkeyEdit::KeyUp(uint16_t&, TShiftState) { FOwner.HotkeyKeyUp(); }
