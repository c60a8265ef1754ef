// The needle-carving games: where the needle's point counts as on the pattern, how a
// frame judges it, when a fault costs a life and where the needle restarts, the
// flyers' paths and hit boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Folders.h"
#include "engine/pictures/PlainPic.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/CarveBee.h"
#include "fixtures/DemoCarving.h"
#include "fixtures/MrgWriter.h"
#include "platform/Paths.h"
#include "support/TempFolder.h"

namespace {

class CarveBeeTest : public ::testing::Test {
 protected:
  CarveBeeTest() {
    FSavedFolder = wb_DataFolder;
    wb_DataFolder = Folder.Real() + "/";
    std::filesystem::create_directories(Folder.Real("pic"));
    EXPECT_TRUE(fixtures::WriteMrg(Folder.Real("pic/OzmGame2.mrg"), fixtures::DemoCarvingPictures()));
    EXPECT_TRUE(fixtures::WriteMrg(Folder.Real("pic/OzmGB2.mrg"), fixtures::DemoCarvingBoard()));
    EXPECT_TRUE(fixtures::WriteMrg(Folder.Real("pic/CatchPic.mrg"), fixtures::DemoCarvingMarks()));
    EXPECT_TRUE(fixtures::WriteMrg(Folder.Real("pic/OzmGame3.mrg"), fixtures::DemoCarvingCreatures()));
    ClearPathCache();
    wb_NowTime = 100'000;
    Screen.SetSize(800, 600);
  }
  ~CarveBeeTest() override {
    wb_DataFolder = FSavedFolder;
    ClearPathCache();
  }
  // A game whose flyers start where the tests expect them (no random offsets).
  std::unique_ptr<Tcs_CarveBee> Game(uint8_t Variant = 0) {
    const uint32_t seed = 7;
    auto g = std::make_unique<Tcs_CarveBee>(Variant, &seed);
    g->FOffset = {0, 0, 0};
    return g;
  }
  // One frame as the driver runs it: the rules, then the drawing.
  void Frame(Tcs_CarveBee& g) {
    wb_NowTime += 20;
    g.Update();
    g.Paint(Screen);
  }
  TTempFolder Folder;
  std::string FSavedFolder;
  Twb_PlainPic Screen;
};

TEST_F(CarveBeeTest, ThePatternHoldsItsRectanglesWithoutTheirRightAndBottomEdges) {
  auto g = Game();
  const struct {
    TPoint P;
    bool On;
  } cases[] = {
      {{-30, 244}, true},   // the first rectangle's top-left
      {{23, 254}, true},    // its last pixel
      {{24, 250}, false},   // its right edge, which no other rectangle covers
      {{22, 314}, true},    // the second one's last row
      {{22, 315}, false},   // its bottom edge
      {{20, 255}, true},    // below the first, inside the second
      {{652, 209}, true},   // the last rectangle's last pixel
      {{653, 205}, false},  // its right edge, on the last mark only
      {{0, 250}, true},     // the needle's start
      {{300, 300}, false},  // the board between the turns
  };
  for (const auto& c : cases) EXPECT_EQ(g->OnPattern(c.P), c.On) << c.P.X << "," << c.P.Y;
  // Every mark's restart point lies inside its mark and on the pattern.
  for (int m = 0; m < 6; ++m) {
    const TPoint p = Tcs_CarveBee::RestartPoint(m);
    const TRect& r = Tcs_CarveBee::MarkRects()[static_cast<size_t>(m)];
    EXPECT_TRUE(p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom) << m;
    EXPECT_TRUE(g->OnPattern(p)) << m;
  }
  EXPECT_EQ(Tcs_CarveBee::RestartPoint(-1), (TPoint{0, 250}));
}

TEST_F(CarveBeeTest, EachFrameJudgesTheNeedleAndMarksStayReachedInAnyOrder) {
  auto g = Game();
  const auto at = [&](TPoint p) {
    g->FNeedle.MoveTo(p.X, p.Y);
    g->Update();
    return g->FState;
  };
  EXPECT_EQ(at({0, 250}), Tcs_CarveBee::kOnPattern);
  EXPECT_EQ(at({300, 300}), Tcs_CarveBee::kOffPattern);
  // The marks reached backwards, each once.
  for (int m = 5; m >= 1; --m) EXPECT_EQ(at(Tcs_CarveBee::RestartPoint(m)), Tcs_CarveBee::kOnMark) << m;
  EXPECT_EQ(at({0, 250}), Tcs_CarveBee::kOnPattern);
  EXPECT_FALSE(g->Finished());
  // The last mark wins even in the frame the time runs out.
  wb_NowTime = g->FLimitEnd + 1;
  EXPECT_EQ(at({0, 250}), Tcs_CarveBee::kTimeOver);
  EXPECT_EQ(at(Tcs_CarveBee::RestartPoint(0)), Tcs_CarveBee::kAllMarks);
  EXPECT_TRUE(g->Finished());
}

TEST_F(CarveBeeTest, TheNeedleFollowsTheMouseOnlyWhileOnThePattern) {
  auto g = Game();
  // Grabbed by its middle, 2 pixels right of it: the needle keeps that distance.
  g->MouseDown(0, 0, 57, 291);
  g->Tick(57 + 10, 291 + 2);
  EXPECT_EQ(g->FNeedle.X, 10);
  EXPECT_EQ(g->FNeedle.Y, 252);
  // Dragged off the pattern it stops there and no longer follows.
  g->Tick(57 + 300, 291 + 50);
  EXPECT_EQ(g->FNeedle.X, 300);
  EXPECT_EQ(g->FState, Tcs_CarveBee::kOffPattern);
  g->Tick(57 + 10, 291 + 2);
  EXPECT_EQ(g->FNeedle.X, 300);
  // A press beside the grab square grabs nothing.
  g->MouseUp(0, 0, 0, 0);
  g->MouseDown(0, 0, 300 + 60, 250 + 41);
  EXPECT_FALSE(g->FDragging);
}

TEST_F(CarveBeeTest, AFaultCostsALifeOnTheFiftySecondFrameThenTheFiftyFirst) {
  auto g = Game();
  g->FNeedle.MoveTo(Tcs_CarveBee::RestartPoint(1).X, Tcs_CarveBee::RestartPoint(1).Y);
  Frame(*g);  // mark 1 reached
  const auto framesToLoseALife = [&] {
    g->FDragging = true;
    g->FNeedle.MoveTo(300, 300);
    g->FProposed = {300, 300};
    const uint8_t lives = g->FLives;
    int n = 0;
    while (g->FLives == lives && n < 200) {
      Frame(*g);
      ++n;
    }
    return n;
  };
  EXPECT_EQ(framesToLoseALife(), 52);
  EXPECT_EQ(g->FLives, 4);
  // Back, released, at the highest reached mark.
  EXPECT_EQ(g->FNeedle.X, 197);
  EXPECT_EQ(g->FNeedle.Y, 366);
  EXPECT_FALSE(g->FDragging);
  EXPECT_EQ(framesToLoseALife(), 51);
  EXPECT_EQ(framesToLoseALife(), 51);
  EXPECT_EQ(framesToLoseALife(), 51);
  ASSERT_EQ(g->FLives, 1);
  // With one life left the first faulty frame fails the game, which ends 3 s later.
  EXPECT_EQ(framesToLoseALife(), 1);
  EXPECT_EQ(g->FLives, 0);
  EXPECT_EQ(g->FState, Tcs_CarveBee::kFailed);
  EXPECT_TRUE(g->FEndPending);
  EXPECT_EQ(g->FEndTime, wb_NowTime + 3'000);
  EXPECT_FALSE(g->Finished());
}

TEST_F(CarveBeeTest, ATouchedFlyerCountsAsOffThePatternUntilTheLifeIsLost) {
  auto g = Game();
  // A bee's box laid over the needle's start, which is on the pattern.
  g->FBeeBoxes[1] = TRect{-10, 240, 10, 260};
  g->Update();
  EXPECT_EQ(g->FState, Tcs_CarveBee::kTouched);
  EXPECT_EQ(g->FMessage, "刺到蜜蜂");
  g->FBeeBoxes[1] = TRect{};
  g->Update();
  EXPECT_EQ(g->FState, Tcs_CarveBee::kOffPattern);
  EXPECT_TRUE(g->FCreatureTouched);
  // No mark reached: the lost life sends the needle to the start and clears the touch.
  g->FDragging = true;
  g->FNeedle.MoveTo(20, 255);
  for (int i = 0; i < 52; ++i) Frame(*g);
  EXPECT_EQ(g->FLives, 4);
  EXPECT_FALSE(g->FCreatureTouched);
  EXPECT_EQ(g->FNeedle.X, 0);
  EXPECT_EQ(g->FNeedle.Y, 250);
}

TEST_F(CarveBeeTest, TheFlyersFollowTheirPathsAndTurn) {
  auto g = Game();
  std::array<TPoint, 3> pos = g->FBeePos;
  const auto steps = [&](int n) {
    for (int i = 0; i < n; ++i) {
      for (int f = 0; f < 3; ++f) g->StepFlyer(f + 1, pos[static_cast<size_t>(f)].X, pos[static_cast<size_t>(f)].Y);
      g->AdvancePhases();
    }
  };
  steps(1);  // phase 0
  EXPECT_EQ(pos[0], (TPoint{141, -19}));
  EXPECT_EQ(pos[1], (TPoint{438 - (150 * -4) / 477, -4}));
  EXPECT_EQ(pos[2], (TPoint{550 + 16, 71}));  // the top of its circle
  steps(409);  // phases up to 409: flyer 1 still falls
  EXPECT_EQ(pos[0], (TPoint{260 - (302 * 190 * 190) / 40'804, 390}));
  steps(1);  // phase 410: it turns back
  EXPECT_EQ(pos[0].Y, 389);
  steps(409);  // phase 819: back where it started
  EXPECT_EQ(pos[0].Y, -20);
  EXPECT_EQ(pos[1].Y, -5);
  EXPECT_EQ(g->FPhase, (std::array<int32_t, 3>{0, 0, 300}));
}

TEST_F(CarveBeeTest, HitBoxesOfBeesAndCreatures) {
  const TRect bee = Tcs_CarveBee::BeeHitBox(100, 200, 110, 80);
  EXPECT_EQ(bee.Left, 28);
  EXPECT_EQ(bee.Top, 218);
  EXPECT_EQ(bee.Right, 108);
  EXPECT_EQ(bee.Bottom, 264);
  // The spider's body is tested 87 pixels right of the needle.
  Tcs_Insect spider(3);
  spider.SetPosition(300, 100);
  EXPECT_TRUE(spider.HitTest({300 - 27, 100 + 60}));
  EXPECT_FALSE(spider.HitTest({300 - 28, 100 + 60}));
  // A creature not made active neither animates nor draws.
  Screen.At(300 + 92, 100 + 92) = 0x1234;
  spider.Paint(Screen);
  EXPECT_EQ(spider.FSource.Width(), 0);
  EXPECT_EQ(Screen.At(300 + 92, 100 + 92), 0x1234);
  // In game 19 the flyers are asked, and the touch names the creature.
  auto g = Game(1);
  g->FCreatures[2].SetPosition(300, 100);
  g->FNeedle.MoveTo(300 - 27, 160);
  g->Update();
  EXPECT_EQ(g->FState, Tcs_CarveBee::kTouched);
  EXPECT_EQ(g->FMessage, "刺到蜘蛛");
}

TEST_F(CarveBeeTest, BeeAndCreatureHeadingsTurnWithTheirPaths) {
  const struct {
    int Flyer;
    int32_t Y, Phase;
    uint8_t Bee, Creature;
  } cases[] = {
      {1, 100, 0, 7, 5},   {1, 205, 100, 0, 4}, {1, 220, 100, 1, 3}, {1, 100, 500, 3, 1},
      {1, 210, 500, 4, 0}, {1, 230, 500, 5, 7}, {2, 0, 409, 1, 3},   {2, 0, 410, 5, 7},
      {3, 0, 0, 6, 6},     {3, 0, 33, 7, 5},    {3, 0, 260, 2, 2},   {3, 0, 488, 6, 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Tcs_CarveBee::BeeHeading(c.Flyer, c.Y, c.Phase), c.Bee) << c.Flyer << " " << c.Phase;
    EXPECT_EQ(Tcs_CarveBee::CreatureHeading(c.Flyer, c.Y, c.Phase), c.Creature) << c.Flyer << " " << c.Phase;
  }
}

}  // namespace
