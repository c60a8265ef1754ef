#pragma once
// The acupoint memory game (small games 2, 18 and 46): the figure's acupoints light
// one a second in a random order, then the player clicks them in the same order. A
// cleared stage is followed by one two points longer; a wrong point loses and shows
// the order with numbers. Positions are playfield pixels (screen minus (74, 4)).
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "scene/SmallGame.h"

class THitLight : public ISmallGame {
 public:
  static constexpr int kPoints = 20;
  struct TPoint16 {
    int32_t X, Y;
  };
  static constexpr std::array<TPoint16, kPoints> kPlaces{
      {{307, 43}, {307, 79}, {307, 142}, {307, 178}, {271, 214}, {271, 250}, {347, 214}, {347, 250}, {259, 316},
       {244, 370}, {231, 421}, {357, 316}, {372, 370}, {385, 421}, {163, 193}, {196, 167}, {230, 142}, {388, 142},
       {422, 167}, {455, 193}}};

  // Stages 0: stages of 3, 5, ... up to 11 points (Mode 1: up to 7); otherwise one
  // stage of that many points. The sequences come from a generator of the game's
  // own, seeded from the frame clock unless a seed is given.
  THitLight(uint8_t Stages, int32_t Mode, const uint32_t* Seed = nullptr);

  // ISmallGame
  void Tick(int32_t MouseX, int32_t MouseY) override;
  void Draw() override;
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;

  void Run();
  void Paint(Twb_PlainPic& Target);
  // Whether the playfield point (X, Y) lies on acupoint Index.
  static bool OnPoint(int Index, int32_t X, int32_t Y);

  struct TLight {
    uint32_t Time = 0;
    int32_t Frame = 0;
  };

  uint32_t FStepTime = 0, FStageTime = 0, FMissTime = 0, FEndTime = 0;
  int32_t FLength = 3, FShown = 0, FNext = 0, FCompleted = 0, FMissFrame = 0;
  int32_t FMissX = 0, FMissY = 0;
  std::vector<int> FSequence, FStruck;
  std::array<TLight, kPoints> FLights{};
  bool FTurn = false, FClosed = false, FMissed = false, FWon = false;
  uint8_t FItems = 0;
  int32_t FFinal = 11;
  int32_t FClickX = 0, FClickY = 0;
  bool FEnded = false;

 private:
  void NewSequence();
  void DropClick() { FClickX = FClickY = 0; }
  void StageCheck(Twb_PlainPic& T);
  void PaintStruck(Twb_PlainPic& T);

  std::minstd_rand FRandom;
  Twb_PlainPic FBackground;
  Twb_Mem8bit FLightSheet, FNumberSheet;
};
