/*
 * Changes of the tick pass through Twb_CheckBox::SetChecked, which stores the value and fires
 * OnChange, so presses and program calls behave alike. A radio button adds a pass over its
 * siblings before that.
 */
#include "ui/CheckBox.h"

#include "ui/WidgetPaint.h"
#include "ui/WindowLook.h"

namespace {
constexpr uint16_t kCheckBoxFrame = 0x8410;
constexpr uint16_t kCheckBoxInside = 0xFFFF;
constexpr uint16_t kCheckBoxMark = 0x0000;
constexpr uint16_t kCheckBoxGrey = 0xC618;
}  // namespace

Twb_CheckBox::Twb_CheckBox(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  Enabled = true;
  Visible = true;
  Width = 120;
  Height = 16;
  FontColor = kWindowText;
}

void Twb_CheckBox::SetChecked(bool value) {
  // Setting the value it already has fires nothing.
  if (Checked == value) return;
  Checked = value;
  if (OnChange) OnChange();
}

void Twb_CheckBox::MouseDown(TShiftState, int, int) {
  if (Enabled) SetChecked(!Checked);
}

void Twb_CheckBox::Paint() {
  IWidgetPaint& p = WidgetPaint();
  const TPoint o = ScreenOrigin();
  // Centres the box vertically: with Height 16 and a box of 12 it starts 2 pixels down.
  const int32_t top = o.Y + (Height - kBoxSize) / 2;
  p.FillRect(TRect{o.X, top, o.X + kBoxSize, top + kBoxSize}, kCheckBoxFrame);
  p.FillRect(TRect{o.X + 1, top + 1, o.X + kBoxSize - 1, top + kBoxSize - 1},
             Enabled ? kCheckBoxInside : kCheckBoxGrey);
  if (Checked) p.FillRect(TRect{o.X + 3, top + 3, o.X + kBoxSize - 3, top + kBoxSize - 3}, kCheckBoxMark);
  if (!Caption.empty())
    p.DrawText(0, o.X + kBoxSize + 4, o.Y + (Height - 15) / 2, 1, Caption, 15, 0, 0, FontColor, 0);
}

// The old choice is unticked first, so its OnChange runs while no button of the group is ticked
// yet. Passing false touches no sibling and can leave the group without a choice.
void Twb_RadioButton::SetChecked(bool value) {
  if (value && Parent) {
    for (int i = 0; i < Parent->Children.Count(); ++i) {
      auto* other = dynamic_cast<Twb_RadioButton*>(Parent->Children.Get(i));
      if (other && other != this && other->Group == Group) other->Twb_CheckBox::SetChecked(false);
    }
  }
  Twb_CheckBox::SetChecked(value);
}

void Twb_RadioButton::MouseDown(TShiftState, int, int) {
  // Pressing a ticked radio button keeps it ticked and fires no OnChange of its own.
  if (Enabled) SetChecked(true);
}
