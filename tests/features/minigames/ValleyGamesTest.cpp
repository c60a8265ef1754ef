// The bird catching, the sheet cutting, the poison brewing and the eagle hopping on
// the manual frame clock with seeded generators: the birds' waves, grab boxes and
// baskets, the decision at countdown 0 and its contest bytes; the paper's zone for
// every difficulty and the clamp, cuts on the zone's lines, ten cuts and the reports
// of the race and contest games; the wanted kinds' weights, scoring drops, a release
// at x 0 and the wave that waits for a carried creature; the eagle jump's arc, its
// landing box, a fall with the last life and the fly-away's result.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "engine/pictures/PlainPic.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/BigEagle.h"
#include "features/minigames/Bird.h"
#include "features/minigames/Ozm_Paper.h"
#include "features/minigames/Poison.h"
#include "fixtures/DemoBirdGames.h"
#include "fixtures/DemoFairGames.h"
#include "fixtures/DemoSmallGames.h"
#include "fixtures/MrgWriter.h"
#include "hud/ControlForm.h"
#include "net/Commute.h"
#include "platform/Paths.h"
#include "scene/SceneCtrl.h"
#include "support/OwnSender.h"
#include "support/SentBytes.h"
#include "support/TempFolder.h"

namespace {

// Plays four minigames against demo archives in a temporary folder, on a clock that moves only
// when a frame or a test adds to wb_NowTime. The constructor points the globals for the data
// folder, connection and sender at this fixture's own objects, and the destructor unhooks them in
// its body, before the members they point to are destroyed. Tests put a game into a chosen state
// by writing its fields, then call Run for the logic alone or Frame for the logic and the drawing.
// Outcomes are read from the fields, from wb_SmallGameResult and from the messages queued on
// Commute.
struct ValleyGames : ::testing::Test {
  ValleyGames() {
    FSavedFolder = wb_DataFolder;
    wb_DataFolder = Folder.Real() + "/";
    std::filesystem::create_directories(Folder.Real("pic"));
    std::vector<fixtures::TMrgEntry> sprites = fixtures::DemoSmallGamePictures();
    for (fixtures::TMrgEntry& e : fixtures::DemoBirdGamePictures()) sprites.push_back(std::move(e));
    for (fixtures::TMrgEntry& e : fixtures::DemoWardFrame()) sprites.push_back(std::move(e));
    EXPECT_TRUE(fixtures::WriteMrg(Folder.Real("pic/OzmGame.mrg"), sprites));
    EXPECT_TRUE(fixtures::WriteMrg(Folder.Real("pic/OzmGB.mrg"), fixtures::DemoBirdGameBoards()));
    EXPECT_TRUE(fixtures::WriteMrg(Folder.Real("pic/OzmGame2.mrg"), fixtures::DemoEaglePictures()));
    EXPECT_TRUE(fixtures::WriteMrg(Folder.Real("pic/OzmGB2.mrg"), fixtures::DemoEagleBoards()));
    // Must follow the change of wb_DataFolder, so that no path found under the former folder is
    // used for the demo archives; the destructor does the same after restoring it.
    ClearPathCache();
    wb_NowTime = 3'000'000;
    Screen.SetSize(800, 600);
    wb_Commute = &Commute;
    wb_MsgSender = Sender.get();
    wb_SmallGameResult = 0;
  }
  ~ValleyGames() override {
    wb_ControlForm = nullptr;
    wb_MsgSender = nullptr;
    wb_Commute = nullptr;
    wb_DataFolder = FSavedFolder;
    ClearPathCache();
  }
  // Takes the queued messages out as it reads them, so a second call returns only what was sent
  // since. The tests that loop over several games rely on this to compare each game with its own
  // message.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& m : sender_test::TakeQueued(Commute)) out.push_back(sender_test::ToHex(m));
    return out;
  }
  // A contest panel in mode Mode with the values 1, 2, 3.
  void ContestPanel(uint8_t Mode) {
    Panel = std::make_unique<Twb_ControlForm>();
    Panel->FContestValues = {1, 2, 3};
    Panel->FRemainKind = Mode;
    wb_ControlForm = Panel.get();
  }
  // One 20 ms frame: the logic with the mouse at the screen point (X, Y), then the
  // drawing.
  void Frame(TBird& G, int32_t X = 0, int32_t Y = 0) {
    wb_NowTime += 20;
    G.Tick(X, Y);
    G.Paint(Screen);
  }
  void Frame(TOzm_Paper& G) {
    wb_NowTime += 20;
    G.Tick(0, 0);
    G.Paint(Screen);
  }
  void Frame(TPoison& G, int32_t X = 0, int32_t Y = 0) {
    wb_NowTime += 20;
    G.Tick(X, Y);
    // Unlike the other three games, this one also needs the mouse for its drawing, in playfield
    // coordinates. The playfield starts at (74, 4) on the screen, so a mouse at (300, 300) is
    // drawn at (226, 296).
    G.Paint(Screen, X - 74, Y - 4);
  }
  void Frame(TBigEagle& G) {
    wb_NowTime += 20;
    G.Tick(0, 0);
    G.Paint(Screen);
  }
  // Done is tested before the first frame, so a condition that already holds costs no time. Limit
  // counts game milliseconds, not frames: the default of 130,000 allows 6,500 frames. False means
  // the limit ran out, which callers that depend on the condition must assert.
  template <class G, class F>
  bool FramesUntil(G& Game, F Done, uint32_t Limit = 130'000) {
    const uint32_t from = wb_NowTime;
    while (!Done()) {
      if (wb_NowTime - from >= Limit) return false;
      Frame(Game);
    }
    return true;
  }
  TTempFolder Folder;
  std::string FSavedFolder;
  Twb_PlainPic Screen;
  Twb_Commute Commute;
  TOwnSender Sender;
  std::unique_ptr<Twb_ControlForm> Panel;
};

