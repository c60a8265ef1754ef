/*
 * Turns time on the frame clock into the filled width of a progress bar. Setup records the start
 * and the speed, and Draw calls Advance before it paints, so the bar needs no timer of its own.
 * The width comes from the total time since the start, so skipped frames lose nothing.
 */
#include "features/ships/Ozm_TimeBar.h"

#include <algorithm>

#include "engine/util/FrameClock.h"
#include "ui/WidgetPaint.h"

void TOzm_TimeBar::Setup(uint8_t Kind, const TRect& Bar, int16_t Seconds, uint16_t FillColour,
                         uint16_t FrameColour, const TRect& Frame) {
  FKind = Kind;
  FDuration = std::max<int16_t>(Seconds, 1);
  FWidth = Bar.Right - Bar.Left;
  // Twice the pixels per second, matched by the 2000 in Advance. A 200 pixel bar over 10 seconds
  // gets 40, and after 2500 ms it is 2500 * 40 / 2000 = 50 pixels wide.
  FSpeed = static_cast<double>(FWidth) / FDuration * 2;
  FFrame = Frame;
  FFilled = {Bar.Left, Bar.Top, Bar.Left, Bar.Bottom};
  FStartEdge = Bar.Left;
  FEmpty = Bar;
  FFillColour = FillColour;
  FFrameColour = FrameColour;
  FFinished = false;
  FStep = 1;
  FFillPicture = FFramePicture = -1;
  if (Kind == kPictureBar) {
    FFillPicture = WidgetPaint().PictureNo("tbr001");
    FFramePicture = WidgetPaint().PictureNo("tbr002");
  } else if (Kind == kReloadBar) {
    FFillPicture = WidgetPaint().PictureNo("seaf45");
  }
  FStartTime = wb_NowTime;
  FElapsed = 0;
}

void TOzm_TimeBar::Advance() {
  FElapsed = wb_NowTime - FStartTime;
  if (FFilled.Right - FFilled.Left < FWidth) {
    // speed / 2000 is pixels per millisecond; the product stays exact in a double.
    FStep = static_cast<int32_t>(static_cast<double>(FElapsed) * FSpeed / 2000);
    FFilled.Right = std::min(FStartEdge + FStep, FFilled.Left + FWidth);
  }
  // A bar of zero width is finished on its first Advance.
  if (FFilled.Right - FFilled.Left >= FWidth) FFinished = true;
}

void TOzm_TimeBar::Draw() {
  Advance();
  IWidgetPaint& paint = WidgetPaint();
  switch (FKind) {
    case kPictureBar:
      paint.DrawPicture(FFramePicture, FFrame.Left, FFrame.Top, true);
      paint.DrawPictureRect(FFillPicture, FFrame.Left + kFillLeft, FFrame.Top + kFillTop, FFilled, true);
      break;
    case kReloadBar:
      paint.DrawPictureRect(FFillPicture, FFrame.Left, FFrame.Top + kReloadBarDrop, FFilled, true);
      break;
    default: break;
  }
}
