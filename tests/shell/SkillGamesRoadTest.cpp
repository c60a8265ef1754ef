// The three skill games as a player meets them, the whole client on the headless host
// against the demo's local game server, by pointer: the practice master's replies
// start the waterfall fishing, the falling fruit and the bee catching; a held button
// throws the net, a click sends the fruit catcher, a press takes a bee and a release
// over the marked spot delivers it; each game's end reaches the server as its
// practice report. His fourth reply starts the find-the-cake game, lost by five clicks
// on a cake that never hides the token. The games' own clocks are moved on to their last seconds rather
// than played out in full (a whole fruit game is about 100 s).
#include <gtest/gtest.h>

#include <string>

#include "ErrorLogCapture.h"
#include "features/minigames/CBee.h"
#include "features/minigames/CFruit.h"
#include "features/minigames/QOR_WantCake.h"
#include "features/minigames/SC_CatchFishHandle.h"
#include "fixtures/DemoGame.h"
#include "hud/TalkForm.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "hud/HudState.h"

namespace {

struct SkillGamesRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  }
  // The practice master's question, and its reply Reply; true once small game Game runs.
  bool TakeUp(int Reply, uint32_t Game) {
    const Twb_NPC* master = nullptr;
    for (int32_t i = 0; i < wb_NPCManager->FCount && !master; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == "练功师傅") master = n;
    if (!master) return false;
    Twb_Man& own = *wb_ManManager->FOwnMan;
    own.PlaceAt(master->FX + 96, master->FY, own.FDir);
    wb_MapCtrl->CentreView(own.GetX(), own.GetY());
    Frames(2);
    Click(master->FX - wb_MapCtrl->FViewX, master->FY - wb_MapCtrl->FViewY - 30);
    if (!Until([] { return SessionSlot(&THudState::wb_TalkForm)->Visible && SessionSlot(&THudState::wb_TalkForm)->FHasReplies; })) return false;
    EXPECT_EQ(SessionSlot(&THudState::wb_TalkForm)->FReplyCount, 5);
    const TRect r = SessionSlot(&THudState::wb_TalkForm)->FReplyRects[static_cast<size_t>(Reply)];
    MoveTo(r.Left + 4, r.Top + 4);
    Push(THostEventKind::MouseDown, r.Left + 4, r.Top + 4);
    Push(THostEventKind::MouseUp, r.Left + 4, r.Top + 4);
    return Until([&] { return wb_SceneCtrl->FSceneKind == 3 && wb_SceneCtrl->FSmallGame == Game; }, 100);
  }
  template <typename TGame>
  TGame* Game() {
    return wb_SceneCtrl ? dynamic_cast<TGame*>(wb_SceneCtrl->SmallGame()) : nullptr;
  }
  // The game's end, and the frames that take its report to the server.
  bool Over() {
    if (!Until([] { return wb_SceneCtrl->FSceneKind != 3; }, 400)) return false;
    Frames(5);
    return true;
  }
};

