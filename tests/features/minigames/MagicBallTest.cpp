// The falling-ball duel on crafted boards: which balls make a group, what a cleared
// group does to its column, the chain after it, the grey balls it pushes across, the
// moves the keys may make, the end check, the opponent's target, and the speed levels
// and the timed grey rows on the manual clock.
#include <gtest/gtest.h>

#include <memory>

#include "engine/util/FrameClock.h"
#include "features/minigames/MagicBall.h"
#include "platform/Types.h"

namespace {

class MagicBallTest : public ::testing::Test {
 protected:
  MagicBallTest() { wb_NowTime = 500'000; }
  // A game with empty boards (no pictures: the rules need none).
  std::unique_ptr<Tcs_MagicBall> Game() {
    const uint32_t seed = 3;
    return std::make_unique<Tcs_MagicBall>(0, &seed);
  }
  // Fills column Column of board P from the floor up with the colours given.
  static void Stack(Tcs_MagicBall& g, int P, int Column, std::initializer_list<uint8_t> Colours) {
    int row = Tcs_MagicBall::kRows - 1;
    for (uint8_t c : Colours) g.PlaceBall(P, row--, Column, c);
  }
  static uint8_t ColourAt(const Tcs_MagicBall& g, int P, int Row, int Column) {
    const Tcs_Ball& b = g.FBoard[static_cast<size_t>(P)][static_cast<size_t>(Row)][static_cast<size_t>(Column)];
    return b.Present && b.Visible ? b.Colour : 0;
  }
  static int Count(const Tcs_MagicBall& g, int P) {
    int n = 0;
    for (int r = 0; r < Tcs_MagicBall::kRows; ++r)
      for (int c = 0; c < Tcs_MagicBall::kColumns; ++c) n += g.Occupied(P, r, c);
    return n;
  }
};

TEST_F(MagicBallTest, GroupsOfFourVanishAndTheColumnsAboveDrop) {
  const struct {
    const char* What;
    void (*Build)(Tcs_MagicBall&);
    int Row, Column;
    int Size;
    bool Cleared;
    int32_t Score;
  } cases[] = {
      {"a 2 x 2 square is four",
       [](Tcs_MagicBall& g) {
         Stack(g, 0, 0, {1, 1, 2});
         Stack(g, 0, 1, {1, 1});
       },
       14, 0, 4, true, 300},
      {"three in a row stay and flash", [](Tcs_MagicBall& g) { Stack(g, 0, 0, {1, 1, 1}); }, 14, 0, 3, false, 0},
      {"grey balls never group",
       [](Tcs_MagicBall& g) {
         for (int c = 0; c < 5; ++c) g.PlaceBall(0, 14, c, Tcs_MagicBall::kGarbage);
       },
       14, 0, 1, false, 0},
      {"row 1 does not reach row 0", [](Tcs_MagicBall& g) { Stack(g, 0, 2, {3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 3, 3}); },
       2, 2, 2, false, 0},
      {"five across", [](Tcs_MagicBall& g) {
         for (int c = 2; c < 7; ++c) g.PlaceBall(0, 14, c, 5);
       },
       14, 4, 5, true, 500},
  };
  for (const auto& c : cases) {
    auto g = Game();
    c.Build(*g);
    bool cleared = false;
    EXPECT_EQ(g->ClearGroup(c.Row, c.Column, 0, cleared), c.Size) << c.What;
    EXPECT_EQ(cleared, c.Cleared) << c.What;
    EXPECT_EQ(g->FScore[0], c.Score) << c.What;
  }
  // After the square: the ball above it dropped to the floor, the rest is empty and
  // four explosions play.
  auto g = Game();
  cases[0].Build(*g);
  bool cleared = false;
  g->ClearGroup(14, 0, 0, cleared);
  EXPECT_EQ(ColourAt(*g, 0, 14, 0), 2);
  EXPECT_EQ(Count(*g, 0), 1);
  EXPECT_EQ(g->FBoomsUsed[0], 4);
  // Three of a kind flash until a fourth joins.
  auto three = Game();
  cases[1].Build(*three);
  three->ClearGroup(14, 0, 0, cleared);
  EXPECT_EQ(three->FBoard[0][13][0].State, 3);
}

TEST_F(MagicBallTest, GroupsOfSixOrMorePushGreyBallsIntoTheOtherBoard) {
  auto g = Game();
  // Ten of colour 6: the bottom row and two more above its left end.
  for (int c = 0; c < 8; ++c) g->PlaceBall(0, 14, c, 6);
  g->PlaceBall(0, 13, 0, 6);
  g->PlaceBall(0, 13, 1, 6);
  Stack(*g, 1, 5, {2, 3});
  bool cleared = false;
  EXPECT_EQ(g->ClearGroup(14, 3, 0, cleared), 10);
  EXPECT_TRUE(cleared);
  EXPECT_EQ(g->FScore[0], 1500);  // 150 a ball, as the smaller groups score
  // One full grey row and two grey balls in columns 0 and 1 pushed the other board up.
  for (int c = 0; c < 8; ++c) EXPECT_EQ(ColourAt(*g, 1, 14, c), Tcs_MagicBall::kGarbage) << c;
  EXPECT_EQ(ColourAt(*g, 1, 13, 0), Tcs_MagicBall::kGarbage);
  EXPECT_EQ(ColourAt(*g, 1, 13, 1), Tcs_MagicBall::kGarbage);
  EXPECT_EQ(ColourAt(*g, 1, 13, 2), 0);
  EXPECT_EQ(ColourAt(*g, 1, 13, 5), 2);
  EXPECT_EQ(ColourAt(*g, 1, 12, 5), 3);
  EXPECT_EQ(Count(*g, 1), 12);
  EXPECT_EQ(g->FPendingSound, "390903b");
}

TEST_F(MagicBallTest, ALandingClearsAndTheDropChainsAfterTheClearDelay) {
  // A landing that makes no group: the ball rests, the next one comes.
  auto g = Game();
  Stack(*g, 0, 0, {1, 2});
  g->FColumn[0] = 0;
  g->FOffset[0] = 25 * 11;  // still above its landing point
  g->FFalling[0].Colour = 3;
  g->Land(0);
  EXPECT_EQ(g->FPhase[0], 1);
  g->FOffset[0] = 25 * 12;
  g->Land(0);
  EXPECT_EQ(g->FPhase[0], 3);
  EXPECT_EQ(ColourAt(*g, 0, 12, 0), 3);
  EXPECT_FALSE(g->FFalling[0].Present);
  EXPECT_EQ(g->FPendingSound, "sg19");

  // Column 0 holds 1 1 1 2 2 from the floor, column 1 two 2s. A 1 landing on column 1
  // beside the top 1 makes four; the 2s above drop beside column 1's 2s, and after the
  // clear delay the rescan clears that square too.
  auto h = Game();
  Stack(*h, 0, 0, {1, 1, 1, 2, 2});
  Stack(*h, 0, 1, {2, 2});
  h->FColumn[0] = 1;
  h->FOffset[0] = 25 * 12;
  h->FFalling[0].Colour = 1;
  h->Land(0);
  EXPECT_EQ(h->FPhase[0], 2);
  EXPECT_EQ(h->FScore[0], 300);
  EXPECT_EQ(ColourAt(*h, 0, 14, 0), 2);
  EXPECT_EQ(ColourAt(*h, 0, 13, 0), 2);
  EXPECT_EQ(ColourAt(*h, 0, 12, 0), 0);
  EXPECT_EQ(ColourAt(*h, 0, 12, 1), 0);
  wb_NowTime += 300;
  h->RunPhases();
  EXPECT_EQ(h->FScore[0], 300);  // more than the delay must pass
  wb_NowTime += 1;
  h->RunPhases();
  EXPECT_EQ(h->FPhase[0], 2);  // the chain
  EXPECT_EQ(h->FScore[0], 600);
  EXPECT_EQ(Count(*h, 0), 0);
  wb_NowTime += 301;
  h->RunPhases();
  EXPECT_EQ(h->FPhase[0], 3);  // nothing more to clear
}

TEST_F(MagicBallTest, TheKeysMoveOnlyWhereTheStackIsBelowTheBall) {
  auto g = Game();
  g->FColumn[0] = 3;
  g->PlaceBall(0, 10, 2, 4);  // column 2's stack tops at row 10
  uint16_t left = VK_LEFT, right = VK_RIGHT, down = VK_DOWN;
  g->FOffset[0] = 226;  // lower than the top of the cell above row 10 (225)
  g->KeyDown(left, 0);
  EXPECT_EQ(g->FColumn[0], 3);
  g->FOffset[0] = 225;
  g->KeyDown(left, 0);
  EXPECT_EQ(g->FColumn[0], 2);
  g->FColumn[0] = 7;
  g->KeyDown(right, 0);
  EXPECT_EQ(g->FColumn[0], 7);
  // Down: ten pixels and a point while above the floor.
  g->FOffset[0] = 340;
  g->KeyDown(down, 0);
  EXPECT_EQ(g->FOffset[0], 350);
  EXPECT_EQ(g->FScore[0], 1);
  g->KeyDown(down, 0);
  EXPECT_EQ(g->FOffset[0], 350);
  EXPECT_EQ(g->FScore[0], 1);
}

TEST_F(MagicBallTest, TheFirstFilledTopColumnDecidesAndLostReportsIt) {
  const struct {
    int Board0Column, Board1Column;
    int32_t Score0, Score1;
    uint8_t Result;
    int32_t Lost;
  } cases[] = {
      {5, 2, 0, 0, 1, 0},   // the opponent's column comes first: the player wins
      {2, 5, 0, 0, 0, 1},   // the player's comes first
      {4, 4, 10, 20, 2, 1}, // both in one column: the scores decide
      {4, 4, 20, 10, 2, 0},
      {4, 4, 10, 10, 2, 0}, // a draw is no loss
  };
  for (const auto& c : cases) {
    auto g = Game();
    EXPECT_EQ(g->Lost(), -1);
    g->PlaceBall(0, 0, c.Board0Column, 1);
    g->PlaceBall(1, 0, c.Board1Column, 1);
    g->FScore = {c.Score0, c.Score1};
    g->Land(0);
    EXPECT_EQ(g->FGamePhase, Tcs_MagicBall::kOver);
    EXPECT_EQ(g->FResult, c.Result) << c.Board0Column << " " << c.Board1Column;
    EXPECT_EQ(g->Lost(), c.Lost) << c.Board0Column << " " << c.Board1Column;
    EXPECT_EQ(g->Finished(), c.Lost == 0);
  }
}

TEST_F(MagicBallTest, TheOpponentAimsAtItsColourOrTheDeepestFreeCell) {
  auto g = Game();
  EXPECT_EQ(g->ChooseTarget(3), 0);  // an empty board: the leftmost floor cell
  g->PlaceBall(1, 14, 3, 3);
  EXPECT_EQ(g->ChooseTarget(3), 2);  // its colour in column 3, column 2 free
  g->PlaceBall(1, 14, 1, 3);
  EXPECT_EQ(g->ChooseTarget(3), 2);  // closing the gap between two of its colour
  g->PlaceBall(1, 14, 2, 5);
  EXPECT_EQ(g->ChooseTarget(3), 0);  // the gap filled: beside the leftmost one
  EXPECT_EQ(g->ChooseTarget(6), 0);  // no ball of its colour: the deepest free cell

  // With an empty board it walks left one column a decision, then speeds up over it.
  auto h = Game();
  h->FOpponent = true;
  h->FColumn[1] = 3;
  for (int step = 0; step < 3; ++step) {
    wb_NowTime += 501;
    h->ComputerMove();
    EXPECT_EQ(h->FColumn[1], 2 - step);
  }
  EXPECT_EQ(h->FOffset[1], 9);
  EXPECT_EQ(h->FScore[1], 1);
  wb_NowTime += 100;
  h->ComputerMove();
  EXPECT_EQ(h->FOffset[1], 9);  // more than 100 ms between speed-ups
  wb_NowTime += 1;
  h->ComputerMove();
  EXPECT_EQ(h->FOffset[1], 18);
  EXPECT_EQ(h->FScore[1], 2);
  // A taller stack on the way holds it in its column.
  auto k = Game();
  k->FColumn[1] = 3;
  k->FOffset[1] = 101;  // below the top of the cell above its stack (100)
  k->PlaceBall(1, 5, 2, 4);
  wb_NowTime += 501;
  k->ComputerMove();
  EXPECT_EQ(k->FColumn[1], 3);
}

TEST_F(MagicBallTest, SpeedLevelsAndTimedGreyRowsFollowThePlayingTime) {
  auto g = Game();
  const uint32_t start = g->FStartTime;
  const struct {
    uint32_t At;
    uint8_t Step;
    uint16_t Interval, Decision;
  } levels[] = {{60'000, 1, 150, 500}, {60'001, 5, 100, 300}, {120'001, 10, 70, 200}, {180'001, 12, 50, 190}};
  for (const auto& l : levels) {
    wb_NowTime = start + l.At;
    g->UpdateSpeed();
    EXPECT_EQ(g->FFallStep[0], l.Step) << l.At;
    EXPECT_EQ(g->FFallInterval[1], l.Interval) << l.At;
    EXPECT_EQ(g->FDecisionInterval, l.Decision) << l.At;
  }
  auto h = Game();
  const auto at = [&](uint32_t ms) {
    wb_NowTime = h->FStartTime + ms;
    h->FElapsed = ms / 1000;
    h->AddTimedGarbage();
    return Count(*h, 0) / 8;
  };
  EXPECT_EQ(at(120'999), 0);
  EXPECT_EQ(at(121'000), 1);
  EXPECT_EQ(Count(*h, 1), 8);
  EXPECT_EQ(at(181'000), 1);
  EXPECT_EQ(at(181'001), 2);
}

}  // namespace
