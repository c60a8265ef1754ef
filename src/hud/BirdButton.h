#pragma once
// The messenger bird above the right end of the control panel: it flies in when mail
// arrives and settles; a click on the settled bird fetches the waiting mail, or opens
// the mail editor when nothing waits. The panel's mail-mode switch changes its
// animation mode.
#include <cstdint>

#include "ui/GrBasic.h"

class Twb_BirdButton : public Twb_GrBasic {
 public:
  explicit Twb_BirdButton(Twb_GrBasic* parent = nullptr);

  static constexpr int32_t kFrameWidth = 132, kFrameHeight = 158;
  // A frame step needs more than this many milliseconds.
  static constexpr uint32_t kFrameMs = 120;
  // The frame the fly-in rests on, the frame of mode 2.
  static constexpr int32_t kSettledFrame = 12, kShortRestFrame = 7;

  // Mail waits (true: the bird flies in) or no longer waits.
  void SetMailWaiting(bool waiting);
  // The panel's mail-mode switch: mode 1 goes to 2, modes 0 and 2 go to 1.
  void CycleMode();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  int32_t FFrame = 0;
  uint8_t FMailWaiting = 0;
  uint32_t FArrivalTime = 0;
  uint32_t FFrameTime = 0;
  // 0 not shown, 1 fly in and rest on frame 12, 2 rest on frame 7.
  uint8_t FAnimMode = 0;
  // 0 idle, 1 circling (frames 6..9), 3 busy with an open mail window; the mail
  // windows and messages set others. Any value but 0 makes clicks do nothing.
  uint8_t FBirdState = 0;
  // While 0 the settled bird shows the letter picture.
  uint8_t FNoLetter = 1;

 private:
  // The screen point the frames are drawn at, and the top of the hot spot.
  int32_t DrawTop() const;
  int32_t HotSpotTop() const;
  int32_t FPicBird = -1, FPicAway = -1, FPicLetter = -1;
};
