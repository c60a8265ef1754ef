#pragma once
// The assassin run (small games 30 and 61): the swordsman runs along a road while
// assassins come one at a time; a click swings the sword, which cuts down the first
// two kinds if it lands on them in time; the third throws a hidden weapon that only a
// jump (a click on the swordsman) escapes. Ten kills within 60 seconds win; a hit or
// the clock loses. Game 61 is the contest round, which reports through the contest
// result while the control panel holds an event challenge.
#include <array>
#include <cstdint>
#include <random>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "features/minigames/RulesGameKit.h"
#include "platform/Types.h"
#include "scene/SmallGame.h"

class Twix_KillAssassin : public ISmallGame {
 public:
  static constexpr int32_t kRunY = 217;
  static constexpr TRect kJumpBox{130, 217, 294, 482};
  static constexpr uint32_t kFrameMs = 300, kCutWindow = 500, kPassAfter = 1'500, kNextAfter = 1'000;
  static constexpr uint32_t kPlay = 60'000, kEndShown = 3'000;
  static constexpr int kKillsToWin = 10;

  // The kinds come from a generator of the game's own, seeded from the frame clock
  // unless a seed is given.
  explicit Twix_KillAssassin(uint32_t Game, const uint32_t* Seed = nullptr);

  // ISmallGame
  void Draw() override;
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;

  void Paint(Twb_PlainPic& Target);
  void Click(int32_t X, int32_t Y);
  // Where kind K's frame F (1 to 5) is drawn, and the rectangle a cut must land in.
  static TPoint FramePoint(int K, int F);
  static TRect HitBox(int K);

  uint32_t FGame;
  bool FStarted = false;
  uint32_t FStartTime = 0;
  int FKind = 0;
  int FFrame = 0;
  bool FArrived = false;
  uint32_t FArrivalTime = 0;
  bool FDone = false, FDoneTimeSet = false;
  uint32_t FDoneTime = 0;
  bool FAttacking = false, FHurt = false, FBlood = false;
  uint16_t FKills = 0;
  bool FSwinging = false;
  uint32_t FSwingStart = 0;
  bool FJumping = false, FFalling = false;
  int32_t FY = kRunY;
  bool FWeaponFlying = false;
  TPoint FWeapon{292, 255};
  int FRoad = 0;
  int FClicks = 0;
  bool FOver = false, FFailed = false;
  uint32_t FEndTime = 0;
  bool FEnded = false;

 private:
  void PaintAssassin(Twb_PlainPic& T);
  void PaintSwordsman(Twb_PlainPic& T);
  void Finish(bool Failed);
  void End();

  rulesgame::TStep FRoadStep, FRunStep, FAssassinStep, FHurtStep, FWeaponStep, FJumpStep, FBloodStep;
  std::minstd_rand FRandom;
  Twb_PlainPic FBackground;
  std::array<Twb_PlainPic, 3> FRoads;
  std::array<std::array<Twb_Mem8bit, 5>, 3> FAssassins;
  std::array<Twb_Mem8bit, 5> FKiller;
  Twb_Mem8bit FHidden, FBloodPic;
};
