// The challenge master's five rules-screen games as a player meets them, the whole
// client on the headless host against the demo's local game server: the river is
// crossed in seventeen trips by clicking people onto the raft, the go button and the
// people off again; the assassin run's first assassin is left to strike; the dice are
// thrown on even; the first level of mud dolls is clicked clean before the clock runs
// out on the second; the inner-force circles drain while nobody clicks. Each game
// leaves its table with the two game-hall requests and the master praises or
// comforts the player. (The river takes some 2,500 frames of a minute of game time.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ErrorLogCapture.h"
#include "features/minigames/FindDirtDoll.h"
#include "features/minigames/InterForce.h"
#include "features/minigames/KillAssassin.h"
#include "features/minigames/OddEvenGame.h"
#include "features/minigames/PassRiver.h"
#include "fixtures/DemoGame.h"
#include "hud/TalkForm.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "support/RiverTrips.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"

namespace {

struct RulesGamesRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ToLoginWindow();
    Login("demo", "demo1");
    ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0; }));
    Frames(5);
  }
  // The master's question and its reply Reply, clicked beside him; the game it starts.
  ISmallGame* Play(int Reply) {
    const Twb_NPC* npc = nullptr;
    for (int32_t i = 0; i < wb_NPCManager->FCount && !npc; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == "闯关师傅") npc = n;
    if (!npc) return nullptr;
    Twb_Man& own = *wb_ManManager->FOwnMan;
    own.PlaceAt(npc->FX + 96, npc->FY, own.FDir);
    wb_MapCtrl->CentreView(own.GetX(), own.GetY());
    Frames(2);
    Click(npc->FX - wb_MapCtrl->FViewX, npc->FY - wb_MapCtrl->FViewY - 30);
    if (!Until([] { return wb_TalkForm->Visible && wb_TalkForm->FHasReplies; })) return nullptr;
    const TRect r = wb_TalkForm->FReplyRects[static_cast<size_t>(Reply)];
    Click(r.Left + 4, r.Top + 4);
    if (!Until([] { return wb_SceneCtrl->FSceneKind == 3 && wb_SceneCtrl->SmallGame(); })) return nullptr;
    return wb_SceneCtrl->SmallGame();
  }
  void Press(int x, int y) {
    Push(THostEventKind::MouseDown, x, y);
    Push(THostEventKind::MouseUp, x, y);
    Frames(1);
  }
  bool Said(const std::string& text) const {
    for (int32_t i = 0; i < 8; ++i)
      if (wb_TalkForm->Page(i) == text) return true;
    return false;
  }
  int SeenBytes(const std::string& bytes) const {
    int n = 0;
    for (const TSeenRequest& r : server->Seen()) n += r.Message == bytes ? 1 : 0;
    return n;
  }
  // The game is over: the table left, the master's word for the result.
  void ExpectEnd(bool Won) {
    ASSERT_TRUE(Until([] { return wb_SceneCtrl->FSceneKind != 3; }, 800));
    EXPECT_EQ(SeenBytes(std::string("\x98\xBE\x00\x03", 4)), 1);
    EXPECT_EQ(SeenBytes(std::string("\x98\x16\x05\x00", 4)), 1);
    const char* word = Won ? "好本事，这一关算你过了！" : "功亏一篑，改日再来闯吧。";
    ASSERT_TRUE(Until([&] { return wb_TalkForm->Visible && Said(word); }));
    EXPECT_EQ(logs.Text(), "");
  }
};

// A point inside person I that no other person of the raft's bank covers.
TPoint OnlyUnder(const Twix_PassRiver& g, int I) {
  const Twix_RiverPerson& p = g.FPeople[static_cast<size_t>(I)];
  for (int y = p.Hit.Top + 2; y < p.Hit.Bottom; y += 4)
    for (int x = p.Hit.Left + 2; x < p.Hit.Right; x += 4) {
      if (y < 0) continue;
      bool alone = true;
      for (int j = 0; j < Twix_PassRiver::kPeople; ++j) {
        const Twix_RiverPerson& q = g.FPeople[static_cast<size_t>(j)];
        if (j != I && q.Right == (g.FSide == 1) && q.Hit.Contains(x, y)) alone = false;
      }
      if (alone) return {x, y};
    }
  return {-1, -1};
}

