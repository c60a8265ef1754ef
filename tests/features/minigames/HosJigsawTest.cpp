// The needle-and-jar ward and the jigsaws on the frame clock, without their archives:
// the patients' drain, the jar's and the needle's clicks, the angels' cap (and no hang
// when only dead lanes are left), the outcome at 58 and 60 seconds; the jigsaw grids,
// the drops from the tray and on the board, the three stages of game 24, the lost
// countdown and the grid lines drawn after the copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "features/minigames/Fep_Hos.h"
#include "features/minigames/Ozm_Jigsaw.h"
#include "platform/Random.h"
#include "platform/Surface.h"
#include "scene/SceneCtrl.h"
#include "support/Headless.h"

namespace {

struct HosJigsaw : THeadlessTest {
  void SetUp() override {
    THeadlessTest::SetUp();
    wb_NowTime = 700'000;
    wb_SmallGameResult = 7;
    SetRandSeed(246);
  }
  void Frame(ISmallGame& G, int32_t MouseX = 0, int32_t MouseY = 0) {
    wb_NowTime += 20;
    G.Tick(MouseX, MouseY);
    G.Draw();
  }
  template <class Done>
  int FramesUntil(ISmallGame& G, Done done, int limit = 10'000) {
    int n = 0;
    while (!done() && n < limit) Frame(G), ++n;
    return n;
  }
};

// ---- The needle and the jar ----

// The beds of the demo's pictures (the game reads the hit boxes' widths off them).
void HosBeds(TFep_Hos& G) {
  for (int i = 0; i < 3; ++i) G.FPics[static_cast<size_t>(i)].Width = 90;
}

TEST_F(HosJigsaw, TheWardDrainsAPointEvery100MsAndTheJarGivesThirtyBelow180) {
  TFep_Hos g;
  HosBeds(g);
  for (const THosPatient& p : g.FPatients) {
    EXPECT_GE(p.Life, 181);
    EXPECT_LE(p.Life, 200);
  }
  THosPatient& p = g.FPatients[1];
  p.Life = 190;
  Frame(g);  // the first frame stamps the patients' times
  wb_NowTime += 330;
  g.Tick(0, 0);
  EXPECT_EQ(p.Life, 187) << "330 ms take three points";
  // The jar (the tool at the start) on the middle patient's box: (212 + 69, 228 - 1)
  // to (212 + 90 + 79, 228 + 99).
  const struct {
    int32_t Life, After;
  } jars[] = {{150, 180}, {179, 200}, {180, 180}, {199, 199}, {0, 0}, {1, 31}};
  for (const auto& c : jars) {
    p.Life = c.Life;
    g.MouseDown(0, 0, 281, 227);
    EXPECT_EQ(p.Life, c.After) << c.Life;
  }
  p.Life = 150;
  g.MouseDown(0, 0, 280, 227);
  g.MouseDown(0, 0, 381, 300);
  g.MouseDown(0, 0, 300, 327);
  EXPECT_EQ(p.Life, 150) << "outside the box";
  // The right button takes the needle, which kills the patient it touches.
  g.MouseDown(1, 0, 300, 300);
  EXPECT_EQ(g.FTool, TFep_Hos::kNeedle);
  g.MouseDown(0, 0, 300, 300);
  EXPECT_EQ(p.Life, 0);
}

TEST_F(HosJigsaw, TheNeedleDrivesADescendingAngelOff) {
  TFep_Hos g;
  g.MouseDown(1, 0, 0, 0);
  THosAngel& a = g.FAngels[3];
  a.State = THosAngel::kDescending, a.X = 200, a.Y = 50;
  g.FActive = 1;
  g.MouseDown(0, 0, 268, 100);
  EXPECT_EQ(a.State, THosAngel::kDescending) << "left of the box";
  g.MouseDown(0, 0, 269, 49);
  EXPECT_EQ(a.State, THosAngel::kWaiting);
  EXPECT_EQ(g.FActive, 0);
}

TEST_F(HosJigsaw, AnAngelPast214TakesItsPatientAndTheLevelCapsTheAngels) {
  TFep_Hos g;
  Frame(g);
  for (int f = 0; f < 100; ++f) {
    Frame(g);
    int32_t descending = 0;
    for (const THosAngel& a : g.FAngels) descending += a.State == THosAngel::kDescending ? 1 : 0;
    EXPECT_EQ(descending, g.FActive);
    EXPECT_LE(g.FActive, g.FLevel) << "level " << g.FLevel;
  }
  THosAngel& a = g.FAngels[0];
  for (THosAngel& other : g.FAngels) other.State = THosAngel::kWaiting;
  a.State = THosAngel::kDescending, a.Y = 213, a.Lane = 2;
  g.FActive = 1;
  g.FPatients[2].Life = 150;
  wb_NowTime += 20;
  g.Tick(0, 0);
  EXPECT_EQ(a.State, THosAngel::kWaiting);
  EXPECT_EQ(g.FPatients[2].Life, 0);
}

TEST_F(HosJigsaw, WithOnlyDeadLanesWaitingAFrameEndsWithoutAnAngel) {
  TFep_Hos g;
  // Every angel comes for the first patient, who is dead; the others live on.
  for (THosAngel& a : g.FAngels) a.Lane = 0;
  g.FPatients[0].Life = 0;
  Frame(g);
  for (int f = 0; f < 50; ++f) Frame(g);
  EXPECT_EQ(g.FActive, 0);
  EXPECT_FALSE(g.FOver);
}

TEST_F(HosJigsaw, TheLastPatientLostAt58SecondsIsALossAndSixtySecondsWin) {
  for (const bool win : {false, true}) {
    wb_SmallGameResult = 7;
    TFep_Hos g;
    Frame(g);
    // The angels stay up and the patients are kept at full life by hand.
    const uint32_t start = g.FStart;
    while (wb_NowTime - start < (win ? 60'020u : 58'000u)) {
      for (THosPatient& p : g.FPatients) p.Life = 200;
      for (THosAngel& a : g.FAngels) a.State = THosAngel::kWaiting;
      g.FActive = 0;
      Frame(g);
    }
    if (!win)
      for (THosPatient& p : g.FPatients) p.Life = 0;
    Frame(g);
    ASSERT_TRUE(g.FOver) << win;
    EXPECT_EQ(g.FLost, !win);
    EXPECT_EQ(wb_SmallGameResult, win ? 1 : 0);
    const uint32_t end = g.FEnd;
    FramesUntil(g, [&] { return wb_NowTime - end > 3'000; });
    EXPECT_EQ(wb_SmallGameResult, win ? 1 : 0) << "the outcome taken at the end holds";
    g.MouseDown(1, 0, 0, 0);
    EXPECT_EQ(g.FTool, TFep_Hos::kNeedle) << "the right button still switches after the end";
  }
}

// ---- The jigsaws ----

// The screen point of tray slot S and of board cell J.
TPoint TraySlot(const TOzm_Jigsaw& G, int32_t S) {
  return {TOzm_Jigsaw::kTrayX + (S % G.FColumns) * G.FCellW + 1, TOzm_Jigsaw::kTop + (S / G.FColumns) * G.FCellH + 1};
}
TPoint BoardCell(const TOzm_Jigsaw& G, int32_t J) {
  return {TOzm_Jigsaw::kBoardX + (J % G.FColumns) * G.FCellW + G.FCellW - 1,
          TOzm_Jigsaw::kTop + (J / G.FColumns) * G.FCellH + G.FCellH - 1};
}
void Drag(TOzm_Jigsaw& G, TPoint From, TPoint To) {
  G.MouseDown(0, 0, From.X, From.Y);
  G.MouseUp(0, 0, To.X, To.Y);
}
// Every tray piece dropped on its home cell.
void Solve(TOzm_Jigsaw& G) {
  const int32_t n = G.FCount;
  for (int32_t s = 0; s < n; ++s) Drag(G, TraySlot(G, s), BoardCell(G, G.FOrder[static_cast<size_t>(s)]));
}

TEST_F(HosJigsaw, EachJigsawGameCutsItsGridAndCountsItsSeconds) {
  const struct {
    uint32_t Game;
    int32_t Count, CellW, CellH, Columns, Rows, Seconds;
    uint8_t Stage;
  } cases[] = {{24, 50, 64, 48, 5, 10, 300, 1}, {33, 32, 80, 60, 4, 8, 180, 3}, {34, 48, 40, 80, 8, 6, 240, 3},
               {35, 64, 40, 60, 8, 8, 600, 3},  {50, 32, 80, 60, 4, 8, 180, 3}};
  for (const auto& c : cases) {
    TOzm_Jigsaw g(static_cast<uint8_t>(c.Game == 24 ? 0 : c.Game == 50 ? 1 : c.Game - 32), c.Game);
    g.Setup();
    EXPECT_EQ(g.FCount, c.Count) << c.Game;
    EXPECT_EQ(g.FCellW * g.FColumns, 320) << c.Game;
    EXPECT_EQ(g.FCellH * g.FRows, 480) << c.Game;
    EXPECT_EQ(g.FColumns * g.FRows, c.Count) << c.Game;
    EXPECT_EQ(g.FCellW, c.CellW) << c.Game;
    EXPECT_EQ(g.FSeconds, c.Seconds) << c.Game;
    EXPECT_EQ(g.FStage, c.Stage) << c.Game;
    std::vector<int32_t> order = g.FOrder;
    std::sort(order.begin(), order.end());
    for (int32_t i = 0; i < c.Count; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i) << "a shuffle of every piece";
    for (int i = 1; i < 3; ++i) EXPECT_NE(g.FNames[i], g.FNames[i - 1]) << "never the same picture twice in a row";
  }
  EXPECT_EQ(TOzm_Jigsaw::PreviewName("1Y1"), "1S1");
  EXPECT_EQ(TOzm_Jigsaw::PreviewName("3Y5"), "3S5");
}

TEST_F(HosJigsaw, ATrayPieceStaysOnAnOccupiedCellAndABoardPieceMovesToAnEmptyOne) {
  TOzm_Jigsaw g(1, 33);
  g.Setup();
  Drag(g, TraySlot(g, 0), BoardCell(g, 5));
  const int32_t first = g.FOrder[0];
  ASSERT_TRUE(g.FBoard[5].Present);
  EXPECT_EQ(g.FBoard[5].Index, first);
  EXPECT_FALSE(g.FTray[static_cast<size_t>(first)].Present);
  // The second piece dropped on the same cell goes back to the tray.
  const int32_t second = g.FOrder[1];
  Drag(g, TraySlot(g, 1), BoardCell(g, 5));
  EXPECT_TRUE(g.FTray[static_cast<size_t>(second)].Present);
  EXPECT_EQ(g.FBoard[5].Index, first);
  EXPECT_EQ(g.FTraySlot, -1);
  // Dropped outside the board it stays too.
  Drag(g, TraySlot(g, 1), TPoint{20, 100});
  EXPECT_TRUE(g.FTray[static_cast<size_t>(second)].Present);
  // The board piece moves to an empty cell; a press on an emptied tray slot over no
  // board cell takes nothing.
  Drag(g, BoardCell(g, 5), BoardCell(g, 9));
  EXPECT_FALSE(g.FBoard[5].Present);
  EXPECT_TRUE(g.FBoard[9].Present);
  EXPECT_EQ(g.FBoard[9].Index, first);
  g.MouseDown(0, 0, TraySlot(g, 0).X, TraySlot(g, 0).Y);
  EXPECT_EQ(g.FTraySlot, -1);
  EXPECT_EQ(g.FBoardCell, -1);
  // Below the 32-piece grid nothing is a cell, though the tray and board go on.
  EXPECT_EQ(g.CellAt(TOzm_Jigsaw::kBoardX, 40, 484), -1);
  EXPECT_EQ(g.CellAt(TOzm_Jigsaw::kBoardX, 33, 10), -1);
}

TEST_F(HosJigsaw, Game24SolvedTwiceStartsStage3AndWinsAfterIt) {
  TOzm_Jigsaw g(0, 24);
  g.Setup();
  Solve(g);
  EXPECT_EQ(g.FStage, 2);
  EXPECT_EQ(g.FCount, 75);
  EXPECT_EQ(g.FCellH, 32);
  EXPECT_FALSE(g.FWon);
  g.FSeconds = 12;
  Solve(g);
  EXPECT_EQ(g.FStage, 3);
  EXPECT_EQ(g.FCount, 100);
  EXPECT_EQ(g.FCellW, 32);
  EXPECT_EQ(g.FSeconds, 300);
  for (const TJigsawPiece& p : g.FBoard) EXPECT_FALSE(p.Present);
  Frame(g);
  Solve(g);
  EXPECT_TRUE(g.FWon);
  const int frames = FramesUntil(g, [] { return wb_SmallGameResult != 7; });
  EXPECT_EQ(wb_SmallGameResult, 1);
  EXPECT_GE(frames * 20, 4'000);
  EXPECT_LE(frames * 20, 4'020 + 20);
}

TEST_F(HosJigsaw, TheClockRunningOutLosesAndEndsThreeSecondsLater) {
  TOzm_Jigsaw g(1, 33);
  g.Setup();
  FramesUntil(g, [&] { return g.FLost; });
  EXPECT_LE(g.FSeconds, 0);
  Drag(g, TraySlot(g, 0), BoardCell(g, 0));
  EXPECT_FALSE(g.FBoard[0].Present) << "no drops once lost";
  const int frames = FramesUntil(g, [] { return wb_SmallGameResult != 7; });
  EXPECT_EQ(wb_SmallGameResult, 0);
  EXPECT_GE(frames * 20, 2'000);
  EXPECT_LE(frames * 20, 3'040);
}

TEST_F(HosJigsaw, TheGridIsDrawnGreenOnTheBoardAndRedOnTheTrayAfterTheCopy) {
  TOzm_Jigsaw g(0, 24);
  g.Setup();
  TDirectDrawSurface surface(800, 600);
  g.DrawOnSurface(surface);
  const struct {
    int X, Y;
    uint16_t Colour;
  } pixels[] = {{34, 4, 0x0400},   {200, 52, 0x0400},  {98, 300, 0x0400}, {353, 484, 0x0400},
                {355, 4, 0xF800},  {500, 484, 0xF800}, {674, 100, 0xF800}, {418, 300, 0xF800},
                {35, 5, 0},        {100, 51, 0},       {675, 100, 0},     {400, 485, 0}};
  for (const auto& p : pixels) EXPECT_EQ(surface.Pixel(p.X, p.Y), p.Colour) << p.X << "," << p.Y;
}

}  // namespace
