#pragma once
// A progress bar that fills in a given number of seconds of the frame clock
// (wb_NowTime): the construction screen's and the ship control window's waits. Kind 3
// is a picture bar ("tbr002" frame, "tbr001" fill), kind 4 the sea reload bar
// ("seaf45"). The owner reads FFinished after each frame and acts on a full bar.
#include <cstdint>

#include "platform/Types.h"

class TOzm_TimeBar {
 public:
  static constexpr uint8_t kPictureBar = 3;
  static constexpr uint8_t kReloadBar = 4;
  // Where the reload bar's fill stands below the frame's top.
  static constexpr int kReloadBarDrop = 442;
  // Where the picture bar's fill stands inside its frame.
  static constexpr int kFillLeft = 6, kFillTop = 3;

  // Starts an empty bar now. Bar: the rectangle that fills (its width the bar's);
  // Frame: where it is drawn on the screen. A duration below 1 second counts as 1.
  void Setup(uint8_t Kind, const TRect& Bar, int16_t Seconds, uint16_t FillColour, uint16_t FrameColour,
             const TRect& Frame);
  // Fills as far as the time passed since Setup; a second call in the same frame
  // changes nothing. Sets FFinished once the bar is full.
  void Advance();
  // Advances, then draws through the widget painter.
  void Draw();

  uint16_t FFillColour = 0, FFrameColour = 0;  // kept; kinds 3 and 4 draw pictures
  TRect FFrame{};
  TRect FFilled{};  // in the bar rectangle's coordinates
  TRect FEmpty{};
  uint32_t FStartTime = 0;
  uint32_t FElapsed = 0;  // ms
  int16_t FDuration = 0;  // s
  uint8_t FKind = 0;
  int32_t FWidth = 0;
  int32_t FStep = 1;  // the filled width last computed
  int FFillPicture = -1, FFramePicture = -1;
  int32_t FStartEdge = 0;
  double FSpeed = 0;  // width / duration x 2
  bool FFinished = false;
};
