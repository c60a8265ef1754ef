// The rules-screen games on the manual frame clock: the river crossing's rules as a
// table of banks and a search that solves the puzzle with them, its raft and clock;
// the assassin run's timing; the odd-or-even roll and its restarts; the mud dolls'
// pause, limits and levels; the inner-force drain; and the bytes each game leaves
// with.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/pictures/PlainPic.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/FindDirtDoll.h"
#include "features/minigames/InterForce.h"
#include "features/minigames/KillAssassin.h"
#include "features/minigames/OddEvenGame.h"
#include "features/minigames/PassRiver.h"
#include "hud/ControlForm.h"
#include "net/Commute.h"
#include "support/OwnSender.h"
#include "scene/SceneCtrl.h"
#include "support/RiverTrips.h"
#include "support/SentBytes.h"

namespace {

const std::vector<std::string> kLeaveBytes = {"98 BE 00 03", "98 16 05 00"};

// The screen, the frame clock and the connection the games' requests go to.
struct RulesGames : ::testing::Test {
  RulesGames() {
    wb_NowTime = 500'000;
    Screen.SetSize(800, 600);
    wb_Commute = &Commute;
    wb_MsgSender = Sender.get();
    wb_SmallGameResult = 7;
  }
  ~RulesGames() override {
    wb_MsgSender = nullptr;
    wb_Commute = nullptr;
  }
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& m : sender_test::TakeQueued(Commute)) out.push_back(sender_test::ToHex(m));
    return out;
  }
  // Frames of 20 ms until Done holds (at most Limit ms); the time it took.
  template <class G, class F>
  uint32_t FramesUntil(G& Game, F Done, uint32_t Limit = 200'000) {
    const uint32_t from = wb_NowTime;
    while (!Done() && wb_NowTime - from < Limit) {
      wb_NowTime += 20;
      Game.Paint(Screen);
    }
    return wb_NowTime - from;
  }
  template <class G>
  void Run(G& Game, uint32_t Ms) {
    FramesUntil(Game, [] { return false; }, Ms);
  }
  Twb_PlainPic Screen;
  Twb_Commute Commute;
  TOwnSender Sender;
};

// ---- The river crossing ----

using TBanks = std::array<bool, Twix_PassRiver::kPeople>;

TBanks Banks(const std::string& Right) {  // "R" at index i: person i on the right bank
  TBanks b{};
  for (size_t i = 0; i < b.size(); ++i) b[i] = Right[i] == 'R';
  return b;
}

TEST(RiverRules, EachBankStateBreaksTheFirstRuleThatHolds) {
  // Persons: 0 hero, 1 bandit, 2 master, 3 4 female disciples, 5 wife, 6 7 male disciples.
  const struct {
    const char* Right;
    int Rule;
  } cases[] = {
      {"LLLLLLLL", 0},  // everybody at the start
      {"RRRRRRRR", 0},  // everybody across
      {"LRLLLLLL", 0},  // the bandit alone on a bank
      {"RRLLLLLL", 0},  // the bandit beside the hero
      {"RLLLLLLL", 1},  // the hero away: the bandit with the others
      {"LRRLLRLL", 1},  // the bandit with master and wife, the hero away
      {"LRLLLLLR", 1},  // the bandit with one male disciple
      {"LLRLLLRL", 2},  // the master with a male disciple, the wife away
      {"LLRLLLLL", 3},  // the master alone across: the wife is left with the girls
      {"RRLLLRLL", 2},  // the wife across: the master is left with the boys (tested first)
      {"RRLRLLLL", 0},  // a female disciple across with hero and bandit
      {"LLLRRRRR", 3},  // the wife with the girls and the boys, the master away
      {"RRRLLLRR", 2},  // master with the boys, wife away
  };
  for (const auto& c : cases) EXPECT_EQ(Twix_PassRiver::RuleBroken(Banks(c.Right)), c.Rule) << c.Right;
}

