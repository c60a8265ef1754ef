// The drinking master's four tests as a player meets them, the whole client on the
// headless host against the demo's local game server: the duel is won by holding the
// button to fill a bowl and letting go to drink it; the acupoints are clicked in the
// order they light through three stages; the archers are dodged with the mouse until
// the countdown runs out or an arrow strikes; on the flying stones the right button
// jumps and the figure stays up until the countdown ends, which reports the practice.
// A won event game brings his praise, a lost one his comfort.
#include <gtest/gtest.h>

#include <string>

#include "SceneGameRoad.h"
#include "features/minigames/DrinkWine.h"
#include "features/minigames/EnemyFight.h"
#include "features/minigames/FlyStone.h"
#include "features/minigames/HitLight.h"
#include "hud/HudState.h"

namespace {

constexpr const char* kDuelMaster = "斗酒教头";

struct DuelGamesRoad : TSceneGameRoad {
  template <class TGame>
  TGame* Start(int Reply, uint32_t Game) {
    auto* g = dynamic_cast<TGame*>(Play(kDuelMaster, Reply));
    return g && wb_SceneCtrl->FSmallGame == Game ? g : nullptr;
  }
  void ExpectWord(bool Won) {
    ASSERT_TRUE(Until([] { return wb_SceneCtrl->FSceneKind != 3; }, 400));
    const char* word = Won ? "好身手！这一关你过了。" : "差了一点，改日再来试吧。";
    ASSERT_TRUE(Until([&] { return SessionSlot(&THudState::wb_TalkForm)->Visible && Said(word); }));
    EXPECT_EQ(logs.Text(), "");
  }
};

TEST_F(DuelGamesRoad, TheDuelIsWonByHoldingToFillAndLettingGoToDrink) {
  auto* g = Start<TFep_DrinkWine>(0, 1);
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(Until([g] { return g->FPhase == 1; }, 150));
  // The player's meter is near its mark, so that one bowl decides.
  g->FPlayer.Meter = 12;
  Push(THostEventKind::MouseDown, 500, 300);
  ASSERT_TRUE(Until([g] { return g->FPlayer.Level <= 17; }, 100));
  EXPECT_TRUE(g->FHeld);
  Push(THostEventKind::MouseUp, 500, 300);
  ASSERT_TRUE(Until([g] { return g->FPhase == 2; }, 100));
  EXPECT_EQ(g->FPlayer.Meter, TFep_DrinkWine::kMeterFull);
  EXPECT_EQ(wb_SmallGameResult, 1);
  ExpectWord(true);
}

TEST_F(DuelGamesRoad, TheAcupointsAreClickedInTheOrderTheyLightThroughThreeStages) {
  auto* g = Start<THitLight>(1, 46);
  ASSERT_NE(g, nullptr);
  for (int32_t length : {3, 5, 7}) {
    ASSERT_TRUE(Until([g, length] { return g->FLength == length && g->FTurn; }, 800)) << length;
    for (int p : std::vector<int>(g->FSequence)) {
      const auto at = THitLight::kPlaces[static_cast<size_t>(p)];
      Click(at.X + 74 + 10, at.Y + 4 + 10);
      Frames(4);
    }
    EXPECT_FALSE(g->FMissed) << length;
  }
  ASSERT_TRUE(Until([g] { return g->FWon; }, 50));
  EXPECT_EQ(wb_SmallGameResult, 7);
  ExpectWord(true);
}

TEST_F(DuelGamesRoad, TheArchersAreDodgedUntilTheCountdownEndsOrAnArrowStrikes) {
  auto* g = Start<TDodgeArrows>(2, 3);
  ASSERT_NE(g, nullptr);
  // A short round: the figure follows the mouse to the lower right.
  g->FEnemy.Countdown = 4;
  MoveTo(74 + 500, 4 + 430);
  Frames(20);
  EXPECT_NEAR(g->FPlayer.X, 500 - 54, 40);
  ASSERT_TRUE(Until([g] { return g->FEnemy.Countdown <= 0 || g->FPlayer.Struck; }, 300));
  Frames(2);
  const bool won = !g->FPlayer.Struck;
  EXPECT_EQ(wb_SmallGameResult, won ? 1 : 0);
  ExpectWord(won);
}

TEST_F(DuelGamesRoad, TheStonesAreRiddenToTheEndOfTheCountdownAndThePracticeReported) {
  const int reported = Seen("SendSmallGameResult");
  auto* g = Start<TJumpStones>(3, 4);
  ASSERT_NE(g, nullptr);
  Frames(5);
  // Held on the first trunk for two seconds: a jump to the right lifts the figure, and
  // the trunk takes it back.
  const int32_t y = g->FPlayer.Y, mouseX = 74 + g->FPlayer.X + 42;
  MoveTo(mouseX, 300);
  RightClick(mouseX, 300, 1);
  EXPECT_LE(g->FPlayer.Y, y - 40);
  ASSERT_TRUE(Until([g] { return !g->FPlayer.Falling; }, 100));
  // Free for the last seconds: the mouse keeps over the trunk as it swings.
  g->FStones.Countdown = 2;
  for (int i = 0; i < 200 && g->FStones.Countdown > 0 && !g->FPlayer.Dead; ++i)
    MoveTo(74 + g->FStones.Stones[0].X + 84, 300);
  Frames(2);
  EXPECT_FALSE(g->FPlayer.Dead);
  EXPECT_EQ(wb_SmallGameResult, 1);
  ASSERT_TRUE(Until([] { return wb_SceneCtrl->FSceneKind != 3; }, 400));
  EXPECT_TRUE(Until([&] { return Seen("SendSmallGameResult") == reported + 1; }, 100));
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
