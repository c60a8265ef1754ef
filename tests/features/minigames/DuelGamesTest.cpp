// The drinking duel, the acupoints, the archers and the flying stones on the manual
// frame clock with seeded generators: the duel's fill, drink and spill by a press
// timeline and the contest round's bytes; a stage run of the acupoints missed at seven
// points and the click box's edges; the arrows' flight, their exclusive edges and the
// body they strike; the stones' landing depths, the damage cadence, the deaths at the
// edges and the health bar's pixels; and each game's first frame: its board, and the
// drinking duel's figures and meters, at their places.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "engine/pictures/PlainPic.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/DrinkWine.h"
#include "features/minigames/EnemyFight.h"
#include "features/minigames/FlyStone.h"
#include "features/minigames/HitLight.h"
#include "features/minigames/SkillGameKit.h"
#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "fixtures/DemoDuelGames.h"
#include "fixtures/DemoSmallGames.h"
#include "fixtures/MrgWriter.h"
#include "hud/ControlForm.h"
#include "net/Commute.h"
#include "platform/Paths.h"
#include "platform/Surface.h"
#include "scene/SceneCtrl.h"
#include "support/OwnSender.h"
#include "support/SentBytes.h"
#include "support/TempFolder.h"

namespace {

// The games' archives in a data folder of their own, the screen, the frame clock and
// the connection the contest round's answer goes to.
struct DuelGames : ::testing::Test {
  DuelGames() {
    FSavedFolder = wb_DataFolder;
    wb_DataFolder = Folder.Real() + "/";
    std::filesystem::create_directories(Folder.Real("pic"));
    std::vector<fixtures::TMrgEntry> sprites = fixtures::DemoSmallGamePictures();
    for (fixtures::TMrgEntry& e : fixtures::DemoDuelGamePictures()) sprites.push_back(std::move(e));
    EXPECT_TRUE(fixtures::WriteMrg(Folder.Real("pic/OzmGame.mrg"), sprites));
    EXPECT_TRUE(fixtures::WriteMrg(Folder.Real("pic/OzmGB.mrg"), fixtures::DemoDuelGameBoards()));
    ClearPathCache();
    wb_NowTime = 2'000'000;
    Screen.SetSize(800, 600);
    wb_Commute = &Commute;
    wb_MsgSender = Sender.get();
    wb_SmallGameResult = 9;
  }
  ~DuelGames() override {
    wb_MsgSender = nullptr;
    wb_Commute = nullptr;
    wb_DataFolder = FSavedFolder;
    ClearPathCache();
  }
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& m : sender_test::TakeQueued(Commute)) out.push_back(sender_test::ToHex(m));
    return out;
  }
  // One 20 ms frame: the logic with the mouse at (X, Y), then the drawing.
  template <class G>
  void Frame(G& Game, int32_t X = 0, int32_t Y = 0) {
    wb_NowTime += 20;
    Game.Tick(X, Y);
    Game.Paint(Screen);
  }
  template <class G, class F>
  bool FramesUntil(G& Game, F Done, uint32_t Limit = 120'000) {
    const uint32_t from = wb_NowTime;
    while (!Done()) {
      if (wb_NowTime - from >= Limit) return false;
      Frame(Game);
    }
    return true;
  }
  // The share of the part Src of the picture, drawn at (X, Y) with its key colour
  // left out when it keys plain draws, that the screen shows alike.
  double Shown(const Twb_MemSur& Pic, int X, int Y, TRect Src = {0, 0, 0, 0}) const {
    if (Src.Right <= Src.Left) Src = TRect{0, 0, Pic.Width, Pic.Height};
    int opaque = 0, matched = 0;
    for (int y = Src.Top; y < Src.Bottom; ++y)
      for (int x = Src.Left; x < Src.Right; ++x) {
        const uint16_t want = Pic.At(x, y);
        if ((Pic.KeyFlags & 1) && want == Pic.KeyColor) continue;
        const int sx = X + x - Src.Left, sy = Y + y - Src.Top;
        if (sx < 0 || sy < 0 || sx >= Screen.Width || sy >= Screen.Height) continue;
        ++opaque;
        matched += Screen.Row(sy)[sx] == want;
      }
    return opaque == 0 ? 0 : static_cast<double>(matched) / opaque;
  }
  TTempFolder Folder;
  std::string FSavedFolder;
  Twb_PlainPic Screen;
  Twb_Commute Commute;
  TOwnSender Sender;
};

