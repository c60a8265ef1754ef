// The fly stabbing, the quick-blade duel and the spot-the-difference game on the
// manual clock: which flies a stab kills, when a stab is taken, the time marks of the
// round; the blade duel's key scripts, its countdown, bars and verdicts; the spotting
// rounds, wrong clicks, hints and the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "engine/pictures/PlainPic.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/FastBlade.h"
#include "features/minigames/FindError.h"
#include "features/minigames/FlapFly.h"
#include "fixtures/DemoReflexGames.h"
#include "fixtures/MrgWriter.h"
#include "platform/Paths.h"
#include "platform/Types.h"
#include "scene/SceneCtrl.h"
#include "support/TempFolder.h"

namespace {

class FlapFlyTest : public ::testing::Test {
 protected:
  FlapFlyTest() {
    wb_NowTime = 1'000'000;
    Screen.SetSize(800, 600);
    const uint32_t seed = 11;
    Game = std::make_unique<Tdg_FlapFly>(&seed);
    // All flies far from the zones but the ones a test puts there.
    for (Tdg_Fly& f : Game->FFlies) f.X = 300, f.Y = 140, f.Hovering = true;
  }
  void Stab(uint16_t Key) {
    uint16_t k = Key;
    Game->KeyDown(k, 0);
  }
  void Release(uint16_t Key) { Game->KeyUp(Key, 0); }
  Twb_PlainPic Screen;
  std::unique_ptr<Tdg_FlapFly> Game;
};

TEST_F(FlapFlyTest, AStabKillsEveryFlyInsideItsZoneButNotOnTheEdges) {
  Tdg_FlapFly& g = *Game;
  g.FFlies[0].X = 245, g.FFlies[0].Y = 7;   // the up zone's top-left corner
  g.FFlies[1].X = 282, g.FFlies[1].Y = 42;  // its last pixel
  g.FFlies[2].X = 283, g.FFlies[2].Y = 20;  // its right edge
  g.FFlies[3].X = 250, g.FFlies[3].Y = 43;  // its bottom edge
  wb_NowTime += 501;
  Stab(VK_UP);
  EXPECT_TRUE(g.FFlies[0].Dead);
  EXPECT_TRUE(g.FFlies[1].Dead);
  EXPECT_FALSE(g.FFlies[2].Dead);
  EXPECT_FALSE(g.FFlies[3].Dead);
  EXPECT_EQ(g.FAlive, 13);
  EXPECT_EQ(g.FSpark, 2);
}

TEST_F(FlapFlyTest, AStabNeedsTheGapAndTheSameArrowReleased) {
  Tdg_FlapFly& g = *Game;
  g.FFlies[0].X = 80, g.FFlies[0].Y = 50;  // in the left zone
  wb_NowTime += 500;  // not more than 500 ms after the start
  Stab(VK_LEFT);
  EXPECT_FALSE(g.FFlies[0].Dead);
  wb_NowTime += 1;
  Stab(VK_RIGHT);  // a stab that kills nothing still takes the pose
  EXPECT_EQ(g.FPose, 3);
  wb_NowTime += 600;
  Stab(VK_LEFT);  // not armed: the right arrow is still held
  EXPECT_FALSE(g.FFlies[0].Dead);
  Release(VK_LEFT);  // not the arrow of the pose
  Stab(VK_LEFT);
  EXPECT_FALSE(g.FFlies[0].Dead);
  Release(VK_RIGHT);
  Stab(VK_LEFT);
  EXPECT_TRUE(g.FFlies[0].Dead);
}

TEST_F(FlapFlyTest, TheRoundFailsAtFiftySecondsAndEndsAtFiftyFive) {
  Tdg_FlapFly& g = *Game;
  g.FFlies[0].X = 480, g.FFlies[0].Y = 50;  // in the right zone
  wb_SmallGameResult = 7;
  wb_NowTime = g.FStartTime + 49'999;
  g.Paint(Screen);
  EXPECT_EQ(wb_SmallGameResult, 7);  // still playing
  Stab(VK_RIGHT);
  EXPECT_TRUE(g.FFlies[0].Dead);  // a stab at 49.9 s counts
  Release(VK_RIGHT);
  wb_NowTime = g.FStartTime + 50'000;
  g.FFlies[1].X = 480, g.FFlies[1].Y = 50;
  Stab(VK_RIGHT);
  EXPECT_FALSE(g.FFlies[1].Dead);  // refused from 50 s on
  g.Paint(Screen);
  EXPECT_EQ(wb_SmallGameResult, 0);
}

TEST_F(FlapFlyTest, KillingTheLastFlyWinsAndAFlyAtTheEdgeTurns) {
  Tdg_FlapFly& g = *Game;
  for (Tdg_Fly& f : g.FFlies) f.X = 80, f.Y = 50;
  wb_NowTime += 501;
  Stab(VK_LEFT);
  EXPECT_EQ(g.FAlive, 0);
  EXPECT_EQ(g.FSuccessTime, wb_NowTime);
  g.Paint(Screen);
  EXPECT_EQ(wb_SmallGameResult, 1);
  // A fly pushed past the left bound comes back 8 pixels and turns.
  Tdg_Fly f;
  f.X = 10, f.Y = 50, f.Direction = 6;
  g.MoveFly(f, false);
  EXPECT_EQ(f.X, 18);
  EXPECT_EQ(f.Direction, 1);
  f.X = 10, f.Direction = 8;
  g.MoveFly(f, false);
  EXPECT_EQ(f.Direction, 3);
}

class FastBladeTest : public ::testing::Test {
 protected:
  FastBladeTest() {
    wb_NowTime = 2'000'000;
    Screen.SetSize(800, 600);
    const uint32_t seed = 5;
    Game = std::make_unique<TIbb_FastBlade>(&seed);
  }
  // One frame: the rules, then the drawing (which opens the input for the next key).
  void Frame(uint32_t Ms = 20) {
    wb_NowTime += Ms;
    Game->Update();
    Game->Paint(Screen);
  }
  // Frames until the spin has stopped and the input is open.
  void ToInput() {
    for (int i = 0; i < 400 && !Game->FInputAllowed; ++i) Frame();
  }
  uint16_t KeyOf(uint8_t Code) const {
    static const uint16_t keys[4] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT};
    return keys[Code];
  }
  void Press(uint16_t Key) { Game->KeyDown(Key, 0); }
  // Types the eight arrows, one a frame; Wrong replaces the last with another arrow.
  void TypeAll(bool Wrong = false) {
    for (uint32_t i = 0; i < 8; ++i) {
      const uint8_t code = Game->FArrows[i];
      Press(KeyOf(Wrong && i == 7 ? static_cast<uint8_t>((code + 1) % 4) : code));
      Frame();
    }
  }
  // Frames until the next exchange spins or the duel is decided.
  void ToNextExchange() {
    for (int i = 0; i < 400 && !Game->FShuffling && !Game->FDuelOver; ++i) Frame();
  }
  Twb_PlainPic Screen;
  std::unique_ptr<TIbb_FastBlade> Game;
};