// ---- Bird catching ----

struct BirdCatching : ValleyGames {
  // The fixed seed makes every run repeat the same flights. The game is handed back once the
  // countdown is down to 60, with the first third of the birds in the air.
  std::unique_ptr<TBird> Start(int32_t Kind, uint32_t Game = 5) {
    const uint32_t seed = 11;
    auto g = std::make_unique<TBird>(Kind, Game, &seed);
    FramesUntil(*g, [&] { return g->FCountdown <= 60; });
    return g;
  }
  // Bird 0 held in the hand and dropped at the playfield point (X, Y).
  void DropFirstBird(TBird& G, int32_t X, int32_t Y) {
    TBirdRecord& b = G.FBirds[0];
    b.X = b.StartX = 200, b.Y = b.StartY = 200;
    // Restarting the flight at the present moment keeps the bird at (200, 200) for the next Run.
    // In wing frame 1 the press at (220, 220) is then 20 pixels into the bird both ways, inside
    // the grab box that starts at (14, 2) and ends before (43, 54).
    b.StartTime = wb_NowTime;
    G.FWingFrame = 1;
    G.MouseDown(0, 0, 74 + 220, 4 + 220);
    G.Run(220, 220);
    ASSERT_TRUE(b.Held);
    // The hand has to reach the drop point while still holding the bird; the release is only
    // recorded by MouseUp and is judged by the Run after it.
    G.Run(X, Y);
    G.MouseUp(0, 0, 74 + X, 4 + Y);
    G.Run(X, Y);
  }
};

TEST_F(BirdCatching, TheKindsGiveTheBirdsAndTheyComeInThreeWaves) {
  for (int32_t kind = 1; kind <= 5; ++kind) {
    auto g = Start(kind);
    const int32_t n = TBird::kKinds[kind].Birds, c = n / 3;
    ASSERT_EQ(static_cast<int32_t>(g->FBirds.size()), n) << kind;
    EXPECT_EQ(g->FSpeed, TBird::kKinds[kind].Speed);
    EXPECT_EQ(wb_SmallGameResult, n);
    EXPECT_EQ(g->FActive, c);
    // A wave is called in by the number of birds left, not by time. With the 9 birds of kind 1, 6
    // left brings the active birds from 3 to 6, and 3 left brings them to 9.
    g->FBirdsLeft = n - c;  // the first wave caught
    g->Run(0, 0);
    EXPECT_EQ(g->FActive, 2 * c) << kind;
    g->FBirdsLeft = n - 2 * c;
    g->Run(0, 0);
    EXPECT_EQ(g->FActive, n) << kind;
  }
  // A kind outside the table gets the bird count of kind 5.
  EXPECT_EQ(TBird::BirdsOf(9), 15);
}

TEST_F(BirdCatching, ThePressGrabsInsideTheWingFramesBoxWithItsFarEdgesOut) {
  auto g = Start(1);
  const struct {
    int32_t Frame, X, Y;
    bool Hit;
  } cases[] = {{1, 14, 2, true},   {1, 42, 53, true},  {1, 43, 20, false}, {1, 20, 54, false}, {2, 13, 20, false},
               {3, 14, 17, true},  {4, 43, 61, true},  {3, 20, 16, false}, {5, 14, 23, true},  {6, 42, 40, false},
               {7, 15, 19, true},  {8, 42, 49, true},  {8, 14, 30, false}, {7, 20, 50, false}};
  for (const auto& c : cases) {
    g->FWingFrame = c.Frame;
    g->FPressX = 100 + c.X;
    g->FPressY = 100 + c.Y;
    // The grabbed state is cleared for each case, so that a hit in one row cannot influence the
    // next.
    g->FGrabbed = false;
    EXPECT_EQ(g->HitBird(100, 100), c.Hit) << c.Frame << " " << c.X << "," << c.Y;
  }
}

