#include "ui/Label.h"

#include "ui/MarkupText.h"
#include "ui/WidgetPaint.h"

namespace {
constexpr int kLabelScreenWidth = 800;
}  // namespace

Twb_Label::Twb_Label(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  // The renderer paints every glyph's box in the back colour and leaves out only 0, so
  // a caption stands on the window's own picture with 0; a white back colour would put
  // each caption on a white bar (and white captions would vanish in it).
  BackColor = 0;
  Transparent = 1;
  ShadeColor = LabelShadeColor(FontColor);
  Measure();
}

void Twb_Label::Measure() {
  TextWidth = WidgetPaint().TextWidth(FontSize, Caption, static_cast<uint8_t>(WideSpacing));
  TextHeight = FontSize == 1 ? 19 : FontSize == 2 ? 24 : 15;
}

void Twb_Label::Paint() {
  const uint16_t color = LabelPaintColor(Blink, BlinkPhase, BlinkTime, FontColor, ShadeColor);
  const TPoint o = ScreenOrigin();
  WidgetPaint().DrawText(FontSize, o.X + TextX, o.Y + TextY, Transparent, Caption, TextHeight, TextWidth, BackColor,
                         color, static_cast<uint8_t>(WideSpacing));
}

void Twb_Label::SetCaption(const std::string& text) {
  if (text == Caption) return;
  Caption = text;
  Measure();
  // Aligned against the old size first: a right-aligned label keeps its right edge
  // when the new caption shrinks or grows it.
  SetAlignment(Alignment);
  if (AutoSize) {
    Width = TextWidth;
    Height = TextHeight;
  }
}

void Twb_Label::SetAutoSize(uint8_t value) {
  AutoSize = value;
  if (!value) return;
  Measure();
  Width = TextWidth;
  Height = TextHeight;
  SetAlignment(Alignment);
}

void Twb_Label::SetFontSize(uint8_t size) {
  if (size == FontSize) return;
  FontSize = size;
  Measure();
  if (AutoSize) {
    Width = TextWidth;
    Height = TextHeight;
  }
  SetAlignment(Alignment);
}

void Twb_Label::SetAlignment(uint8_t value) {
  Alignment = value;
  int parentWidth = kLabelScreenWidth;
  if (Parent) {
    const TRect r = Parent->GetClientRect();
    parentWidth = r.Right - r.Left;
  }
  TextY = TextHeight < Height ? (Height - TextHeight) / 2 : 0;
  switch (value) {
    case 0:
      TextX = 0;
      break;
    case 1:
      TextX = (Width - TextWidth) / 2;
      Left = (parentWidth - Width) / 2;
      break;
    case 2:
      TextX = Width - TextWidth;
      Left = Left + Width - TextWidth;
      break;
    default:
      break;
  }
}

void Twb_Label::SetLeft(int32_t v) {
  Twb_GrBasic::SetLeft(v);
  SetAlignment(Alignment);
}

void Twb_Label::SetTop(int32_t v) {
  Twb_GrBasic::SetTop(v);
  SetAlignment(Alignment);
}

void Twb_Label::SetPosition(int32_t x, int32_t y) {
  Left = x;
  Top = y;
  SetAutoSize(AutoSize);
}

void Twb_Label::SetFontColor(uint16_t c) {
  if (c == FontColor) return;
  FontColor = c;
  ShadeColor = LabelShadeColor(FontColor);
}

void Twb_Label::SetBackColor(uint16_t c) {
  if (c == BackColor) return;
  BackColor = c;
  ShadeColor = LabelShadeColor(FontColor);
}
