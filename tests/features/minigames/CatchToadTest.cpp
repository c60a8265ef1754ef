// The catching game and the fire-toad maze on the manual clock (their stopwatches) and
// the frame clock (their closing pauses), without their archives: the catch box's
// edges, three losses against thirty catches, the count the second variant reports;
// the maze's layout, a walk by the arrow keys from the start to the toad, a win kept
// past the time limit, the crouch against the bats and the fire's three frames.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/minigames/SC_CatchManHandle.h"
#include "features/minigames/SC_FireToadHandle.h"
#include "net/Commute.h"
#include "net/requests/GameHallRequests.h"
#include "platform/Random.h"
#include "scene/B_WeatherManager.h"
#include "scene/SceneCtrl.h"
#include "support/Headless.h"
#include "support/OwnSender.h"
#include "support/SentBytes.h"
#include "support/ToadRoad.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/WorldState.h"
#include "support/ModuleSession.h"

namespace {

struct CatchToad : THeadlessTest {
  void SetUp() override {
    THeadlessTest::SetUp();
    clock.Advance(1'000'000);
    wb_NowTime = 900'000;
    wb_SmallGameResult = 7;
    SessionValue(&TWorldState::wb_GMFlag) = 0;
    wb_Commute = &Commute;
    wb_MsgSender = Sender.get();
    wb_Role1 = &Role;
    SetNoticeSink({[this](const std::string& text, int) { Notices.push_back(text); }, {}});
  }
  void TearDown() override {
    SetNoticeSink({});
    StopWeather();
    wb_Role1 = nullptr;
    wb_MsgSender = nullptr;
    wb_Commute = nullptr;
    SessionValue(&TWorldState::wb_GMFlag) = 0;
    THeadlessTest::TearDown();
  }
  // The world the game-master flag belongs to.
  TModuleSession FWorld;
  // One 20 ms frame of a game that runs in its drawing.
  void Frame(ISmallGame& G) {
    clock.Advance(20);
    wb_NowTime += 20;
    G.Draw();
  }
  template <class Done>
  int FramesUntil(ISmallGame& G, Done done, int limit = 20'000) {
    int n = 0;
    while (!done() && n < limit) Frame(G), ++n;
    return n;
  }
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& m : sender_test::TakeQueued(Commute)) out.push_back(sender_test::ToHex(m));
    return out;
  }
  // The sizes of the demo's catcher and figures.
  static void Sized(TSC_CatchManHandle& G) {
    G.FCatcherW = 100, G.FCatcherH = 90, G.FFigureW = 40, G.FFigureH = 50;
    G.FTargetX = G.FCatcherW + 300;
  }
  Twb_Commute Commute;
  TOwnSender Sender;
  Twb_Role Role;
  std::vector<std::string> Notices;
};

// ---- Catching the falling people ----

TEST_F(CatchToad, TheCatchBoxHoldsItsLeftAndTopEdgesOnly) {
  TSC_CatchManHandle g(0);
  Sized(g);
  g.FCatcherX = 300, g.FCatcherY = 320;
  // The box: x 280..379 (catcher x - figure width / 2 .. + catcher width), foot y
  // 320..379 (two thirds of the catcher's height).
  const struct {
    int32_t X, FootY;
    bool In;
  } cases[] = {{280, 320, true},  {279, 320, false}, {379, 320, true},  {380, 330, false},
               {330, 379, true},  {330, 380, false}, {330, 319, false}, {379, 379, true}};
  for (const auto& c : cases) {
    TCatchFigure f;
    f.X = c.X, f.Y = c.FootY - g.FFigureH;
    EXPECT_EQ(g.InCatchBox(f), c.In) << c.X << "," << c.FootY;
  }
}

