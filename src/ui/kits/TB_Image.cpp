/*
 * Draws part of a picture with a caption and turns presses and releases into callbacks that carry
 * the Tag.
 */
#include "ui/kits/TB_Image.h"

#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

TB_Image::TB_Image(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  Enabled = true;
  BackColor = 0;
  FontColor = 2113;
  Picture = -1;
}

void TB_Image::SetLabel(const std::string& text) {
  LabelText = text;
  // Eight pixels a byte, so a two-byte caption is 16 wide; centred in a button 48 wide it starts
  // 16 from the left. Later changes of size, place or Alignment need another SetLabel.
  LabelWidth = 8 * static_cast<int32_t>(text.size());
  const TPoint p = Parent ? TPoint{Parent->Left, Parent->Top} : TPoint{0, 0};
  LabelY = p.Y + Top + (Height - LabelHeight) / 2;
  switch (Alignment) {
    case 0: LabelX = p.X + Left; break;
    case 1: LabelX = p.X + Left + (Width - LabelWidth) / 2; break;
    case 2: LabelX = p.X + Left + Width - LabelWidth; break;
    default: break;
  }
}

void TB_Image::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Twb_GrBasic::SetBounds(left, top, width, height);
  // Overwrites any part chosen before, so an owner that wants another part sets SourceRect after
  // the bounds.
  SourceRect = TRect{0, 0, Width, Height};
}

void TB_Image::MouseDown(TShiftState, int, int) {
  if (Enabled && OnDown) OnDown(Tag);
}

void TB_Image::MouseUp(TShiftState, int, int) {
  if (Enabled && OnUp) OnUp(Tag);
}

void TB_Image::Draw(Twb_MenuHandler& handler) {
  if (!Visible || Picture < 0) return;
  IWidgetPaint& p = WidgetPaint();
  const TPoint o = ScreenOrigin();
  p.DrawPictureRect(Picture, o.X, o.Y, SourceRect, true);
  if (!LabelText.empty())
    p.DrawText(0, LabelX, LabelY, 1, LabelText, LabelHeight, LabelWidth, BackColor, FontColor, 0);
  HoverIfInside(handler);
}
