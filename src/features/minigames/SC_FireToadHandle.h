#pragma once
// Finding the fire toad (small game 15): the player walks a small figure with the
// arrow keys through a burning maze from the bottom left to the toad near the right
// edge within 120 seconds, while two bats fly about; the space bar (or a held mouse
// button) crouches, which stops the figure and keeps the bats off. Three frames in the
// fire, a bat's strike while standing or the time running out lose. The game runs in
// its drawing; the first outcome it reaches is the one it keeps.
#include <array>
#include <cstdint>
#include <string>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "platform/Types.h"
#include "scene/SCTime.h"
#include "scene/SmallGame.h"

struct TToadBat {
  int32_t X = 0, Y = 0;
  TRect Hit{};
  int32_t Frame = 0;
  TSCTime FrameClock, CourseClock;
  int32_t Course = 0;  // 0..7
};

class TSC_FireToadHandle : public ISmallGame {
 public:
  static constexpr int kColumns = 64, kRows = 48;
  static constexpr uint8_t kUp = 1, kLeft = 2, kDown = 3, kRight = 4;
  static constexpr uint8_t kWalking = 0, kCrouching = 1, kFallen = 2;
  static constexpr uint8_t kStill = 0, kMoving = 1, kOver = 2;
  static constexpr uint32_t kTimeLimitS = 120, kClosingPause = 3'000;
  static constexpr TRect kGoal{650, 370, 670, 390};

  TSC_FireToadHandle();
  // The screen cursor comes back as the arrow.
  ~TSC_FireToadHandle() override;

  void Draw() override;  // one frame of logic and drawing
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  void MouseUp(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  void KeyDown(uint16_t& Key, int32_t Shift) override;
  void KeyUp(uint16_t Key, int32_t Shift) override;

  // Whether cell (C, R), 1-based, burns by the fixed layout.
  static bool Burns(int C, int R);
  // The screen rectangle of cell (C, R).
  static TRect CellRect(int C, int R) { return TRect{70 + 10 * C, 10 * R, 80 + 10 * C, 10 * R + 10}; }
  // Whether the point stands in a burning cell (each tested one pixel inside its edges).
  static bool InFire(int32_t X, int32_t Y);
  TPoint Foot() const { return TPoint{FFigureX + 19, FFigureY + 35}; }
  TRect Body() const { return TRect{FFigureX + 8, FFigureY + 3, FFigureX + 30, FFigureY + 27}; }
  // The game is over as a loss (a strike, the fire or the time): the first outcome holds.
  void Lose();

  std::array<Twb_PlainPic, 3> FBackgrounds;
  TSCTime FBackgroundClock, FToadClock, FWalkClock, FFallClock;
  int32_t FBackground = 1, FToadFrame = 1;
  std::array<Twb_Mem8bit, 4> FToadPics;
  Twb_Mem8bit FWalkPic, FSquatPic, FFallPic, FBatPic;
  int32_t FFigureX = 145, FFigureY = 440;
  uint8_t FDirection = kUp, FPose = kWalking;
  int32_t FWalkFrame = 1;
  uint8_t FPlayState = kStill;
  int32_t FFireCount = 0;
  std::array<TToadBat, 2> FBats{};
  uint32_t FStartTick = 0;
  bool FWon = false;
  uint32_t FOverTime = 0;
  bool FOverStamped = false;
  int32_t FRemaining = static_cast<int32_t>(kTimeLimitS);

 private:
  void MoveBat(TToadBat& B);
  void DrawFigure();
};
