#pragma once
// The waterfall fishing game (small games 11 and 53): fish tumble down a waterfall
// into a pool and swim about; holding the left button charges the throw gauge and a
// release over the pool casts the net. A small fish counts one, a big one three. The
// game runs 60 seconds and ends itself 3 seconds after the time is over; the end reads
// its counts (CatchValue: small fish, CatchCount: big fish).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "engine/util/StopWatch.h"
#include "platform/Types.h"
#include "scene/SmallGame.h"

class Twb_MrgFile;

// One moving picture of the fishing game: the waterfall, a fish, the hand, the net,
// a splash, the snow or the cursor. Its picture is the game's (one per kind).
struct TCatchSprite {
  int32_t X = 0, Y = 0;
  int32_t Frame = 0;
  int32_t Lane = 0;      // fish: the waterfall lane 0..3 it came down
  TscTime Timer;         // step clock
  int32_t Interval = 0;  // ms between steps; 0 steps on every call
  int32_t Step = 0;      // falling fish: steps since birth
  bool Visible = false;
  int32_t Direction = 0;  // pool fish: 0 right, 1 down, 2 left, 3 up
  // One step due by the sprite's own clock.
  bool StepDue() {
    Timer.Start();
    return Timer.IsElapsed(static_cast<uint32_t>(Interval));
  }
};

class TSC_CatchFishHandle : public ISmallGame {
 public:
  static constexpr int32_t kGaugeMax = 22;
  static constexpr int32_t kThrowGauge = 19;  // the gauge a throw needs
  static constexpr int32_t kTimeLimit = 60;   // seconds
  static constexpr uint32_t kSpawnMs = 2'500, kEndMs = 3'000;
  static constexpr TRect kAreaA{234, 277, 576, 320}, kAreaB{40, 320, 782, 500};

  TSC_CatchFishHandle();
  ~TSC_CatchFishHandle() override;

  void Tick(int32_t MouseX, int32_t MouseY) override;  // nothing but the mouse position
  void Draw() override;                                // Paint: advance, spawn, draw, count down
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  void MouseUp(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;
  int32_t CatchValue() const override { return FSmallCaught; }
  int32_t CatchCount() const override { return FBigCaught; }

  void Advance();
  void TrySpawnFish();
  void SpawnFallingFish(int32_t Lane);
  void SpawnNearFish(size_t Falling);
  void SpawnBigFish(size_t Falling);
  void NewNearFishDirection(size_t Index);
  void NewBigFishDirection(size_t Index);
  void StartThrow(int32_t X, int32_t Y);
  void ShowCatchSplash(int32_t X, int32_t Y);
  void ShowMissSplash(int32_t X, int32_t Y);
  // Whether (X, Y) lies in one of the two throw areas.
  static bool InThrowArea(int32_t X, int32_t Y) { return kAreaA.Contains(X, Y) || kAreaB.Contains(X, Y); }
  // The countdown text of the frame.
  std::string ClockText() const;

  // Pictures (all keyed but the background).
  Twb_PlainPic FBackground;
  Twb_Mem8bit FWaterFallPic, FFarPic, FNearPic, FBigPic, FHandPic, FNetPic, FCatchPic, FMissPic, FSnowPic;
  Twb_Mem8bit FCursorPic, FCursor2Pic, FTableBGPic, FTablePic, FLeftPic, FLeft2Pic;
  Twb_Mem8bit FRedPic, FYellowPic, FGreenPic;  // the gauge's slots 0..9, 10..18, 19..21
  std::unique_ptr<Twb_MrgFile> FArchive;

  TscTime FSpawnClock, FEndClock;
  TCatchSprite FWaterFall, FHand, FNet, FCatchSplash, FMissSplash, FSnow, FCursor;
  std::vector<TCatchSprite> FFalling, FNear, FBig;  // never shrink: gone fish turn invisible
  int32_t FNearAlive = 0, FBigAlive = 0, FFallingAlive = 0;
  int32_t FGauge = 0;
  bool FHolding = false;
  int32_t FThrowX = 0, FThrowY = 0;
  bool FCaught = false;
  int32_t FSmallCaught = 0, FBigCaught = 0;
  uint32_t FStartTime = 0;
  bool FTimeOver = false;
  int32_t FMouseX = 0, FMouseY = 0;

 private:
  const Twb_Mem8bit& GaugePic(int32_t Slot) const;
  void Paint();
  void StepPoolFish(std::vector<TCatchSprite>& Fish, int32_t Across, int32_t Down, bool Big);
};