TEST_F(FastBladeTest, KeysDuringTheSpinAndOtherKeysAreIgnoredAndOneKeyAFrameCounts) {
  TIbb_FastBlade& g = *Game;
  Press(KeyOf(g.FArrows[0]));
  EXPECT_EQ(g.FTypedCount, 0u);  // spinning
  ToInput();
  EXPECT_EQ(TIbb_FastBlade::CountdownText(g.FCountdown), "3.00");
  Press(VK_SPACE);
  EXPECT_EQ(g.FTypedCount, 0u);
  EXPECT_EQ(g.FLives, 5);
  // Two right keys in one frame: the second waits for the next frame's drawing.
  Press(KeyOf(g.FArrows[0]));
  Press(KeyOf(g.FArrows[1]));
  EXPECT_EQ(g.FTypedCount, 1u);
  Frame(100);
  EXPECT_EQ(TIbb_FastBlade::CountdownText(g.FCountdown), "2.91");
  Press(KeyOf(g.FArrows[1]));
  EXPECT_EQ(g.FTypedCount, 2u);
}

TEST_F(FastBladeTest, ExchangesAreWonByEightRightKeysAndLostByAWrongOneOrNone) {
  TIbb_FastBlade& g = *Game;
  ToInput();
  TypeAll();
  EXPECT_EQ(g.FHits, 1);
  EXPECT_TRUE(g.FOwnAttacking);
  ToNextExchange();
  ToInput();
  TypeAll(true);  // a wrong eighth key
  EXPECT_EQ(g.FHits, 1);
  EXPECT_EQ(g.FLives, 4);
  EXPECT_TRUE(g.FOppAttacking);
  ToNextExchange();
  ToInput();
  // No key: 3,000 ms after the spin stopped the opponent strikes.
  for (int i = 0; i < 149 && g.FLives == 4; ++i) Frame();
  EXPECT_EQ(g.FLives, 4);
  Frame();
  Frame();
  EXPECT_EQ(g.FLives, 3);
}

TEST_F(FastBladeTest, FiveCleanExchangesWinAndFiveFailuresLose) {
  for (bool win : {true, false}) {
    wb_SmallGameResult = 7;
    const uint32_t seed = 9;
    Game = std::make_unique<TIbb_FastBlade>(&seed);
    TIbb_FastBlade& g = *Game;
    for (int exchange = 0; exchange < 5; ++exchange) {
      ToInput();
      TypeAll(!win);
      ToNextExchange();
    }
    EXPECT_TRUE(g.FDuelOver);
    EXPECT_EQ(g.FVerdict, win ? 1u : 2u);
    EXPECT_EQ(wb_SmallGameResult, win ? 1 : 0);
    EXPECT_EQ(win ? g.FHits : 5 - g.FLives, 5);
  }
}

}  // namespace

