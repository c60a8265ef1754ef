#pragma once
// Dodging the archers (small game 3): seven archers walk about the upper left of the
// playfield and shoot arrows diagonally down to the right, while the player's figure
// follows the mouse in the lower right part. Not struck for 62 seconds wins. Three
// parts: the figure (TPlayer), the archers with the board and countdown
// (TEnemyFight) and their arrows (TArrow); TDodgeArrows holds them for the driver.
// Positions are playfield pixels (screen minus (74, 4)).
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "features/minigames/OzmGameKit.h"
#include "scene/SmallGame.h"

struct TFightEnemy {
  int32_t TargetX = 0, TargetY = 0, DeltaX = 0, DeltaY = 0;
  int32_t X = 0, Y = 0, StartX = 0, StartY = 0;
  int32_t Entry = 0;  // the position table's entry of the target
  int32_t ShotCounter = 0;
  bool Shooting = false;
  uint32_t SegmentTime = 0, ArrowTime = 0, ShotTime = 0;
  int32_t ArrowX = 0, ArrowY = 0, ArrowStartX = 0, ArrowStartY = 0;
  bool ArrowGone = false;
};

inline constexpr int kFightEnemies = 7;
using TFightEnemies = std::array<TFightEnemy, kFightEnemies>;

class TPlayer {
 public:
  TPlayer(std::minstd_rand& Random);
  void Run(int32_t MouseX, int32_t MouseY, int32_t Countdown);
  void Paint(Twb_PlainPic& T, int32_t Countdown, const TFightEnemies& Enemies, const Twb_PlainPic& Border);
  void CheckHit(const TFightEnemies& Enemies);
  // The body an arrow head must touch (right and bottom exclusive).
  TRect Body() const { return TRect{X + 37, Y + 36, X + 66, Y + 85}; }

  int32_t X = 0, Y = 0, PrevX = 0, PrevY = 0;
  uint32_t LastPaint = 0, FrameTime = 0, DyingTime = 0, EndTime = 0;
  int32_t Frame = 1, DyingFrame = 0;
  bool Struck = false, Pending = true;
  Twb_Mem8bit Sheet;
};

class TArrow {
 public:
  TArrow(TFightEnemies& Enemies);
  void Run(int32_t Countdown);
  void Paint(Twb_PlainPic& T) const;

  uint32_t Created = 0;
  bool Volley = false;
  TFightEnemies& Enemies;
  Twb_Mem8bit Sheet;
};

class TEnemyFight {
 public:
  TEnemyFight(std::minstd_rand& Random);
  void Run(const TPlayer& Player);
  void Paint(Twb_PlainPic& T, const TPlayer& Player);

  uint32_t AnimationTime = 0, CountdownTime = 0;
  int32_t Countdown = 62;
  int32_t Frame = 1;
  std::vector<int> DepthOrder;  // empty until the picture after the fight is drawn
  TFightEnemies Enemies{};
  std::unique_ptr<TArrow> Arrows;
  Twb_PlainPic Background;
  Twb_Mem8bit Sheet;
  TOzm_Number Number;
  bool Ended = false;

 private:
  void NewTarget(TFightEnemy& E, int Archer);
  std::minstd_rand& FRandom;
};

class TDodgeArrows : public ISmallGame {
 public:
  explicit TDodgeArrows(const uint32_t* Seed = nullptr);
  void Tick(int32_t MouseX, int32_t MouseY) override;
  void Draw() override;
  void Paint(Twb_PlainPic& T);

  std::minstd_rand FRandom;
  TEnemyFight FEnemy;
  TPlayer FPlayer;
};
