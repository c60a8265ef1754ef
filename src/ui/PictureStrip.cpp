/*
 * Runs the timing, drawing and hit testing of buttons whose frames lie side by side in one
 * picture. The caller keeps the state and press time: StartPressedFrame sets both, and
 * EndPressedFrame has to be polled to bring the state back to 0. That state picks the frame to
 * draw as well as the frame whose pixels are tested; for a missing strip a painted rectangle
 * replaces both.
 */
#include "ui/PictureStrip.h"

#include "engine/util/FrameClock.h"
#include "ui/GrBasic.h"
#include "ui/MarkupText.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

bool StartPressedFrame(bool enabled, int32_t& state, uint32_t& pressTime) {
  if (!enabled || state == 1) return false;
  pressTime = wb_NowTime;
  state = 1;
  return true;
}

bool EndPressedFrame(int32_t& state, uint32_t pressTime) {
  // The limit itself still belongs to the press: at 250 ms frame 1 stays, at 251 it ends.
  if (state != 1 || wb_NowTime - pressTime <= kPressedFrameMs) return false;
  state = 0;
  return true;
}

void DrawStripFrame(const Twb_GrBasic& w, int32_t state, bool transparent) {
  if (w.Picture == -1) return;
  const TPoint o = w.ScreenOrigin();
  // Frame 1 of a button 40 wide is the source rectangle from x 40 to 80.
  WidgetPaint().DrawPictureRect(w.Picture, o.X, o.Y, TRect{state * w.Width, 0, state * w.Width + w.Width, w.Height},
                                transparent);
}

bool OverOpaqueFrame(const Twb_GrBasic& w, int32_t state, const Twb_MenuHandler& handler) {
  TPoint at;
  return w.Picture != -1 && w.MouseInside(handler, at) &&
         WidgetPaint().IsOpaqueAt(w.Picture, at.X + state * w.Width, at.Y);
}

namespace {
constexpr uint16_t kStandInFill = 0xDEFB;     // light grey
constexpr uint16_t kStandInBorder = 0x4208;   // dark grey
constexpr uint16_t kStandInPressed = 0x0000;  // black
constexpr uint16_t kStandInText = 0x0841;  // the buttons' own caption colour
}  // namespace

bool StripMissing(const Twb_GrBasic& w, bool keyMissing) { return keyMissing && w.Picture < 0; }

void DrawStandInFrame(const Twb_GrBasic& w, int32_t state, const std::string& text, int fontSize, int32_t ShiftY) {
  IWidgetPaint& p = WidgetPaint();
  const TPoint o{w.ScreenOrigin().X, w.ScreenOrigin().Y + ShiftY};
  const int32_t right = o.X + w.Width, bottom = o.Y + w.Height;
  // A side of 2 would leave nothing to fill inside the one-pixel border.
  if (w.Width < 3 || w.Height < 3) return;
  const uint16_t border = state == 1 ? kStandInPressed : kStandInBorder;
  p.FillRect(TRect{o.X, o.Y, right, bottom}, border);
  p.FillRect(TRect{o.X + 1, o.Y + 1, right - 1, bottom - 1}, kStandInFill);
  if (text.empty()) return;
  const int width = p.TextWidth(fontSize, text, 0);
  TPoint cell{8, 15};
  GetFontCellSize(fontSize, cell);
  p.DrawText(fontSize, o.X + (w.Width - width) / 2, o.Y + (w.Height - cell.Y) / 2, 1, text, cell.Y, kOneLine, 0,
             kStandInText, 0);
}

bool OverFrameOrStandIn(const Twb_GrBasic& w, int32_t state, bool keyMissing, const Twb_MenuHandler& handler) {
  return StripMissing(w, keyMissing) ? OverStandIn(w, handler) : OverOpaqueFrame(w, state, handler);
}

bool OverStandIn(const Twb_GrBasic& w, const Twb_MenuHandler& handler, int32_t ShiftY) {
  const TPoint o = w.ScreenOrigin();
  const int32_t x = handler.MouseX - o.X, y = handler.MouseY - o.Y - ShiftY;
  return x >= 0 && y >= 0 && x < w.Width && y < w.Height;
}
