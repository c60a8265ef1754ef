#pragma once
// Small game 57, the pet shark's training: the shark follows the mouse in a 630 x 470
// field while bombs drift across from the left, more and faster as the 30-second
// countdown runs down; a right press makes it jump, and a jumping shark is not hit.
// Each hit goes to the server at once, the number of hits when the time is up, and the
// game ends three seconds later.
#include <array>
#include <cstdint>
#include <memory>

#include "features/minigames/TTol_GameUnit.h"
#include "scene/SmallGame.h"

class TTol_Ani;
class TTol_Num;
class Twb_Mem8bit;

class TTol_TrainShark : public ISmallGame {
 public:
  static constexpr int kBombs = 40;
  static constexpr int32_t kBombW = 28, kBombH = 25;
  static constexpr uint32_t kEndDelay = 3000;

  TTol_TrainShark();
  ~TTol_TrainShark() override;

  void Tick(int32_t MouseX, int32_t MouseY) override;
  void Draw() override;
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  void MouseMove(int32_t Shift, int32_t X, int32_t Y) override;

  void Update();
  void Paint();
  void LaunchBombs();
  bool HitsShark(const TRect& R) const;
  void Finish();
  void OnJumpEnd() { Jumping = false; }
  // Bombs allowed in the field and their speed with r seconds left.
  static int32_t AllowedBombs(int32_t SecondsLeft) { return (40 - SecondsLeft) / 2 + 1; }
  static int32_t BombSpeed(int32_t SecondsLeft) { return (40 - SecondsLeft) / 15 + 2; }

  TSharkField Field;
  std::unique_ptr<Twb_Mem8bit> Frame;
  bool Over = false;
  uint32_t OverTime = 0;
  std::unique_ptr<TTol_GameUnit> Background, Shark;
  std::unique_ptr<TTol_Ani> Jump;
  // Slots 1..40 at index 0..39.
  std::array<std::unique_ptr<TTol_GameUnit>, kBombs> Bombs;
  int32_t Launched = 0;
  std::unique_ptr<TTol_Num> Countdown;
  bool Jumping = false, Finished = false;
  int32_t Hits = 0;
};
