#pragma once
// The needle-carving games (small games 9 and 19): the player drags a golden needle
// along a winding pattern past six marks while three flyers cross the board. Leaving
// the pattern or touching a flyer costs a life and sends the needle back to the last
// mark reached; all six marks win, the fifth loss or the five-minute limit fails.
// Game 9 flies bees and shows a carved word piece per mark, game 19 a snake, a
// centipede and a spider and the names of acupuncture points.
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "platform/Types.h"
#include "scene/SmallGame.h"

// The needle: its picture's top-left and the 8 x 8 square around its middle that the
// mouse grabs.
class Tcs_Needle {
 public:
  Tcs_Needle();
  void MoveTo(int32_t X, int32_t Y);
  void Paint(Twb_PlainPic& Target) const;

  Twb_Mem8bit FPicture;
  int32_t X = 0, Y = 250;
  TRect FGrab{51, 287, 59, 295};
};

// One creature of game 19, a picture of 4 animation frames across and 8 headings down.
class Tcs_Insect : public Twb_Mem8bit {
 public:
  // Kind 1 snake, 2 centipede (segmented bodies), 3 spider (compact).
  explicit Tcs_Insect(uint8_t Kind);
  void Reset();
  // The position and the hit boxes for the current heading.
  void SetPosition(int32_t X, int32_t Y);
  // Animates and draws while active.
  void Paint(Twb_PlainPic& Target);
  // Whether the needle position, shifted 87 pixels right, lies in the body.
  bool HitTest(TPoint P) const;

  uint8_t FKind = 1;
  uint8_t FBodyShape = 0;  // 0 segmented, 1 compact
  int32_t FX = 0, FY = 0;
  uint8_t FHeading = 0;
  TRect FSource{};
  std::array<TRect, 11> FBoxes{};  // 3 the compact body, 4..10 the segments
  uint32_t FAnimTime = 0;
  uint16_t FAnimInterval = 300;
  uint8_t FFrame = 1;
  bool FActive = false;
};

class Tcs_CarveBee : public ISmallGame {
 public:
  // Variant 0 bees and word pieces (game 9), 1 creatures and acupoint names (game 19).
  // The flight offsets come from a generator of the game's own, seeded from the frame
  // clock unless a seed is given.
  explicit Tcs_CarveBee(uint8_t Variant, const uint32_t* Seed = nullptr);
  ~Tcs_CarveBee() override;

  // ISmallGame
  void Tick(int32_t MouseX, int32_t MouseY) override;
  void Draw() override;
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  void MouseUp(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  int32_t Counter() const override { return FLives; }
  void SetCounter(int32_t Value) override { FLives = static_cast<uint8_t>(Value); }
  bool Finished() const override { return FState == kAllMarks; }

  // One frame of the rules: the needle follows the mouse and its place is judged.
  void Update();
  // One frame's drawing on Target, with the penalties it applies.
  void Paint(Twb_PlainPic& Target);

  // The pattern and the marks as the rules test them (half-open rectangles).
  static const std::array<TRect, 69>& PatternRects();
  static const std::array<TRect, 6>& MarkRects();
  static TPoint RestartPoint(int Mark);
  bool OnPattern(TPoint P) const;

  // The flyers' paths: one step of flyer 1..3 from (x, y) at the current phases.
  void StepFlyer(int Flyer, int32_t& X, int32_t& Y) const;
  void AdvancePhases();
  static uint8_t BeeHeading(int Flyer, int32_t Y, int32_t Phase);
  static uint8_t CreatureHeading(int Flyer, int32_t Y, int32_t Phase);
  // A bee's hit box at (X, Y) for bee cells of W x H.
  static TRect BeeHitBox(int32_t X, int32_t Y, int32_t W, int32_t H);

  static constexpr uint8_t kOnPattern = 0, kOffPattern = 1, kTouched = 2, kOnMark = 4, kFailed = 77, kAllMarks = 88,
                           kTimeOver = 99;

  // Pictures
  Twb_Mem8bit FClock, FBees, FFailure, FCreatureMark, FEdgeMark, FWord;
  Twb_PlainPic FBackground;
  uint8_t FClockFrame = 0;
  uint8_t FWing = 0;
  TPoint FLeavingClock{655, 355};
  std::array<int32_t, 3> FPhase{};
  std::array<TPoint, 3> FBeePos{TPoint{0, -20}, TPoint{0, -5}, TPoint{0, 70}};
  std::array<TPoint, 3> FCreaturePos{TPoint{0, -20}, TPoint{0, -5}, TPoint{0, 70}};
  std::array<int32_t, 3> FOffset{};
  bool FEndPending = false;
  uint32_t FEndTime = 0;
  uint32_t FOffFrames = 0;
  uint8_t FLives = 5;
  std::array<TRect, 3> FBeeBoxes{};
  TPoint FProposed{0, 250};
  TPoint FGrabOffset{};
  TPoint FMouse{};
  bool FDragging = false;
  std::array<bool, 6> FReached{};
  uint8_t FState = kOnPattern;
  uint32_t FLimitEnd = 0;
  uint32_t FClockTime = 0, FWingTime = 0;
  int32_t FSoundFrames = 0;
  uint32_t FSecondsLeft = 0;
  bool FCreatureTouched = false;
  uint16_t FClockInterval = 150;
  uint16_t FWingInterval = 80;
  std::array<Tcs_Insect, 3> FCreatures;
  uint8_t FVariant = 0;
  std::string FMessage;
  Tcs_Needle FNeedle;

 private:
  void DrawNeedle(Twb_PlainPic& T);
  void DrawStatus(Twb_PlainPic& T, bool ShowTouch);
  void DrawHitMarks(Twb_PlainPic& T);
  void DrawCheckpointMarks(Twb_PlainPic& T);
  void DrawCheckpointMark(Twb_PlainPic& T, int Index, int32_t X, int32_t Y);
  void ShowSuccess(Twb_PlainPic& T);
  void ShowTimeOver(Twb_PlainPic& T);
  void ShowFailure(Twb_PlainPic& T);
  void FlyClockAway(Twb_PlainPic& T, int32_t Step);
  void DrawClockFrame(Twb_PlainPic& T, int32_t X, int32_t Y);
  void AdvanceClock();
  void LoseLife(Twb_PlainPic& T);
  void DrawLives(Twb_PlainPic& T);
  void PlayStateSound();
  void MoveBees(Twb_PlainPic& T);
  void MoveInsects(Twb_PlainPic& T);
  void DrawBee(Twb_PlainPic& T, int32_t X, int32_t Y, uint8_t Heading, uint8_t WingFrame);
  void EndPendingIn3s();
};
