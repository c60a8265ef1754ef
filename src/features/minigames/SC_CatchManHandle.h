#pragma once
// Catching the falling people (small games 14, 47, 48, 52 and 60, variants 0 to 4):
// thirty figures fall one every two seconds from five lanes over the playfield and the
// player walks a catcher under them with the mouse or the arrow keys. A figure caught
// walks off the screen, one that reaches the ground is lost; too many losses end the
// game early. Twenty-eight caught of thirty win. The whole game runs in its drawing.
#include <array>
#include <cstdint>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "scene/SCTime.h"
#include "scene/SmallGame.h"

struct TCatchFigure {
  static constexpr uint8_t kFalling = 0, kCaught = 1, kGround = 2, kGone = 3;
  uint8_t Lane = 0;   // 1..5
  uint8_t Speed = 0;  // 1..3: falls 2 x Speed pixels a frame
  int32_t X = 0, Y = 0;
  uint8_t State = kFalling;
  TSCTime FrameClock, GroundClock;
  int32_t Frame = 0;  // picture 0..3 falling, 4 caught, 5 on the ground
};

class TSC_CatchManHandle : public ISmallGame {
 public:
  static constexpr int kFigures = 30, kToWin = 28;
  static constexpr uint8_t kMovingLeft = 0, kStanding = 1, kMovingRight = 2, kCatching = 3;
  static constexpr int32_t kLeft = 80, kRight = 720;
  static constexpr uint32_t kFinishPause = 3'000;

  explicit TSC_CatchManHandle(uint8_t Variant);
  TSC_CatchManHandle(const TSC_CatchManHandle&) = delete;
  TSC_CatchManHandle& operator=(const TSC_CatchManHandle&) = delete;

  void Draw() override;  // one frame of logic and drawing
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  void KeyDown(uint16_t& Key, int32_t Shift) override;

  void Spawn();
  // Whether a falling figure's foot point lies in the catcher's box (right and bottom
  // excluded).
  bool InCatchBox(const TCatchFigure& F) const;
  void ClampTarget();
  // The notice under the loss counter and the final text.
  std::string LossText() const;
  std::string FinalText() const;

  uint8_t FVariant = 0, FAllowedLosses = 3;
  Twb_PlainPic FBackground;
  std::array<Twb_Mem8bit, 11> FCatcherPics;
  // The six pictures every figure of the variant shows (the same for all thirty).
  std::array<Twb_Mem8bit, 6> FFigurePics;
  uint8_t FCatcherState = kStanding;
  int32_t FCatcherFrame = 1;
  int32_t FCatcherX = 300, FCatcherY = 320;
  TSCTime FFrameClock, FStepClock, FReleaseClock, FCatchClock;
  int32_t FTargetX = 0;
  int32_t FReleased = 0, FCaught = 0, FLost = 0;
  std::array<TCatchFigure, kFigures> FFigures{};
  bool FFinished = false;
  uint32_t FFinishTime = 0;
  int32_t FCatcherW = 0, FCatcherH = 0, FFigureW = 0, FFigureH = 0;

 private:
  void StepFigure(TCatchFigure& F);
  void StepCatcher();
};