namespace {

class FindErrorTest : public ::testing::Test {
 protected:
  FindErrorTest() {
    FSavedFolder = wb_DataFolder;
    wb_DataFolder = Folder.Real() + "/";
    std::filesystem::create_directories(Folder.Real("pic"));
    EXPECT_TRUE(fixtures::WriteMrg(Folder.Real("pic/OzmGame4.mrg"), fixtures::DemoSpotGamePictures()));
    EXPECT_TRUE(fixtures::WriteMrg(Folder.Real("pic/OzmGB3.mrg"), fixtures::DemoReflexGameBoards()));
    ClearPathCache();
    wb_NowTime = 3'000'000;
    Screen.SetSize(800, 600);
    const uint32_t seed = 21;
    Game = std::make_unique<TMorvo_FindError>(&seed);
  }
  ~FindErrorTest() override {
    wb_DataFolder = FSavedFolder;
    ClearPathCache();
  }
  // The centre of difference I of the round on the screen.
  TPoint Centre(size_t I) const {
    const TPoint p = TMorvo_FindError::DetailPoint(Game->FPuzzle, Game->FRound[I]);
    return {p.X + 74 + 12, p.Y + 4 + 12};
  }
  void Frame() {
    wb_NowTime += 20;
    Game->Update();
    Game->Paint(Screen);
  }
  // A point of the right picture on no difference of the round.
  TPoint Miss() const {
    for (int y = 60; y < 450; y += 7)
      for (int x = 420; x < 690; x += 7) {
        bool clear = true;
        for (size_t i = 0; i < Game->FRound.size(); ++i) {
          const TPoint c = Centre(i);
          clear = clear && (std::abs(c.X - x) > 14 || std::abs(c.Y - y) > 14);
        }
        if (clear) return {x, y};
      }
    return {};
  }
  TTempFolder Folder;
  std::string FSavedFolder;
  Twb_PlainPic Screen;
  std::unique_ptr<TMorvo_FindError> Game;
};

TEST_F(FindErrorTest, TheClockStartsAtTheFirstClickAndRoundsGrowWithoutRepeats) {
  TMorvo_FindError& g = *Game;
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(g.FState, TMorvo_FindError::kRules);
  ASSERT_EQ(g.FRound.size(), 3u);
  g.Click(10, 10);  // the first click only starts
  EXPECT_EQ(g.FState, TMorvo_FindError::kPlaying);
  EXPECT_EQ(g.FStartTime, wb_NowTime);
  std::vector<uint8_t> puzzles;
  for (size_t size : {3u, 5u, 7u, 9u, 11u}) {
    ASSERT_EQ(g.FRound.size(), size);
    puzzles.push_back(g.FPuzzle);
    std::vector<uint8_t> seen(g.FRound.begin(), g.FRound.end());
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end()) << "a difference twice";
    for (size_t i = 0; i < size; ++i) {
      const TPoint c = Centre(i);
      g.Click(c.X, c.Y);
      g.Click(c.X, c.Y);  // found already: costs nothing
    }
    EXPECT_EQ(g.FLifeIndex, 4);
    Frame();
  }
  EXPECT_EQ(g.FState, TMorvo_FindError::kWon);
  EXPECT_EQ(wb_SmallGameResult, 1);
  std::sort(puzzles.begin(), puzzles.end());
  EXPECT_EQ(std::unique(puzzles.begin(), puzzles.end()), puzzles.end()) << "a puzzle twice";
}

TEST_F(FindErrorTest, TheFifthWrongClickLosesAndHintsSpendTheTokens) {
  TMorvo_FindError& g = *Game;
  Frame();
  g.Click(10, 10);
  // A click on the left picture or the board does nothing.
  g.Click(200, 200);
  EXPECT_EQ(g.FLifeIndex, 4);
  // Three hints empty the token area; a click there then does nothing.
  for (int h = 0; h < 3; ++h) {
    g.Click(90, 321);
    EXPECT_EQ(g.FTokenIndex, 1 - h);
  }
  g.Click(90, 321);
  EXPECT_EQ(g.FTokenIndex, -1);
  const TPoint miss = Miss();
  for (int w = 0; w < 4; ++w) g.Click(miss.X, miss.Y);
  EXPECT_EQ(g.FLifeIndex, 0);
  EXPECT_EQ(g.FState, TMorvo_FindError::kPlaying);
  g.Click(miss.X, miss.Y);
  EXPECT_EQ(g.FState, TMorvo_FindError::kLostByClicks);
  Frame();
  EXPECT_EQ(wb_SmallGameResult, 0);
  EXPECT_TRUE(g.FOver);
  const TPoint c = Centre(0);
  g.Click(c.X, c.Y);  // decided: nothing
  EXPECT_TRUE(g.FNotFound[0]);
}

TEST_F(FindErrorTest, NinetyNineSecondsLose) {
  TMorvo_FindError& g = *Game;
  Frame();
  g.Click(10, 10);
  wb_NowTime = g.FStartTime + 98'999;
  g.Paint(Screen);
  EXPECT_EQ(g.FSecondsLeft, 1);
  EXPECT_EQ(g.FState, TMorvo_FindError::kPlaying);
  wb_NowTime = g.FStartTime + 99'000;
  g.Paint(Screen);
  EXPECT_EQ(g.FState, TMorvo_FindError::kLostByTime);
  EXPECT_EQ(wb_SmallGameResult, 0);
}

}  // namespace
