#pragma once
// The odd-or-even dice game (small game 21): the player picks odd or even, throws,
// two dice roll for thirteen steps of 200 ms and the parity of their sum decides.
#include <array>
#include <cstdint>
#include <random>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "features/minigames/RulesGameKit.h"
#include "platform/Types.h"
#include "scene/SmallGame.h"

class Twix_OddEvenGame : public ISmallGame {
 public:
  static constexpr TRect kThrow{200, 420, 338, 463}, kLeave{480, 420, 618, 463};
  static constexpr TRect kOdd{150, 80, 220, 125}, kEven{150, 150, 220, 195};
  static constexpr uint32_t kRollSteps = 13, kStepMs = 200, kResultShown = 3'000;

  // The dice come from a generator of the game's own, seeded from the frame clock at
  // creation unless a seed is given.
  explicit Twix_OddEvenGame(const uint32_t* Seed = nullptr);

  // ISmallGame
  void Draw() override;
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;

  void Paint(Twb_PlainPic& Target);
  void Click(int32_t X, int32_t Y);
  // 1 when the two faces add up to an even number, else 0.
  int DiceTotalIsEven() const { return (FDie1 + FDie2) % 2 == 0 ? 1 : 0; }

  uint8_t FChoice = 0;  // 0 odd, 1 even
  bool FChosen = false;
  bool FThrowPressed = false, FLeavePressed = false;
  bool FRolling = false;
  int FFrame = 0;
  uint32_t FSteps = 0;
  int FDie1 = 0, FDie2 = 0;  // 0..5, the face is one more
  bool FFinished = false;
  uint32_t FFinishTime = 0;
  bool FEnded = false;

 private:
  rulesgame::TStep FStep;
  std::minstd_rand FRandom;
  Twb_PlainPic FBackground;
  std::array<Twb_Mem8bit, 6> FFaces;
  std::array<Twb_Mem8bit, 13> FRollPics;
  Twb_Mem8bit FThrowUp, FThrowDown, FLeaveUp, FLeaveDown;
  int FOddPics[2] = {-1, -1}, FEvenPics[2] = {-1, -1};
};
