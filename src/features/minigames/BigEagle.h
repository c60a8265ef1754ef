#pragma once
// Eagle hopping (small game 8): a figure climbs out of a valley by jumping from the
// low eagle to the one above; landing on the high eagle clears a stage, the scene
// scrolls and two new eagles come in from above. After nine stages the last eagle
// carries the figure away. A fall costs one of ten lives; the countdown is 121
// seconds; the result is the stages cleared. Positions are playfield pixels (screen
// minus (74, 4)).
#include <array>
#include <cstdint>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "scene/SmallGame.h"

struct TEagleRecord {
  int32_t X = 250, Y = 0;
  uint8_t Pattern = 0;
  uint32_t DrawTime = 0, StepTime = 0;
  int32_t Speed = 0, LeftBound = -10, RightBound = 480;
  bool Carries = false, FliesLeft = false, FliesRight = true;
};

class TBigEagle : public ISmallGame {
 public:
  // The flight patterns of the three slots, level L taking the digits L, L + 1, L + 2.
  static constexpr const char* kPatternText = "146752689624476924668";
  static constexpr int32_t kLastLevel = 19;

  TBigEagle();
  void Tick(int32_t MouseX, int32_t MouseY) override;
  void Draw() override;
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;

  void Run();
  void Paint(Twb_PlainPic& T);
  // The rise of the figure per step, t ms into its jump: up for 1,260 ms, then down
  // faster and faster.
  static double Rise(uint32_t T);
  // Whether the figure's foot point (figure + (30, 42)) lies on the landing box of an
  // eagle at (X, Y).
  static bool OnLandingBox(int32_t FigureX, int32_t FigureY, int32_t X, int32_t Y);
  // The patterns of level Level for the three slots.
  void TakePatterns();
  bool Transition();
  void CopyEagle(int To, int From);
  void FlyAway();
  int32_t Stages() const { return (FLevel - 1) / 2; }

  std::array<TEagleRecord, 4> FEagles{};
  uint8_t FScrollSpeed = 18;
  int32_t FFallFrame = 1, FWingFrame = 1;
  uint32_t FWingTime = 0, FEndTime = 0, FFallTime = 0, FTransitionTime = 0, FSecondTime = 0;
  int32_t FScrollLine = 480, FScrollOffset = 0;
  bool FBackdropPair = true, FWon = false, FLost = false, FEnded = false;
  int32_t FLives = 10;
  int32_t FFigureX = 295, FFigureY = 350;
  bool FFacesLeft = false, FFacesRight = true;
  int32_t FCountdown = 121;
  bool FTransitioning = false, FJumping = false, FFalling = false;
  int32_t FLevel = 1;
  int32_t FFigureState = 1;  // 0 stunned, 1 standing, 2 rising, 3 falling, 4 recovering
  uint32_t FJumpTime = 0;
  Twb_PlainPic FBackdrop[3];
  Twb_Mem8bit FEaglePic, FManPic, FUDFrame, FLRFrame;

 private:
  void PaintEagles(Twb_PlainPic& T);
  void PaintEagle(Twb_PlainPic& T, TEagleRecord& E, bool Renew);
  void PaintFigure(Twb_PlainPic& T);
  void Land(int Slot);
};
