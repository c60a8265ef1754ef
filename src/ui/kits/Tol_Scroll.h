#pragma once
// The scroll bar of the Tol windows: an up button, a down button and a thumb placed
// on the owner window, plus a track picture the owner paints through the bar. It
// keeps a position from 0 to a maximum and the range of entries shown for it, and
// tells the owner when the position changes. TTol_Scroll pages (the position is a
// page number); TTol_Scroll2 moves one entry at a time (the position is the first
// entry shown).
#include <cstdint>
#include <functional>

#include "platform/Types.h"
#include "ui/Notify.h"

class Twb_Button;
class Twb_GrBasic;
class Twb_ScrollButton;

class TTol_Scroll {
 public:
  // The parts become children of Form (which frees them); Orientation 1 is vertical.
  TTol_Scroll(Twb_GrBasic* Form, uint8_t Orientation);
  virtual ~TTol_Scroll() = default;
  TTol_Scroll(const TTol_Scroll&) = delete;
  TTol_Scroll& operator=(const TTol_Scroll&) = delete;

  Twb_GrBasic* Form = nullptr;
  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;
  Twb_ScrollButton* Thumb = nullptr;
  int32_t Position = 0;
  int32_t Maximum = 0;
  int32_t PageSize = 0;
  int32_t FirstShown = 0, LastShown = 0;
  int TrackPicture = -1;
  // The track on the screen (the form's corner added), kept as X, Y, Width, Height.
  uint16_t TrackX = 0, TrackY = 0, TrackWidth = 0, TrackHeight = 0;
  bool Skinned = false;
  TNotify OnChange;

  virtual void PositionFromThumb();
  virtual void ThumbFromPosition();

  // Form coordinates; Height above 30 (the thumb has no travel below 38).
  void SetSkin(int32_t X, int32_t Y, int32_t Width, int32_t Height);
  void SetTrack(int32_t X, int32_t Y, int32_t Width, int32_t Height);
  void SetPageSize(int32_t N);
  void SetMax(int32_t N);
  // Ignored outside 0 .. maximum and for the present position; moves no thumb and
  // tells no one.
  void SetPosition(int32_t P);
  void ScrollUp();
  void ScrollDown();
  void Paint();
};

class TTol_Scroll2 : public TTol_Scroll {
 public:
  using TTol_Scroll::TTol_Scroll;

  void PositionFromThumb() override;
  void ThumbFromPosition() override;

 private:
  void ShowFromPosition();
};
