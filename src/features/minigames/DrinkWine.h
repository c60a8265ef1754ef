#pragma once
// The drinking duel (small games 1 and 62): after a two-second challenge the player
// fills a bowl by holding the mouse button and drinks it by letting go, while the
// opponent fills and drinks by itself; every bowl raises the drinker's meter by a
// quarter of the wine in it. The meter that fills first decides the duel. Game 62 is
// the contest round, which answers an event challenge with the contest result.
#include <cstdint>
#include <random>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "scene/SmallGame.h"

class TFep_DrinkWine : public ISmallGame {
 public:
  // Levels count down from the bottom of the bowls and meters (the wine's top row in
  // their sheets).
  static constexpr int32_t kPlayerEmpty = 53, kOpponentEmpty = 290, kMeterEmpty = 228, kMeterFull = 7;
  static constexpr int32_t kSpilledLevel = 29;

  // The opponent's bowls come from a generator of the game's own, seeded from the
  // frame clock unless a seed is given.
  explicit TFep_DrinkWine(uint32_t Game, const uint32_t* Seed = nullptr);

  // ISmallGame
  void Tick(int32_t MouseX, int32_t MouseY) override;
  void Draw() override;
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  void MouseUp(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;

  void Run();
  void Paint(Twb_PlainPic& Target);

  // One drinker's bowl and meter.
  struct TDrinker {
    int32_t Level = 0;  // the wine's top row: the bowl's empty level is none
    int32_t Meter = kMeterEmpty;
    int32_t FillStep = 0, FillCount = 0;
    uint32_t FillTime = 0, DrinkTime = 0;
    int32_t DrinkFrame = 0;
    bool Drinking = false, PourDue = false;
  };

  uint32_t FGame;
  int FPhase = 0;  // 0 challenge, 1 duel, 2 decided
  uint32_t FPhaseTime = 0, FSpillTime = 0;
  TDrinker FPlayer, FOpponent;
  int32_t FOpponentTarget = 0;
  int32_t FSpillFrame = 0;
  bool FHeld = false, FReleased = false;
  bool FEnded = false;

 private:
  void Fill(TDrinker& D);
  void StartDrinking(TDrinker& D);
  void PaintStill(Twb_PlainPic& T);
  void PaintPlayer(Twb_PlainPic& T);
  void PaintOpponent(Twb_PlainPic& T);
  void PaintBowl(Twb_PlainPic& T);
  int32_t NewTarget();

  std::minstd_rand FRandom;
  Twb_PlainPic FBackground;
  Twb_Mem8bit FOpponentSheet, FPlayerSheet, FMeterPic;
};
