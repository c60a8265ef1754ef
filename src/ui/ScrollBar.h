#pragma once
// A vertical value scroll bar: an integer Position between Min and Max, arrow clicks
// that step it, and a thumb that the player drags along the track. The arrows and the
// track are part of the window's background picture; the bar draws only its thumb
// and, for one frame after a click, the pressed arrow.
//
// Geometry against the bar's top-left corner: the top arrow at (4, 4), the bottom
// arrow at (4, Height - 4 - ArrowHeight), the thumb at (0, 28 + ThumbPos), the track
// from y 28 to Height - 28. No window uses a horizontal bar: one with Orientation 0
// takes no input and draws nothing.
#include <cstdint>
#include <functional>

#include "ui/GrBasic.h"
#include "ui/Notify.h"

// How a window dresses its bar: the three picture names in the widget archive and
// the sizes of the arrows, the track and the thumb.
struct TScrollLook {
  const char* Up;
  const char* Down;
  const char* Thumb;
  int32_t ArrowWidth, ArrowHeight, TrackWidth, ThumbWidth, ThumbHeight;
};

class Twb_ScrollBar : public Twb_GrBasic {
 public:
  explicit Twb_ScrollBar(Twb_GrBasic* parent = nullptr);

  uint8_t ThumbDragging = 0;
  // The pressed arrow is drawn once.
  uint8_t UpPressed = 0, DownPressed = 0;
  uint8_t Orientation = 1;
  int32_t Step = 0;
  // Set by owners; no horizontal bar exists to use it.
  int32_t PageStep = 0;
  int32_t ArrowWidth = 0, ArrowHeight = 0;
  int32_t TrackWidth = 0;
  int32_t TrackLength = 0;
  // The thumb's offset below the top arrow area, 0 .. TrackLength - ThumbHeight.
  int32_t ThumbPos = 0;
  int32_t ThumbWidth = 0, ThumbHeight = 0;
  int32_t Position = 0, Min = 0, Max = 0;
  int32_t GrabOffset = 0;
  int32_t UpPicture = -1, DownPicture = -1, ThumbPicture = -1;
  // A click or drag changed Position.
  TNotify OnChange;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void MouseUp(TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;

  // Looks the pictures up and takes the sizes; Step becomes 1.
  void SetLook(const TScrollLook& look);
  // Enabled only when Min < Max.
  void SetParams(int32_t min, int32_t max, int32_t position);
  // Clamped into the range; no event, the thumb stays where it is.
  void SetPosition(int32_t p);
  // Not below Min; pulls Position down to it; a range of one value disables the bar.
  void SetMax(int32_t m);
  // The thumb where Position puts it (at the top of a disabled bar).
  void RecomputeThumb();

 private:
  // How far the thumb travels; 0 when it cannot move.
  int32_t ThumbTravel() const;
};