TEST(RiverRules, TheShortestCrossingTakesSeventeenTrips) {
  // Breadth first: no solution of fewer trips exists.
  const std::vector<std::vector<int>> trips = river_test::ShortestTrips();
  ASSERT_EQ(trips.size(), 17u);
  // Played on the game's banks, every trip keeps the rules and the last brings all over.
  TBanks banks{};
  for (size_t t = 0; t < trips.size(); ++t) {
    for (int who : trips[t]) banks[static_cast<size_t>(who)] = t % 2 == 0;
    EXPECT_EQ(Twix_PassRiver::RuleBroken(banks), 0) << t;
  }
  for (bool right : banks) EXPECT_TRUE(right);
}

TEST_F(RulesGames, TheRaftTakesTwoRowsOnlyWithARowerAndMovesEightPixelsAStep) {
  Twix_PassRiver g;
  g.Paint(Screen);  // the rules screen
  const TPoint bandit = Twix_PassRiver::LeftPlace(1), disciple = Twix_PassRiver::LeftPlace(6);
  // The click that closes the rules boards the bandit already.
  g.Click(bandit.X + 5, bandit.Y + 5);
  EXPECT_TRUE(g.FStarted);
  EXPECT_EQ(g.FPeople[1].Seat, 1);
  g.Click(disciple.X + 5, disciple.Y + 5);
  EXPECT_EQ(g.FPeople[6].Seat, 2);
  const TPoint hero = Twix_PassRiver::LeftPlace(0);
  g.Click(hero.X + 5, hero.Y + 5);  // a third does not board
  EXPECT_FALSE(g.FPeople[0].OnRaft);
  g.Click(440, 440);  // go: nobody aboard rows
  EXPECT_TRUE(g.FNobodyCanRow);
  EXPECT_FALSE(g.FMoving);
  // A click on a person aboard sends him back to his place.
  const TPoint seat2 = g.SeatPoint(2);
  g.Click(seat2.X + 5, seat2.Y + 5);
  EXPECT_FALSE(g.FPeople[6].OnRaft);
  EXPECT_EQ(g.FPeople[6].X, disciple.X);
  g.Click(hero.X + 5, hero.Y + 5);
  EXPECT_EQ(g.FPeople[0].Seat, 2);
  g.Click(440, 440);
  EXPECT_FALSE(g.FNobodyCanRow);
  EXPECT_TRUE(g.FMoving);
  // 8 px every 30 ms; the passengers are across from the first step on.
  wb_NowTime += 20;
  g.Paint(Screen);
  EXPECT_EQ(g.FRaftX, 135);
  wb_NowTime += 30;
  g.Paint(Screen);
  EXPECT_EQ(g.FRaftX, 143);
  EXPECT_TRUE(g.FPeople[0].Right);
  EXPECT_TRUE(g.FPeople[1].Right);
  EXPECT_EQ(g.FPeople[0].X, g.SeatPoint(2).X);
  const uint32_t took = FramesUntil(g, [&] { return !g.FMoving; });
  EXPECT_EQ(g.FRaftX, 391);  // the first step past 385
  EXPECT_GE(took, 31u * 30);
  // Others on the left bank are left with nobody to guard them: rule 1 is not broken
  // (the hero went with the bandit), but master and wife stayed together.
  EXPECT_EQ(g.FRule, 0);
  EXPECT_FALSE(g.FFailed);
  // Only people on the raft's bank react now.
  g.Click(disciple.X + 5, disciple.Y + 5);
  EXPECT_FALSE(g.FPeople[6].OnRaft);
}

