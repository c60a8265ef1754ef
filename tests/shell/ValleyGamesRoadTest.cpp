// The falconer's four games as a player meets them, the whole client on the headless
// host against the demo's local game server: the last bird grabbed with the mouse and
// dropped into the lit basket wins the bird catching and brings his praise; ten cuts
// made by holding the button until the blade stands in the zone win the sheet
// cutting; a creature of the wanted kind carried into the cauldron scores in the
// poison brewing, whose time runs out below 25 points and brings his comfort; a click
// lifts the figure off the eagle in the eagle hopping, whose end reports the practice.
#include <gtest/gtest.h>

#include <string>

#include "SceneGameRoad.h"
#include "features/minigames/BigEagle.h"
#include "features/minigames/Bird.h"
#include "features/minigames/Ozm_Paper.h"
#include "features/minigames/Poison.h"
#include "hud/HudState.h"

namespace {

constexpr const char* kFalconer = "猎鹰人";

struct ValleyGamesRoad : TSceneGameRoad {
  template <class TGame>
  TGame* Start(int Reply, uint32_t Game) {
    auto* g = dynamic_cast<TGame*>(Play(kFalconer, Reply));
    return g && wb_SceneCtrl->FSmallGame == Game ? g : nullptr;
  }
  void ExpectWord(bool Won) {
    ASSERT_TRUE(Until([] { return wb_SceneCtrl->FSceneKind != 3; }, 400));
    const char* word = Won ? "好手段！老夫服了。" : "差了一点，改日再来吧。";
    ASSERT_TRUE(Until([&] { return SessionSlot(&THudState::wb_TalkForm)->Visible && Said(word); }));
    EXPECT_EQ(logs.Text(), "");
  }
};

TEST_F(ValleyGamesRoad, TheLastBirdDroppedIntoTheLitBasketWins) {
  auto* g = Start<TBird>(0, 25);
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->FBirds.size(), 15u);
  ASSERT_TRUE(Until([g] { return g->FCountdown <= 60; }, 250));
  // The others caught already: one bird is left, flying in the open.
  for (size_t i = 1; i < g->FBirds.size(); ++i) g->FBirds[i].Caught = true;
  g->FBirdsLeft = 1;
  g->FActive = 15;
  TBirdRecord& b = g->FBirds[0];
  b.X = b.StartX = 300, b.Y = b.StartY = 200;
  b.StartTime = wb_NowTime;
  // The press is read by the game's next frame.
  Push(THostEventKind::MouseDown, 74 + b.X + 28, 4 + b.Y + 36);
  Frames(2);
  ASSERT_TRUE(b.Held);
  const TRect box = TBird::BasketBox(g->FBasket);
  const int32_t x = 74 + (box.Left + box.Right) / 2, y = 4 + (box.Top + box.Bottom) / 2;
  MoveTo(x, y);
  Push(THostEventKind::MouseUp, x, y);
  Frames(2);
  EXPECT_TRUE(b.Caught);
  EXPECT_EQ(g->FBirdsLeft, 0);
  EXPECT_FALSE(g->FRunning);
  EXPECT_EQ(wb_SmallGameResult, 15);
  ExpectWord(true);
}

TEST_F(ValleyGamesRoad, TenCutsInsideTheShrinkingZoneWinTheSheetCutting) {
  auto* g = Start<TOzm_Paper>(1, 26);
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(Until([g] { return g->FPlaying; }, 200));
  for (int cut = 1; cut <= 10; ++cut) {
    Push(THostEventKind::MouseDown, 400, 300);
    Frames(1);  // a press and a release in one frame cut nothing
    ASSERT_TRUE(Until([g] {
      const int32_t line = g->FBladeY + 7;
      return line >= g->FZoneTop + 4 && line <= g->FZoneBottom - 4;
    }, 100)) << cut;
    Push(THostEventKind::MouseUp, 400, 300);
    Frames(2);
    ASSERT_FALSE(g->FFailed) << cut;
    EXPECT_EQ(g->FSheetsLeft, 10 - cut);
  }
  EXPECT_EQ(wb_SmallGameResult, 10);
  ExpectWord(true);
}

TEST_F(ValleyGamesRoad, TheWantedCreatureCarriedIntoTheCauldronScores) {
  auto* g = Start<TPoison>(2, 49);
  ASSERT_NE(g, nullptr);
  Frames(2);
  int k = -1;
  for (int i = 0; i < TPoison::kCreatures && k < 0; ++i)
    if (g->FMembers[static_cast<size_t>(i)] && !g->FCreatures[static_cast<size_t>(i)].Hidden) k = i;
  ASSERT_GE(k, 0);
  g->FWanted = k;  // the board asks for the creature under the hand
  TPoisonCreature& c = g->FCreatures[static_cast<size_t>(k)];
  c.Pausing = false;
  const TPoint size = TPoison::CreatureBox(c.Kind);
  static constexpr TPoint kGrabAt[5] = {{6, 6}, {17, 16}, {24, 19}, {17, 21}, {13, 24}};
  const int32_t px = c.X + kGrabAt[k].X + size.X / 2, py = (k == 0 ? c.HopY : c.Y) + kGrabAt[k].Y + size.Y / 2;
  MoveTo(74 + px, 4 + py);
  // The creature ran on during that frame: aim again.
  const int32_t ax = c.X + kGrabAt[k].X + size.X / 2, ay = (k == 0 ? c.HopY : c.Y) + kGrabAt[k].Y + size.Y / 2;
  Push(THostEventKind::MouseDown, 74 + ax, 4 + ay);
  Frames(2);
  ASSERT_TRUE(c.Held);
  EXPECT_TRUE(g->FCarrying);
  const int32_t x = 74 + (TPoison::kCauldron.Left + TPoison::kCauldron.Right) / 2,
                y = 4 + (TPoison::kCauldron.Top + TPoison::kCauldron.Bottom) / 2;
  MoveTo(x, y);
  Push(THostEventKind::MouseUp, x, y);
  Frames(2);
  EXPECT_EQ(g->FPoints, k + 1);
  EXPECT_TRUE(c.Potted);
  // The time runs out below 25 points.
  g->FCountdown = 1;
  ASSERT_TRUE(Until([g] { return g->FCountdown == 0; }, 100));
  Frames(1);
  EXPECT_EQ(wb_SmallGameResult, k + 1);
  ExpectWord(false);
}

TEST_F(ValleyGamesRoad, AClickLiftsTheFigureAndTheEndReportsThePractice) {
  const int reported = Seen("SendSmallGameResult");
  auto* g = Start<TBigEagle>(3, 8);
  ASSERT_NE(g, nullptr);
  Frames(3);
  const int32_t y = g->FFigureY;
  Click(400, 300);
  EXPECT_LT(g->FFigureY, y);
  ASSERT_TRUE(Until([g] { return !g->FJumping && !g->FFalling; }, 200));
  g->FCountdown = 1;
  ASSERT_TRUE(Until([g] { return g->FLost; }, 100));
  ASSERT_TRUE(Until([] { return wb_SceneCtrl->FSceneKind != 3; }, 400));
  EXPECT_TRUE(Until([&] { return Seen("SendSmallGameResult") == reported + 1; }, 100));
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
