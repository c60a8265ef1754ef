#pragma once
// The river-crossing puzzle (small game 31): eight people cross on a raft of two
// seats that only the hero, the master and the master's wife can row, without ever
// leaving a bank in a state that breaks one of three rules, within 120 seconds.
#include <array>
#include <cstdint>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "features/minigames/RulesGameKit.h"
#include "platform/Types.h"
#include "scene/SmallGame.h"

struct Twix_RiverPerson {
  int32_t X = 0, Y = 0;
  TRect Hit{};
  bool Right = false;  // on the right bank (else the left)
  bool OnRaft = false;
  uint8_t Seat = 0;    // 0 none, 1, 2
  bool FacingRight = false;
};

class Twix_PassRiver : public ISmallGame {
 public:
  static constexpr int kPeople = 8;
  static constexpr int kHero = 0, kBandit = 1, kMaster = 2, kWife = 5;
  // Where the raft stops on each side.
  static constexpr int32_t kRaftLeft = 135, kRaftRight = 385;

  Twix_PassRiver();

  // ISmallGame
  void Draw() override;
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;

  void Paint(Twb_PlainPic& Target);
  void Click(int32_t X, int32_t Y);

  // The rule the banks break (1 to 3, in the order tested), 0 when none; Right[i]
  // tells on which bank person i stands (people on the raft count for its bank).
  static int RuleBroken(const std::array<bool, kPeople>& Right);
  // The current banks' broken rule; records it and sets the result 0 when one is.
  int CheckRules();
  bool SeatsFull() const { return FSeat1Taken && FSeat2Taken; }
  bool CanRow() const;
  // Everybody on the right bank; sets the result 1 when so.
  bool AllAcross();
  static TPoint LeftPlace(int I);
  static TPoint RightPlace(int I);
  TPoint SeatPoint(uint8_t Seat) const { return {FRaftX + (Seat == 1 ? 25 : 110), FRaftY + 55}; }

  std::array<Twix_RiverPerson, kPeople> FPeople{};
  int32_t FRaftX = kRaftLeft, FRaftY = 85;
  bool FSeat1Taken = false, FSeat2Taken = false;
  bool FMoving = false;
  uint8_t FSide = 0;  // 0 left, 1 right
  bool FStarted = false;
  uint32_t FStartTime = 0;
  bool FNobodyCanRow = false;
  int FRule = 0;
  bool FFailed = false;
  uint32_t FFailTime = 0;
  bool FEnded = false;

 private:
  void PlaceAt(Twix_RiverPerson& P, TPoint At);
  void Press(Twix_RiverPerson& P, int I);
  void MoveRaft();
  void DrawRuleScene(Twb_PlainPic& T);
  void End();

  rulesgame::TStep FRaftStep, FSuccess;
  Twb_PlainPic FRiver, FRules;
  std::array<Twb_Mem8bit, kPeople> FLeftPics, FRightPics;
  std::array<Twb_Mem8bit, 3> FHitPics;
  Twb_Mem8bit FRaft, FFight, FGoButton;
  int FGoPicture = -1;
};