TEST_F(RulesGames, ABrokenRuleFailsAndLeavesThreeSecondsLater) {
  Twix_PassRiver g;
  g.Paint(Screen);
  const TPoint hero = Twix_PassRiver::LeftPlace(0);
  g.Click(hero.X + 5, hero.Y + 5);  // the hero alone rows away from the bandit
  g.Click(440, 440);
  Run(g, 60);
  EXPECT_EQ(g.FRule, 1);
  EXPECT_TRUE(g.FFailed);
  EXPECT_EQ(wb_SmallGameResult, 0);
  const uint32_t failed = g.FFailTime;
  FramesUntil(g, [&] { return g.FEnded; });
  EXPECT_GT(wb_NowTime - failed, 3'000u);
  EXPECT_LE(wb_NowTime - failed, 3'020u);
  EXPECT_EQ(Sent(), kLeaveBytes);
}

TEST_F(RulesGames, TheLastCrossingSucceedsAsItLeavesAndTheEndComesSixSecondsLater) {
  Twix_PassRiver g;
  g.Paint(Screen);
  for (int i = 2; i < Twix_PassRiver::kPeople; ++i) g.FPeople[static_cast<size_t>(i)].Right = true;
  const TPoint hero = Twix_PassRiver::LeftPlace(0), bandit = Twix_PassRiver::LeftPlace(1);
  g.Click(hero.X + 5, hero.Y + 5);
  g.Click(bandit.X + 5, bandit.Y + 5);
  g.Click(440, 440);
  Run(g, 60);
  EXPECT_EQ(wb_SmallGameResult, 1);
  EXPECT_FALSE(g.FFailed);
  const uint32_t from = wb_NowTime;
  FramesUntil(g, [&] { return g.FEnded; });
  EXPECT_NEAR(static_cast<double>(wb_NowTime - from), 6'000, 60);
  EXPECT_EQ(Sent(), kLeaveBytes);
}

TEST_F(RulesGames, TheRiverClockFailsWithoutTouchingTheResult) {
  Twix_PassRiver g;
  g.Paint(Screen);
  g.Click(700, 300);  // starts the clock on nothing
  Run(g, 120'000);
  EXPECT_FALSE(g.FFailed);
  Run(g, 40);
  EXPECT_TRUE(g.FFailed);
  EXPECT_EQ(wb_SmallGameResult, 7);
  FramesUntil(g, [&] { return g.FEnded; });
  EXPECT_EQ(Sent(), kLeaveBytes);
}

// ---- The assassin run ----

struct AssassinRun : RulesGames {
  // Started by a click on nothing, with the first assassin of kind Kind.
  std::unique_ptr<Twix_KillAssassin> Start(int Kind, uint32_t Game = 30) {
    const uint32_t seed = 3;
    auto g = std::make_unique<Twix_KillAssassin>(Game, &seed);
    g->Paint(Screen);
    g->Click(700, 40);
    g->FKind = Kind;
    return g;
  }
  void ToArrival(Twix_KillAssassin& g) { FramesUntil(g, [&] { return g.FArrived; }); }
};

TEST_F(AssassinRun, ACutLandsOnlyBeforeTheAttack) {
  const struct {
    uint32_t After;
    int Kind;
    int Kills;
  } cases[] = {{100, 0, 1}, {480, 0, 1}, {520, 0, 0}, {300, 1, 1}, {300, 2, 0}};
  for (const auto& c : cases) {
    auto g = Start(c.Kind);
    const uint32_t from = wb_NowTime;
    ToArrival(*g);
    // Four frames of 300 ms (frame 0 counts as the first).
    EXPECT_NEAR(static_cast<double>(wb_NowTime - from), 1'200, 100);
    Run(*g, c.After);
    const TRect box = Twix_KillAssassin::HitBox(c.Kind);
    g->Click(box.Left + 5, box.Top + 5);
    EXPECT_EQ(g->FKills, c.Kills) << c.After << " kind " << c.Kind;
  }
}

TEST_F(AssassinRun, AHitPlayerFailsAboutOnePointEightSecondsAfterTheArrival) {
  auto g = Start(0);
  ToArrival(*g);
  const uint32_t arrival = g->FArrivalTime;
  FramesUntil(*g, [&] { return g->FOver; });
  EXPECT_TRUE(g->FFailed);
  EXPECT_EQ(wb_SmallGameResult, 0);
  EXPECT_NEAR(static_cast<double>(g->FEndTime - arrival), 1'800, 60);
  FramesUntil(*g, [&] { return g->FEnded; });
  EXPECT_NEAR(static_cast<double>(wb_NowTime - g->FEndTime), 3'000, 30);
  EXPECT_EQ(Sent(), kLeaveBytes);
}

TEST_F(AssassinRun, OnlyAJumpEscapesTheHiddenWeaponAndASecondClickIsIgnored) {
  auto g = Start(2);
  ToArrival(*g);
  const TRect box = Twix_KillAssassin::HitBox(2);
  g->Click(box.Left + 5, box.Top + 5);  // a cut: no kill
  g->Click(200, 300);                   // the jump comes too late: the second click
  EXPECT_FALSE(g->FJumping);
  FramesUntil(*g, [&] { return g->FOver; }, 3'000);
  EXPECT_TRUE(g->FFailed);

  auto h = Start(2);
  ToArrival(*h);
  Run(*h, 100);
  h->Click(200, 300);  // on the swordsman: swing and jump
  EXPECT_TRUE(h->FJumping);
  EXPECT_TRUE(h->FSwinging);
  Run(*h, 3'000);
  EXPECT_FALSE(h->FOver);
  EXPECT_EQ(h->FY, Twix_KillAssassin::kRunY);
  EXPECT_FALSE(h->FHurt);
}

TEST_F(AssassinRun, TheTenthKillWinsAtOnceAndTheClockFailsAtSixtySeconds) {
  auto g = Start(1);
  g->FKills = 9;
  ToArrival(*g);
  const TRect box = Twix_KillAssassin::HitBox(1);
  g->Click(box.Left + 5, box.Top + 5);
  Run(*g, 20);
  EXPECT_TRUE(g->FOver);
  EXPECT_FALSE(g->FFailed);
  EXPECT_EQ(wb_SmallGameResult, 1);

  auto h = Start(0);
  h->FStartTime = wb_NowTime - 59'990;
  h->Paint(Screen);
  EXPECT_FALSE(h->FOver);
  Run(*h, 20);
  EXPECT_TRUE(h->FOver);
  EXPECT_TRUE(h->FFailed);
}

TEST_F(AssassinRun, TheContestRoundAnswersTheChallengeInsteadOfLeaving) {
  auto panel = std::make_unique<Twb_ControlForm>();
  wb_ControlForm = panel.get();
  panel->FContestValues = {1, 2, 3};
  const struct {
    uint32_t Game;
    uint8_t Mode;
    std::vector<std::string> Bytes;
  } cases[] = {{61, 3, {"31 7C 01 00 02 00 03 00 01"}}, {61, 2, kLeaveBytes}, {30, 3, kLeaveBytes}};
  for (const auto& c : cases) {
    panel->FRemainKind = c.Mode;
    auto g = Start(0, c.Game);
    FramesUntil(*g, [&] { return g->FEnded; });
    EXPECT_TRUE(g->FFailed);
    EXPECT_EQ(Sent(), c.Bytes) << c.Game << " mode " << int(c.Mode);
  }
  wb_ControlForm = nullptr;
}

// ---- Odd or even ----

TEST_F(RulesGames, TheDiceRollThirteenStepsAndTheParityDecides) {
  for (uint32_t seed : {1u, 2u, 5u, 9u}) {
    for (uint8_t choice : {0, 1}) {
      Twix_OddEvenGame g(&seed);
      g.Click(200, 300);  // a press on nothing: no choice
      g.Click(210, 430);  // throw before a choice: nothing rolls
      Run(g, 400);
      EXPECT_FALSE(g.FRolling);
      g.Click(160, choice ? 160 : 90);
      EXPECT_EQ(g.FChoice, choice);
      Run(g, 20);
      EXPECT_TRUE(g.FRolling);
      FramesUntil(g, [&] { return g.FFinished; });
      std::minstd_rand r(seed);
      const int d1 = static_cast<int>(r() % 6), d2 = static_cast<int>(r() % 6);
      EXPECT_EQ(g.FDie1, d1);
      EXPECT_EQ(g.FDie2, d2);
      EXPECT_EQ(g.FSteps, 13u);
      EXPECT_EQ(wb_SmallGameResult, (d1 + d2) % 2 == 0 ? choice : 1 - choice) << seed;
      // A click hides the result, which stays; the end still comes 3 s after it.
      const uint32_t shown = g.FFinishTime;
      const int result = wb_SmallGameResult;
      g.Click(10, 10);
      FramesUntil(g, [&] { return g.FEnded; });
      EXPECT_EQ(wb_SmallGameResult, result);
      EXPECT_NEAR(static_cast<double>(wb_NowTime - shown), 3'000, 25);
      EXPECT_EQ(Sent(), kLeaveBytes);
    }
  }
}

TEST_F(RulesGames, APressDuringTheRollRestartsTheCountSoThatRollShowsNoResult) {
  const uint32_t seed = 4;
  Twix_OddEvenGame g(&seed);
  g.Click(160, 160);
  g.Click(210, 430);
  FramesUntil(g, [&] { return g.FSteps == 6; });
  g.Click(10, 10);  // anywhere
  EXPECT_EQ(g.FSteps, 0u);
  // The roll ends seven steps later without a result and the dice roll on.
  FramesUntil(g, [&] { return g.FFrame == 0 && !g.FThrowPressed; });
  EXPECT_FALSE(g.FFinished);
  Run(g, 10'000);
  EXPECT_FALSE(g.FFinished);
  EXPECT_TRUE(g.FRolling);
  EXPECT_EQ(wb_SmallGameResult, 7);
  // The leave button still works, at the next frame.
  g.Click(500, 430);
  EXPECT_TRUE(Sent().empty());
  Run(g, 20);
  EXPECT_TRUE(g.FEnded);
  EXPECT_EQ(Sent(), kLeaveBytes);
}

// ---- The mud dolls ----

struct MudDolls : RulesGames {
  // Clicks every doll of the level, each at its corner, first unfound first.
  static void FindAll(Twix_FindDirtDollGame& g) {
    const int level = g.FLevel;
    for (int guard = 0; guard < 40 && g.FLevel == level && !g.FWon; ++guard)
      for (const Twix_MudDoll& d : g.FDolls)
        if (!d.Found && !d.Hit.IsEmpty()) {
          g.Click(d.X, d.Y);
          break;
        }
  }
};

TEST_F(MudDolls, ThePauseIgnoresClicksAndEachLevelHasItsLimit) {
  const uint32_t seed = 8;
  Twix_FindDirtDollGame g(&seed);
  const uint32_t limits[] = {40'000, 40'000, 40'000, 50'000, 60'000, 70'000};
  for (int level = 1; level <= 6; ++level) {
    EXPECT_EQ(g.FLevel, level);
    EXPECT_EQ(Twix_FindDirtDollGame::TimeLimit(level), limits[level - 1]);
    // In the pause the dolls show but a click takes none.
    Run(g, 9'980);
    const Twix_MudDoll first = g.FDolls[0];
    g.Click(first.X, first.Y);
    EXPECT_EQ(g.FFoundInLevel, 0);
    EXPECT_TRUE(g.FPause);
    Run(g, 40);
    EXPECT_TRUE(g.FClicksEnabled);
    FindAll(g);
  }
  EXPECT_TRUE(g.FWon);
  EXPECT_EQ(g.FFoundInGame, 3 + 6 + 9 + 12 + 15 + 18);
  Run(g, 20);
  EXPECT_EQ(wb_SmallGameResult, 1);
  FramesUntil(g, [&] { return g.FEnded; });
  EXPECT_NEAR(static_cast<double>(wb_NowTime - g.FWonTime), 5'000, 25);
  EXPECT_EQ(Sent(), kLeaveBytes);
}

TEST_F(MudDolls, OneClickTakesOnlyTheFirstOfOverlappingDolls) {
  const uint32_t seed = 8;
  Twix_FindDirtDollGame g(&seed);
  for (int i = 0; i < 3; ++i) {
    Twix_MudDoll& d = g.FDolls[static_cast<size_t>(i)];
    d.X = 300 + i, d.Y = 200;
    d.Hit = TRect{d.X, d.Y, d.X + 6, d.Y + 10};
  }
  Run(g, 10'020);
  g.Click(302, 205);
  EXPECT_TRUE(g.FDolls[0].Found);
  EXPECT_FALSE(g.FDolls[1].Found);
  EXPECT_EQ(g.FFoundInLevel, 1);
  g.Click(100, 100);  // a miss still runs the level test, to no effect
  EXPECT_EQ(g.FLevel, 1);
}

TEST_F(MudDolls, TheLimitIncludesThePauseAndFailsTheGame) {
  const uint32_t seed = 2;
  Twix_FindDirtDollGame g(&seed);
  Run(g, 10'020);
  g.Click(g.FDolls[0].X, g.FDolls[0].Y);
  Run(g, 40'000 - 10'020);
  EXPECT_TRUE(g.FClicksEnabled);
  Run(g, 20);
  EXPECT_FALSE(g.FClicksEnabled);
  EXPECT_EQ(wb_SmallGameResult, 0);
  const Twix_MudDoll second = g.FDolls[1];
  g.Click(second.X, second.Y);
  EXPECT_FALSE(g.FDolls[1].Found);
  FramesUntil(g, [&] { return g.FEnded; });
  EXPECT_NEAR(static_cast<double>(wb_NowTime - g.FLevelStart), 45'000, 25);
  EXPECT_EQ(Sent(), kLeaveBytes);
}

// ---- Inner force ----

TEST_F(RulesGames, ADrainFollowsTheTimePassedAndAStallStopsAtTheLastCircle) {
  const uint32_t seed = 6;
  Twix_InterForce g(&seed);
  g.Paint(Screen);
  g.Click(10, 10);
  const auto total = [&] {
    int t = 0;
    for (const Twix_ForcePerson& p : g.FPeople) t += p.Drain;
    return t;
  };
  const struct {
    uint32_t Gap;
    int Steps;
  } cases[] = {{60, 0}, {61, 1}, {179, 1}, {180, 4}, {300, 6}};
  for (const auto& c : cases) {
    for (Twix_ForcePerson& p : g.FPeople) p.Drain = 0;
    g.FLastDrain = wb_NowTime;
    wb_NowTime += c.Gap;
    g.Drain();
    EXPECT_EQ(total(), c.Steps) << c.Gap;
  }
  // A stall of ten seconds: 167 steps, each circle stops at its empty frame.
  for (Twix_ForcePerson& p : g.FPeople) p.Drain = 0;
  g.FLastDrain = wb_NowTime;
  wb_NowTime += 10'000;
  g.Drain();
  for (const Twix_ForcePerson& p : g.FPeople) EXPECT_EQ(p.Drain, Twix_InterForce::kEmpty);
  g.Paint(Screen);
  EXPECT_TRUE(g.FFailed);
  EXPECT_EQ(wb_SmallGameResult, 0);
  FramesUntil(g, [&] { return g.FEnded; });
  EXPECT_NEAR(static_cast<double>(wb_NowTime - g.FFailTime), 6'000, 25);
  EXPECT_EQ(Sent(), kLeaveBytes);
}

TEST_F(RulesGames, AClickRefillsOneStepAndSixtySecondsWin) {
  const uint32_t seed = 6;
  Twix_InterForce g(&seed);
  g.Paint(Screen);
  g.FPeople[2].Drain = 3;
  const TRect hit = g.FPeople[2].Hit;
  g.Click(hit.Left + 2, hit.Top + 50);  // the first click refills as well
  EXPECT_TRUE(g.FStarted);
  EXPECT_EQ(g.FPeople[2].Drain, 2);
  g.Click(g.FPeople[0].Hit.Left + 2, hit.Top + 50);  // a full circle stays full
  EXPECT_EQ(g.FPeople[0].Drain, 0);
  // Kept full by the player for the minute.
  FramesUntil(g, [&] {
    for (Twix_ForcePerson& p : g.FPeople) p.Drain = 0;
    return g.FWon;
  });
  EXPECT_FALSE(g.FFailed);
  EXPECT_EQ(wb_SmallGameResult, 1);
  const uint32_t won = wb_NowTime;
  FramesUntil(g, [&] { return g.FEnded; });
  EXPECT_NEAR(static_cast<double>(wb_NowTime - won), 6'000, 25);
  EXPECT_EQ(Sent(), kLeaveBytes);
}

}  // namespace
