#pragma once
// Bird catching (small games 5, 25 and 64): birds fly across the playfield at 45
// degrees; the player grabs one with the mouse and drops it into the lit one of four
// baskets before the countdown runs out. The birds come in three waves (a third of
// them, twice that, then all). Positions are playfield pixels (screen minus (74, 4)).
#include <cstdint>
#include <random>
#include <vector>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "features/minigames/OzmGameKit.h"
#include "scene/SmallGame.h"

struct TBirdRecord {
  int32_t X = 0, Y = 0, StartX = 0, StartY = 0, TargetX = 0, TargetY = 0, DX = 0, DY = 0;
  bool Caught = false, Held = false;
  uint8_t Direction = 3;  // 1 right, 2 left, 3 straight up or down
  uint32_t StartTime = 0;
};

class TBird : public ISmallGame {
 public:
  struct TKind {
    int32_t Birds, Speed, Beep;
  };
  // Birds, speed and beep interval of kinds 1..5 (index 0 unused).
  static constexpr TKind kKinds[6] = {{0, 0, 0}, {9, 8, 7}, {18, 9, 6}, {27, 10, 5}, {36, 11, 4}, {15, 10, 4}};
  // Kind 5 for any kind outside 1..5.
  static int32_t BirdsOf(int32_t Kind);

  // Game is the small game's number (64 reports its contest result itself).
  TBird(int32_t Kind, uint32_t Game, const uint32_t* Seed = nullptr);
  void Tick(int32_t MouseX, int32_t MouseY) override;
  void Draw() override;
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  void MouseUp(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;

  // The logic and the drawing with the mouse in playfield pixels.
  void Run(int32_t MouseX, int32_t MouseY);
  void Paint(Twb_PlainPic& T);
  // The press point lies in the grab box of a bird at (X, Y) for the wing frame.
  bool HitBird(int32_t X, int32_t Y);
  // The release point lies in the lit basket's box: counts the catch.
  bool DropInBasket();
  static TRect BasketBox(int32_t Basket);
  static TRect GrabBox(int32_t WingFrame);

  uint32_t FGame;
  int32_t FSpeed = 10;
  uint32_t FWingTime = 0, FSecondTime = 0, FBlinkTime = 0, FEndTime = 0;
  int32_t FWingFrame = 1, FBlinkFrame = 1;
  int32_t FCountdown = 63;
  int32_t FBirdsLeft = 0, FActive = 0;
  int32_t FBasket = 1, FBeep = 4;
  bool FGrabbed = false, FRunning = true, FEnded = false;
  int32_t FPressX = 0, FPressY = 0, FReleaseX = 0, FReleaseY = 0;
  std::vector<TBirdRecord> FBirds;
  Twb_PlainPic FBackground;
  Twb_Mem8bit FBirdPic, FBasketPic;
  TOzm_Number FNumber;

 private:
  void NewLeg(TBirdRecord& B);
  void EnterAbove(TBirdRecord& B);
  int32_t Random(int32_t N) { return static_cast<int32_t>(FRandom() % static_cast<uint32_t>(N)); }
  std::minstd_rand FRandom;
};
