#pragma once
// The spot-the-difference game (small game 32): the same picture twice side by side,
// the right copy with changed details the player clicks. Five rounds of 3, 5, 7, 9 and
// 11 differences on five different puzzles within 99 seconds, at most four wrong
// clicks over the game, three hint tokens.
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "features/minigames/OzmGameKit.h"
#include "platform/Types.h"
#include "scene/SmallGame.h"

class TMorvo_FindError : public ISmallGame {
 public:
  static constexpr int kPuzzles = 15, kDetails = 20;
  static constexpr uint8_t kRules = 0, kPlaying = 1, kLostByClicks = 2, kWon = 3, kLostByTime = 4;

  // The puzzles and differences come from a generator of the game's own, seeded from
  // the frame clock unless a seed is given.
  explicit TMorvo_FindError(const uint32_t* Seed = nullptr);

  // ISmallGame
  void Tick(int32_t MouseX, int32_t MouseY) override;
  void Draw() override;
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;

  void Update();
  void Paint(Twb_PlainPic& Target);
  void Click(int32_t X, int32_t Y);
  void GiveHint();
  // The top-left corner of difference D of puzzle P, relative to the game origin.
  static TPoint DetailPoint(int P, int D);

  uint8_t FState = kRules;
  int8_t FLevel = 4, FLoadedLevel = 0;
  uint8_t FPuzzle = 0;
  std::array<bool, 16> FUsed{};
  std::array<bool, kDetails> FChosen{};
  int8_t FLastIndex = 0, FLeftIndex = 0;
  std::vector<uint8_t> FRound;
  std::vector<bool> FNotFound;
  std::vector<uint8_t> FFoundOrder;
  int8_t FLifeIndex = 4, FTokenIndex = 2, FWrongIndex = -1;
  std::array<TPoint, 5> FWrongPoints{};
  std::array<uint16_t, 5> FWrongAges{};
  TPoint FHintPoint{};
  uint32_t FHintTime = 0;
  bool FHinted = false;
  bool FOver = false;
  uint32_t FStartTime = 0, FEndTime = 0;
  int32_t FSecondsLeft = 99;

 private:
  void LoadRound();
  TRect RightBox() const;
  TRect TokenBox() const;
  TRect DetailBox(size_t I) const;

  std::minstd_rand FRandom;
  Twb_PlainPic FBackground;
  Twb_Mem8bit FPuzzlePic, FToken, FQuestion, FFoundMark, FWrongMark, FLife;
  std::vector<std::unique_ptr<Twb_Mem8bit>> FDetailPics;
  std::unique_ptr<TOzm_Number> FNumber;
};