TEST_F(BirdCatching, AReleaseInTheLitBasketCountsAndLightsAnotherOne) {
  auto g = Start(1);
  g->FBasket = 2;
  DropFirstBird(*g, 490, 150);  // the box's near corner; its far edges are out
  EXPECT_TRUE(g->FBirds[0].Caught);
  EXPECT_EQ(g->FBirdsLeft, 8);
  EXPECT_NE(g->FBasket, 2);
  EXPECT_GE(g->FBasket, 1);
  EXPECT_LE(g->FBasket, 4);
  // Each basket is tried at two corners: one on its right edge, which must miss, and one on its
  // left edge in the last row above Bottom, which must hit. Left and top belong to the box, right
  // and bottom do not.
  for (int32_t b = 1; b <= 4; ++b) {
    const TRect box = TBird::BasketBox(b);
    g->FBasket = b;
    g->FReleaseX = box.Right;
    g->FReleaseY = box.Top;
    EXPECT_FALSE(g->DropInBasket()) << b;
    g->FReleaseX = box.Left;
    g->FReleaseY = box.Bottom - 1;
    EXPECT_TRUE(g->DropInBasket()) << b;
  }
}

TEST_F(BirdCatching, ADropOutsideTheBasketFreesTheBirdWhereItWasLet) {
  auto g = Start(1);
  g->FBasket = 1;
  DropFirstBird(*g, 320, 240);
  const TBirdRecord& b = g->FBirds[0];
  EXPECT_FALSE(b.Caught);
  EXPECT_FALSE(b.Held);
  EXPECT_EQ(g->FBirdsLeft, 9);
  // It flies on from the drop point (less the hand's offset).
  EXPECT_NEAR(b.X, 320 - 23, 2);
  EXPECT_NEAR(b.Y, 240 - 23, 2);
}

TEST_F(BirdCatching, CountdownZeroWithBirdsLeftLosesAndLateCatchesDoNotWin) {
  auto g = Start(5, 25);
  // The decision is made in the drawing, not in the logic. That is why Paint alone is enough to
  // lose here, and why a catch made by a Run just before it still counts.
  g->FCountdown = 0;
  g->Paint(Screen);
  EXPECT_FALSE(g->FRunning);
  EXPECT_EQ(wb_SmallGameResult, 0);
  // The birds fly on for the second before -1; catching them all changes nothing.
  g->FBirdsLeft = 0;
  Frame(*g);
  EXPECT_EQ(wb_SmallGameResult, 0);
  // The same countdown with the last bird caught in the logic before the drawing wins.
  auto w = Start(5, 25);
  w->FCountdown = 0;
  w->FBirdsLeft = 1;
  w->FBasket = 3;
  // With all 15 birds active and 14 of them marked as caught, bird 0 is the only one left, so
  // dropping it into basket 3 brings the count to 0 before Paint looks at it.
  w->FActive = 15;
  for (size_t i = 1; i < w->FBirds.size(); ++i) w->FBirds[i].Caught = true;
  DropFirstBird(*w, 100, 400);
  w->Paint(Screen);
  EXPECT_FALSE(w->FRunning);
  EXPECT_EQ(w->FBirdsLeft, 0);
  EXPECT_EQ(wb_SmallGameResult, 15);
}

