// The fair granny's games as a player meets them, the whole client on the headless
// host against the demo's local game server: her first reply starts the catching
// game, where the catcher clicked away to the far right lets three people fall and she
// comforts the player; her second the fire toad, walked to with the arrow keys
// along the maze's road (the bats kept away); her third the ward, where the needle
// taken with the right button kills every patient and she comforts the player; her
// fifth a jigsaw whose pieces are dragged from the tray to their cells. The jigsaw box
// in the bag starts a jigsaw of its own that, won, is used up and ends without a
// report.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ErrorLogCapture.h"
#include "features/minigames/Fep_Hos.h"
#include "features/minigames/Ozm_Jigsaw.h"
#include "features/minigames/SC_CatchManHandle.h"
#include "features/minigames/SC_FireToadHandle.h"
#include "fixtures/demo/minigames/MinigamesDemo.h"
#include "hud/TalkForm.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "support/ToadRoad.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/Role.h"
#include "hud/HudState.h"

namespace {

struct FairGamesRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  }
  static ISmallGame* GameStarted() {
    return wb_SceneCtrl->FSceneKind == 3 ? wb_SceneCtrl->SmallGame() : nullptr;
  }
  // The granny's question and its reply Reply; the game it starts.
  ISmallGame* Play(int Reply) {
    const Twb_NPC* npc = nullptr;
    for (int32_t i = 0; i < wb_NPCManager->FCount && !npc; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == "百戏婆婆") npc = n;
    if (!npc) return nullptr;
    Twb_Man& own = *wb_ManManager->FOwnMan;
    own.PlaceAt(npc->FX + 96, npc->FY, own.FDir);
    wb_MapCtrl->CentreView(own.GetX(), own.GetY());
    Frames(2);
    Click(npc->FX - wb_MapCtrl->FViewX, npc->FY - wb_MapCtrl->FViewY - 30);
    if (!Until([] { return SessionSlot(&THudState::wb_TalkForm)->Visible && SessionSlot(&THudState::wb_TalkForm)->FHasReplies; })) return nullptr;
    const TRect r = SessionSlot(&THudState::wb_TalkForm)->FReplyRects[static_cast<size_t>(Reply)];
    Click(r.Left + 4, r.Top + 4);
    if (!Until([] { return GameStarted() != nullptr; })) return nullptr;
    return GameStarted();
  }
  bool Said(const std::string& text) const {
    for (int32_t i = 0; i < 8; ++i)
      if (SessionSlot(&THudState::wb_TalkForm)->Page(i) == text) return true;
    return false;
  }
  bool Ends(int Frames = 400) {
    return Until([] { return wb_SceneCtrl->FSceneKind != 3; }, Frames);
  }
  // A press and release of the left button at (X, Y) within one frame.
  void Tap(int X, int Y) {
    Push(THostEventKind::MouseDown, X, Y);
    Push(THostEventKind::MouseUp, X, Y);
    Frames(1);
  }
};

