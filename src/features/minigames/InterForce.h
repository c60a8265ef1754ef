#pragma once
// The inner-force circles game (small game 29): six people, each with a circle of
// inner force over the head that drains at random; a click on a person refills one
// step. A circle run empty fails, 60 seconds without that win.
#include <array>
#include <cstdint>
#include <random>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "features/minigames/RulesGameKit.h"
#include "platform/Types.h"
#include "scene/SmallGame.h"

struct Twix_ForcePerson {
  int32_t X = 0, Y = 0;
  TRect Hit{};
  uint8_t Drain = 0;  // steps lost; past 15 the circle is empty
};

class Twix_InterForce : public ISmallGame {
 public:
  static constexpr int kPeople = 6;
  // The circle strip has frames 0..16; a drain stops at the last one.
  static constexpr uint8_t kEmpty = 16;
  static constexpr uint32_t kPlay = 60'000, kEndShown = 6'000;

  // The circles drained come from a generator of the game's own, seeded from the frame
  // clock unless a seed is given.
  explicit Twix_InterForce(const uint32_t* Seed = nullptr);

  // ISmallGame
  void Draw() override;
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;

  void Paint(Twb_PlainPic& Target);
  void Click(int32_t X, int32_t Y);
  void Drain();

  std::array<Twix_ForcePerson, kPeople> FPeople{};
  bool FStarted = false;
  uint32_t FStartTime = 0, FLastDrain = 0;
  bool FFailed = false, FWon = false;
  uint32_t FFailTime = 0;
  int32_t FFallX = 15, FFallY = 10;
  bool FEnded = false;

 private:
  void DrainOne(size_t Person);
  void End();

  rulesgame::TStep FSuccess;
  std::minstd_rand FRandom;
  Twb_PlainPic FBackground;
  std::array<Twb_Mem8bit, kPeople> FStanding, FFalling;
  Twb_Mem8bit FCircle, FMan, FRound;
};
