#pragma once
// Jumping over the flying stones (small game 4): logs and rocks rise from the bottom
// of the playfield swinging left and right; the figure stands on one, walks after the
// mouse and jumps left or right with the mouse buttons. Sixty seconds alive win; it
// dies falling out at the bottom, carried out at the top, or with its health spent on
// the spikes along the top and on the dangerous rocks. TFlyStone holds the stones,
// board and countdown, TPlayerJump the figure; TJumpStones holds both for the driver.
// Positions are playfield pixels (screen minus (74, 4)).
#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "features/minigames/OzmGameKit.h"
#include "scene/SmallGame.h"

class TPlayerJump;

struct TFlyStoneRecord {
  int32_t X = 0, Y = 0, SwingOriginX = 0, RiseOriginY = 0;
  int32_t LeftEnd = 0, RightEnd = 0, SwingTarget = 0;
  int32_t Kind = 1;  // 1 trunk, 2 spinning rock, 3 rock, 4 rotten log
  int32_t Frame = 1;
  uint32_t SwingTime = 0, RiseTime = 0, FrameTime = 0;
};

class TFlyStone {
 public:
  static constexpr int kStones = 6;
  static constexpr const char* kKindPattern = "121131411311311141141211141121";
  struct TKind {
    int32_t Width, Height, Depth;
  };
  // Size and landing depth by kind (index 0 unused).
  static constexpr TKind kKinds[5] = {{0, 0, 0}, {168, 34, 7}, {188, 94, 15}, {186, 83, 24}, {172, 34, 7}};

  explicit TFlyStone(std::minstd_rand& Random);
  void Run(TPlayerJump& Player);
  void Paint(Twb_PlainPic& T, TPlayerJump& Player);
  void Recycle(int Index);

  uint32_t ReleaseTime = 0, CountdownTime = 0, BreakingTime = 0;
  int32_t Countdown = 60;
  int32_t Active = 1;
  int32_t StoneWidth = 168;
  std::array<TFlyStoneRecord, kStones> Stones{};
  bool LogBreaking = false;
  Twb_PlainPic Background;
  Twb_Mem8bit Trunk, Rock1, Rock2, TopBar;
  TOzm_Number Number;

 private:
  int32_t RandomEnd(const TFlyStoneRecord& S);
  std::minstd_rand& FRandom;
};

class TPlayerJump {
 public:
  static constexpr int32_t kFullHealth = 37;
  static constexpr std::array<int32_t, 17> kSpikeX{12,  47,  87,  123, 159, 195, 235, 271, 308,
                                                   344, 383, 419, 456, 492, 531, 568, 605};

  explicit TPlayerJump(const TFlyStone& Stones);
  void Run(int32_t MouseX, TFlyStone& Stones);
  void Paint(Twb_PlainPic& T, const TFlyStone& Stones);
  // The health bar over the figure, drawn on the screen after the copy.
  void DrawOnSurface(TDirectDrawSurface& Surface) const;

  int32_t X = 0, Y = 0, OriginX = 0, OriginY = 0;
  int32_t Aim = 0;
  uint32_t DamageTime = 0, OriginTime = 0, FrameTime = 0, EndTime = 0;
  int32_t Health = kFullHealth;
  int32_t FallAcceleration = 7;
  int32_t WalkFrame = 1, IdleFrame = 1;
  bool Falling = false, Dead = false, Pending = true;
  bool FacingLeft = false, FacingRight = false;
  bool LeftJump = false, RightJump = false;
  bool Ended = false;
  Twb_Mem8bit Sheet;

 private:
  void NewOrigin();
};

class TJumpStones : public ISmallGame {
 public:
  explicit TJumpStones(const uint32_t* Seed = nullptr);
  void Tick(int32_t MouseX, int32_t MouseY) override;
  void Draw() override;
  void DrawOnSurface(TDirectDrawSurface& Surface) override;
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  void Paint(Twb_PlainPic& T);

  std::minstd_rand FRandom;
  TFlyStone FStones;
  TPlayerJump FPlayer;
};
