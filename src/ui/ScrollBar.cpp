/*
 * Turns arrow clicks and thumb drags into an integer Position. A click changes Position and
 * RecomputeThumb derives ThumbPos from it; a drag changes ThumbPos and MouseMove derives Position.
 * TrackLength and the sizes from SetLook have to be set before SetParams, which places the thumb
 * by them. After SetPosition or SetMax the thumb moves only once RecomputeThumb is called.
 */
#include "ui/ScrollBar.h"

#include <algorithm>

#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

Twb_ScrollBar::Twb_ScrollBar(Twb_GrBasic* parent) : Twb_GrBasic(parent) { Enabled = true; }

void Twb_ScrollBar::SetLook(const TScrollLook& look) {
  IWidgetPaint& p = WidgetPaint();
  UpPicture = p.PictureNo(look.Up);
  DownPicture = p.PictureNo(look.Down);
  ThumbPicture = p.PictureNo(look.Thumb);
  ArrowWidth = look.ArrowWidth;
  ArrowHeight = look.ArrowHeight;
  TrackWidth = look.TrackWidth;
  ThumbWidth = look.ThumbWidth;
  ThumbHeight = look.ThumbHeight;
  Step = 1;
}

// Never negative, even for a track shorter than the thumb, so the clamp in MouseMove gets ordered
// bounds.
int32_t Twb_ScrollBar::ThumbTravel() const { return std::max(TrackLength - ThumbHeight, 0); }

void Twb_ScrollBar::SetParams(int32_t min, int32_t max, int32_t position) {
  Min = min;
  Max = max;
  Position = position;
  Enabled = min < max;
  RecomputeThumb();
}

// std::clamp needs ordered bounds; when Max lies below Min the result is Min.
void Twb_ScrollBar::SetPosition(int32_t p) { Position = std::clamp(p, Min, std::max(Min, Max)); }

void Twb_ScrollBar::SetMax(int32_t m) {
  Max = std::max(m, Min);
  if (Position > Max) Position = Max;
  // This only switches the bar off; after the range grows again, SetParams is what enables it.
  if (Min == Max) Enabled = false;
}

void Twb_ScrollBar::RecomputeThumb() {
  // A bar whose range or travel is empty keeps its thumb at the top: nothing to
  // divide by.
  if (!Enabled || Max <= Min) {
    ThumbPos = 0;
    return;
  }
  // 64-bit arithmetic keeps the differences and the product from overflowing. Position 25 in
  // 0..100 with a travel of 80 puts the thumb at 20.
  const int64_t offset = std::clamp<int64_t>(int64_t{Position} - Min, 0, int64_t{Max} - Min);
  ThumbPos = static_cast<int32_t>(offset * ThumbTravel() / (int64_t{Max} - Min));
}

void Twb_ScrollBar::MouseDown(TShiftState, int x, int y) {
  if (!Enabled || Orientation != 1) return;
  const TPoint o = ScreenOrigin();
  const int px = x - o.X, py = y - o.Y;
  const int32_t before = Position;
  if (TRect{0, 28 + ThumbPos, ThumbWidth, 28 + ThumbPos + ThumbHeight}.Contains(px, py)) {
    ThumbDragging = 1;
    // y is not made relative to the bar here; MouseMove subtracts this offset from its own y, so
    // the bar's origin cancels out.
    GrabOffset = y - ThumbPos;
  } else if (TRect{4, 28, 4 + TrackWidth, 28 + ThumbPos}.Contains(px, py) ||
             TRect{4, 28 + ThumbPos + ThumbHeight, 4 + TrackWidth, Height - 28}.Contains(px, py)) {
    // The track does not page.
  } else if (TRect{4, 4, 4 + ArrowWidth, 4 + ArrowHeight}.Contains(px, py)) {
    Position -= Step;
    UpPressed = 1;
  } else if (TRect{4, Height - 4 - ArrowHeight, 4 + ArrowWidth, Height - 4}.Contains(px, py)) {
    Position += Step;
    DownPressed = 1;
  }
  // Clamping before the comparison means an arrow pressed at the end of the range fires no
  // OnChange.
  Position = std::clamp(Position, Min, std::max(Min, Max));
  if (Position != before) {
    RecomputeThumb();
    if (OnChange) OnChange();
  }
}

void Twb_ScrollBar::MouseMove(TShiftState, int, int y) {
  if (!ThumbDragging) return;
  const int32_t travel = ThumbTravel();
  ThumbPos = std::clamp(y - GrabOffset, 0, travel);
  // A thumb with no room to travel gives no position.
  if (travel == 0) return;
  const int32_t before = Position;
  Position = static_cast<int32_t>(Min + (int64_t{Max} - Min) * ThumbPos / travel);
  if (Position != before && OnChange) OnChange();
}

void Twb_ScrollBar::MouseUp(TShiftState, int, int) {
  if (!ThumbDragging) return;
  // Snaps the thumb to its value: in a range 0..10 with travel 80, a thumb dropped at 20 gave
  // Position 2 and moves back to 16.
  RecomputeThumb();
  ThumbDragging = 0;
}

void Twb_ScrollBar::Paint() {
  if (Orientation != 1) return;
  const TPoint o = ScreenOrigin();
  IWidgetPaint& p = WidgetPaint();
  // The right half of the 36 x 20 arrow pictures is the pressed look.
  const TRect pressed{18, 0, 36, 20};
  if (UpPressed) {
    p.DrawPictureRect(UpPicture, o.X + 4, o.Y + 4, pressed, true);
    UpPressed = 0;
  }
  if (DownPressed) {
    p.DrawPictureRect(DownPicture, o.X + 4, o.Y + Height - ArrowHeight - 4, pressed, true);
    DownPressed = 0;
  }
  p.DrawPicture(ThumbPicture, o.X, o.Y + 28 + ThumbPos, true);
}

void Twb_ScrollBar::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  TPoint at;
  // A disabled bar is still painted but does not take the hover.
  if (Enabled && MouseInside(handler, at)) handler.Hover = this;
}