// ---- The drinking duel ----

struct DrinkingDuel : DuelGames {
  std::unique_ptr<TFep_DrinkWine> Start(uint32_t Game = 1) {
    const uint32_t seed = 5;
    auto g = std::make_unique<TFep_DrinkWine>(Game, &seed);
    // Past the challenge, into the duel.
    FramesUntil(*g, [&] { return g->FPhase == 1; });
    return g;
  }
};

TEST_F(DrinkingDuel, AClickDuringTheChallengeIsNoDrinkAndTheOpponentFillsToItsMark) {
  const uint32_t seed = 5;
  TFep_DrinkWine g(1, &seed);
  EXPECT_GE(g.FOpponentTarget, 241);
  EXPECT_LE(g.FOpponentTarget, 263);
  g.MouseDown(0, 0, 500, 300);
  g.MouseUp(0, 0, 500, 300);
  FramesUntil(g, [&] { return g.FPhase == 1; });
  EXPECT_NEAR(static_cast<double>(wb_NowTime - 2'000'000), 2'000, 21);
  Frame(g);
  EXPECT_FALSE(g.FPlayer.Drinking);
  // The opponent pours until its wine stands above its mark, then drinks the bowl.
  const int32_t target = g.FOpponentTarget;
  ASSERT_TRUE(FramesUntil(g, [&] { return g.FOpponent.Drinking; }, 10'000));
  const int32_t level = g.FOpponent.Level;
  EXPECT_LT(level, target);
  ASSERT_TRUE(FramesUntil(g, [&] { return !g.FOpponent.Drinking; }, 2'000));
  EXPECT_EQ(g.FOpponent.Meter, TFep_DrinkWine::kMeterEmpty - (TFep_DrinkWine::kOpponentEmpty - level) / 4);
  EXPECT_EQ(g.FOpponent.Level, TFep_DrinkWine::kOpponentEmpty);
}

TEST_F(DrinkingDuel, HoldingFillsByGrowingStepsAndALetGoDrinksAQuarterOfTheBowl) {
  auto g = Start();
  g->MouseDown(0, 0, 500, 300);
  std::vector<int32_t> levels;
  FramesUntil(*g, [&] {
    if (levels.empty() || levels.back() != g->FPlayer.Level) levels.push_back(g->FPlayer.Level);
    return g->FPlayer.Level < 5;
  });
  // Every 150 ms a step; the step grows by 4 every third one.
  EXPECT_EQ(levels, (std::vector<int32_t>{53, 49, 45, 41, 33, 25, 17, 5, -7}));
  // Held over the rim: two spill frames 100 ms apart, then a bowl of 24 levels left,
  // which fills on from there while the button stays down.
  ASSERT_TRUE(FramesUntil(*g, [&] { return g->FPlayer.Level == TFep_DrinkWine::kSpilledLevel; }, 400));
  EXPECT_EQ(g->FPlayer.FillStep, 0);
  ASSERT_TRUE(FramesUntil(*g, [&] { return g->FPlayer.Level < TFep_DrinkWine::kSpilledLevel; }, 1'000));
  const int32_t level = g->FPlayer.Level;
  g->MouseUp(0, 0, 500, 300);
  Frame(*g);
  EXPECT_TRUE(g->FPlayer.Drinking);
  ASSERT_TRUE(FramesUntil(*g, [&] { return !g->FPlayer.Drinking; }, 1'000));
  EXPECT_EQ(g->FPlayer.Meter, TFep_DrinkWine::kMeterEmpty - (53 - level) / 4);
  EXPECT_EQ(g->FPlayer.Level, TFep_DrinkWine::kPlayerEmpty);
  EXPECT_FALSE(g->FReleased);
}

TEST_F(DrinkingDuel, ALetGoWithAnEmptyBowlSipsNothingAndAnOverfullOneDrinksMore) {
  auto g = Start();
  g->MouseDown(0, 0, 500, 300);
  g->MouseUp(0, 0, 500, 300);
  Frame(*g);
  ASSERT_TRUE(g->FPlayer.Drinking);
  const uint32_t from = wb_NowTime;
  ASSERT_TRUE(FramesUntil(*g, [&] { return !g->FPlayer.Drinking; }, 1'000));
  EXPECT_NEAR(static_cast<double>(wb_NowTime - from), 520, 21);
  EXPECT_EQ(g->FPlayer.Meter, TFep_DrinkWine::kMeterEmpty);
  // Let go at -7: 60 levels, fifteen meter points (a full bowl gives thirteen).
  g->MouseDown(0, 0, 500, 300);
  ASSERT_TRUE(FramesUntil(*g, [&] { return g->FPlayer.Level < 0; }));
  g->MouseUp(0, 0, 500, 300);
  ASSERT_TRUE(FramesUntil(*g, [&] { return !g->FPlayer.Drinking && g->FPlayer.Level == 53; }, 1'000));
  EXPECT_EQ(g->FPlayer.Meter, TFep_DrinkWine::kMeterEmpty - 15);
}

TEST_F(DrinkingDuel, TheFullMeterDecidesAndTheContestRoundAnswersOnlyInModeThree) {
  auto panel = std::make_unique<Twb_ControlForm>();
  wb_ControlForm = panel.get();
  panel->FContestValues = {1, 2, 3};
  const struct {
    uint32_t Game;
    uint8_t Mode;
    bool PlayerFirst;
    std::vector<std::string> Bytes;
  } cases[] = {{62, 3, true, {"31 7C 01 00 02 00 03 00 00"}},
               {62, 3, false, {"31 7C 01 00 02 00 03 00 01"}},
               {62, 2, true, {}},
               {1, 3, true, {}}};
  for (const auto& c : cases) {
    panel->FRemainKind = c.Mode;
    auto g = Start(c.Game);
    if (c.PlayerFirst) {
      g->FPlayer.Meter = 10;
      g->MouseDown(0, 0, 500, 300);
      FramesUntil(*g, [&] { return g->FPlayer.Level <= 25; });
      g->MouseUp(0, 0, 500, 300);
    } else {
      g->FOpponent.Meter = 8;
    }
    ASSERT_TRUE(FramesUntil(*g, [&] { return g->FPhase == 2; }, 10'000));
    const uint32_t decided = wb_NowTime;
    EXPECT_EQ(wb_SmallGameResult, c.PlayerFirst ? 1 : 0);
    EXPECT_EQ(c.PlayerFirst ? g->FPlayer.Meter : g->FOpponent.Meter, TFep_DrinkWine::kMeterFull);
    ASSERT_TRUE(FramesUntil(*g, [&] { return g->FEnded; }, 4'000));
    EXPECT_NEAR(static_cast<double>(wb_NowTime - decided), 3'000, 21);
    EXPECT_EQ(Sent(), c.Bytes) << c.Game << " mode " << int(c.Mode);
  }
  wb_ControlForm = nullptr;
}

// ---- The acupoints ----

struct Acupoints : DuelGames {
  // A click on the middle of acupoint I.
  void ClickPoint(THitLight& g, int I) {
    const auto p = THitLight::kPlaces[static_cast<size_t>(I)];
    g.MouseDown(0, 0, p.X + 74 + 10, p.Y + 4 + 10);
    // A player's pace: the strike's light has moved on before the next click.
    for (int i = 0; i < 5; ++i) Frame(g);
  }
  void ClearStage(THitLight& g) {
    ASSERT_TRUE(FramesUntil(g, [&] { return g.FTurn; }, 20'000));
    for (int p : std::vector<int>(g.FSequence)) ClickPoint(g, p);
  }
  // A point off the sequence.
  static int Wrong(const THitLight& g) {
    for (int i = 0; i < THitLight::kPoints; ++i)
      if (std::find(g.FSequence.begin(), g.FSequence.end(), i) == g.FSequence.end()) return i;
    return -1;
  }
};

TEST(AcupointBox, AClickHitsFromThreePixelsBeforeToTwentyPixelsAfter) {
  const auto p = THitLight::kPlaces[4];
  const struct {
    int32_t Dx, Dy;
    bool Hit;
  } cases[] = {{0, 0, true},   {-3, 0, true}, {-4, 0, false}, {20, 0, true},  {21, 0, false},
               {0, -3, true},  {0, -4, false}, {0, 20, true}, {0, 21, false}, {20, 20, true}};
  for (const auto& c : cases)
    EXPECT_EQ(THitLight::OnPoint(4, p.X + c.Dx, p.Y + c.Dy), c.Hit) << c.Dx << "," << c.Dy;
}

TEST_F(Acupoints, GameTwoClearsThreeAndFiveAndMissesAtSeven) {
  const uint32_t seed = 17;
  THitLight g(0, 0, &seed);
  EXPECT_EQ(g.FLength, 3);
  EXPECT_EQ(g.FFinal, 11);
  // A click during the demonstration is not judged, and is dropped at the turn.
  ClickPoint(g, Wrong(g));
  ASSERT_TRUE(FramesUntil(g, [&] { return g.FTurn; }));
  // Three points, one lit a second, and the turn the second after.
  EXPECT_NEAR(static_cast<double>(wb_NowTime - 2'000'000), 4'000, 100);
  EXPECT_FALSE(g.FMissed);
  EXPECT_EQ(g.FClickX, 0);
  for (int p : std::vector<int>(g.FSequence)) ClickPoint(g, p);
  // 2,500 ms of the next-stage text, then a second's pause.
  const uint32_t cleared = wb_NowTime;
  ASSERT_TRUE(FramesUntil(g, [&] { return g.FLength == 5; }, 10'000));
  EXPECT_NEAR(static_cast<double>(wb_NowTime - cleared), 3'400, 60);
  EXPECT_FALSE(g.FTurn);
  ClearStage(g);
  ASSERT_TRUE(FramesUntil(g, [&] { return g.FLength == 7; }, 10'000));
  ASSERT_TRUE(FramesUntil(g, [&] { return g.FTurn; }, 20'000));
  // Two right, a struck one again (ignored), a point between the points (nothing),
  // then a wrong one.
  ClickPoint(g, g.FSequence[0]);
  ClickPoint(g, g.FSequence[1]);
  ClickPoint(g, g.FSequence[0]);
  EXPECT_FALSE(g.FMissed);
  g.MouseDown(0, 0, 74 + 600, 4 + 20);
  Frame(g);
  EXPECT_FALSE(g.FMissed);
  ClickPoint(g, Wrong(g));
  EXPECT_TRUE(g.FMissed);
  EXPECT_EQ(wb_SmallGameResult, 5);
  EXPECT_EQ(g.FNext, 2);
  ASSERT_TRUE(FramesUntil(g, [&] { return g.FEnded; }, 10'000));
  EXPECT_NEAR(static_cast<double>(wb_NowTime - g.FEndTime), 4'000, 21);
}

TEST_F(Acupoints, TheResultsOfEachGameAtItsEnds) {
  const uint32_t seed = 4;
  const struct {
    uint8_t Stages;
    int32_t Mode;
    int ClearedStages;
    bool MissAfter;
    int32_t Result;
  } cases[] = {{0, 0, 0, true, 1}, {0, 1, 3, false, 7}, {0, 1, 1, true, 3}, {5, 0, 1, false, 1}, {9, 0, 0, true, 0}};
  for (const auto& c : cases) {
    THitLight g(c.Stages, c.Mode, &seed);
    for (int s = 0; s < c.ClearedStages; ++s) {
      const int32_t length = g.FLength;
      ClearStage(g);
      if (s + 1 < c.ClearedStages) {
        ASSERT_TRUE(FramesUntil(g, [&] { return g.FLength == length + 2; }, 10'000));
      }
    }
    if (c.MissAfter) {
      ASSERT_TRUE(FramesUntil(g, [&] { return g.FLength == 3 + 2 * c.ClearedStages || c.Stages; }, 10'000));
      ASSERT_TRUE(FramesUntil(g, [&] { return g.FTurn; }, 20'000));
      ClickPoint(g, Wrong(g));
    }
    ASSERT_TRUE(FramesUntil(g, [&] { return g.FWon || g.FMissed; }, 5'000));
    EXPECT_EQ(wb_SmallGameResult, c.Result) << int(c.Stages) << " mode " << c.Mode;
  }
}

// ---- The archers ----

struct Archers : DuelGames {
  std::unique_ptr<TDodgeArrows> Start() {
    const uint32_t seed = 8;
    return std::make_unique<TDodgeArrows>(&seed);
  }
  // Every arrow far off the figure.
  static void ArrowsAway(TDodgeArrows& g) {
    for (TFightEnemy& e : g.FEnemy.Enemies) e.ArrowX = e.ArrowStartX = -2'000, e.ArrowY = e.ArrowStartY = -2'000;
  }
};

TEST_F(Archers, AnArrowFliesAQuarterPixelEachWayPerMillisecondUntilPastTheEdges) {
  auto g = Start();
  TArrow& a = *g->FEnemy.Arrows;
  a.Created = wb_NowTime - 2'001;
  a.Volley = true;
  const struct {
    int32_t StartX, StartY;
    uint32_t Ms;
    int32_t X, Y;
    bool Gone;
  } cases[] = {{100, 50, 1'000, 380, 330, false}, {640, 0, 250, 710, 70, false}, {640, 0, 255, 711, 71, true},
               {0, 410, 250, 70, 480, false},     {0, 410, 255, 71, 481, true}};
  for (const auto& c : cases) {
    TFightEnemy& e = g->FEnemy.Enemies[0];
    e.ArrowGone = false;
    e.ArrowStartX = c.StartX, e.ArrowStartY = c.StartY;
    e.ArrowTime = wb_NowTime - c.Ms;
    a.Run(62);
    EXPECT_EQ(e.ArrowX, c.X) << c.Ms;
    EXPECT_EQ(e.ArrowY, c.Y) << c.Ms;
    EXPECT_EQ(e.ArrowGone, c.Gone) << c.Ms;
  }
  // A gone arrow is loosed again from the archer's bow.
  TFightEnemy& e = g->FEnemy.Enemies[0];
  a.Run(62);
  EXPECT_FALSE(e.ArrowGone);
  EXPECT_EQ(e.ArrowStartX, e.X + 20);
  EXPECT_EQ(e.ArrowStartY, e.Y + 15);
  EXPECT_TRUE(e.Shooting);
}

TEST_F(Archers, TheFirstVolleyComesAfterTwoSeconds) {
  auto g = Start();
  FramesUntil(*g, [&] { return g->FEnemy.Arrows->Volley; }, 5'000);
  EXPECT_NEAR(static_cast<double>(wb_NowTime - 2'000'000), 2'000, 21);
}

TEST_F(Archers, AnArrowHeadStrikesInsideTheBodyButNotOnItsRightOrBottomEdge) {
  const struct {
    int32_t Dx, Dy;
    bool Struck;
  } cases[] = {{37, 36, true}, {36, 50, false}, {65, 84, true}, {66, 50, false}, {40, 85, false}, {40, 35, false}};
  for (const auto& c : cases) {
    auto g = Start();
    ArrowsAway(*g);
    TPlayer& p = g->FPlayer;
    TFightEnemy& e = g->FEnemy.Enemies[3];
    e.ArrowX = p.X + c.Dx - 86;
    e.ArrowY = p.Y + c.Dy - 44;
    p.CheckHit(g->FEnemy.Enemies);
    EXPECT_EQ(p.Struck, c.Struck) << c.Dx << "," << c.Dy;
    EXPECT_EQ(wb_SmallGameResult, c.Struck ? 0 : 9);
    wb_SmallGameResult = 9;
  }
}

TEST_F(Archers, TheFigureFollowsTheMouseInsideItsCornerAndStopsOnTheAim) {
  auto g = Start();
  TPlayer& p = g->FPlayer;
  p.X = 300, p.Y = 300;
  p.LastPaint = wb_NowTime - 100;
  p.Run(500, 435, 62);
  // 35 pixels in 100 ms along the way to (446, 363).
  EXPECT_EQ(p.X, 332);
  EXPECT_EQ(p.Y, 314);
  // The mouse far up and left: the nearest allowed aim, (135, 435) less the figure's
  // reference point.
  ArrowsAway(*g);
  for (int i = 0; i < 200; ++i) {
    ArrowsAway(*g);
    Frame(*g, 74, 4);
  }
  EXPECT_EQ(p.X, 135 - 54);
  EXPECT_EQ(p.Y, 435 - 72);
}

TEST_F(Archers, TheCountdownRunningOutWinsAndTheGameEndsThreeSecondsLater) {
  auto g = Start();
  g->FEnemy.Countdown = 1;
  ArrowsAway(*g);
  FramesUntil(*g, [&] {
    ArrowsAway(*g);
    return g->FEnemy.Countdown == 0;
  });
  Frame(*g);
  EXPECT_EQ(wb_SmallGameResult, 1);
  EXPECT_FALSE(g->FPlayer.Struck);
  const uint32_t won = g->FPlayer.EndTime;
  ASSERT_TRUE(FramesUntil(*g, [&] { return g->FEnemy.Ended; }, 5'000));
  EXPECT_NEAR(static_cast<double>(wb_NowTime - won), 3'000, 21);
}

// ---- The flying stones ----

struct FlyingStones : DuelGames {
  std::unique_ptr<TJumpStones> Start() {
    const uint32_t seed = 12;
    auto g = std::make_unique<TJumpStones>(&seed);
    g->FStones.Countdown = 50;
    return g;
  }
  // One stone of Kind at (200, 300) that neither swings nor rises, and the figure
  // over it.
  static void OneStone(TJumpStones& g, int32_t Kind) {
    g.FStones.Active = 1;
    TFlyStoneRecord& s = g.FStones.Stones[0];
    s = TFlyStoneRecord{};
    s.Kind = Kind, s.X = 200, s.Y = 300, s.LeftEnd = 100, s.RightEnd = 350, s.SwingTarget = 0;
    TPlayerJump& p = g.FPlayer;
    p.X = p.OriginX = 230;
    p.Y = p.OriginY = 150;
    p.OriginTime = wb_NowTime;
    p.Falling = true;
  }
  // Frames of the figure's logic alone, the mouse over its middle.
  static void Steps(TJumpStones& g, int N) {
    for (int i = 0; i < N; ++i) {
      wb_NowTime += 20;
      g.FPlayer.Run(g.FPlayer.X + 42, g.FStones);
    }
  }
};

TEST_F(FlyingStones, AFigureLandsAtTheStoneLessSeventyFivePlusItsDepth) {
  const int32_t depths[] = {0, 7, 15, 24, 7};
  for (int32_t kind = 1; kind <= 4; ++kind) {
    auto g = Start();
    OneStone(*g, kind);
    Steps(*g, 40);
    EXPECT_FALSE(g->FPlayer.Falling) << kind;
    EXPECT_EQ(g->FPlayer.Y, 300 - 75 + depths[kind]) << kind;
    EXPECT_EQ(g->FStones.LogBreaking, kind == 4) << kind;
  }
}

TEST_F(FlyingStones, ARockCostsFiveEveryOneAndAHalfSecondsAndATrunkNothing) {
  for (int32_t kind : {3, 1}) {
    auto g = Start();
    OneStone(*g, kind);
    std::vector<uint32_t> hits;
    int32_t health = g->FPlayer.Health;
    for (int i = 0; i < 250; ++i) {
      Steps(*g, 1);
      if (g->FPlayer.Health != health) hits.push_back(wb_NowTime), health = g->FPlayer.Health;
    }
    if (kind == 1) {
      EXPECT_TRUE(hits.empty());
      continue;
    }
    ASSERT_EQ(hits.size(), 4u);
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_EQ(hits[i] - hits[i - 1], 1'520u);
    EXPECT_EQ(g->FPlayer.Health, TPlayerJump::kFullHealth - 20);
  }
}

TEST_F(FlyingStones, AClickJumpsFiftyUpAndSixtyFiveAside) {
  auto g = Start();
  OneStone(*g, 1);
  Steps(*g, 40);
  const int32_t x = g->FPlayer.X, y = g->FPlayer.Y;
  g->MouseDown(1, 0, 0, 0);
  Steps(*g, 1);
  EXPECT_EQ(g->FPlayer.X, x + 65);
  EXPECT_EQ(g->FPlayer.Y, y - 50);  // seated again, then lifted
  EXPECT_FALSE(g->FPlayer.RightJump);
}

TEST_F(FlyingStones, TheFigureDiesAboveMinusFiveAndBelowFourHundredEighty) {
  const struct {
    int32_t Y;
    bool Dead;
  } cases[] = {{-5, false}, {-6, true}, {480, false}, {481, true}};
  for (const auto& c : cases) {
    auto g = Start();
    OneStone(*g, 1);
    g->FStones.Stones[0].X = -1'000;
    TPlayerJump& p = g->FPlayer;
    p.Y = p.OriginY = c.Y;
    p.X = p.OriginX = 300;  // clear of the spikes' columns' damage
    p.Health = 100;
    p.OriginTime = wb_NowTime;
    p.Run(p.X + 42, g->FStones);
    EXPECT_EQ(p.Dead, c.Dead) << c.Y;
  }
}

TEST_F(FlyingStones, TheHealthBarIsRedWithTheLostPartPale) {
  auto g = Start();
  TDirectDrawSurface surface(800, 600);
  g->FPlayer.X = 100, g->FPlayer.Y = 200, g->FPlayer.Health = 30;
  g->DrawOnSurface(surface);
  const uint16_t pale = ((238 >> 3) << 11) | ((238 >> 2) << 5) | (255 >> 3);
  const struct {
    int X, Y;
    uint16_t Colour;
  } cases[] = {{195, 196, 0xF800}, {224, 198, 0xF800}, {225, 196, pale}, {231, 198, pale},
               {232, 197, 0},      {194, 197, 0},      {200, 195, 0},   {200, 199, 0}};
  for (const auto& c : cases) EXPECT_EQ(surface.Pixel(c.X, c.Y), c.Colour) << c.X << "," << c.Y;
  TDirectDrawSurface after(800, 600);
  g->FPlayer.Dead = true;
  g->DrawOnSurface(after);
  EXPECT_EQ(after.Pixel(200, 197), 0);
}

// ---- First frames ----

TEST_F(DuelGames, TheFirstFrameOfEachGameShowsItsBoardAndFigures) {
  const uint32_t seed = 3;
  std::vector<std::unique_ptr<ISmallGame>> games;
  games.push_back(std::make_unique<TFep_DrinkWine>(1, &seed));
  games.push_back(std::make_unique<THitLight>(0, 0, &seed));
  games.push_back(std::make_unique<TDodgeArrows>(&seed));
  games.push_back(std::make_unique<TJumpStones>(&seed));
  // Each game's board, a 640 by 480 picture, at (74, 4), under its figures.
  const char* const boards[] = {"DrinkBG", "HitBG", "Dodge", "LightJump"};
  size_t n = 0;
  for (auto& g : games) {
    for (int y = 0; y < Screen.Height; ++y) std::fill(Screen.Row(y), Screen.Row(y) + Screen.Width, uint16_t{0});
    g->Tick(400, 300);
    if (auto* d = dynamic_cast<TFep_DrinkWine*>(g.get())) d->Paint(Screen);
    if (auto* h = dynamic_cast<THitLight*>(g.get())) h->Paint(Screen);
    if (auto* a = dynamic_cast<TDodgeArrows*>(g.get())) a->Paint(Screen);
    if (auto* j = dynamic_cast<TJumpStones*>(g.get())) j->Paint(Screen);
    Twb_PlainPic board;
    ASSERT_TRUE(skillgame::LoadJpeg("pic\\OzmGB.mrg", boards[n], 640, 480, board)) << boards[n];
    EXPECT_GT(Shown(board, 74, 4), 0.5) << boards[n];
    EXPECT_EQ(Screen.Row(2)[400], 0) << boards[n] << ": nothing above the board";
    if (n == 0) {
      // The drinking duel's challenge: both drinkers still, the opponent at (175, 206)
      // and the player's empty bowl at (421, 289) whole; both wine meters at the sides.
      Twb_MrgFile archive("pic\\OzmGame.mrg");
      Twb_Mem8bit opponent, player, meter;
      ASSERT_TRUE(skillgame::LoadSprite(archive, "Drink01", opponent));
      ASSERT_TRUE(skillgame::LoadSprite(archive, "Drink02", player));
      ASSERT_TRUE(skillgame::LoadSprite(archive, "WineQty", meter));
      EXPECT_EQ(Shown(opponent, 175, 206, TRect{145, 145, 290, 290}), 1.0);
      EXPECT_EQ(Shown(player, 421, 289, TRect{944, 53, 1005, 106}), 1.0);
      EXPECT_GT(Shown(player, 446, 184, TRect{772, 0, 944, 289}), 0.5);
      EXPECT_EQ(Shown(meter, 104, 124, TRect{0, 0, 40, 236}), 1.0);
      EXPECT_EQ(Shown(meter, 644, 124, TRect{0, 0, 40, 236}), 1.0);
    }
    ++n;
  }
}

}  // namespace
