#pragma once
// The falling-ball duel (small game 20): two boards of 15 x 8 cells side by side. The
// player steers the balls falling into the left board with the arrow keys, the
// program plays the right one. Four or more touching balls of one colour vanish and
// the balls above drop, which may chain; six or more push grey balls into the other
// board from below, and from the third minute both boards get a grey row every
// minute. The first board whose top row fills loses.
#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "platform/Types.h"
#include "scene/SmallGame.h"

// One ball: on a board cell, falling, or the preview of the next one. Its picture is
// the game's picture of its colour (two frames stacked: resting above, fresh below).
struct Tcs_Ball {
  uint8_t Colour = 1;
  uint8_t State = 2;  // 1 resting, 2 fresh, 3 flashing
  int32_t X = 0, Y = 0;
  uint32_t AnimTime = 0;
  uint16_t AnimInterval = 300;
  uint8_t Frame = 1;
  bool Present = false, Visible = false;
  bool Unsearched = true;
  // Set on the balls of a group that vanished until the column has dropped.
  bool Vanished = false;
};

// An explosion where a ball vanished: six frames stacked, played once.
struct Tcs_BallBoom {
  uint8_t Kind = 1;  // 1..4
  int32_t X = 0, Y = 0;
  uint32_t AnimTime = 0;
  uint16_t Interval = 150;
  uint8_t Frame = 1;
  bool InUse = false, Playing = true;
};

class Tcs_MagicBall : public ISmallGame {
 public:
  static constexpr int kRows = 15, kColumns = 8, kBallSize = 25, kFloor = 14 * 25;
  static constexpr uint8_t kGarbage = 10;
  static constexpr uint8_t kRunning = 4, kOver = 5;
  static constexpr uint8_t kNoResult = 255;

  // Player is the keyboard's board (0). The ball colours come from a generator of the
  // game's own, seeded from the frame clock unless a seed is given.
  explicit Tcs_MagicBall(uint8_t Player, const uint32_t* Seed = nullptr);
  ~Tcs_MagicBall() override;

  // ISmallGame
  void Tick(int32_t MouseX, int32_t MouseY) override;
  void Draw() override;
  void KeyDown(uint16_t& Key, int32_t Shift) override;
  // Won: the game is over and the keyboard player did not lose.
  bool Finished() const override { return Lost() == 0; }
  int32_t Score() const override { return FScore[FPlayer]; }

  void Update();
  void Paint(Twb_PlainPic& Target);
  // -1 while the game runs, 1 when the keyboard player lost, 0 otherwise.
  int32_t Lost() const;

  // Rules, open to the tests.
  bool Occupied(int Board, int Row, int Column) const;
  // Whether board P's falling ball may move into Column (refused when a stack there
  // reaches above the ball).
  bool MayEnter(int P, int Column) const;
  // The row and offset where board P's falling ball lands in its column.
  void LandingPoint(int P, int& Row, int32_t& Offset) const;
  void Land(int P);
  // Grows the group of same-coloured balls from (Row, Column) on board P and clears it
  // when it is large enough; the size found.
  int ClearGroup(int Row, int Column, int P, bool& Cleared);
  void RunPhases();
  void RescanBoard(int P);
  void NextBall(int P);
  void UpdateSpeed();
  void AddTimedGarbage();
  void Fall();
  void ComputerMove();
  // The opponent's target column for board 1's falling ball of colour C.
  int ChooseTarget(uint8_t C) const;
  // Puts a ball of Colour resting at (Row, Column) of board P (tests build boards).
  void PlaceBall(int P, int Row, int Column, uint8_t Colour);

  uint8_t FPlayer = 0;
  TPoint FOrigin{75, 0};
  std::array<std::array<std::array<Tcs_Ball, kColumns>, kRows>, 2> FBoard{};
  std::array<std::array<Tcs_BallBoom, 20>, 2> FBooms{};
  std::array<int, 2> FBoomsUsed{};
  std::array<Tcs_Ball, 2> FFalling{}, FPreview{};
  std::array<uint8_t, 2> FColumn{3, 3};
  std::array<int32_t, 2> FOffset{};
  std::array<int32_t, 2> FBoardX{70, 367};
  int32_t FBoardTop = 38;
  std::array<uint16_t, 2> FFallInterval{150, 150};
  std::array<uint8_t, 2> FFallStep{1, 1};
  std::array<uint32_t, 2> FLastFall{};
  uint32_t FStartTime = 0;
  uint32_t FElapsed = 0;
  bool FOpponent = false;
  uint32_t FDecisionTime = 0, FSpeedUpTime = 0;
  uint16_t FDecisionInterval = 500, FSpeedUpInterval = 100;
  uint8_t FChosen = 0;
  uint32_t FLastGarbage = 0;
  bool FEndSoundPending = true;
  uint16_t FEndFrames = 0;
  std::array<uint32_t, 2> FClearTime{};
  std::array<uint8_t, 2> FPhase{1, 1};
  uint8_t FResult = kNoResult;
  uint8_t FGamePhase = kRunning;
  std::array<int32_t, 2> FScore{};
  std::string FPendingSound;
  uint8_t FPendingCount = 0;

 private:
  void PlayPendingSound();
  void SetPending(const char* Name, uint8_t Count);
  void PushFromBelow(int Board, int Columns);
  void DropColumn(int Board, int Column);
  uint8_t RandomColour();
  void DrawBall(Twb_PlainPic& T, Tcs_Ball& B);
  void DrawBalls(Twb_PlainPic& T);
  void DrawBooms(Twb_PlainPic& T);
  void DrawTexts(Twb_PlainPic& T);
  void TickClock();

  std::minstd_rand FRandom;
  Twb_PlainPic FBackground;
  // The ball picture of each colour (0..10) and the four explosions, each loaded once.
  std::array<Twb_Mem8bit, 11> FBallPics;
  std::array<Twb_Mem8bit, 4> FBoomPics;
};
