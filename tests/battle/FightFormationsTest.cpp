// Formations: the arts' shapes turned by facing, the cells an opener marks, the members
// that count, the formation request sent once, the stances' counters, and command 16.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleCommand.h"
#include "battle/BattleGrids.h"
#include "battle/FightCommandFixture.h"
#include "world/ManManager.h"

namespace {

using Strings = std::vector<std::string>;
using Cells = std::set<std::pair<int, int>>;  // (row, column)

constexpr int32_t kArts[] = {101901, 111301, 230601, 261501, 190701, 121201, 361101, 212301, 223301};
// Art 361101: no weapon on either side, three members, school 36.
constexpr int32_t kBare = 361101;

struct FightFormations : FightCommandBench {
  std::unique_ptr<Twb_ManManager> men;
  void Restart() override {
    FightCommandBench::Restart();
    grids::OpenField(F(), 20);
    F().TrackMaxSide(2);
    Own().Y = 10;
    Own().X = 10;
    Own().Facing = 0;
    NewFigures();
  }
  // A fresh map character list holding the own character alone.
  void NewFigures() {
    men = std::make_unique<Twb_ManManager>();
    wb_ManManager = men.get();
    Own().CharIndex = men->AddMan(1001);
  }
  void TearDown() override {
    wb_ManManager = nullptr;
    FightCommandBench::TearDown();
  }
  Cells Shape(int32_t Slot) {
    Cells out;
    for (int r = 0; r <= 20; ++r)
      for (int c = 0; c <= 20; ++c)
        if (F().FormationPattern(r, c, Slot) != 0) out.insert({r, c});
    return out;
  }
  Cells Marked() {
    Cells out;
    for (int r = 0; r <= 20; ++r)
      for (int c = 0; c <= 20; ++c)
        if (F().Cell(r, c)->FormationMark != 0) out.insert({r, c});
    return out;
  }
  // A member of the own side that knows the bare-handed art, on (Row, Column).
  Human& Member(int32_t Slot, int Row, int Column) {
    Human& u = F().FPlayers[Slot];
    u.Used = 1;
    u.Id = u.CharId = 2000 + Slot;
    u.Side = 1;
    u.Y = static_cast<uint8_t>(Row);
    u.X = static_cast<uint8_t>(Column);
    u.FormationSkill = kBare;
    u.FormationValues[11] = 3601;
    u.CharIndex = men->AddMan(u.Id);
    F().FPlayerCount = static_cast<uint16_t>(std::max<int32_t>(F().FPlayerCount, Slot + 1));
    return u;
  }
  void KnowBareArt() {
    Role().FArtSlots[10] = 3611;
    Role().FArtSlots[11] = 3601;
  }
};

TEST_F(FightFormations, ArtOneTurnsWithItsFacing) {
  Own().FormationArt = 101901;
  const struct {
    uint8_t facing;
    Cells cells;
  } rows[] = {
      {0, {{9, 9}, {11, 9}, {10, 10}}},  {1, {{9, 9}, {11, 9}, {10, 10}}},
      {2, {{11, 9}, {11, 11}, {10, 10}}}, {3, {{11, 9}, {11, 11}, {10, 10}}},
      // Facing 4 and 5 mirror 0 and 1 through the own cell.
      {4, {{9, 11}, {11, 11}, {10, 10}}}, {5, {{9, 11}, {11, 11}, {10, 10}}},
      {6, {{9, 9}, {9, 11}, {10, 10}}},   {7, {{9, 9}, {9, 11}, {10, 10}}},
      {8, {}},
  };
  for (const auto& r : rows) {
    Own().Facing = r.facing;
    EXPECT_EQ(Shape(0), r.cells) << int{r.facing};
  }
  Own().FormationArt = 5;  // no art: no shape
  Own().Facing = 0;
  EXPECT_EQ(Shape(0), Cells{});
}

TEST_F(FightFormations, EveryShapeHoldsItsMembersInEveryFacingAndMirrors) {
  for (int32_t art : kArts)
    for (uint8_t facing = 0; facing < 8; ++facing) {
      Own().FormationArt = art;
      Own().Facing = facing;
      const Cells cells = Shape(0);
      EXPECT_EQ(static_cast<int32_t>(cells.size()), TDZ_Fight::FormationCellsNeeded(art)) << art << " " << int{facing};
      if (facing == 4 || facing == 5) {
        Own().Facing = facing - 4;
        Cells mirrored;
        for (auto [r, c] : Shape(0)) mirrored.insert({20 - r, 20 - c});
        EXPECT_EQ(cells, mirrored) << art << " " << int{facing};
      }
    }
}

TEST_F(FightFormations, TheOpenerMarksItsShapeAndARedrawFails) {
  Own().FormationArt = 101901;
  F().MarkActionArea(4, 0);
  EXPECT_EQ(Marked(), (Cells{{9, 9}, {11, 9}, {10, 10}}));
  const CellRd& c = *F().Cell(9, 9);
  EXPECT_EQ(c.FormationArt, 101901);
  EXPECT_EQ(c.FormationSide, 1);
  EXPECT_EQ(c.FormationNeed, 3);
  EXPECT_EQ(c.FormationSchool, 10);
  EXPECT_EQ(c.FormationTypeA, 3);
  EXPECT_EQ(F().FFormationLock, 1);
  EXPECT_EQ(F().FPlaceFailed, 0);
  // The same side's marks are there already.
  F().MarkActionArea(4, 0);
  EXPECT_EQ(F().FPlaceFailed, 1);
  // A foe's formation cell is left alone when the own unit withdraws.
  F().Cell(12, 10)->FormationMark = 1;
  F().Cell(12, 10)->FormationSide = 2;
  F().WithdrawFormation(0);
  EXPECT_EQ(Marked(), (Cells{{12, 10}}));
  EXPECT_EQ(F().Cell(9, 9)->FormationTypeA, 10);
  EXPECT_EQ(SentHex(), Strings{"E8 00 67"});
}

TEST_F(FightFormations, ThreeMembersFormOnceAndTwoOnOneCellDoNotCount) {
  KnowBareArt();
  Own().FormationArt = kBare;
  F().MarkActionArea(4, 0);  // (10, 10), (9, 11), (11, 11)
  Member(1, 9, 11);
  Human& third = Member(2, 12, 12);
  F().MarkFormationArea();
  EXPECT_EQ(Own().FormationSkill, kBare);
  EXPECT_EQ(Own().FormationValues[11], 3601);
  EXPECT_EQ(Own().FormationMembers, 2);
  EXPECT_EQ(Own().InFormation, 0);
  EXPECT_TRUE(Sent().empty());
  // The third arrives: all three in formation, 232 (1, 0) lists the other two once.
  third.Y = 11;
  third.X = 11;
  F().MarkFormationArea();
  EXPECT_EQ(Own().InFormation, 1);
  EXPECT_EQ(third.InFormation, 1);
  EXPECT_EQ(SentHex(), Strings{"E8 01 61 D1 07 00 00 D2 07 00 00"});
  F().MarkFormationArea();
  EXPECT_TRUE(Sent().empty());
  // Two on one cell: neither counts, and the formation breaks.
  third.Y = 9;
  F().MarkFormationArea();
  EXPECT_EQ(Own().FormationMembers, 1);
  EXPECT_EQ(Own().InFormation, 0);
  EXPECT_EQ(SentHex(), Strings{"E8 00 67"});
  // A member without its map figure never counts.
  third.Y = 11;
  NewFigures();
  F().MarkFormationArea();
  EXPECT_EQ(Own().FormationMembers, 1);
}

TEST_F(FightFormations, StancesRaiseFiveCellsAndLeavingTwiceLowersOnce) {
  const auto counts = [&](int k) {
    std::vector<int> out;
    for (auto [r, c] : {std::pair{10, 10}, {10, 8}, {9, 9}, {11, 11}, {12, 12}})
      out.push_back(F().Cell(r, c)->StanceCount[k - 1]);
    return out;
  };
  Own().FormationState = 412701;
  F().EnterFormation(0, 1);
  EXPECT_EQ(counts(1), (std::vector<int>{1, 1, 1, 1, 1}));
  EXPECT_EQ(Own().FormationCells[1][0], 8);  // (X, Y)
  EXPECT_EQ(Own().FormationCells[1][1], 10);
  F().LeaveFormation(0);
  EXPECT_EQ(counts(1), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(Own().FormationState, 0);
  F().Cell(10, 10)->StanceCount[0] = 4;
  F().LeaveFormation(0);
  EXPECT_EQ(F().Cell(10, 10)->StanceCount[0], 4);
  // At the grid's edge the cells off it are skipped, also when leaving.
  Own().X = 0;
  Own().Y = 0;
  Own().FormationState = 412801;
  F().EnterFormation(0, 2);
  EXPECT_EQ(F().Cell(0, 0)->StanceCount[1], 1);
  EXPECT_EQ(F().Cell(0, 2)->StanceCount[1], 1);
  F().LeaveFormation(0);
  EXPECT_EQ(F().Cell(0, 0)->StanceCount[1], 0);
  EXPECT_EQ(F().Cell(0, 2)->StanceCount[1], 0);
}

TEST_F(FightFormations, CommandSixteenOpensAnArtOrTakesAStance) {
  TableStructure& c16 = F().FCommands[16];
  c16.EntryCount = 1;
  c16.Entries[1].ArtId = 3611;
  Own().Gauge = 43;
  F().UseFormation();
  EXPECT_EQ(Own().FormationArt, kBare);
  EXPECT_EQ(SentHex(), (Strings{"E7 E9 03 00 00 00", "EC 8D 82 05 00 00"}));
  EXPECT_EQ(Own().Gauge, 0);
  // A stance replaces the art and then is taken.
  c16.Entries[1].ArtId = 4127;
  F().UseFormation();
  EXPECT_EQ(Own().FormationArt, 0);
  EXPECT_EQ(SentHex(), (Strings{"EC 00 00 00 00 65", "EC 1D 4C 06 00 00 01"}));
  // Taken again while it stands: only the stance is left.
  Own().FormationState = 412701;
  F().UseFormation();
  EXPECT_EQ(SentHex(), (Strings{"EC 00 00 00 00 65 01"}));
  F().CancelFormation();  // no art open: nothing
  EXPECT_TRUE(Sent().empty());
}

TEST_F(FightFormations, InFormationASpecialAttackTakesTheFormationsArt) {
  Role().FArts[0].ArtNo = 3611;
  Role().FArts[0].Level = 77;
  Role().FArtCount = 1;
  F().Cell(10, 10)->FormationArt = kBare;
  Own().EffectId = 360503;
  F().ApplyFormationArt(3605);
  EXPECT_EQ(Own().EffectId, 360503) << "not in formation";
  Own().InFormation = 1;
  F().ApplyFormationArt(3605);
  EXPECT_EQ(Own().EffectId, kBare);
  EXPECT_EQ(Own().ActionLevel, 77);
  F().ApplyFormationArt(2201);  // another school: its own art at stage 1
  EXPECT_EQ(Own().EffectId, 220101);
}

}  // namespace