TEST_F(FairGamesRoad, TheCatcherSentAwayLosesThreePeopleAndIsComforted) {
  auto* g = dynamic_cast<TSC_CatchManHandle*>(Play(0));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 14u);
  ASSERT_GT(g->FCatcherW, 0) << "the demo's catcher";
  // A click in the strip sends the catcher there, one above it does not; Right adds 50.
  Tap(400, 300);
  EXPECT_EQ(g->FTargetX, g->FCatcherW + 300);
  Tap(400, 420);
  EXPECT_EQ(g->FTargetX, 400);
  Key(VK_RIGHT);
  EXPECT_EQ(g->FTargetX, 450);
  // Sent to the far right, beyond every lane, the catcher lets three people fall.
  Tap(719, 420);
  ASSERT_TRUE(Until([g] { return g->FFinished; }, 2'500));
  EXPECT_EQ(g->FLost, 3);
  EXPECT_EQ(g->FinalText(), "闯关失败");
  ASSERT_TRUE(Ends());
  EXPECT_EQ(wb_SmallGameResult, 0);
  ASSERT_TRUE(Until([this] { return SessionSlot(&THudState::wb_TalkForm)->Visible && Said("差了一点，再来一回吧。"); }));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(FairGamesRoad, TheToadIsFoundWithTheArrowKeysAlongTheMazeRoad) {
  auto* g = dynamic_cast<TSC_FireToadHandle*>(Play(1));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 15u);
  const auto parkBats = [g] {
    for (TToadBat& b : g->FBats) b.X = 720, b.Y = 30, b.Course = 1;
  };
  parkBats();
  std::pair<int, int> at{9, 47};
  uint16_t walking = 0;
  for (const auto& next : toad_test::ToadRoad()) {
    // A key only where the road turns: the figure keeps its way.
    const uint16_t key = toad_test::ToadKey(at, next);
    if (key != walking) Push(THostEventKind::KeyDown, 0, 0, key), Push(THostEventKind::KeyUp, 0, 0, key);
    walking = key;
    // The foot stands 4 and 5 pixels into every cell of the road.
    const int32_t x = 70 + 10 * next.first + 4, y = 10 * next.second + 5;
    ASSERT_TRUE(Until([&] {
      parkBats();
      const TPoint foot = g->Foot();
      return (foot.X == x && foot.Y == y) || g->FPlayState == TSC_FireToadHandle::kOver;
    }, 20)) << next.first << "," << next.second;
    if (g->FPlayState == TSC_FireToadHandle::kOver) break;
    at = next;
  }
  EXPECT_EQ(g->FFireCount, 0);
  EXPECT_TRUE(g->FWon);
  ASSERT_TRUE(Ends(250));
  EXPECT_EQ(wb_SmallGameResult, 1);
  ASSERT_TRUE(Until([this] { return SessionSlot(&THudState::wb_TalkForm)->Visible && Said("好眼力好身手，老身佩服！"); }));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(FairGamesRoad, TheNeedleTakenWithTheRightButtonKillsTheWardAndIsComforted) {
  auto* g = dynamic_cast<TFep_Hos*>(Play(2));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 16u);
  EXPECT_EQ(g->FTool, TFep_Hos::kJar);
  // The jar on a drained patient gives it thirty.
  g->FPatients[0].Life = 100;
  Tap(g->FPatients[0].X + 80, g->FPatients[0].Y + 40);
  EXPECT_GE(g->FPatients[0].Life, 125);
  RightClick(400, 300, 1);
  EXPECT_EQ(g->FTool, TFep_Hos::kNeedle);
  for (const THosPatient& p : g->FPatients) Tap(p.X + 80, p.Y + 40);
  EXPECT_EQ(g->Alive(), 0);
  Frames(2);
  EXPECT_TRUE(g->FOver);
  EXPECT_TRUE(g->FLost);
  ASSERT_TRUE(Ends(250));
  EXPECT_EQ(wb_SmallGameResult, 0);
  ASSERT_TRUE(Until([this] { return SessionSlot(&THudState::wb_TalkForm)->Visible && Said("差了一点，再来一回吧。"); }));
  EXPECT_EQ(logs.Text(), "");
}

// Each piece of the tray dragged to its home cell on the board.
template <class Road>
void SolveJigsaw(Road& T, TOzm_Jigsaw& G) {
  for (int32_t s = 0; s < G.FCount; ++s) {
    const int32_t p = G.FOrder[static_cast<size_t>(s)];
    const int32_t sx = TOzm_Jigsaw::kTrayX + (s % G.FColumns) * G.FCellW + G.FCellW / 2;
    const int32_t sy = TOzm_Jigsaw::kTop + (s / G.FColumns) * G.FCellH + G.FCellH / 2;
    const int32_t bx = TOzm_Jigsaw::kBoardX + (p % G.FColumns) * G.FCellW + G.FCellW / 2;
    const int32_t by = TOzm_Jigsaw::kTop + (p / G.FColumns) * G.FCellH + G.FCellH / 2;
    T.Push(THostEventKind::MouseDown, sx, sy);
    T.Frames(1);
    T.MoveTo(bx, by);
    T.Push(THostEventKind::MouseUp, bx, by);
    T.Frames(1);
  }
}

TEST_F(FairGamesRoad, TheJigsawsPiecesDraggedHomeWinThePraise) {
  auto* g = dynamic_cast<TOzm_Jigsaw*>(Play(4));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 33u);
  EXPECT_EQ(g->FCount, 32);
  ASSERT_GT(g->FPicture.Width, 0) << "the demo's picture";
  SolveJigsaw(*this, *g);
  EXPECT_TRUE(g->FWon);
  ASSERT_TRUE(Ends(300));
  EXPECT_EQ(wb_SmallGameResult, 1);
  ASSERT_TRUE(Until([this] { return SessionSlot(&THudState::wb_TalkForm)->Visible && Said("好眼力好身手，老身佩服！"); }));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(FairGamesRoad, TheJigsawBoxStartsAJigsawThatWonUsesItUp) {
  ASSERT_EQ(wb_Role1->CountBagItem(fixtures::DemoJigsawItem), 1);
  const int uses = Seen("SendUseItem");
  UseFromBag(fixtures::DemoJigsawItem);
  ASSERT_TRUE(Until([] { return GameStarted() != nullptr; }));
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 50u);
  auto* g = dynamic_cast<TOzm_Jigsaw*>(GameStarted());
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->FCount, 32);
  SolveJigsaw(*this, *g);
  ASSERT_TRUE(Ends(300));
  EXPECT_TRUE(Until([&] { return Seen("SendUseItem") == uses + 1; }, 20)) << "the box is used up";
  EXPECT_FALSE(SessionSlot(&THudState::wb_TalkForm)->Visible) << "the box's game reports to nobody";
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
