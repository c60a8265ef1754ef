#pragma once
// The find-the-cake game (small game 22): 24 sesame cakes flicker on a board and one
// of them hides a token; the player has five clicks and 20 seconds, after a 5-second
// countdown that shows the token, to find it. Whether a click finds the token is drawn
// at the click, with a bias toward the low-numbered cakes.
#include <cstdint>
#include <random>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "engine/util/QORTime.h"
#include "platform/Types.h"
#include "scene/SmallGame.h"

class TQOR_WantCake : public ISmallGame {
 public:
  static constexpr int kColumns = 6, kRows = 4, kSpots = kColumns * kRows;
  static constexpr uint8_t kPlaying = 0, kOver = 2;
  // 5 seconds of countdown and the 20 seconds of play the countdown announces.
  static constexpr uint32_t kTimeLimitSeconds = 25;

  // The draws come from a generator of the game's own, seeded from the clock unless a
  // seed is given.
  explicit TQOR_WantCake(const uint32_t* Seed = nullptr);

  // ISmallGame
  void Draw() override;
  void MouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) override;

  void Paint();
  // The spot (1..24) under the point, 0 for none.
  static int SpotAt(int32_t X, int32_t Y);
  static TRect SpotRect(int Spot);
  // Whether the token lies under Spot, drawing four numbers from Draw (each 0..4).
  template <class TDraw>
  static bool TokenUnder(int Spot, TDraw&& Draw) {
    for (int k = 1; k <= 4; ++k)
      if (Spot == k * (Draw() + 1)) return true;
    return false;
  }

  uint8_t FState = kPlaying;
  uint8_t FTriesLeft = 5;
  bool FIntro = true, FTokenHint = true, FClicksEnabled = false;
  bool FOpened = false, FOpenedShown = false, FFound = false, FEnding = false;
  uint32_t FStart = 0;
  // Milliseconds since the game was made, on the game clock.
  uint32_t ElapsedMs() const;

 private:
  int DrawQ() { return static_cast<int>(FRandom() % 5); }
  void DrawCakes();
  void DrawIntro();
  void DrawOpened();
  void DrawFound();

  std::minstd_rand FRandom;
  int FCakeCycle = 0;
  Twb_PlainPic FBackground;
  Twb_Mem8bit FCakes[6], FOpenedCake, FMiss, FStartSign, FToken;
  QORTime FOpenedTimer, FCountdownTimer, FHintTimer, FEndingTimer;
};
