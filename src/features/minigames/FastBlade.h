#pragma once
// The quick-blade duel (small game 28): each exchange shows eight arrows that spin for
// four seconds and stop; typing them in order with the arrow keys within three
// seconds lets the player's fighter strike, a wrong key or running out of time lets the
// opponent strike. Five strikes either way decide the duel.
#include <array>
#include <cstdint>
#include <random>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "scene/SmallGame.h"

class TIbb_FastBlade : public ISmallGame {
 public:
  // The arrows come from a generator of the game's own, seeded from the frame clock
  // unless a seed is given.
  explicit TIbb_FastBlade(const uint32_t* Seed = nullptr);

  // ISmallGame
  void Tick(int32_t MouseX, int32_t MouseY) override;
  void Draw() override;
  void KeyDown(uint16_t& Key, int32_t Shift) override;

  void Update();
  void Paint(Twb_PlainPic& Target);
  void NewArrows();
  // The arrow code of a virtual key (0 up, 1 down, 2 left, 3 right), -1 for any other.
  static int ArrowOf(uint16_t Key);
  // The countdown as shown: two decimals.
  static std::string CountdownText(float Value);

  std::array<uint8_t, 8> FArrows{}, FTyped{};
  uint32_t FTypedCount = 0;
  bool FShuffling = false, FWaiting = false, FInputPhase = false, FInputAllowed = false, FTypedShown = false;
  bool FOppAttacking = false, FOppStriking = false, FOwnAttacking = false, FOwnStriking = false;
  bool FBloodShown = false, FExchangeOver = false, FTimeOut = false;
  int32_t FLives = 5, FHits = 0, FPhaseCount = 0;
  uint32_t FVerdict = 0;  // 0 none, 1 won, 2 lost
  bool FDuelOver = false, FEndTimeSet = true;
  float FCountdown = 3.0f;
  uint32_t FSpinTime = 0, FShuffleStart = 0, FCountdownTick = 0, FOppPhaseTime = 0, FOwnPhaseTime = 0, FBloodTime = 0,
           FInputStart = 0, FEndTime = 0;

 private:
  void StepAttack(bool& Attacking, bool& Striking, uint32_t& PhaseTime);
  void Finish();

  std::minstd_rand FRandom;
  Twb_PlainPic FBackground;
  Twb_Mem8bit FOppBar, FOwnBar, FOppStop, FOppAtck1, FOppAtck2, FOppDefe, FOwnStop, FOwnAtck1, FOwnAtck2, FOwnDefe,
      FArrowPic, FTypedPic, FInputBar, FSlotMarks, FBlood;
};
