#pragma once
// Small game 58, feeding the pet shark: food and bombs fall from the top of the field,
// the shark waits at the bottom and follows the mouse sideways; a leg scores 1, a fish
// 3, meat 5, a bomb takes 10 away. Each catch goes to the server at once; after 60
// seconds the game shows its verdict (30 or more wins), reports the score and ends
// three seconds later.
#include <array>
#include <cstdint>
#include <memory>

#include "features/minigames/TTol_GameUnit.h"
#include "scene/SmallGame.h"

class TTol_Ani;
class TTol_Num;
class Twb_Mem8bit;

class TTol_SharkGame : public ISmallGame {
 public:
  static constexpr int kItems = 30;
  static constexpr int32_t kWinScore = 30;
  static constexpr uint32_t kSpawnGap = 100, kEndDelay = 3000;

  TTol_SharkGame();
  ~TTol_SharkGame() override;

  void Tick(int32_t MouseX, int32_t MouseY) override;
  void Draw() override;
  void MouseMove(int32_t Shift, int32_t X, int32_t Y) override;
  int32_t Score() const override { return FScore; }

  void Update();
  void Paint();
  void SpawnItem();
  bool CatchesItem(const TRect& R) const;
  void Finish();
  // The score after catching an item of kind 1..4.
  static int32_t ScoreAfter(int32_t Score, uint8_t ItemKind);

  TSharkField Field;
  std::unique_ptr<Twb_Mem8bit> Frame, Back;
  bool Over = false, Won = false;
  uint32_t OverTime = 0;
  std::unique_ptr<TTol_GameUnit> Shark;
  std::unique_ptr<TTol_Ani> Result;
  std::array<std::unique_ptr<TTol_GameUnit>, kItems> Items;
  uint32_t LastSpawn = 0;
  int32_t FScore = 0;
  std::unique_ptr<TTol_Num> Countdown;
};
