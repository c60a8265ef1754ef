// The scene games of the demo village as a player meets them, the whole client on the
// headless host against the demo's local game server: the carving master's first reply
// starts the carved word, where the needle is grabbed by its middle and dragged from
// mark to mark until the word is done and the master praises the player; his second
// reply starts the acupoints, where a needle left off the pattern loses every life and
// the master comforts the player. The ball-game elder's duel is steered with the arrow
// keys until the player's well fills up; his fly swarm falls to one stab; his quick
// blade is won by typing the arrows shown, five times; his five pictures give up
// every difference to the player's clicks. The challenge master's river is crossed in
// seventeen trips by clicking people onto the raft, the go button and the people off
// again (some 2,500 frames: a minute of game time); his assassin run's first assassin
// is left to strike; his dice are thrown on even; his first level of mud dolls is
// clicked clean before the clock runs out on the second; his inner-force circles
// drain while nobody clicks. Each of his games leaves its table with the two
// game-hall requests and he praises or comforts the player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ErrorLogCapture.h"
#include "SceneGameRoad.h"
#include "engine/pictures/LightMasks.h"
#include "engine/pictures/ScreenPics.h"
#include "features/minigames/CarveBee.h"
#include "features/minigames/FastBlade.h"
#include "features/minigames/FindError.h"
#include "features/minigames/FindDirtDoll.h"
#include "features/minigames/FlapFly.h"
#include "features/minigames/InterForce.h"
#include "features/minigames/KillAssassin.h"
#include "features/minigames/MagicBall.h"
#include "features/minigames/OddEvenGame.h"
#include "features/minigames/PassRiver.h"
#include "fixtures/DemoGame.h"
#include "hud/TalkForm.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "support/RiverTrips.h"
#include "ui/Cursor.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "hud/HudState.h"

