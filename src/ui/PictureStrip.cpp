#include "ui/PictureStrip.h"

#include "engine/util/FrameClock.h"
#include "ui/GrBasic.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

bool StartPressedFrame(bool enabled, int32_t& state, uint32_t& pressTime) {
  if (!enabled || state == 1) return false;
  pressTime = wb_NowTime;
  state = 1;
  return true;
}

bool EndPressedFrame(int32_t& state, uint32_t pressTime) {
  if (state != 1 || wb_NowTime - pressTime <= kPressedFrameMs) return false;
  state = 0;
  return true;
}

void DrawStripFrame(const Twb_GrBasic& w, int32_t state, bool transparent) {
  if (w.Picture == -1) return;
  const TPoint o = w.ScreenOrigin();
  WidgetPaint().DrawPictureRect(w.Picture, o.X, o.Y, TRect{state * w.Width, 0, state * w.Width + w.Width, w.Height},
                                transparent);
}

bool OverOpaqueFrame(const Twb_GrBasic& w, int32_t state, const Twb_MenuHandler& handler) {
  TPoint at;
  return w.Picture != -1 && w.MouseInside(handler, at) &&
         WidgetPaint().IsOpaqueAt(w.Picture, at.X + state * w.Width, at.Y);
}
