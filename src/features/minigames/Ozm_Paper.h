#pragma once
// Sheet cutting (small games 6, 26, 51 and 63): while the left button is held a blade
// runs up and down a gauge; the release cuts at the blade's line, which must fall in
// the target zone. Every good cut shrinks the zone from the top; one miss, or the
// countdown running out, ends the game; ten cuts win. Positions are playfield pixels
// (screen minus (74, 4)).
#include <cstdint>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "features/minigames/OzmGameKit.h"
#include "scene/SmallGame.h"

class TOzm_Paper : public ISmallGame {
 public:
  static constexpr uint16_t kRaceItem = 58664;  // used up by a race task's game (51)

  // Difficulty 1..17 (others are brought into that range, with a log line).
  TOzm_Paper(int32_t Difficulty, uint32_t Game);
  // The difficulty kept in 1..17: the zone keeps a positive height and its step a
  // non-negative size.
  static int32_t ClampDifficulty(int32_t Difficulty);
  void Tick(int32_t MouseX, int32_t MouseY) override;
  void Draw() override;
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  void MouseUp(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  bool ResultAgrees(int32_t Result) const override { return FShadow.Agrees(Result); }

  void Run();
  void Paint(Twb_PlainPic& T);

  uint32_t FGame;
  int32_t FDifficulty = 1;
  int32_t FSheetsLeft = 10;
  ozmgame::TScoreShadow FShadow;
  int32_t FStep = 16;
  int32_t FWaitFrame = 1, FCutFrame = 1, FChipFrame = 1;
  uint32_t FWaitTime = 0, FCutTime = 0, FChipTime = 0, FEndTime = 0, FSecondTime = 0;
  int32_t FCountdown = 62;
  bool FCutting = false, FFailed = false, FPressed = false, FPlaying = false, FEnded = false;
  // The zone: its source rectangle in "Cut03" and its lines in playfield y.
  TRect FZoneRect{};
  int32_t FZoneTop = 0, FZoneBottom = 0;
  // The blade: its y, where its sweep started and when, its way (0 down, 1 up), its
  // speed, and the cut line (0 while a press is handled, 1 before play, else the last
  // good cut's line).
  int32_t FBladeX = 77, FBladeY = 118, FSweepY = 118, FCutLine = 0, FDirection = 0, FBladeSpeed = 8;
  uint32_t FSweepTime = 0;
  Twb_PlainPic FBackground;
  Twb_Mem8bit FUDFrame, FLRFrame, FGauge, FBlade, FWaitPic, FBigCut, FChips, FFailPic, FWinPic;
  TOzm_Number FNumber;

 private:
  void Fail();
  void Judge();
  void Report();
};
