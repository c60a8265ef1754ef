/*
 * Places a caption inside fixed bounds and paints it. SetAlignment works out TextX and TextY, and
 * Paint only adds them to the screen origin, so the setters that can affect the layout run it
 * again while AutoAlign is set. ShadeColor is derived from FontColor and must be renewed with it.
 */
#include "ui/FixedLabel.h"

#include "ui/MarkupText.h"
#include "ui/WidgetPaint.h"

Twb_FixedLabel::Twb_FixedLabel(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  // The renderer paints every glyph's box in the back colour and leaves out only 0, so
  // a caption stands on the window's own picture with 0; a white back colour would put
  // each caption on a white bar (and white captions would vanish in it).
  BackColor = 0;
  Transparent = 1;
  // Needed here because SetFontColor returns early for the colour already held.
  ShadeColor = LabelShadeColor(FontColor);
}

void Twb_FixedLabel::Paint() {
  const uint16_t color = LabelPaintColor(Blink, BlinkPhase, BlinkTime, FontColor, ShadeColor);
  const TPoint o = ScreenOrigin();
  WidgetPaint().DrawText(FontSize, o.X + TextX, o.Y + TextY, Transparent, Caption, CellHeight, Width, BackColor, color,
                         0);
}

void Twb_FixedLabel::Draw(Twb_MenuHandler&) {
  if (Visible) Paint();
}

void Twb_FixedLabel::SetAlignment(uint8_t value) {
  Alignment = value;
  // Counts bytes. Four bytes of 8 pixels in a width of 100 start at 34 when centred and at 68 when
  // right-aligned; a caption wider than the label gives a negative TextX in both cases.
  const int textWidth = static_cast<int>(Caption.size()) * CellWidth;
  // A cell of 15 in a height of 19 starts at 2; one that does not fit starts at the top.
  TextY = CellHeight < Height ? (Height - CellHeight) / 2 : 0;
  switch (value) {
    case 0:
      TextX = 0;
      break;
    case 1:
      TextX = (Width - textWidth) / 2;
      break;
    case 2:
      TextX = Width - textWidth;
      break;
    default:
      // An unknown alignment is stored and keeps the previous TextX.
      break;
  }
}

void Twb_FixedLabel::SetCaption(const std::string& text) {
  if (text == Caption) return;
  Caption = text;
  if (AutoAlign) SetAlignment(Alignment);
}

void Twb_FixedLabel::SetLeft(int32_t v) {
  Twb_GrBasic::SetLeft(v);
  if (AutoAlign) SetAlignment(Alignment);
}

void Twb_FixedLabel::SetTop(int32_t v) {
  Twb_GrBasic::SetTop(v);
  if (AutoAlign) SetAlignment(Alignment);
}

void Twb_FixedLabel::SetFontSize(uint8_t size) {
  FontSize = size;
  TPoint cell{CellWidth, CellHeight};
  GetFontCellSize(size, cell);
  CellWidth = cell.X;
  CellHeight = cell.Y;
  if (AutoAlign) SetAlignment(Alignment);
}

void Twb_FixedLabel::SetFontColor(uint16_t c) {
  if (c == FontColor) return;
  FontColor = c;
  ShadeColor = LabelShadeColor(FontColor);
}

void Twb_FixedLabel::SetBackColor(uint16_t c) {
  if (c == BackColor) return;
  BackColor = c;
  ShadeColor = LabelShadeColor(FontColor);
}

// Goes past the paint-only Draw of Twb_FixedLabel to the one that takes part in hit testing.
void TOzm_Label::Draw(Twb_MenuHandler& handler) { Twb_GrBasic::Draw(handler); }

void TOzm_Label::DrawHint() {
  const TPoint o = ScreenOrigin();
  // Eight pixels per byte and a margin of 2 on each side: 5 bytes make a box 44 wide.
  const int boxWidth = 8 * static_cast<int>(Hint.size()) + 4;
  IWidgetPaint& p = WidgetPaint();
  p.FillRect(TRect{o.X, o.Y + 20, o.X + boxWidth, o.Y + 39}, 0xFFE0);
  p.DrawText(0, o.X + 2, o.Y + 22, 1, Hint, 19, boxWidth, 0, 2113, 0);
}
