#pragma once
// The bee catching game (small game 13): bees fly in from the sides of a 640 x 480
// field drawn at (80, 0); a press snatches a bee, and releasing it over the marked one
// of three spots at the top scores. The hand's state is the screen cursor: 19 empty,
// 20 a swat that missed, 21 a bee held (the button still down for both). The game
// runs sixty one-second steps and leaves its score as the result.
#include <array>
#include <cstdint>
#include <string>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "platform/Types.h"
#include "scene/SmallGame.h"

struct TBee {
  int32_t State = -1;  // -1 free, 1 flying
  int32_t X = 0, Y = 0;
  int32_t Live = 0;
  int32_t Direction = 1;  // 1 right, -1 left
  int32_t Frame = 0;      // toggled at every move, not drawn
  int32_t TargetX = 0, TargetY = 0;
};

class CBee : public ISmallGame {
 public:
  static constexpr int kBees = 5;
  static constexpr int32_t kHandEmpty = 19, kHandMissed = 20, kHandHolding = 21;
  static constexpr int32_t kSeconds = 60;
  static constexpr uint32_t kSpotMs = 180, kMoveMs = 100, kSecondMs = 1'000;
  static constexpr TPoint kSpots[3] = {{210, 86}, {400, 86}, {600, 86}};

  CBee();
  ~CBee() override;
  void Tick(int32_t MouseX, int32_t MouseY) override;  // Update: the three timed steps
  void Draw() override;                                // Paint
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  void MouseUp(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  int32_t Score() const override { return FScore; }

  void SpawnBee();
  void MoveBees();
  void CheckBee(int Index);
  // The first flying bee within 12 pixels both ways of (X, Y); -1 none.
  int HitTest(int32_t X, int32_t Y) const;
  static void RandomBeeTarget(TBee& Bee);
  // The hand's state, shown as the screen cursor of that number.
  void SetHand(int32_t Cursor);

  Twb_PlainPic FBackground;
  Twb_Mem8bit FSheet;
  std::array<TBee, kBees> FBees{};
  int32_t FMarkedSpot = 0;
  int32_t FSpotFrame = 0;
  int32_t FScore = 0;
  int32_t FSecondsLeft = kSeconds;
  int32_t FHand = kHandEmpty;
  // When each step last ran; 0 at the start, so the first update runs all three.
  uint32_t FSpotClock = 0, FMoveClock = 0, FSecondClock = 0;
};