TEST_F(CatchToad, TheTargetMovesOnlyInTheBandAndStaysInsideTheField) {
  TSC_CatchManHandle g(0);
  Sized(g);
  const struct {
    int32_t X, Y, Target;
  } clicks[] = {{400, 349, 400}, {400, 480, 400}, {79, 400, 400},  {720, 400, 400},
                {81, 350, 130},  {719, 479, 670}, {500, 400, 500}, {100, 420, 130}};
  for (const auto& c : clicks) {
    g.FTargetX = 400;
    g.MouseDown(0, 0, c.X, c.Y);
    EXPECT_EQ(g.FTargetX, c.Target) << c.X << "," << c.Y;
  }
  g.FTargetX = 130;
  uint16_t left = VK_LEFT, right = VK_RIGHT;
  g.KeyDown(left, 0);
  EXPECT_EQ(g.FTargetX, 130) << "Left at the minimum keeps the minimum";
  g.KeyDown(right, 0);
  EXPECT_EQ(g.FTargetX, 180);
  g.FTargetX = 660;
  g.KeyDown(right, 0);
  EXPECT_EQ(g.FTargetX, 670);
}

TEST_F(CatchToad, ThreeLossesEndTheGameEarlyAsAFailure) {
  TSC_CatchManHandle g(0);
  Sized(g);
  SetRandSeed(11);
  // The catcher waits at the right edge, beyond every lane.
  g.FTargetX = 670;
  FramesUntil(g, [&] { return g.FFinished; });
  EXPECT_EQ(g.FLost, 3);
  EXPECT_EQ(g.FCaught, 0);
  const int32_t released = g.FReleased;
  EXPECT_LT(released, 10);
  EXPECT_EQ(g.FinalText(), "闯关失败");
  EXPECT_EQ(g.LossText(), "已死 3 个");
  // Nothing more falls; three seconds later the result is a failure.
  FramesUntil(g, [] { return wb_SmallGameResult != 7; });
  EXPECT_EQ(wb_SmallGameResult, 0);
  EXPECT_EQ(g.FReleased, released);
  EXPECT_TRUE(Sent().empty()) << "the people's variant reports no count";
}