TEST_F(SkillGamesRoad, AHeldButtonThrowsTheNetAndTheEndReportsTheCatch) {
  ASSERT_TRUE(TakeUp(0, 11));
  TSC_CatchFishHandle* g = Game<TSC_CatchFishHandle>();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(host.CursorSlot(), -1) << "the game draws its own pointer";
  EXPECT_NE(g->FBackground.Pixels, nullptr);

  // Too short a hold throws nothing; twenty frames throw over the pool.
  MoveTo(300, 400);
  Push(THostEventKind::MouseDown, 300, 400);
  Frames(10);
  Push(THostEventKind::MouseUp, 300, 400);
  Frames(1);
  EXPECT_FALSE(g->FNet.Visible);
  Push(THostEventKind::MouseDown, 300, 400);
  Frames(20);
  EXPECT_GE(g->FGauge, 19);
  Push(THostEventKind::MouseUp, 300, 400);
  Frames(1);
  EXPECT_TRUE(g->FNet.Visible);
  EXPECT_EQ(g->FNet.X, 300);
  EXPECT_EQ(g->FGauge, 0);

  // The minute is moved on to its end; three seconds later the game is over.
  const int32_t value = g->FSmallCaught + 3 * g->FBigCaught;
  g->FStartTime -= 60'000;
  ASSERT_TRUE(Over());
  EXPECT_TRUE(Logged("a small game starts"));
  EXPECT_TRUE(Logged("practice result: kind 10, value " + std::to_string(value)));
  EXPECT_EQ(host.CursorSlot(), -2);
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(SkillGamesRoad, AClickSendsTheFruitCatcherAndTheSixtiethFruitEndsTheGame) {
  ASSERT_TRUE(TakeUp(1, 12));
  CFruit* g = Game<CFruit>();
  ASSERT_NE(g, nullptr);
  EXPECT_NE(g->FSheet.Pixels, nullptr);
  Push(THostEventKind::MouseDown, 100, 300);
  Push(THostEventKind::MouseUp, 100, 300);
  Frames(1);
  EXPECT_EQ(g->FRole.FTargetX, 140);
  // Fifteen pixels a step: it stops within ten of the target.
  ASSERT_TRUE(Until([&] { return g->FRole.FX == 145 && g->FRole.FState == 1; }));

  g->FReleased = 59;
  const int32_t score = g->FScore;
  ASSERT_TRUE(Over());
  EXPECT_TRUE(Logged("practice result: kind 11, value " + std::to_string(score)));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(SkillGamesRoad, ABeeTakenToTheMarkedSpotScoresAndTheEndReportsIt) {
  ASSERT_TRUE(TakeUp(2, 13));
  CBee* g = Game<CBee>();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(host.CursorSlot(), 19);
  EXPECT_EQ(g->FSecondsLeft, 59) << "the first frame already counted a second";

  // A swat at nothing shows the missed hand until the release.
  Push(THostEventKind::MouseDown, 100, 120);
  Frames(1);
  EXPECT_EQ(host.CursorSlot(), 20);
  Push(THostEventKind::MouseUp, 100, 120);
  Frames(1);
  EXPECT_EQ(host.CursorSlot(), 19);

  // A bee in flight, taken where it is and let go over the marked spot.
  ASSERT_TRUE(Until([&] {
    for (const TBee& b : g->FBees)
      if (b.State == 1) return true;
    return false;
  }));
  const TBee* bee = nullptr;
  for (const TBee& b : g->FBees)
    if (b.State == 1) bee = &b;
  Push(THostEventKind::MouseDown, bee->X, bee->Y);
  Frames(1);
  EXPECT_EQ(host.CursorSlot(), 21);
  const TPoint spot = CBee::kSpots[g->FMarkedSpot];
  MoveTo(spot.X + 10, spot.Y - 10);
  Push(THostEventKind::MouseUp, spot.X + 10, spot.Y - 10);
  Frames(1);
  EXPECT_EQ(g->FScore, 1);
  EXPECT_EQ(host.CursorSlot(), 19);

  g->FSecondsLeft = 2;
  ASSERT_TRUE(Over());
  EXPECT_TRUE(Logged("practice result: kind 9, value 1"));
  EXPECT_EQ(host.CursorSlot(), 0);
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(SkillGamesRoad, FiveClicksOnTheWrongCakeLoseTheFindTheCakeGame) {
  ASSERT_TRUE(TakeUp(3, 22));
  TQOR_WantCake* g = Game<TQOR_WantCake>();
  ASSERT_NE(g, nullptr);
  const TRect never = TQOR_WantCake::SpotRect(7);
  // The countdown takes no clicks.
  Click(never.Left + 5, never.Top + 5);
  EXPECT_EQ(g->FTriesLeft, 5);
  ASSERT_TRUE(Until([g] { return g->FClicksEnabled; }));
  for (int i = 0; i < 5; ++i) Click(never.Left + 5, never.Top + 5);
  EXPECT_EQ(g->FTriesLeft, 0);
  EXPECT_FALSE(g->FFound);
  EXPECT_EQ(wb_SmallGameResult, 0);
  // Three seconds of "the game ends", then the map again.
  ASSERT_TRUE(Over());
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