TEST_F(RulesGamesRoad, TheRiverIsCrossedInSeventeenTrips) {
  auto* g = dynamic_cast<Twix_PassRiver*>(Play(0));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 31u);
  Frames(1);
  Press(700, 550);  // the rules give way to the river
  ASSERT_TRUE(g->FStarted);
  const std::vector<std::vector<int>> trips = river_test::ShortestTrips();
  ASSERT_EQ(trips.size(), 17u);
  for (size_t t = 0; t < trips.size(); ++t) {
    for (int who : trips[t]) {
      const TPoint at = OnlyUnder(*g, who);
      ASSERT_GE(at.X, 0) << t;
      Press(at.X, at.Y);
      ASSERT_TRUE(g->FPeople[static_cast<size_t>(who)].OnRaft) << t << " " << who;
    }
    Press(440, 440);  // go
    ASSERT_TRUE(g->FMoving) << t;
    if (t + 1 == trips.size()) break;
    ASSERT_TRUE(Until([&] { return !g->FMoving; }, 100)) << t;
    ASSERT_EQ(g->FRule, 0) << t;
    for (int who : trips[t]) {
      const TPoint at = OnlyUnder(*g, who);
      Press(at.X, at.Y);
      ASSERT_FALSE(g->FPeople[static_cast<size_t>(who)].OnRaft) << t << " " << who;
    }
  }
  // The last crossing succeeds as the raft leaves.
  Frames(3);
  EXPECT_EQ(wb_SmallGameResult, 1);
  EXPECT_FALSE(g->FFailed);
  ExpectEnd(true);
}

TEST_F(RulesGamesRoad, TheFirstAssassinLeftToStrikeFailsTheRun) {
  auto* g = dynamic_cast<Twix_KillAssassin*>(Play(1));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 30u);
  Frames(1);
  Press(700, 60);
  ASSERT_TRUE(g->FStarted);
  ASSERT_TRUE(Until([g] { return g->FOver; }, 300));
  EXPECT_TRUE(g->FFailed);
  EXPECT_EQ(g->FKills, 0);
  ExpectEnd(false);
}

TEST_F(RulesGamesRoad, TheDiceThrownOnEvenDecideTheMastersWord) {
  auto* g = dynamic_cast<Twix_OddEvenGame*>(Play(2));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 21u);
  Press(170, 170);  // even
  Press(260, 440);  // throw
  ASSERT_TRUE(g->FRolling);
  ASSERT_TRUE(Until([g] { return g->FFinished; }, 200));
  const bool won = g->DiceTotalIsEven() == 1;
  EXPECT_EQ(wb_SmallGameResult, won ? 1 : 0);
  ExpectEnd(won);
}

TEST_F(RulesGamesRoad, TheFirstLevelOfDollsIsFoundAndTheSecondRunsOut) {
  auto* g = dynamic_cast<Twix_FindDirtDollGame*>(Play(3));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 23u);
  // The pause of ten seconds shows the dolls; then they are clicked one by one.
  ASSERT_TRUE(Until([g] { return g->FClicksEnabled; }, 600));
  for (int n = 0; n < 3 && g->FLevel == 1; ++n)
    for (const Twix_MudDoll& d : g->FDolls)
      if (!d.Found && !d.Hit.IsEmpty()) {
        Press(d.X + 1, d.Y + 1);
        break;
      }
  ASSERT_EQ(g->FLevel, 2);
  EXPECT_TRUE(g->FPause);
  // The second level's limit passes (its start put back, rather than forty seconds of
  // frames).
  g->FLevelStart -= 39'000;
  ASSERT_TRUE(Until([] { return wb_SmallGameResult == 0; }, 100));
  ExpectEnd(false);
}

TEST_F(RulesGamesRoad, CirclesLeftUnattendedRunEmpty) {
  auto* g = dynamic_cast<Twix_InterForce*>(Play(4));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 29u);
  Frames(1);
  Press(700, 550);
  ASSERT_TRUE(g->FStarted);
  ASSERT_TRUE(Until([g] { return g->FFailed; }, 800));
  EXPECT_EQ(wb_SmallGameResult, 0);
  ExpectEnd(false);
}

}  // namespace
