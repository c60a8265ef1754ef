// The action range marks on a fixture grid: the move marks (mode 1), the attack marks
// (mode 2), the hit area under the mouse (mode 5) and the leap marks (mode 8), the cell
// under the mouse (mode 0) and the formation room check.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <utility>

#include "battle/BattleGrids.h"
#include "battle/DZ_Fight.h"

namespace {

using TCells = std::set<std::pair<int, int>>;

struct FightMarks : ::testing::Test {
  std::unique_ptr<TDZ_Fight> fight = std::make_unique<TDZ_Fight>();
  TDZ_Fight& f = *fight;
  Human& own = f.FPlayers[0];
  static constexpr int kLast = 30;

  void SetUp() override {
    grids::OpenField(f, kLast);
    f.FBattleKind = 7;
    f.FPlayerCount = 1;
    own.Used = 1;
    own.Side = 1;
    own.Y = own.X = 10;
    own.ActFlag = 1;
    own.MoveRadius = 3;
    f.TrackMaxSide(2);
    f.AddUnitPresence(1, own.Y, own.X, own.Side, 0);
  }
  void Select(int Command) {
    f.FCmdState.Selection[0] = static_cast<uint8_t>(Command);
    f.FCmdState.Enabled = 0;
  }
  // The cells whose mark (RangeMark, AttackMark or AreaMark) is set.
  TCells Marked(uint8_t CellRd::*Mark) {
    TCells out;
    for (int r = 0; r <= kLast; ++r)
      for (int c = 0; c <= kLast; ++c)
        if (f.Cell(r, c)->*Mark != 0) out.insert({r, c});
    return out;
  }
  // The cells within Radius steps of the own cell but the own cell, less Except.
  TCells Diamond(int Radius, const TCells& Except = {}) {
    TCells out;
    for (int r = 0; r <= kLast; ++r)
      for (int c = 0; c <= kLast; ++c) {
        const int d = std::abs(r - own.Y) + std::abs(c - own.X);
        if (d >= 1 && d <= Radius && !Except.count({r, c})) out.insert({r, c});
      }
    return out;
  }
};

TEST_F(FightMarks, MoveMarksCoverTheReachableCellsButObjectsAndOwnSideUnits) {
  f.Cell(11, 10)->ObjectType = 2;  // a terrain object in the way
  f.Cell(10, 12)->ObjectType = 5;  // kind 5 can be stood on
  f.AddUnitPresence(1, 9, 10, 1, 0);  // an own-side unit
  f.AddUnitPresence(1, 10, 8, 2, 0);  // a foe
  Select(1);
  f.MarkReachableCells(own.Y, own.X, own.Side, own.MoveRadius, 0);
  f.MarkActionArea(1, 0);
  const TCells marked = Marked(&CellRd::RangeMark);
  EXPECT_FALSE(marked.count({11, 10})) << "object 2";
  EXPECT_FALSE(marked.count({9, 10})) << "an own-side unit";
  EXPECT_TRUE(marked.count({10, 12})) << "object 5";
  EXPECT_FALSE(marked.count({10, 10})) << "the own cell";
  for (const auto& cell : marked)
    EXPECT_LE(std::abs(cell.first - own.Y) + std::abs(cell.second - own.X), own.MoveRadius);
  EXPECT_EQ(f.FMarkB[0], 1);
  EXPECT_GT(marked.size(), 10u);

  // A walking unit marks nothing and clears the square; kinds 6 and 10 leave it be.
  own.ActFlag = 0;
  f.FBattleKind = 6;
  f.MarkActionArea(1, 0);
  EXPECT_EQ(Marked(&CellRd::RangeMark), marked);
  f.FBattleKind = 7;
  f.MarkActionArea(1, 0);
  EXPECT_TRUE(Marked(&CellRd::RangeMark).empty());
}

TEST_F(FightMarks, MoveMarksNeedTheMoveCommandWithItsPanelClosed) {
  f.MarkReachableCells(own.Y, own.X, own.Side, own.MoveRadius, 0);
  Select(2);
  f.MarkActionArea(1, 0);
  EXPECT_TRUE(Marked(&CellRd::RangeMark).empty());
  Select(1);
  f.FCmdState.Enabled = 1;
  f.MarkActionArea(1, 0);
  EXPECT_TRUE(Marked(&CellRd::RangeMark).empty());
}

TEST_F(FightMarks, TheSquareIsCutAtTheGridsEdges) {
  own.Y = 0;
  own.X = kLast;
  own.MoveRadius = 5;
  Select(1);
  f.MarkReachableCells(own.Y, own.X, own.Side, own.MoveRadius, 0);
  f.MarkActionArea(1, 0);
  EXPECT_EQ(Marked(&CellRd::RangeMark), Diamond(5));
  EXPECT_EQ(f.Cell(-1, kLast)->RangeMark, 0) << "the border row";
}

TEST_F(FightMarks, AttackMarksFollowTheWeaponAndStayWhileTheUnitActs) {
  Select(2);
  f.MarkActionArea(2, 0);  // mode 2's radius is the reach, 0 so far: the own cell only
  own.AttackRange = 2;
  f.MarkActionArea(2, 0);
  TCells around;
  for (int r = 9; r <= 11; ++r)
    for (int c = 9; c <= 11; ++c) around.insert({r, c});
  EXPECT_EQ(Marked(&CellRd::AttackMark), around);
  EXPECT_EQ(f.FMarkA[0], 1);
  EXPECT_EQ(f.FMarkC[1], 1);
  own.Action = 3;
  own.Y = 20;
  f.MarkActionArea(2, 0);
  EXPECT_EQ(Marked(&CellRd::AttackMark), around) << "acting: the marks stay";
  own.Action = 0;
  f.FTerrain[9][9].Open = 0;
  own.Y = 10;
  f.MarkActionArea(2, 0);
  around.erase({9, 9});
  f.Cell(9, 9)->AttackMark = 0;  // a closed cell is not walked: its old mark is the test's
  EXPECT_EQ(Marked(&CellRd::AttackMark), around);
}

TEST_F(FightMarks, NoCellOfTheSafeZoneIsAttackMarkedFromOutside) {
  grids::OpenField(f, 120);
  f.FBattleKind = 11;
  f.FMapId = 100;
  own.Y = 89;
  own.X = 40;
  own.AttackRange = 2;
  Select(2);
  f.MarkActionArea(2, 0);
  for (int c = 39; c <= 41; ++c) {
    EXPECT_EQ(f.Cell(90, c)->AttackMark, 0) << c;
    EXPECT_EQ(f.Cell(88, c)->AttackMark, 1) << c;
  }
  EXPECT_EQ(f.FZoneAttackNote, 1);
  own.Y = 90;  // from inside the zone the neighbours are fair
  f.FZoneAttackNote = 0;
  f.MarkActionArea(2, 0);
  EXPECT_EQ(f.Cell(91, 40)->AttackMark, 1);
  EXPECT_EQ(f.FZoneAttackNote, 0);
}

TEST_F(FightMarks, TheHitAreaFollowsTheAimedCell) {
  own.AttackRange = 2;
  Select(2);
  f.MarkActionArea(2, 0);
  f.FCursorY = 11;
  f.FCursorX = 11;
  f.MarkActionArea(5, 0);
  EXPECT_EQ(Marked(&CellRd::AreaMark), (TCells{{11, 11}}));
  f.FCursorY = 15;  // an unmarked cell aims nothing
  f.MarkActionArea(5, 0);
  EXPECT_TRUE(Marked(&CellRd::AreaMark).empty());
}

TEST_F(FightMarks, LeapMarksKeepToTheLeapRangeAndTheStepCost) {
  own.LeapRange = 2;
  own.MoveRadius = 3;
  f.FTerrain[10][12].StepCost = 4;  // dearer than the move radius
  Select(18);
  f.MarkReachableCells(own.Y, own.X, own.Side, own.MoveRadius, 1);
  f.MarkActionArea(8, 0);
  EXPECT_EQ(Marked(&CellRd::RangeMark), Diamond(2, {{10, 12}}));
  Select(1);
  f.MarkActionArea(8, 0);
  EXPECT_TRUE(Marked(&CellRd::RangeMark).empty()) << "leap marks need the leap command";
}

TEST_F(FightMarks, TheMoveRangeMarksWhatTheSelectedCommandReaches) {
  Select(1);
  f.MarkMoveRange();
  EXPECT_EQ(Marked(&CellRd::RangeMark), Diamond(3));
  // The leap walks its own square only: the cells beyond keep their marks.
  own.LeapRange = 1;
  Select(18);
  f.MarkMoveRange();
  TCells expected = Diamond(3);
  for (int dr : {-1, 1})
    for (int dc : {-1, 1}) expected.erase({own.Y + dr, own.X + dc});
  EXPECT_EQ(Marked(&CellRd::RangeMark), expected);
  Select(5);
  f.MarkMoveRange();
  EXPECT_EQ(Marked(&CellRd::RangeMark), expected) << "other commands mark nothing";
}

TEST_F(FightMarks, ModeZeroFindsTheCellUnderTheMouse) {
  f.FCursorY = 3;
  f.FCursorX = 4;
  const CellRd& target = *f.Cell(12, 7);
  f.FMouseX = target.PixelX + 48;
  f.FMouseY = target.PixelY + 16;
  f.MarkActionArea(0, 0);
  EXPECT_EQ(f.FHoverLast[0], 3);
  EXPECT_EQ(f.FHoverLast[1], 4);
  EXPECT_EQ(f.FCursorY, 12);
  EXPECT_EQ(f.FCursorX, 7);
}

TEST_F(FightMarks, AFormationNeedsRoomOfItsOwnSide) {
  own.FormationArt = 101901;  // three members
  for (int c = 0; c < 3; ++c) {
    f.Cell(5, c)->FormationMark = 1;
    f.Cell(5, c)->FormationSide = 1;
  }
  f.CheckFormationCells();
  EXPECT_EQ(f.FPlaceFailed, 0);
  f.Cell(5, 2)->FormationSide = 2;
  f.CheckFormationCells();
  EXPECT_EQ(f.FPlaceFailed, 1);
  f.FPlaceFailed = 0;
  f.Cell(5, 2)->FormationSide = 1;
  f.FMapId = 9602;  // the headquarters maps outside the zone kinds
  f.CheckFormationCells();
  EXPECT_EQ(f.FPlaceFailed, 1);
  f.FPlaceFailed = 0;
  f.FBattleKind = 13;
  f.CheckFormationCells();
  EXPECT_EQ(f.FPlaceFailed, 0);
  EXPECT_EQ(TDZ_Fight::FormationCellsNeeded(111301), 7);
  EXPECT_EQ(TDZ_Fight::FormationCellsNeeded(5), 0);
}

}  // namespace