TEST_F(CatchToad, ThirtyCatchesWinOnceTheLastFigureHasWalkedOff) {
  TSC_CatchManHandle g(0);
  Sized(g);
  SessionValue(&TWorldState::wb_GMFlag) = 1;  // every figure falls at x 500
  g.FTargetX = 500;
  const int frames = FramesUntil(g, [&] { return g.FFinished; });
  EXPECT_EQ(g.FCaught, 30);
  EXPECT_EQ(g.FLost, 0);
  EXPECT_EQ(g.FFigures[29].State, TCatchFigure::kGone);
  EXPECT_GT(frames * 20, 30 * 2'000) << "the finish waits for a release tick after the 30th";
  EXPECT_EQ(g.FinalText(), "闯关成功");
  FramesUntil(g, [] { return wb_SmallGameResult != 7; });
  EXPECT_EQ(wb_SmallGameResult, 1);
}

TEST_F(CatchToad, TheBubbleVariantEndsAtItsFirstLossAndReportsItsCount) {
  Role.FMaxLoadBonus = 1'000;
  Role.FId = 4321;
  Role.FCombatExp = 77;
  TSC_CatchManHandle g(1);
  Sized(g);
  EXPECT_EQ(g.FAllowedLosses, 1);
  ASSERT_NE(wb_Weather, nullptr) << "the bubbles fall in the weather";
  EXPECT_EQ(wb_Weather->FKind, 1);
  SessionValue(&TWorldState::wb_GMFlag) = 1;
  g.FTargetX = 500;
  FramesUntil(g, [&] { return g.FCaught == 4; });
  // The catcher walks away: the next figure is lost and the game is over.
  g.FTargetX = 130;
  FramesUntil(g, [&] { return g.FFinished; });
  EXPECT_EQ(g.FLost, 1);
  EXPECT_EQ(g.FCaught, 4);
  EXPECT_EQ(g.LossText(), "漏接 1 个");
  EXPECT_EQ(g.FinalText(), "共接到4个");
  FramesUntil(g, [] { return wb_SmallGameResult != 7; });
  EXPECT_EQ(wb_SmallGameResult, 0);
  const std::vector<std::string> sent = Sent();
  SendCatchManScore(*Sender, 4, 77, 4321);
  const std::vector<std::string> expected = Sent();
  ASSERT_EQ(expected.size(), 1u);
  EXPECT_EQ(expected[0].substr(0, 5), "98 A3");
  EXPECT_EQ(sent, expected);
}

TEST_F(CatchToad, TheBubbleVariantFinishesWhenTheLoadIsFull) {
  Role.FMaxLoadBonus = 3;
  Role.FLoad = 1;
  TSC_CatchManHandle g(1);
  Sized(g);
  SessionValue(&TWorldState::wb_GMFlag) = 1;
  g.FTargetX = 500;
  FramesUntil(g, [&] { return g.FFinished; });
  EXPECT_EQ(g.FCaught, 2) << "load 1 and two caught reach the limit of 3";
  EXPECT_EQ(g.FLost, 0);
}

// ---- The fire toad ----

TEST_F(CatchToad, TheMazeLayoutBurnsItsCellsAndSparesTheRoad) {
  int burning = 0;
  for (int r = 1; r <= TSC_FireToadHandle::kRows; ++r)
    for (int c = 1; c <= TSC_FireToadHandle::kColumns; ++c) burning += TSC_FireToadHandle::Burns(c, r) ? 1 : 0;
  EXPECT_EQ(burning, 1'901);
  EXPECT_FALSE(TSC_FireToadHandle::Burns(9, 47)) << "the start";
  for (int c = 58; c <= 59; ++c)
    for (int r = 37; r <= 38; ++r) EXPECT_FALSE(TSC_FireToadHandle::Burns(c, r)) << "the goal " << c << "," << r;
  EXPECT_TRUE(TSC_FireToadHandle::Burns(1, 1));
  EXPECT_FALSE(TSC_FireToadHandle::Burns(0, 1));
  EXPECT_FALSE(TSC_FireToadHandle::Burns(65, 48));
  // Cell (1, 1) spans x 80..90, y 10..20; its edges do not count.
  const struct {
    int32_t X, Y;
    bool Fire;
  } points[] = {{85, 15, true}, {81, 11, true}, {80, 15, false}, {85, 10, false}, {89, 19, false}, {164, 475, false}};
  for (const auto& p : points) EXPECT_EQ(TSC_FireToadHandle::InFire(p.X, p.Y), p.Fire) << p.X << "," << p.Y;
}

// The bats parked in the top right corner, away from the road.
void ParkBats(TSC_FireToadHandle& G) {
  for (TToadBat& b : G.FBats) b.X = 720, b.Y = 30, b.Course = 1;
}

TEST_F(CatchToad, TheArrowKeysWalkTheFigureThroughTheMazeToTheToad) {
  TSC_FireToadHandle g;
  ParkBats(g);
  Frame(g);
  EXPECT_EQ(g.FFigureX, 145) << "no key, no step";
  const std::vector<std::pair<int, int>> road = toad_test::ToadRoad();
  ASSERT_GT(road.size(), 50u);
  std::pair<int, int> at{9, 47};
  for (const auto& next : road) {
    uint16_t key = toad_test::ToadKey(at, next);
    at = next;
    g.KeyDown(key, 0);
    for (int f = 0; f < 5; ++f) {
      ParkBats(g);
      Frame(g);
    }
    if (g.FPlayState == TSC_FireToadHandle::kOver) break;
  }
  EXPECT_EQ(g.FFireCount, 0);
  ASSERT_EQ(g.FPlayState, TSC_FireToadHandle::kOver);
  EXPECT_TRUE(g.FWon);
  const TPoint foot = g.Foot();
  EXPECT_TRUE(TSC_FireToadHandle::kGoal.Contains(foot.X, foot.Y));
  // The figure stops; keys do nothing more; three seconds later the win is reported.
  const int32_t x = g.FFigureX;
  uint16_t left = VK_LEFT;
  g.KeyDown(left, 0);
  FramesUntil(g, [] { return wb_SmallGameResult != 7; });
  EXPECT_EQ(g.FFigureX, x);
  EXPECT_EQ(wb_SmallGameResult, 1);
  EXPECT_TRUE(Notices.empty());
}

TEST_F(CatchToad, AToadReachedAt118SecondsStaysAWin) {
  TSC_FireToadHandle g;
  ParkBats(g);
  clock.Advance(118'000);
  // The foot four pixels left of the goal, walking right: two frames.
  g.FFigureX = 650 - 19 - 4, g.FFigureY = 380 - 35;
  uint16_t right = VK_RIGHT;
  g.KeyDown(right, 0);
  Frame(g);
  EXPECT_FALSE(g.FWon);
  Frame(g);
  ASSERT_TRUE(g.FWon);
  EXPECT_EQ(g.FRemaining, 2);
  FramesUntil(g, [] { return wb_SmallGameResult != 7; });
  EXPECT_EQ(wb_SmallGameResult, 1) << "the time limit passed during the pause does not undo the win";
  EXPECT_EQ(g.FRemaining, 2);
  EXPECT_TRUE(Notices.empty());
}

TEST_F(CatchToad, StandingStillLosesAtTheTimeLimitWithTheNotice) {
  TSC_FireToadHandle g;
  const int frames = FramesUntil(g, [&] {
    ParkBats(g);
    return g.FPlayState == TSC_FireToadHandle::kOver;
  });
  EXPECT_NEAR(frames * 20, 120'000, 40);
  EXPECT_FALSE(g.FWon);
  EXPECT_EQ(g.FRemaining, 1);
  FramesUntil(g, [] { return wb_SmallGameResult != 7; });
  EXPECT_EQ(wb_SmallGameResult, 0);
  EXPECT_EQ(Notices, std::vector<std::string>{"被火烧伤...路人救至破庙..."});
}

TEST_F(CatchToad, CrouchingKeepsTheBatsOffUntilTheSpaceBarIsReleased) {
  TSC_FireToadHandle g;
  ParkBats(g);
  uint16_t space = VK_SPACE;
  g.KeyDown(space, 0);
  // A bat hovering over the body (course 1 steps it 4 to the right each frame).
  const auto over = [&] {
    TToadBat& b = g.FBats[0];
    b.X = g.FFigureX - 4, b.Y = g.FFigureY, b.Course = 1;
    g.FBats[1].X = 720, g.FBats[1].Y = 30;
  };
  for (int i = 0; i < 3; ++i) over(), Frame(g);
  EXPECT_EQ(g.FPlayState, TSC_FireToadHandle::kStill);
  EXPECT_EQ(g.FPose, TSC_FireToadHandle::kCrouching);
  g.KeyUp(VK_SPACE, 0);
  over(), Frame(g);
  EXPECT_EQ(g.FPlayState, TSC_FireToadHandle::kOver);
  EXPECT_EQ(g.FPose, TSC_FireToadHandle::kFallen);
  EXPECT_FALSE(g.FWon);
}

TEST_F(CatchToad, TheThirdFrameInTheFireIsFatal) {
  TSC_FireToadHandle g;
  // The foot one frame into burning cell (8, 47), x 150..160: two frames in the fire
  // and back out survive, a third frame later does not.
  const auto inFire = [&](bool Fire) {
    g.FFigureX = (Fire ? 155 : 164) - 19, g.FFigureY = 475 - 35;
    ParkBats(g);
    Frame(g);
  };
  inFire(true), inFire(true), inFire(false), inFire(false);
  EXPECT_EQ(g.FFireCount, 2);
  EXPECT_NE(g.FPlayState, TSC_FireToadHandle::kOver);
  inFire(true);
  EXPECT_EQ(g.FPlayState, TSC_FireToadHandle::kOver);
  EXPECT_EQ(g.FPose, TSC_FireToadHandle::kFallen);
  EXPECT_FALSE(g.FWon);
}

}  // namespace