TEST_F(BirdCatching, AtMinusOneTheLostGameStopsItsBirdsAndEndsThreeSecondsAfterTheDecision) {
  auto g = Start(1);
  g->FCountdown = 1;
  ASSERT_TRUE(FramesUntil(*g, [&] { return !g->FRunning; }, 2'000));
  const uint32_t decided = wb_NowTime;
  ASSERT_TRUE(FramesUntil(*g, [&] { return g->FCountdown < 0; }, 2'000));
  const TBirdRecord before = g->FBirds[0];
  Frame(*g);
  Frame(*g);
  EXPECT_EQ(g->FCountdown, -1);
  EXPECT_EQ(g->FBirds[0].X, before.X);
  ASSERT_TRUE(FramesUntil(*g, [&] { return g->FEnded; }, 4'000));
  // Time moves in steps of 20 ms, so the end can be noticed up to one frame late; 21 allows for
  // that frame and no more.
  EXPECT_NEAR(static_cast<double>(wb_NowTime - decided), 3'000, 21);
}

TEST_F(BirdCatching, GameSixtyFourSendsWonOnlyForAllFifteenBirds) {
  ContestPanel(3);
  const struct {
    int32_t Left;
    const char* Bytes;
  } cases[] = {{0, "31 7C 01 00 02 00 03 00 00"}, {1, "31 7C 01 00 02 00 03 00 01"}};
  for (const auto& c : cases) {
    auto g = Start(5, 64);
    g->FBirdsLeft = c.Left;
    // A win is found while the countdown still runs, so 30 will do; a loss with a bird left needs
    // the countdown at 0. In the message the contest values 1, 2, 3 take two bytes each, low byte
    // first, and the last byte is 0 for the win and 1 for the loss.
    g->FCountdown = c.Left == 0 ? 30 : 0;
    ASSERT_TRUE(FramesUntil(*g, [&] { return g->FEnded; }, 5'000));
    EXPECT_EQ(Sent(), std::vector<std::string>{c.Bytes}) << c.Left;
  }
  // Game 25 sends nothing.
  auto g = Start(5, 25);
  g->FBirdsLeft = 0;
  ASSERT_TRUE(FramesUntil(*g, [&] { return g->FEnded; }, 5'000));
  EXPECT_TRUE(Sent().empty());
}

// ---- Sheet cutting ----

struct SheetCutting : ValleyGames {
  std::unique_ptr<TOzm_Paper> Start(int32_t D = 1, uint32_t Game = 26) {
    auto g = std::make_unique<TOzm_Paper>(D, Game);
    FramesUntil(*g, [&] { return g->FPlaying; });
    return g;
  }
  // A release with the blade's line (its y + 7) at Line.
  void CutAt(TOzm_Paper& G, int32_t Line) {
    G.FBladeY = Line - 7;
    G.FCutLine = 0;
    G.FPressed = false;
    G.Run();
  }
};

TEST_F(SheetCutting, TheZoneAndItsStepFollowTheDifficultyAndOthersAreClamped) {
  for (int32_t d = 1; d <= 17; ++d) {
    TOzm_Paper g(d, 26);
    // The zone gets 10 pixels lower in height and the step one pixel smaller with each difficulty.
    // For difficulty 10 the height is 90 and the top (221 - 90) / 2 + 127 = 192, the division
    // dropping the half. At 17 the height is 20 and the step 0, which is why larger values are
    // clamped to 17.
    const int32_t h = 190 - 10 * d;
    EXPECT_EQ(g.FStep, 17 - d) << d;
    EXPECT_EQ(g.FZoneTop, (221 - h) / 2 + 127) << d;
    EXPECT_EQ(g.FZoneBottom - g.FZoneTop, h) << d;
    EXPECT_EQ(g.FZoneRect.Bottom, 197 - 10 * d) << d;
  }
  TOzm_Paper one(1, 26), ten(10, 26);
  EXPECT_EQ(one.FZoneTop, 147);
  EXPECT_EQ(one.FZoneBottom, 327);
  EXPECT_EQ(ten.FZoneTop, 192);
  EXPECT_EQ(ten.FZoneBottom, 282);
  // Practice values past 39 give difficulties whose step would be negative.
  for (int32_t d : {0, -3, 18, 40}) {
    TOzm_Paper g(d, 6);
    EXPECT_EQ(g.FDifficulty, d < 1 ? 1 : 17) << d;
    EXPECT_GE(g.FStep, 0);
    EXPECT_GT(g.FZoneBottom, g.FZoneTop);
  }
}

TEST_F(SheetCutting, AHeldButtonSweepsTheBladeAtOnePointFiftySixPixelsPerTenMs) {
  auto g = Start();
  g->MouseDown(0, 0, 300, 300);
  wb_NowTime += 100;
  g->Run();
  EXPECT_EQ(g->FBladeY, 118 + 56);
  // The first 100 ms moved the blade 56 pixels, or 0.56 per ms. Another 400 ms would add 224 and
  // reach 398, so it is held at 339 and its direction turns.
  wb_NowTime += 400;  // past the bottom: it turns there
  g->Run();
  EXPECT_EQ(g->FBladeY, 339);
  EXPECT_EQ(g->FDirection, 1);
  g->MouseUp(0, 0, 300, 300);
  g->Run();
  EXPECT_TRUE(g->FFailed);  // 346 is below the zone
  EXPECT_EQ(wb_SmallGameResult, 0);
}

TEST_F(SheetCutting, CutsOnTheZoneLinesSucceedAndTheTenthLineRunsFrom291To327) {
  auto g = Start();
  CutAt(*g, 147);
  EXPECT_FALSE(g->FFailed);
  EXPECT_EQ(g->FSheetsLeft, 9);
  EXPECT_EQ(g->FZoneTop, 163);
  // Only the top of the zone moves, by 16 pixels per cut at difficulty 1, while the bottom stays
  // at 327. A cut on 327 therefore fits at every stage, and after nine cuts the top is at 147 + 9
  // * 16 = 291.
  for (int n = 2; n <= 9; ++n) CutAt(*g, 327);
  EXPECT_EQ(g->FZoneTop, 291);
  EXPECT_TRUE(g->ResultAgrees(9));
  EXPECT_FALSE(g->ResultAgrees(10));
  auto miss = Start();
  for (int n = 1; n <= 9; ++n) CutAt(*miss, 327);
  // One pixel above the tenth zone fails, and the result keeps the nine sheets already cut.
  CutAt(*miss, 290);
  EXPECT_TRUE(miss->FFailed);
  EXPECT_EQ(wb_SmallGameResult, 9);
  CutAt(*g, 291);
  EXPECT_EQ(g->FSheetsLeft, 0);
  EXPECT_EQ(wb_SmallGameResult, 10);
  EXPECT_TRUE(g->ResultAgrees(10));
  auto below = Start();
  CutAt(*below, 328);
  EXPECT_TRUE(below->FFailed);
}

TEST_F(SheetCutting, AReleaseBeforePlayJudgesNothingAndTheCountdownRunningOutLoses) {
  auto g = std::make_unique<TOzm_Paper>(1, 26);
  g->MouseDown(0, 0, 300, 300);
  EXPECT_FALSE(g->FPressed);
  g->MouseUp(0, 0, 300, 300);
  ASSERT_TRUE(FramesUntil(*g, [&] { return g->FPlaying; }, 3'000));
  Frame(*g);
  EXPECT_FALSE(g->FFailed);
  CutAt(*g, 200);
  CutAt(*g, 200);
  g->FCountdown = 0;
  ASSERT_TRUE(FramesUntil(*g, [&] { return g->FFailed; }, 2'000));
  EXPECT_EQ(wb_SmallGameResult, 2);
}

TEST_F(SheetCutting, TheRaceAndContestGamesReportTheirEnd) {
  ContestPanel(3);
  const struct {
    uint32_t Game;
    bool Win;
    const char* Bytes;
  } cases[] = {{63, true, "31 7C 01 00 02 00 03 00 00"}, {63, false, "31 7C 01 00 02 00 03 00 01"},
               {51, true, "9B 37 01"},                     {51, false, "9B 37 02"},
               {26, true, nullptr}};
  for (const auto& c : cases) {
    auto g = Start(1, c.Game);
    if (c.Win)
      for (int n = 0; n < 10; ++n) CutAt(*g, 327);
    else
      CutAt(*g, 100);
    const uint32_t decided = wb_NowTime;
    ASSERT_TRUE(FramesUntil(*g, [&] { return g->FEnded; }, 4'000));
    EXPECT_NEAR(static_cast<double>(wb_NowTime - decided), 3'000, 21);
    EXPECT_EQ(Sent(), c.Bytes ? std::vector<std::string>{c.Bytes} : std::vector<std::string>{}) << c.Game;
  }
}

// ---- Poison brewing ----

struct PoisonBrewing : ValleyGames {
  std::unique_ptr<TPoison> Start(uint32_t Game = 49) {
    const uint32_t seed = 7;
    return std::make_unique<TPoison>(Game, &seed);
  }
  // Creature K of the wave, standing at (200, 200) and grabbed by the hand.
  void Grab(TPoison& G, int K) {
    // The wave is cut down to creature K alone, so no other creature can be grabbed instead and
    // one potted creature is enough to finish the wave.
    G.FMembers.fill(false);
    G.FMembers[static_cast<size_t>(K)] = true;
    G.FWaveSize = 1;
    G.FFinished = 0;
    TPoisonCreature& c = G.FCreatures[static_cast<size_t>(K)];
    c.Hidden = c.Potted = c.Pausing = false;
    c.X = c.StartX = 200, c.Y = c.StartY = c.HopY = 200;
    const TPoint box = TPoison::CreatureBox(c.Kind);
    // The press must hit the creature's own box, which depends on its kind, so the point is taken
    // from half the box width plus a small shift, smaller for creature 0. MouseDown expects screen
    // coordinates and Run playfield ones, hence the 74 and 4 added only for the press.
    const int32_t px = 200 + box.X / 2 + (K == 0 ? 6 : 17), py = 200 + 25;
    G.MouseDown(0, 0, px + 74, py + 4);
    G.Run(px, py);
    ASSERT_TRUE(c.Held) << K;
  }
  void Release(TPoison& G, int32_t X, int32_t Y) {
    G.MouseUp(0, 0, X + 74, Y + 4);
    G.Run(X, Y);
  }
};

TEST_F(PoisonBrewing, TheWantedKindsComeWithWeightsTenSevenFourThreeTwoAndNeverReadPastTheText) {
  int counts[5] = {};
  for (int32_t i = 0; i < 26; ++i) ++counts[TPoison::WantedKindAt(i)];
  EXPECT_EQ(std::vector<int>(counts, counts + 5), (std::vector<int>{10, 7, 4, 3, 2}));
  auto g = Start();
  int drawn[5] = {};
  for (int i = 0; i < 26'000; ++i) ++drawn[g->DrawWantedKind()];
  const int expected[5] = {10'000, 7'000, 4'000, 3'000, 2'000};
  // The weights add up to 26, so 26,000 draws should give 1,000 per unit of weight. The tolerance
  // of 450 is more than five standard deviations even for the most frequent kind, about 78 draws,
  // and the seed is fixed as well.
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(drawn[k], expected[k], 450) << k;
  // A new wanted kind is never the one before; the first is never 0.
  EXPECT_NE(g->FWanted, 0);
  for (int i = 0; i < 50; ++i) {
    const int32_t before = g->FWanted;
    g->NewWantedKind();
    EXPECT_NE(g->FWanted, before);
  }
}

TEST_F(PoisonBrewing, TheWantedKindInTheCauldronScoresItsNumberPlusOne) {
  const struct {
    int K, Wanted;
    int32_t X, Y, Points;
  } cases[] = {{4, 4, 240, 400, 5}, {0, 0, 300, 420, 1}, {2, 2, 235, 370, 3},
               {3, 1, 240, 400, 0}, {1, 1, 340, 400, 0}, {1, 1, 300, 464, 0}};
  for (const auto& c : cases) {
    auto g = Start();
    g->FWanted = c.Wanted;
    Grab(*g, c.K);
    EXPECT_EQ(g->FHandState, 3);
    Release(*g, c.X, c.Y);
    const TPoisonCreature& cr = g->FCreatures[static_cast<size_t>(c.K)];
    EXPECT_EQ(g->FPoints, c.Points) << c.K << " at " << c.X << "," << c.Y;
    EXPECT_EQ(cr.Potted, c.Points > 0);
    EXPECT_FALSE(cr.Held);
    // The hand's creature goes back to 7 after every release, scored or not, although the
    // creatures used here are numbered 0 to 4.
    EXPECT_EQ(g->FHandCreature, 7);
    EXPECT_TRUE(g->ResultAgrees(c.Points));
    if (c.Points == 0) {
      // It runs a short way up from the drop, then into its next lair.
      EXPECT_LE(cr.TargetY, c.Y - 20);
      EXPECT_FALSE(cr.Hidden);
    } else {
      EXPECT_NE(g->FWanted, c.Wanted);
      EXPECT_EQ(g->FFinished, 1);
    }
  }
}

TEST_F(PoisonBrewing, AReleaseAtXOrYZeroIsIgnoredAndTheWaveWaitsForACarriedCreature) {
  auto g = Start();
  Grab(*g, 3);
  // A zero in either coordinate counts as no release, so the creature stays in the hand.
  for (const TPoint p : {TPoint{0, 200}, TPoint{200, 0}}) {
    g->FReleaseX = p.X;
    g->FReleaseY = p.Y;
    g->Run(0, 0);
    EXPECT_TRUE(g->FCreatures[3].Held);
    EXPECT_TRUE(g->FCarrying);
  }
  // These 100 frames are 2 seconds of play with the creature held still. It must stay a member of
  // the wave and not be counted as finished, or it would be lost from the hand.
  for (int i = 0; i < 100; ++i) Frame(*g, 300, 300);
  EXPECT_EQ(g->FFinished, 0);
  EXPECT_TRUE(g->FMembers[3]);
  EXPECT_TRUE(g->FCreatures[3].Held);
}

TEST_F(PoisonBrewing, ACreatureRunsStraightToItsNextLairAndArrives) {
  auto g = Start();
  g->FMembers.fill(false);
  g->FMembers[4] = true;
  g->FWaveSize = 1;
  TPoisonCreature& c = g->FCreatures[4];
  c.Hidden = false;
  c.Lair = 1;
  // A creature's position is its corner, 46 left of and 30 above the lair's point, so lair 1 at
  // (103, 155) gives (57, 125). The way to lair 3 at (293, 225) is then 190 across and 70 down.
  c.X = c.StartX = 103 - 46, c.Y = c.StartY = 155 - 30;
  c.NextLair = 3, c.TargetX = 293, c.TargetY = 225;
  c.RunTime = wb_NowTime;
  wb_NowTime += 100;
  g->Run(0, 0);
  // 44 * 0.007 * 100 = 30.8 pixels along the line (190, 70).
  const double l = std::sqrt(190.0 * 190 + 70.0 * 70);
  // The line is about 202.5 pixels long, so 30.8 of them give 28.9 across and 10.6 down. Both are
  // cut to whole pixels, which puts the creature at (85, 135).
  EXPECT_EQ(c.X, 57 + static_cast<int32_t>(190 * 30.8 / l));
  EXPECT_EQ(c.Y, 125 + static_cast<int32_t>(70 * 30.8 / l));
  // At 0.308 pixels per ms the 2,100 ms since the start would cover about 647 pixels, far beyond
  // the lair. The creature must stop there and hide, not run past it.
  wb_NowTime += 2'000;
  g->Run(0, 0);
  EXPECT_TRUE(c.Hidden);
  EXPECT_EQ(c.Lair, 3);
  EXPECT_EQ(c.X + 46, 293);
  EXPECT_EQ(g->FFinished, 1);
}

TEST_F(PoisonBrewing, TimeUpLeavesThePointsAsTheResultAndEndsThreeSecondsLater) {
  auto g = Start(7);
  g->FPoints = 200;
  // The points are also kept in FShadow, which has to be set along with them for ResultAgrees(200)
  // to hold later.
  g->FShadow.Set(200);
  g->FCountdown = 1;
  ASSERT_TRUE(FramesUntil(*g, [&] { return g->FCountdown == 0; }, 2'000));
  const uint32_t decided = wb_NowTime;
  EXPECT_EQ(wb_SmallGameResult, 200);
  EXPECT_TRUE(g->ResultAgrees(200));
  ASSERT_TRUE(FramesUntil(*g, [&] { return g->FEnded; }, 4'000));
  EXPECT_NEAR(static_cast<double>(wb_NowTime - decided), 3'000, 41);
}

// ---- Eagle hopping ----

struct EagleHopping : ValleyGames {
  std::unique_ptr<TBigEagle> Start() { return std::make_unique<TBigEagle>(); }
  // Every slot keeps still (pattern 1).
  static void StillEagles(TBigEagle& G) {
    // At the first level slots 1 and 2 have other patterns; with all three still, a jump straight
    // up meets the eagle above at a known place.
    for (int i = 0; i < 3; ++i) G.FEagles[static_cast<size_t>(i)].Pattern = 1;
  }
};

TEST_F(EagleHopping, TheJumpRisesFor1260MsAndTheLandingBoxKeepsItsFarEdgesOut) {
  const struct {
    uint32_t T;
    double R;
  } arc[] = {{0, 0}, {100, 3.48}, {630, 11.907}, {1'260, 0}, {1'400, -5.88}};
  // The values follow 0.00003 * T * (1260 - T): 100 ms gives 0.003 * 1160 = 3.48, the peak is at
  // 630 ms, and after 1,260 ms the result turns negative.
  for (const auto& a : arc) EXPECT_NEAR(TBigEagle::Rise(a.T), a.R, 1e-6) << a.T;
  // The foot point (figure + (30, 42)) against the box (eagle + (60, 60)..(95, 80)).
  const struct {
    int32_t FX, FY;
    bool On;
  } boxes[] = {{30, 18, true}, {64, 37, true}, {29, 18, false}, {65, 18, false}, {30, 17, false}, {30, 38, false}};
  // With the eagle at (0, 0), a figure at (64, 37) has its foot at (94, 79), the last point
  // inside; one more pixel right gives 95 and is out.
  for (const auto& b : boxes) EXPECT_EQ(TBigEagle::OnLandingBox(b.FX, b.FY, 0, 0), b.On) << b.FX << "," << b.FY;
}

TEST_F(EagleHopping, TheStartStandsOnTheLowEagleWithTheFirstLevelsPatterns) {
  auto g = Start();
  EXPECT_EQ(g->FFigureX, 295);
  EXPECT_EQ(g->FFigureY, 350);
  EXPECT_EQ(g->FEagles[0].Pattern, 1);
  EXPECT_EQ(g->FEagles[1].Pattern, 4);
  EXPECT_EQ(g->FEagles[2].Pattern, 6);
  EXPECT_EQ(g->Stages(), 0);
}

TEST_F(EagleHopping, AJumpLandsOnTheEagleAboveAndTheHighOneClearsAStage) {
  auto g = Start();
  StillEagles(*g);
  g->MouseDown(0, 0, 300, 300);
  ASSERT_TRUE(g->FJumping);
  ASSERT_TRUE(FramesUntil(*g, [&] { return g->FEagles[1].Carries; }, 2'000));
  EXPECT_FALSE(g->FEagles[0].Carries);
  // A standing figure is 10 pixels below its eagle's y, here the middle one at 170, just as the
  // start has 350 over an eagle at 340.
  EXPECT_EQ(g->FFigureY, 170 + 10);
  Frame(*g);
  g->MouseDown(0, 0, 300, 300);
  ASSERT_TRUE(FramesUntil(*g, [&] { return g->FLevel == 3; }, 2'000));
  EXPECT_TRUE(g->FTransitioning);
  // No jump while the scene scrolls.
  g->MouseDown(0, 0, 300, 300);
  EXPECT_FALSE(g->FJumping);
  ASSERT_TRUE(FramesUntil(*g, [&] { return !g->FTransitioning; }, 10'000));
  EXPECT_TRUE(g->FEagles[0].Carries);
  EXPECT_GE(g->FEagles[0].Y, 340);
  EXPECT_EQ(g->Stages(), 1);
}

TEST_F(EagleHopping, AFallWithTheLastLifeLosesAndAStunnedFigureCannotJump) {
  auto g = Start();
  StillEagles(*g);
  g->FEagles[1].Y = -400;  // nothing above to land on
  g->FEagles[2].Y = -400;
  g->FLives = 2;
  g->MouseDown(0, 0, 300, 300);
  ASSERT_TRUE(FramesUntil(*g, [&] { return g->FFigureState == 0; }, 5'000));
  // The first fall costs one life and puts the figure back at y 350 in state 0, in which a press
  // is ignored. Only once the state is 1 again can the second jump use up the last life.
  EXPECT_EQ(g->FLives, 1);
  EXPECT_FALSE(g->FLost);
  EXPECT_EQ(g->FFigureY, 350);
  g->MouseDown(0, 0, 300, 300);
  EXPECT_FALSE(g->FJumping);
  ASSERT_TRUE(FramesUntil(*g, [&] { return g->FFigureState == 1; }, 2'000));
  g->MouseDown(0, 0, 300, 300);
  ASSERT_TRUE(FramesUntil(*g, [&] { return g->FLost; }, 5'000));
  EXPECT_EQ(g->FLives, 0);
  const uint32_t decided = wb_NowTime;
  ASSERT_TRUE(FramesUntil(*g, [&] { return g->FEnded; }, 4'000));
  EXPECT_NEAR(static_cast<double>(wb_NowTime - decided), 3'000, 21);
  EXPECT_EQ(wb_SmallGameResult, 0);
}

TEST_F(EagleHopping, TheLastStageFliesAwayWithResultNine) {
  auto g = Start();
  g->FLevel = 17;
  StillEagles(*g);
  // The figure on the middle eagle, the high one straight above it.
  g->FEagles[0].Carries = false;
  g->FEagles[1].Carries = true;
  // The figure has to be moved along with Carries: 45 right of and 10 below the eagle is where it
  // stands, and the jump starts from there.
  g->FFigureX = g->FEagles[1].X + 45;
  g->FFigureY = g->FEagles[1].Y + 10;
  g->MouseDown(0, 0, 300, 300);
  ASSERT_TRUE(FramesUntil(*g, [&] { return g->FLevel == TBigEagle::kLastLevel; }, 2'000));
  const int32_t countdown = g->FCountdown;
  ASSERT_TRUE(FramesUntil(*g, [&] { return g->FWon; }, 20'000));
  EXPECT_EQ(g->FCountdown, countdown);  // it stopped at the last stage
  EXPECT_EQ(g->Stages(), 9);
  ASSERT_TRUE(FramesUntil(*g, [&] { return g->FEnded; }, 4'000));
  EXPECT_EQ(wb_SmallGameResult, 9);
}

TEST_F(EagleHopping, TheCountdownRunningOutLosesWithTheStagesCleared) {
  auto g = Start();
  g->FLevel = 5;
  g->FCountdown = 1;
  ASSERT_TRUE(FramesUntil(*g, [&] { return g->FLost; }, 2'000));
  ASSERT_TRUE(FramesUntil(*g, [&] { return g->FEnded; }, 4'000));
  // The game is lost, yet the stages cleared still count: level 3 stands for one stage and level 5
  // for two.
  EXPECT_EQ(wb_SmallGameResult, 2);
}

}  // namespace