namespace {

struct SceneGamesRoad : TSceneGameRoad {
  Tcs_CarveBee* PlayWithTheMaster(int Reply) { return dynamic_cast<Tcs_CarveBee*>(Play("刺字师傅", Reply)); }
  // The needle's middle, where the player grabs it.
  TPoint Middle(const Tcs_CarveBee& g) const { return {g.FNeedle.X + 55, g.FNeedle.Y + 41}; }
};

TEST_F(SceneGamesRoad, TheCarvedWordIsDraggedFromMarkToMarkAndPraised) {
  Tcs_CarveBee* g = PlayWithTheMaster(0);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 9u);
  EXPECT_EQ(g->FVariant, 0);
  // The bees start high on the board; kept off the marks' rows for this run.
  g->FOffset = {0, 0, 0};
  Frames(2);
  // Shift, Ctrl and Alt with Insert: one more life each time, up to 15.
  for (int i = 0; i < 12; ++i) {
    KeyWith(THostEventKind::KeyDown, VK_INSERT, static_cast<TShiftState>(ssShift | ssCtrl | ssAlt));
    Frames(1);
  }
  EXPECT_EQ(g->FLives, 15);
  // The pointer over the needle's middle shows the grab cursor; the press takes it.
  const TPoint grab = Middle(*g);
  MoveTo(grab.X, grab.Y);
  EXPECT_EQ(wb_Cursor->Kind, 5);
  Push(THostEventKind::MouseDown, grab.X, grab.Y);
  Frames(1);
  ASSERT_TRUE(g->FDragging);
  // Along the pattern from mark to mark, in its order.
  for (int m = 0; m < 6; ++m) {
    const TPoint to = Tcs_CarveBee::RestartPoint(m);
    MoveTo(grab.X + to.X, grab.Y + to.Y - 250);
    EXPECT_EQ(g->FNeedle.X, to.X) << m;
    EXPECT_TRUE(g->FReached[static_cast<size_t>(m)]) << m;
  }
  EXPECT_TRUE(g->Finished());
  EXPECT_FALSE(g->FDragging);  // the needle is let go on the win
  Push(THostEventKind::MouseUp, grab.X, grab.Y);
  // Three seconds later the game ends and the master's praise follows.
  ASSERT_TRUE(Until([] { return wb_SceneCtrl->FSceneKind != 3; }, 200));
  ASSERT_TRUE(Until([this] { return SessionSlot(&THudState::wb_TalkForm)->Visible && Said("好手艺！针稳手定，佩服佩服。"); }));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(SceneGamesRoad, TheAcupointNeedleLeftOffThePatternLosesEveryLife) {
  Tcs_CarveBee* g = PlayWithTheMaster(1);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 19u);
  EXPECT_EQ(g->FVariant, 1);
  const TPoint grab = Middle(*g);
  MoveTo(grab.X, grab.Y);
  Push(THostEventKind::MouseDown, grab.X, grab.Y);
  Frames(1);
  // Dragged off the pattern: it freezes there, each fault costs a life and the needle
  // comes back to the start, released; the player drags it off again.
  for (int fault = 0; fault < 5; ++fault) {
    const TPoint at = Middle(*g);
    Push(THostEventKind::MouseDown, at.X, at.Y);
    MoveTo(at.X + 300, at.Y + 50);
    const uint8_t lives = g->FLives;
    ASSERT_TRUE(Until([&] { return g->FLives < lives; }, 100)) << fault;
    Push(THostEventKind::MouseUp, at.X + 300, at.Y + 50);
  }
  EXPECT_EQ(g->FState, Tcs_CarveBee::kFailed);
  ASSERT_TRUE(Until([] { return wb_SceneCtrl->FSceneKind != 3; }, 200));
  ASSERT_TRUE(Until([this] { return SessionSlot(&THudState::wb_TalkForm)->Visible && Said("手还不够稳，再练练吧。"); }));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(SceneGamesRoad, TheBallDuelIsSteeredWithTheArrowKeysUntilTheWellFills) {
  auto* g = dynamic_cast<Tcs_MagicBall*>(Play("球戏老人", 0));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 20u);
  EXPECT_TRUE(g->FOpponent);
  // Left and right move the falling ball, down speeds it for a point a press.
  ASSERT_EQ(g->FPhase[0], 1);
  const int column = g->FColumn[0];
  Key(column > 0 ? VK_LEFT : VK_RIGHT);
  EXPECT_NE(g->FColumn[0], column);
  const int32_t offset = g->FOffset[0];
  for (int i = 0; i < 3; ++i) Key(VK_DOWN);
  EXPECT_GE(g->FOffset[0], offset + 30);
  EXPECT_EQ(g->FScore[0], 3);
  // The player's well stands full but for its top cell under the ball (alternate
  // colours, no group): the next ball tops it out and the opponent wins.
  for (int r = 1; r < Tcs_MagicBall::kRows; ++r) g->PlaceBall(0, r, g->FColumn[0], r % 2 ? 8 : 9);
  ASSERT_TRUE(Until([&] { return g->FGamePhase == Tcs_MagicBall::kOver; }, 20));
  EXPECT_EQ(g->Lost(), 1);
  ASSERT_TRUE(Until([] { return wb_SceneCtrl->FSceneKind != 3; }, 60));
  ASSERT_TRUE(Until([this] { return SessionSlot(&THudState::wb_TalkForm)->Visible && Said("胜败乃兵家常事，再来一局吧。"); }));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(SceneGamesRoad, EveryFlyStabbedWinsTheEldersPraise) {
  auto* g = dynamic_cast<Tdg_FlapFly*>(Play("球戏老人", 1));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 27u);
  // The swarm gathered in the left zone, hovering: one stab to the left kills it.
  for (Tdg_Fly& f : g->FFlies) f.X = 90, f.Y = 60, f.Hovering = true, f.TurnTime = wb_NowTime;
  Frames(30);  // more than 500 ms after the start
  Key(VK_LEFT);
  EXPECT_EQ(g->FAlive, 0);
  EXPECT_EQ(wb_SmallGameResult, 1);
  ASSERT_TRUE(Until([] { return wb_SceneCtrl->FSceneKind != 3; }, 400));
  ASSERT_TRUE(Until([this] { return SessionSlot(&THudState::wb_TalkForm)->Visible && Said("后生可畏，老夫输得心服口服！"); }));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(SceneGamesRoad, TheQuickBladeIsWonByTypingTheArrowsFiveTimes) {
  auto* g = dynamic_cast<TIbb_FastBlade*>(Play("球戏老人", 2));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 28u);
  static const uint16_t keys[4] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT};
  for (int exchange = 0; exchange < 5; ++exchange) {
    ASSERT_TRUE(Until([g] { return g->FInputAllowed; })) << exchange;
    for (uint8_t code : g->FArrows) Key(keys[code]);
    EXPECT_EQ(g->FHits, exchange + 1);
    ASSERT_TRUE(Until([g] { return g->FShuffling || g->FDuelOver; })) << exchange;
  }
  EXPECT_EQ(g->FVerdict, 1u);
  EXPECT_EQ(g->FLives, 5);
  ASSERT_TRUE(Until([] { return wb_SceneCtrl->FSceneKind != 3; }, 400));
  ASSERT_TRUE(Until([this] { return SessionSlot(&THudState::wb_TalkForm)->Visible && Said("后生可畏，老夫输得心服口服！"); }));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(SceneGamesRoad, EveryDifferenceSpottedInFiveRoundsWinsThePraise) {
  auto* g = dynamic_cast<TMorvo_FindError*>(Play("球戏老人", 3));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 32u);
  const auto press = [&](int x, int y) {
    Push(THostEventKind::MouseDown, x, y);
    Push(THostEventKind::MouseUp, x, y);
    Frames(1);
  };
  press(400, 300);  // the rules give way to the pictures and the clock starts
  ASSERT_EQ(g->FState, TMorvo_FindError::kPlaying);
  for (size_t round = 0; round < 5; ++round) {
    ASSERT_TRUE(Until([&] { return g->FRound.size() == 3 + 2 * round && g->FLeftIndex == g->FLastIndex; }, 10));
    const std::vector<uint8_t> differences = g->FRound;
    const uint8_t puzzle = g->FPuzzle;
    for (uint8_t d : differences) {
      const TPoint p = TMorvo_FindError::DetailPoint(puzzle, d);
      press(p.X + 74 + 12, p.Y + 4 + 12);
    }
  }
  EXPECT_EQ(g->FState, TMorvo_FindError::kWon);
  EXPECT_EQ(g->FLifeIndex, 4);
  ASSERT_TRUE(Until([] { return wb_SceneCtrl->FSceneKind != 3; }, 400));
  ASSERT_TRUE(Until([this] { return SessionSlot(&THudState::wb_TalkForm)->Visible && Said("后生可畏，老夫输得心服口服！"); }));
  EXPECT_EQ(logs.Text(), "");
}

