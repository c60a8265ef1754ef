#pragma once
// The falling fruit game (small games 12 and 54): fruit falls over a 640 x 480 field
// drawn at (80, 0), and the player clicks to send a walking figure under it. A good
// fruit caught scores one, the bad kind costs five (never below 0). The release that
// brings the good fruit released to 60 ends the game with the score as its result.
#include <array>
#include <cstdint>
#include <string>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "platform/Types.h"
#include "scene/SmallGame.h"

struct TFruitSlot {
  int32_t State = -1;  // -1 free, 1 falling
  int32_t Kind = 0;    // 0..4 good, 5 bad
  int32_t X = 0, Y = 0;
};

class CFruit : public ISmallGame {
 public:
  static constexpr int kSlots = 20;
  static constexpr int32_t kBadKind = 5, kGoodFruitLimit = 60;
  static constexpr uint32_t kFallMs = 90, kReleaseMs = 1'400, kMoveMs = 120, kReactionMs = 100;

  // The walking figure at the bottom of the field (a class of the game's own: the
  // world has its own roles).
  class Role {
   public:
    static constexpr int32_t kStanding = 1, kWalking = 2;
    static constexpr int32_t kMinX = 140, kMaxX = 660;
    void Move();
    void SetState(int32_t State);
    // Where its frame is drawn, and which part of the sheet it is.
    TPoint GetDrawPos() const { return TPoint{FX - 60, FY - 55}; }
    TRect GetFrameRect() const;

    int32_t FX = 400, FY = 405;
    int32_t FState = kStanding;
    int32_t FDirection = 0;  // 1 right, -1 left, 0 none
    int32_t FFrame = 0;      // walking frame 0..3
    int32_t FTargetX = 400, FTargetY = 405;
    int32_t FReaction = -1;      // 1 hurt (bad fruit), 2 pleased (good fruit)
    int32_t FReactionTime = -1;  // reaction ticks so far
  };

  CFruit();
  void Tick(int32_t MouseX, int32_t MouseY) override;  // Update: the four timed steps
  void Draw() override;                                // Paint
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  int32_t Score() const override { return FScore; }

  void Release();
  void Fall();
  void CatchTest();
  TPoint GetFruitDrawPos(int Slot) const;
  static bool FruitIsBad(int32_t Kind) { return Kind >= kBadKind; }
  // "分数=" with the score and the good fruit released.
  std::string ScoreText() const;

  Twb_PlainPic FBackground;
  Twb_Mem8bit FSheet;
  std::array<TFruitSlot, kSlots> FSlots{};
  Role FRole;
  int32_t FSplatX = 0, FSplatY = 0;  // (0, 0): none yet
  int32_t FReleased = 0;
  int32_t FScore = 0;
  // When each step last ran; 0 at the start, so the first update runs all four.
  uint32_t FFallClock = 0, FReleaseClock = 0, FMoveClock = 0, FReactionClock = 0;
};
