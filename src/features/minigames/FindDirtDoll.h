#pragma once
// The find-the-mud-dolls game (small game 23): six levels of 3 to 18 small dolls
// hidden on a picture, each shown for a 10-second pause before they can be clicked;
// all of a level within its limit leads on, level 6 wins, the limit loses.
#include <array>
#include <cstdint>
#include <random>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "features/minigames/RulesGameKit.h"
#include "platform/Types.h"
#include "scene/SmallGame.h"

struct Twix_MudDoll {
  TRect Hit{};
  int32_t X = 0, Y = 0;
  bool Found = false;
  uint8_t Kind = 0;  // 0..2
};

class Twix_FindDirtDollGame : public ISmallGame {
 public:
  static constexpr int kLevels = 6, kDolls = 18;
  static constexpr uint32_t kPause = 10'000, kEndShown = 5'000;

  // The backgrounds and the dolls' places come from a generator of the game's own,
  // seeded from the frame clock unless a seed is given.
  explicit Twix_FindDirtDollGame(const uint32_t* Seed = nullptr);

  // ISmallGame
  void Draw() override;
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;

  void Paint(Twb_PlainPic& Target);
  void Click(int32_t X, int32_t Y);
  // The level-change test after every click.
  void NextLevel(int Level);
  // Blends light shape Shape (1 to 4) centred on (X, Y) into the scene's light picture,
  // clipped to it, while the own figure stands on the scene's map.
  static void DrawLightSpot(int Shape, int32_t X, int32_t Y);

  static int DollCount(int Level) { return 3 * Level; }
  // The time limit of a level from its start, the pause included.
  static uint32_t TimeLimit(int Level);

  std::array<uint8_t, kLevels> FBackgrounds{};
  std::array<Twix_MudDoll, kDolls> FDolls{};
  int FLevel = 1;
  uint8_t FFoundInLevel = 0, FFoundInGame = 0;
  bool FWon = false;
  uint32_t FLevelStart = 0, FWonTime = 0;
  bool FClicksEnabled = false, FPause = false;
  bool FEnded = false;

 private:
  void StartLevel(int Level);
  void End();

  std::minstd_rand FRandom;
  Twb_PlainPic FBackground;
  std::array<Twb_Mem8bit, 3> FDollPics;
};