// The challenge master's games: his replies, the table they leave and his word.
struct ChallengeRoad : SceneGamesRoad {
  ISmallGame* Play(int Reply) { return SceneGamesRoad::Play("闯关师傅", Reply); }
  // Reply Reply's game, which must be number Game, its rules closed by a click on
  // nothing; null when it did not start.
  template <class TGame>
  TGame* StartPast(int Reply, uint32_t Game, int X, int Y) {
    auto* g = dynamic_cast<TGame*>(Play(Reply));
    if (!g || wb_SceneCtrl->FSmallGame != Game) return nullptr;
    Frames(1);
    Press(X, Y);
    return g->FStarted ? g : nullptr;
  }
  void Press(int x, int y) {
    Push(THostEventKind::MouseDown, x, y);
    Push(THostEventKind::MouseUp, x, y);
    Frames(1);
  }
  int SeenBytes(const std::string& bytes) const {
    int n = 0;
    for (const TSeenRequest& r : server->Seen()) n += r.Message == bytes ? 1 : 0;
    return n;
  }
  // The game is over: the table left, the master's word for the result.
  void ExpectEnd(bool Won) {
    ASSERT_TRUE(Until([] { return wb_SceneCtrl->FSceneKind != 3; }, 800));
    const char* word = Won ? "好本事，这一关算你过了！" : "功亏一篑，改日再来闯吧。";
    ASSERT_TRUE(Until([&] { return SessionSlot(&THudState::wb_TalkForm)->Visible && Said(word); }));
    // The two requests leave the throttled queue one after the other.
    EXPECT_TRUE(Until([&] { return SeenBytes(std::string("\x98\x16\x05\x00", 4)) == 1; }, 100));
    EXPECT_EQ(SeenBytes(std::string("\x98\xBE\x00\x03", 4)), 1);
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

TEST_F(ChallengeRoad, TheRiverIsCrossedInSeventeenTrips) {
  auto* g = StartPast<Twix_PassRiver>(0, 31, 700, 550);
  ASSERT_NE(g, nullptr);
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

TEST_F(ChallengeRoad, TheFirstAssassinLeftToStrikeFailsTheRun) {
  auto* g = StartPast<Twix_KillAssassin>(1, 30, 700, 60);
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(Until([g] { return g->FOver; }, 300));
  EXPECT_TRUE(g->FFailed);
  EXPECT_EQ(g->FKills, 0);
  ExpectEnd(false);
}

TEST_F(ChallengeRoad, TheDiceThrownOnEvenDecideTheMastersWord) {
  auto* g = dynamic_cast<Twix_OddEvenGame*>(Play(2));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 21u);
  Press(170, 170);  // even
  EXPECT_TRUE(g->FChosen);
  EXPECT_EQ(g->FChoice, 1);
  Press(260, 440);  // throw
  ASSERT_TRUE(Until([g] { return g->FRolling; }, 3));
  ASSERT_TRUE(Until([g] { return g->FFinished; }, 200));
  const bool won = g->DiceTotalIsEven() == 1;
  EXPECT_EQ(wb_SmallGameResult, won ? 1 : 0);
  ExpectEnd(won);
}

TEST_F(ChallengeRoad, TheFirstLevelOfDollsIsFoundAndTheSecondRunsOut) {
  // The light masks the client's run loads at start-up.
  struct TMasks {
    TMasks() { LoadLightMasks(); }
    ~TMasks() { FreeLightMasks(); }
  } masks;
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
  ASSERT_TRUE(Until([g] { return !g->FClicksEnabled && !g->FPause; }, 100));
  EXPECT_EQ(wb_SmallGameResult, 0);
  // The missed dolls are lit, the spots kept to the light picture at its corners.
  g->FDolls[0].X = 795, g->FDolls[0].Y = 595;
  g->FDolls[1].X = 2, g->FDolls[1].Y = 3;
  Frames(1);
  const auto light = [](int x, int y) { return wb_LightPic->Row(y)[x]; };
  EXPECT_GT(light(795, 595), 64);
  EXPECT_GT(light(2, 3), 64);
  ExpectEnd(false);
}

TEST_F(ChallengeRoad, CirclesLeftUnattendedRunEmpty) {
  auto* g = StartPast<Twix_InterForce>(4, 29, 700, 550);
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(Until([g] { return g->FFailed; }, 800));
  EXPECT_EQ(wb_SmallGameResult, 0);
  ExpectEnd(false);
}

}  // namespace
