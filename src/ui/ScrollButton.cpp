/*
 * Drags a picture thumb along one axis and converts between its coordinate and a list's first row.
 * MouseDown notes where the thumb was grabbed, MouseMove passes through MoveTo, which clamps and
 * reports, and MouseUp reports the release. Pos and SetPos choose the axis by Orientation, so that
 * has to be set before limits or rows are used.
 */
#include "ui/ScrollButton.h"

#include "ui/MenuHandler.h"
#include "ui/ScrollThumb.h"
#include "ui/WidgetPaint.h"

Twb_ScrollButton::Twb_ScrollButton(Twb_GrBasic* parent) : Twb_GrBasic(parent) { Enabled = true; }

void Twb_ScrollButton::SetMinPos(int32_t p) {
  MinPos = p;
  if (Pos() < p) SetPos(p);
}

void Twb_ScrollButton::SetMaxPos(int32_t p) {
  MaxPos = p;
  if (Pos() > p) SetPos(p);
}

void Twb_ScrollButton::MoveTo(int32_t v) {
  int32_t p = v - GrabOffset;
  if (p < MinPos) p = MinPos;
  // Applied last, so MaxPos wins if the limits are crossed.
  if (p > MaxPos) p = MaxPos;
  SetPos(p);
  if (OnMove) OnMove();
}

void Twb_ScrollButton::MouseDown(TShiftState, int x, int y) {
  if (!Enabled) return;
  Dragging = 1;
  GrabOffset = Orientation == 0 ? x - Left : y - Top;
}

void Twb_ScrollButton::MouseMove(TShiftState, int x, int y) {
  if (Dragging) MoveTo(Orientation == 0 ? x : y);
}

void Twb_ScrollButton::MouseUp(TShiftState shift, int x, int) {
  if (!Enabled) return;
  // The handler runs while Dragging is still 1.
  if (Dragging && OnRelease) OnRelease(shift, x);
  Dragging = 0;
}

void Twb_ScrollButton::Paint() {
  const TPoint o = ScreenOrigin();
  WidgetPaint().DrawPicture(Picture, o.X, o.Y, true);
}

void Twb_ScrollButton::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const TPoint o = ScreenOrigin();
  if (Picture >= 0 && WidgetPaint().IsOpaqueAt(Picture, handler.MouseX - o.X, handler.MouseY - o.Y))
    handler.Hover = this;
}

int32_t Twb_ScrollButton::RowOfThumb(int32_t lastTop, int32_t current) const {
  const int64_t span = int64_t{MaxPos} - MinPos;
  if (span <= 0) return current;
  // Between 20 and 100 with lastTop 10, a thumb at 60 means row 5. The division truncates, so the
  // last row is reached only at MaxPos.
  return static_cast<int32_t>(int64_t{lastTop} * (Pos() - MinPos) / span);
}

void Twb_ScrollButton::PlaceForRow(int32_t row, int32_t lastTop) {
  if (lastTop <= 0) {
    SetPos(MinPos);
    return;
  }
  // The reverse of RowOfThumb: row 5 of 10 between 20 and 100 gives 60. Row is not clamped here.
  SetPos(static_cast<int32_t>(MinPos + (int64_t{MaxPos} - MinPos) * row / lastTop));
}

Twb_ScrollButton* AddScrollThumb(Twb_GrBasic* Parent, int32_t Picture, int32_t X, int32_t Y, int32_t W, int32_t H,
                                 uint8_t Orientation, int32_t MinPos, int32_t MaxPos) {
  auto* t = new Twb_ScrollButton(Parent);
  t->Picture = Picture;
  t->SetBounds(X, Y, W, H);
  t->Orientation = Orientation;
  t->SetMinPos(MinPos);
  t->SetMaxPos(MaxPos);
  t->SetVisible(true);
  return t;
}
