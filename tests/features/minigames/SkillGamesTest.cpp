// The rules of the three skill games on the manual clock: the fishing game's throw
// areas, gauge and catch precondition, its births and countdown; the fruit game's
// clamp, catch window, score floor and full sky; the bee game's grab and release
// distances, its births and its hand shown as the screen cursor. The games run here
// without their archives (nothing is drawn); their ends are tested with the scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "features/minigames/CBee.h"
#include "features/minigames/CFruit.h"
#include "features/minigames/SC_CatchFishHandle.h"
#include "engine/Folders.h"
#include "engine/pictures/ScreenPics.h"
#include "fixtures/DemoSkillGames.h"
#include "fixtures/MrgWriter.h"
#include "platform/Random.h"
#include "support/Headless.h"
#include "support/TempFolder.h"

namespace {

struct SkillGames : THeadlessTest {
  void SetUp() override {
    THeadlessTest::SetUp();
    SetRandSeed(4242);
  }
};

// ---- Waterfall fishing ----

TCatchSprite SkillPoolFish(int32_t x, int32_t y, int32_t direction) {
  TCatchSprite f;
  f.X = x, f.Y = y, f.Direction = direction, f.Visible = true;
  f.Interval = 1'000'000;  // never steps within a test
  return f;
}

// Holds the button for Frames frames, then releases it at (X, Y).
void FishHoldAndRelease(TSC_CatchFishHandle& g, int frames, int32_t x, int32_t y) {
  g.MouseDown(0, 0, x, y);
  for (int i = 0; i < frames; ++i) g.Draw();
  g.MouseUp(0, 0, x, y);
}

TEST_F(SkillGames, FishingThrowAreasHoldTheirLeftAndTopEdgesOnly) {
  const struct {
    int32_t X, Y;
    bool In;
  } cases[] = {
      {234, 277, true},  {233, 277, false}, {575, 319, true},  {576, 300, false}, {400, 276, false},
      {40, 499, true},   {40, 320, true},   {39, 400, false},  {781, 499, true},  {782, 400, false},
      {400, 500, false}, {576, 320, true},
  };
  for (const auto& c : cases) EXPECT_EQ(TSC_CatchFishHandle::InThrowArea(c.X, c.Y), c.In) << c.X << "," << c.Y;
}

TEST_F(SkillGames, FishingThrowsOnlyFromGauge19InsideTheAreas) {
  const struct {
    int Frames;
    int32_t X, Y;
    bool Thrown;
  } cases[] = {{18, 300, 400, false}, {19, 300, 400, true}, {30, 300, 400, true}, {19, 576, 300, false},
               {19, 234, 277, true},  {25, 40, 499, true},  {0, 300, 400, false}};
  for (const auto& c : cases) {
    TSC_CatchFishHandle g;
    g.MouseDown(0, 0, c.X, c.Y);
    for (int i = 0; i < c.Frames; ++i) g.Draw();
    EXPECT_EQ(g.FGauge, std::min(c.Frames, 22)) << c.Frames;
    g.MouseUp(0, 0, c.X, c.Y);
    EXPECT_EQ(g.FNet.Visible, c.Thrown) << c.Frames << " at " << c.X << "," << c.Y;
    EXPECT_EQ(g.FHand.Visible, c.Thrown);
    EXPECT_EQ(g.FGauge, 0) << "every release empties the gauge";
    EXPECT_FALSE(g.FHolding);
    if (c.Thrown) {
      EXPECT_EQ(g.FNet.X, c.X);
      EXPECT_EQ(g.FNet.Y, c.Y - 20);
    }
  }
}

TEST_F(SkillGames, FishingCatchesNearFishOnlyOnceBothKindsWereBorn) {
  // A near fish swimming right at (300, 380): its box is (330, 400)-(391, 420).
  const struct {
    bool NearBorn, BigBorn;
    int32_t BigX;  // the big fish's place (swimming right at y 380)
    int32_t ClickX;
    int Small, Big;
  } cases[] = {
      {true, false, 0, 350, 0, 0},    // no big fish yet: nothing is caught
      {true, true, 600, 350, 1, 0},   // both born: the near fish
      {false, true, 300, 350, 0, 1},  // no near fish born: the big one still can be
      {true, true, 300, 350, 1, 0},   // both under the net: the near fish first
      {true, true, 300, 390, 1, 0},   // the near fish's box is one column wider
      {false, true, 300, 390, 0, 0},  // than the big one's
  };
  for (const auto& c : cases) {
    TSC_CatchFishHandle g;
    if (c.NearBorn) g.FNear.push_back(SkillPoolFish(300, 380, 0)), g.FNearAlive = 1;
    if (c.BigBorn) g.FBig.push_back(SkillPoolFish(c.BigX, 380, 0)), g.FBigAlive = 1;
    FishHoldAndRelease(g, 19, c.ClickX, 410);
    ASSERT_TRUE(g.FNet.Visible);
    EXPECT_EQ(g.FSmallCaught, c.Small) << c.NearBorn << c.BigBorn << " " << c.ClickX;
    EXPECT_EQ(g.FBigCaught, c.Big) << c.NearBorn << c.BigBorn << " " << c.ClickX;
    EXPECT_EQ(g.FCaught, c.Small + c.Big > 0);
    EXPECT_EQ(g.FNearAlive, c.NearBorn ? 1 - c.Small : 0);
    // The net runs its seven frames, then the splash of the result shows at the throw.
    for (int i = 0; i < 7; ++i) g.Draw();
    EXPECT_FALSE(g.FNet.Visible);
    const TCatchSprite& splash = g.FCaught ? g.FCatchSplash : g.FMissSplash;
    EXPECT_TRUE(splash.Visible);
    EXPECT_FALSE((g.FCaught ? g.FMissSplash : g.FCatchSplash).Visible);
    EXPECT_EQ(splash.X, c.ClickX - 90);
    EXPECT_EQ(splash.Y, 410 - 260);
  }
}

TEST_F(SkillGames, FishingUpAndDownFishHaveTheirUprightBox) {
  // Swimming down at (300, 380): (340, 392)-(370, 425).
  const struct {
    int32_t X, Y;
    bool Caught;
  } cases[] = {{340, 392, true}, {369, 424, true}, {339, 400, false}, {370, 400, false}, {350, 425, false}};
  for (const auto& c : cases) {
    TSC_CatchFishHandle g;
    g.FNear.push_back(SkillPoolFish(300, 380, 1));
    g.FBig.push_back(SkillPoolFish(700, 330, 3));
    FishHoldAndRelease(g, 19, c.X, c.Y);
    EXPECT_EQ(g.FSmallCaught, c.Caught ? 1 : 0) << c.X << "," << c.Y;
  }
}

TEST_F(SkillGames, FishingBirthsEvery2500MsWhileFewerThanTenSwimOrFall) {
  TSC_CatchFishHandle g;
  g.Draw();
  clock.Advance(2'499);
  g.Draw();
  EXPECT_TRUE(g.FFalling.empty());
  clock.Advance(1);
  g.Draw();
  ASSERT_EQ(g.FFalling.size(), 1u);
  EXPECT_EQ(g.FFallingAlive, 1);
  const TCatchSprite& f = g.FFalling[0];
  EXPECT_EQ(f.X, 234 + 100 * f.Lane);
  EXPECT_EQ(f.Y, 280);
  EXPECT_GE(f.Interval, 5);
  EXPECT_LT(f.Interval, 105);

  // Nine near fish and one falling: no birth; big fish never hold one back.
  for (int i = 0; i < 9; ++i) g.FNear.push_back(SkillPoolFish(300, 380, 0));
  g.FNearAlive = 9;
  for (int i = 0; i < 5; ++i) g.FBig.push_back(SkillPoolFish(300, 380, 0));
  g.FBigAlive = 5;
  g.TrySpawnFish();
  EXPECT_EQ(g.FFalling.size(), 1u);
  g.FNearAlive = 8;
  g.TrySpawnFish();
  EXPECT_EQ(g.FFalling.size(), 2u);
  EXPECT_EQ(g.FFallingAlive, 2);
}

TEST_F(SkillGames, FishingFallingFishBecomesAPoolFishAfterTenFrames) {
  TSC_CatchFishHandle g;
  g.SpawnFallingFish(2);
  g.FFalling[0].Interval = 0;
  // Frames 0 to 9 show; the step past 9 ends the fall.
  for (int i = 0; i < 9; ++i) g.Advance();
  EXPECT_TRUE(g.FFalling[0].Visible);
  EXPECT_EQ(g.FFalling[0].Step, 9);
  EXPECT_EQ(g.FFalling[0].Frame, 9);
  g.Advance();
  EXPECT_FALSE(g.FFalling[0].Visible);
  EXPECT_EQ(g.FFallingAlive, 0);
  ASSERT_EQ(g.FNear.size() + g.FBig.size(), 1u);
  const TCatchSprite& pool = g.FNear.empty() ? g.FBig[0] : g.FNear[0];
  EXPECT_EQ(g.FNearAlive + g.FBigAlive, 1);
  EXPECT_EQ(pool.Lane, 2);
  // Born at its lane's place (234 + 100 x lane, 320), it took its first step at once.
  EXPECT_GE(pool.Y, 320 - 12);
  EXPECT_LE(pool.Y, 320 + 20);
  EXPECT_GE(pool.X, 234 + 200 - 35);
  EXPECT_LE(pool.X, 234 + 200 + 35);
}

TEST_F(SkillGames, FishingCountsDownFrom60AndRefusesThrowsOnceTimeIsOver) {
  TSC_CatchFishHandle g;
  EXPECT_EQ(g.ClockText(), "剩余时间:60");
  clock.Advance(59'999);
  g.Draw();
  EXPECT_EQ(g.ClockText(), "剩余时间:1");
  EXPECT_FALSE(g.FTimeOver);
  clock.Advance(1);
  g.Draw();
  EXPECT_TRUE(g.FTimeOver);
  EXPECT_EQ(g.ClockText(), "剩余时间:0");
  g.FBig.push_back(SkillPoolFish(300, 380, 0));
  FishHoldAndRelease(g, 22, 350, 410);
  EXPECT_FALSE(g.FNet.Visible);
  EXPECT_EQ(g.FBigCaught, 0);
  // No births either.
  clock.Advance(2'500);
  g.Draw();
  EXPECT_TRUE(g.FFalling.empty());
}

TEST_F(SkillGames, FishingHidesThePointerAndGivesTheArrowBack) {
  auto g = std::make_unique<TSC_CatchFishHandle>();
  EXPECT_EQ(host.CursorSlot(), -1);
  g.reset();
  EXPECT_EQ(host.CursorSlot(), -2);
}

// ---- Falling fruit ----

TEST_F(SkillGames, FruitClickSetsTheTargetWithinTheWalk) {
  const struct {
    int32_t X, Target;
  } cases[] = {{100, 140}, {140, 140}, {141, 141}, {400, 400}, {659, 659}, {660, 660}, {700, 660}};
  for (const auto& c : cases) {
    CFruit g;
    g.MouseDown(0, 0, c.X, 200);
    EXPECT_EQ(g.FRole.FTargetX, c.Target) << c.X;
    EXPECT_EQ(g.FRole.FTargetY, 200);
  }
}

TEST_F(SkillGames, FruitFigureStandsWithin9PixelsAndWalks15Otherwise) {
  const struct {
    int32_t Target, X, State, Direction;
  } cases[] = {{409, 400, 1, 1}, {391, 400, 1, -1}, {410, 415, 2, 1}, {390, 385, 2, -1}, {660, 415, 2, 1}};
  for (const auto& c : cases) {
    CFruit g;
    g.FRole.FTargetX = c.Target;
    g.FRole.Move();
    EXPECT_EQ(g.FRole.FX, c.X) << c.Target;
    EXPECT_EQ(g.FRole.FState, c.State) << c.Target;
    EXPECT_EQ(g.FRole.FDirection, c.Direction) << c.Target;
  }
  // Walking to the edge stops at it; stopping after a walk faces nowhere.
  CFruit g;
  g.FRole.FX = 150;
  g.FRole.FTargetX = 140;
  g.FRole.Move();
  EXPECT_EQ(g.FRole.FX, 140);
  g.FRole.Move();
  EXPECT_EQ(g.FRole.FState, 1);
  EXPECT_EQ(g.FRole.FDirection, 0);
  EXPECT_EQ(g.FRole.FX, 140);
}

TEST_F(SkillGames, FruitIsCaughtWithin19PixelsBothWays) {
  const struct {
    int32_t Dx, Dy;
    bool Caught;
  } cases[] = {{0, 0, true},   {19, 19, true},   {-19, -19, true}, {20, 0, false},
               {0, 20, false}, {-20, 5, false},  {5, -20, false},  {0, -15, true}};
  for (const auto& c : cases) {
    CFruit g;
    g.FSlots[3] = TFruitSlot{1, 2, 400 + c.Dx, 405 + c.Dy};
    g.CatchTest();
    EXPECT_EQ(g.FSlots[3].State, c.Caught ? -1 : 1) << c.Dx << "," << c.Dy;
    EXPECT_EQ(g.FScore, c.Caught ? 1 : 0);
    EXPECT_EQ(g.FRole.FReaction, c.Caught ? 2 : -1);
  }
}

TEST_F(SkillGames, FruitBadFruitCostsFiveButNeverBelowZero) {
  const struct {
    int32_t Score, Kind, After, Reaction;
  } cases[] = {{3, 5, 0, 1}, {12, 5, 7, 1}, {5, 5, 0, 1}, {0, 5, 0, 1}, {12, 4, 13, 2}, {0, 0, 1, 2}};
  for (const auto& c : cases) {
    CFruit g;
    g.FScore = c.Score;
    g.FSlots[0] = TFruitSlot{1, c.Kind, 400, 400};
    g.CatchTest();
    EXPECT_EQ(g.FScore, c.After) << c.Score << " kind " << c.Kind;
    EXPECT_EQ(g.FRole.FReaction, c.Reaction);
    EXPECT_EQ(g.FRole.FReactionTime, 0);
  }
}

TEST_F(SkillGames, FruitStepsOnItsOwnClocksFromZero) {
  CFruit g;
  EXPECT_EQ(g.ScoreText(), "分数=0/0");
  // The first update runs every step: one fruit is released at once.
  g.Tick(0, 0);
  int falling = 0;
  for (const TFruitSlot& s : g.FSlots) falling += s.State == 1;
  EXPECT_EQ(falling, 1);
  EXPECT_EQ(g.FSlots[0].Y, 0);
  EXPECT_GE(g.FSlots[0].X, 130);
  EXPECT_LT(g.FSlots[0].X, 670);
  // 90 ms is not more than the period; 91 is.
  clock.Advance(90);
  g.Tick(0, 0);
  EXPECT_EQ(g.FSlots[0].Y, 0);
  clock.Advance(1);
  g.Tick(0, 0);
  EXPECT_EQ(g.FSlots[0].Y, 10);
}

TEST_F(SkillGames, FruitLostAtTheGroundLeavesTheSplatOfGoodFruitOnly) {
  CFruit g;
  g.FSlots[0] = TFruitSlot{1, 1, 200, 445};
  g.FSlots[1] = TFruitSlot{1, 5, 300, 445};
  g.Fall();
  EXPECT_EQ(g.FSlots[0].State, 1);
  EXPECT_EQ(g.FSlots[0].Y, 455);
  EXPECT_EQ(g.FSplatX, 0);
  g.Fall();
  EXPECT_EQ(g.FSlots[0].State, -1);
  EXPECT_EQ(g.FSlots[1].State, -1);
  EXPECT_EQ(g.FSplatX, 200);
  EXPECT_EQ(g.FSplatY, 460);
}

TEST_F(SkillGames, FruitReleaseWithTheSkyFullDoesNothing) {
  CFruit g;
  for (TFruitSlot& s : g.FSlots) s = TFruitSlot{1, 0, 300, 100};
  g.FReleased = 12;
  g.Release();
  EXPECT_EQ(g.FReleased, 12);
  for (const TFruitSlot& s : g.FSlots) EXPECT_EQ(s.Y, 100);
  g.FSlots[7].State = -1;
  for (int i = 0; i < 40 && g.FSlots[7].State == -1; ++i) g.Release();
  EXPECT_EQ(g.FSlots[7].State, 1);
  EXPECT_EQ(g.FSlots[7].Y, 0);
  EXPECT_EQ(g.FReleased, g.FSlots[7].Kind < 5 ? 13 : 12);
}

// ---- Bee catching ----

TEST_F(SkillGames, BeeIsTakenWithin12PixelsAndAMissShowsCursor20UntilRelease) {
  const struct {
    int32_t Dx, Dy;
    bool Taken;
  } cases[] = {{12, 12, true}, {-12, -12, true}, {0, 0, true}, {13, 0, false}, {0, -13, false}, {13, 13, false}};
  for (const auto& c : cases) {
    CBee g;
    EXPECT_EQ(host.CursorSlot(), 19);
    g.FBees[2] = TBee{1, 300, 300, 1, 1, 0, 500, 300};
    g.MouseDown(0, 0, 300 + c.Dx, 300 + c.Dy);
    EXPECT_EQ(g.FBees[2].State, c.Taken ? -1 : 1) << c.Dx << "," << c.Dy;
    EXPECT_EQ(g.FHand, c.Taken ? 21 : 20);
    EXPECT_EQ(host.CursorSlot(), c.Taken ? 21 : 20);
    // A second press before the release does nothing.
    g.FBees[3] = TBee{1, 300 + c.Dx, 300 + c.Dy, 1, 1, 0, 500, 300};
    g.MouseDown(0, 0, 300 + c.Dx, 300 + c.Dy);
    EXPECT_EQ(g.FBees[3].State, 1);
    EXPECT_EQ(g.FHand, c.Taken ? 21 : 20);
  }
}

TEST_F(SkillGames, BeeDeliveredWithin29PixelsOfTheMarkedSpotScores) {
  const struct {
    int Spot;     // where the release is measured from
    int32_t Dx, Dy;
    int Score;
  } cases[] = {{-1, 29, 29, 1}, {-1, -29, 0, 1}, {-1, 30, 0, 0}, {-1, 0, -30, 0}, {-2, 0, 0, 0}};
  for (const auto& c : cases) {
    CBee g;
    g.FMarkedSpot = 1;
    g.FBees[0] = TBee{1, 500, 300, 1, 1, 0, 500, 300};
    g.MouseDown(0, 0, 500, 300);
    ASSERT_EQ(g.FHand, 21);
    // -1: the marked spot; -2: another spot.
    const TPoint spot = CBee::kSpots[c.Spot == -1 ? 1 : 2];
    g.MouseUp(0, 0, spot.X + c.Dx, spot.Y + c.Dy);
    EXPECT_EQ(g.FScore, c.Score) << c.Dx << "," << c.Dy;
    EXPECT_EQ(g.FHand, 19);
    EXPECT_EQ(host.CursorSlot(), 19);
    EXPECT_GE(g.FMarkedSpot, 0);
    EXPECT_LE(g.FMarkedSpot, 2);
  }
  // A release after a miss only opens the hand.
  CBee g;
  g.MouseDown(0, 0, 10, 10);
  ASSERT_EQ(g.FHand, 20);
  g.MouseUp(0, 0, CBee::kSpots[g.FMarkedSpot].X, CBee::kSpots[g.FMarkedSpot].Y);
  EXPECT_EQ(g.FHand, 19);
  EXPECT_EQ(g.FScore, 0);
}

TEST_F(SkillGames, BeeTheFirstFrameShowsOneBeeAnd59SecondsAndAFullAirSkipsBirths) {
  CBee g;
  g.Tick(0, 0);
  EXPECT_EQ(g.FSecondsLeft, 59);
  int flying = 0;
  for (const TBee& b : g.FBees) flying += b.State == 1;
  EXPECT_EQ(flying, 1);
  const TBee& b = g.FBees[0];
  EXPECT_GE(b.Y, 200 - 15);
  EXPECT_TRUE(b.Direction == 1 || b.Direction == -1);

  for (TBee& bee : g.FBees) bee = TBee{1, 400, 300, 1, 1, 0, 400, 300};
  g.SpawnBee();
  for (const TBee& bee : g.FBees) EXPECT_EQ(bee.X, 400) << "no bee was reborn";
  clock.Advance(1'001);
  g.Tick(0, 0);
  EXPECT_EQ(g.FSecondsLeft, 58) << "the clock still counts";
}

TEST_F(SkillGames, BeeBornLowLeavesAtItsFirstMove) {
  CBee g;
  g.FBees[0] = TBee{1, 300, 445, 1, 1, 0, 320, 300};
  g.FBees[1] = TBee{1, 300, 300, 1, 1, 0, 320, 320};
  g.MoveBees();
  EXPECT_EQ(g.FBees[0].State, -1);
  EXPECT_EQ(g.FBees[1].State, 1);
  EXPECT_EQ(g.FBees[1].X, 308);
  EXPECT_EQ(g.FBees[1].Y, 305);
  EXPECT_EQ(g.FBees[1].Frame, 1);
}

TEST_F(SkillGames, BeeGameGivesTheDefaultCursorBack) {
  auto g = std::make_unique<CBee>();
  EXPECT_EQ(host.CursorSlot(), 19);
  g.reset();
  EXPECT_EQ(host.CursorSlot(), 0);
}

// A field whose entry is no JPEG draws nothing at all, never undecoded pixels; the
// sheet beside it still draws its figure.
TEST_F(SkillGames, APictureThatDoesNotDecodeDrawsNothing) {
  TTempFolder folder;
  ASSERT_TRUE(fixtures::WriteMrg(folder.Real("pic/hp_jpg.mrg"), {{"fruit", "not a picture at all"}}));
  ASSERT_TRUE(fixtures::WriteMrg(folder.Real("pic/hp_bmp.mrg"), fixtures::DemoSkillGameSheets()));
  const std::string saved = std::exchange(wb_DataFolder, folder.Client());
  CreateScreenPictures();
  {
    CFruit g;
    EXPECT_EQ(g.FBackground.Width * g.FBackground.Height, 0);
    EXPECT_NE(g.FSheet.Pixels, nullptr);
    for (int i = 0; i < kScreenPicWidth * kScreenPicHeight; ++i) wb_ScreenPic->Pixels[i] = 0x1234;
    g.Draw();
    int changed = 0, fieldChanged = 0;
    for (int y = 0; y < kScreenPicHeight; ++y)
      for (int x = 0; x < kScreenPicWidth; ++x) {
        const bool c = wb_ScreenPic->At(x, y) != 0x1234;
        changed += c;
        // Away from the figure (drawn at 340..460 x 350..460) nothing changes.
        if (!(x >= 340 && x < 460 && y >= 350 && y < 460)) fieldChanged += c;
      }
    EXPECT_GT(changed, 100) << "the figure";
    EXPECT_EQ(fieldChanged, 0);
  }
  FreeScreenPictures();
  wb_DataFolder = saved;
}

}  // namespace
