#pragma once
// The fly-stabbing game (small game 27): fifteen flies buzz above a figure and the
// player stabs left, up or right with the arrow keys; every fly in the stabbed zone
// dies. All fifteen within 50 seconds is a success. Positions are in game
// coordinates, whose origin lies at the screen point (74, 4).
#include <array>
#include <cstdint>
#include <random>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "platform/Types.h"
#include "scene/SmallGame.h"

struct Tdg_Fly {
  uint32_t FlapTime = 0;
  int32_t X = 0, Y = 0;
  int32_t Direction = 1;  // 1..8, clockwise from down
  uint32_t TurnTime = 0;
  bool Dead = false, Hovering = false;
};

class Tdg_FlapFly : public ISmallGame {
 public:
  static constexpr int kFlies = 15;

  // The flies' places and moves come from a generator of the game's own, seeded from
  // the frame clock unless a seed is given.
  explicit Tdg_FlapFly(const uint32_t* Seed = nullptr);

  // ISmallGame
  void Tick(int32_t MouseX, int32_t MouseY) override;
  void Draw() override;
  void KeyDown(uint16_t& Key, int32_t Shift) override;
  void KeyUp(uint16_t Key, int32_t Shift) override;

  void Reset();
  void Update();
  void Paint(Twb_PlainPic& Target);
  // One fly's move (when Moving) and the push back inside its bounds.
  void MoveFly(Tdg_Fly& Fly, bool Moving);
  static bool HitBy(const TRect& Zone, const Tdg_Fly& Fly) { return Zone.Contains(Fly.X, Fly.Y); }

  std::array<Tdg_Fly, kFlies> FFlies{};
  int32_t FPose = 0;  // 0 idle, 1 left, 2 up, 3 right
  std::array<TRect, 3> FZones{TRect{75, 40, 113, 76}, TRect{245, 7, 283, 43}, TRect{475, 45, 513, 81}};
  int32_t FAlive = kFlies;
  int32_t FSpark = 0;
  uint32_t FStartTime = 0, FLastStab = 0, FSuccessTime = 0;
  bool FArmed = true;

 private:
  void DrawFly(Twb_PlainPic& T, const Tdg_Fly& Fly, int Frame);
  uint32_t Elapsed(uint32_t Since) const;

  std::minstd_rand FRandom;
  Twb_PlainPic FBackground;
  Twb_Mem8bit FMan, FManLeft, FManUp, FManRight, FSparkPic, FPanel, FFlyPic;
};
