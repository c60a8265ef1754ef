#pragma once
// Poison brewing (small games 7 and 49): five poisonous creatures run between five
// lairs for sixty seconds in waves of one to four; a board shows the wanted kind. The
// player grabs creatures with a drawn hand and drops the wanted kind into the
// cauldron: creature k scores k + 1. Positions are playfield pixels (screen minus
// (74, 4)); a creature's anchor lies at (X + 46, Y + 30).
#include <array>
#include <cstdint>
#include <random>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "features/minigames/OzmGameKit.h"
#include "scene/SmallGame.h"

struct TPoisonCreature {
  int32_t X = 0, Y = 0, HopY = 0, StartX = 0, StartY = 0, DX = 0, DY = 0;
  int32_t Speed = 40, Kind = 1;
  int32_t Lair = 1, NextLair = 1, TargetX = 0, TargetY = 0;
  bool Hidden = true, FacesLeft = false, FacesRight = false;
  bool Potted = false, Pausing = false, Held = false, Rising = true, Falling = false;
  uint32_t PauseTime = 0, RunTime = 0, HopTime = 0;
};

class TPoison : public ISmallGame {
 public:
  static constexpr int kCreatures = 5;
  // The wanted kinds drawn from: 0 comes most often, 4 least.
  static constexpr const char* kWantedText = "0113001234012000123401210";
  static constexpr TRect kCauldron{235, 370, 340, 464};

  explicit TPoison(uint32_t Game, const uint32_t* Seed = nullptr);
  void Tick(int32_t MouseX, int32_t MouseY) override;
  void Draw() override;
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  void MouseUp(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  bool ResultAgrees(int32_t Result) const override { return FShadow.Agrees(Result); }

  void Run(int32_t MouseX, int32_t MouseY);
  void Paint(Twb_PlainPic& T, int32_t MouseX, int32_t MouseY);
  void MoveCreature(int K);
  void NewWave();
  void NewWantedKind();
  // The kind at index 0..25 of the wanted draw: the text's digit, index 25 (one past
  // the text) counting as kind 0.
  static int32_t WantedKindAt(int32_t Index);
  int32_t DrawWantedKind() { return WantedKindAt(Random(26)); }
  void NewDestination(int K);
  static bool IsPauseLine(int32_t X, int32_t Y, int32_t Lair, int32_t NextLair);
  bool GrabCreature(int K);
  bool DropInPot(int K);
  // Width and height of the grab box of kind 1..5.
  static TPoint CreatureBox(int32_t Kind);
  static int32_t LairX(int32_t Lair);
  static int32_t LairY(int32_t Lair);

  uint32_t FGame;
  int32_t FPoints = 0;
  ozmgame::TScoreShadow FShadow;
  int32_t FWaveSize = 1, FFinished = 0, FWanted = 0;
  std::array<bool, kCreatures> FMembers{};
  int32_t FCountdown = 60;
  int32_t FWalkFrame = 1, FPotFrame = 0, FHandCreature = 0, FHandState = 1, FHandFrame = 0, FHopSpeed = 40;
  uint32_t FWalkTime = 0, FSecondTime = 0, FPotTime = 0, FHandTime = 0, FEndTime = 0;
  bool FGrabbed = false, FCarrying = false, FButtonDown = false, FEnded = false;
  std::array<TPoisonCreature, kCreatures> FCreatures{};
  int32_t FPressX = 0, FPressY = 0, FReleaseX = 0, FReleaseY = 0;
  int32_t FMouseX = 0, FMouseY = 0;
  Twb_PlainPic FBackground;
  Twb_Mem8bit FCreaturePic, FLairPic, FPotPic, FHandPic, FUDFrame, FLRFrame;
  TOzm_Number FNumber;

 private:
  void PlaceInLair(TPoisonCreature& C, int32_t Lair);
  void Arrive(TPoisonCreature& C);
  void PaintCreature(Twb_PlainPic& T, int K);
  int32_t Random(int32_t N) { return static_cast<int32_t>(FRandom() % static_cast<uint32_t>(N)); }
  std::minstd_rand FRandom;
};
