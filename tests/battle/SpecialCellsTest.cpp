// The fixed special cells of particular battle maps, and the maze gates that open when
// their keepers fall.
#include <gtest/gtest.h>

#include <memory>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace {

// Puts literal map numbers and cells to the battle's yes/no cell predicates. Ask sets the battle
// map and turns a T value into one predicate call, so a single table can drive them all; the maze
// tests skip it and set the map number on the own man instead. A keeper is wired through two
// objects: a scene mark holding a slot, and the NPC in that slot. The fixture's objects are
// published through the wb_ globals before a test body runs.
enum class T { Closed, Escape, Teleport, Teleport2, Npc, Npc2, Wall, GateTeleport, GateEscape };

class SpecialCells : public ::testing::Test {
 protected:
  void SetUp() override {
    wb_DZ = &scene;
    wb_DZ_Fight = fight.get();
    wb_ManManager = &mans;
    // The maze tests set their map number through FOwnMan, so a man has to exist; AddMan's result
    // is the index GetByIndex takes.
    mans.FOwnMan = mans.GetByIndex(mans.AddMan(5000));
  }
  // The globals point into this fixture, which is destroyed after the test; left set, they would
  // dangle into the next one.
  void TearDown() override {
    wb_DZ_Fight = nullptr;
    wb_DZ = nullptr;
    wb_ManManager = nullptr;
  }
  bool Ask(T Test, int32_t Map, int32_t Y, int32_t X, int32_t Kind = 28) {
    f.FMapId = Map;
    switch (Test) {
      case T::Closed: return f.IsClosedAreaCell(Y, X);
      case T::Escape: return f.IsEscapeCell(Y, X);
      case T::Teleport: return f.IsTeleportCell(Y, X);
      case T::Teleport2: return f.IsTeleportCell2(Y, X);
      case T::Npc: return f.IsNpcClosedCell(Y, X);
      case T::Npc2: return f.IsNpcClosedCell2(Y, X);
      case T::Wall: return f.IsWallCell(Y, X);
      // A free function that is handed no fight: it depends on wb_DZ_Fight pointing at f, whose
      // map was just set. The last argument picks the table, 1 for teleport and 2 for escape.
      case T::GateTeleport: return IsGateCellOfMap(Y, X, Kind, 1);
      case T::GateEscape: return IsGateCellOfMap(Y, X, Kind, 2);
    }
    return false;
  }
  // Puts NPC CharId with Life into a slot and names it the keeper of scene mark Mark.
  void Keeper(int32_t Mark, int32_t Slot, int32_t CharId, int32_t Life) {
    // The count only grows, so keepers can be placed in any order: slot 3 makes it 4, slot 4 then
    // makes it 5, and a lower slot leaves it alone.
    if (f.FNpcCount < Slot + 1) f.FNpcCount = static_cast<uint16_t>(Slot + 1);
    f.FNpcs[Slot].CharId = CharId;
    f.FNpcs[Slot].Life = Life;
    scene.FMarks[static_cast<size_t>(Mark)] = Slot;
  }
  TDZ scene;
  Twb_ManManager mans;
  std::unique_ptr<TDZ_Fight> fight = std::make_unique<TDZ_Fight>();
  TDZ_Fight& f = *fight;
};

// Hits are set against near misses: (84, 101) is closed on 9606 but not on 9605, and (45, 33) is a
// gate on 1739000 while (33, 45) is not, which catches swapped rows and columns.
TEST_F(SpecialCells, EachTableAnswersItsMapsCellsOnly) {
  const struct {
    T Test;
    int32_t Map, Y, X;
    bool Expected;
  } cases[] = {
      // Closed rectangles with their open squares; 9608's two single cells outside.
      {T::Closed, 9606, 81, 100, true},     {T::Closed, 9606, 82, 101, false},  {T::Closed, 9606, 83, 102, false},
      {T::Closed, 9606, 84, 101, true},     {T::Closed, 9606, 88, 107, false},  {T::Closed, 9607, 82, 100, false},
      {T::Closed, 9607, 84, 99, true},      {T::Closed, 9608, 88, 93, true},    {T::Closed, 9608, 119, 93, true},
      {T::Closed, 9608, 87, 105, false},    {T::Closed, 9612, 94, 113, true},   {T::Closed, 9609, 81, 99, true},
      {T::Closed, 9610, 83, 101, false},    {T::Closed, 9611, 88, 108, true},   {T::Closed, 9605, 84, 101, false},
      {T::Escape, 1711100, 50, 38, true},   {T::Escape, 1711100, 51, 72, true}, {T::Escape, 1711100, 50, 42, false},
      {T::Escape, 1711400, 46, 33, true},   {T::Escape, 1711700, 38, 60, true}, {T::Escape, 1711700, 38, 40, false},
      {T::Escape, 1711200, 50, 38, false},  {T::Teleport, 1712200, 30, 41, true}, {T::Teleport, 1712200, 31, 22, true},
      {T::Teleport, 1712200, 30, 40, false}, {T::Teleport, 1711600, 35, 46, false}, {T::Teleport, 1711600, 73, 58, true},
      {T::Teleport2, 1733700, 25, 17, true}, {T::Teleport2, 1733700, 25, 18, false}, {T::Teleport2, 1736300, 46, 53, true},
      {T::Npc, 460000, 18, 21, true},       {T::Npc, 460000, 18, 19, false},    {T::Npc, 480200, 54, 61, true},
      {T::Npc2, 645600, 25, 30, true},      {T::Npc2, 645500, 25, 23, false},   {T::Npc2, 819100, 19, 15, true},
      {T::Wall, 1733400, 80, 87, true},     {T::Wall, 1733400, 81, 87, false},  {T::Wall, 1733600, 22, 36, true},
      {T::GateTeleport, 1739000, 45, 33, true}, {T::GateTeleport, 1739000, 33, 45, false},
      {T::GateEscape, 1739400, 30, 20, true},   {T::GateEscape, 1595100, 90, 82, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Ask(c.Test, c.Map, c.Y, c.X), c.Expected)
        << "test " << int(c.Test) << " map " << c.Map << " cell (" << c.Y << ", " << c.X << ")";
}

TEST_F(SpecialCells, GateCellsAnswerOnlyKinds28And29AndOnlyInABattle) {
  EXPECT_TRUE(Ask(T::GateEscape, 1739000, 15, 17, 29));
  EXPECT_FALSE(Ask(T::GateEscape, 1739000, 15, 17, 23));
  wb_DZ_Fight = nullptr;
  EXPECT_FALSE(IsGateCellOfMap(15, 17, 28, 2));
}

TEST_F(SpecialCells, AMazeGateOpensWhenItsKeeperFalls) {
  mans.FOwnMan->SetMapNo(17002);
  Keeper(85, 3, 60329, 100);
  Keeper(86, 4, 60330, 100);
  EXPECT_TRUE(f.IsMazeClosedCell(96, 80));  // always closed
  EXPECT_TRUE(f.IsMazeClosedCell(59, 48));
  EXPECT_TRUE(f.IsMazeClosedCell(79, 83));
  f.FNpcs[3].Life = 0;  // the first keeper falls; the second still stands
  EXPECT_FALSE(f.IsMazeClosedCell(59, 48));
  EXPECT_TRUE(f.IsMazeClosedCell(79, 83));
  // Its life is still 100, so a closed gate needs the expected CharId as well as a living NPC.
  f.FNpcs[4].CharId = 60331;  // another NPC in the second keeper's slot guards nothing
  EXPECT_FALSE(f.IsMazeClosedCell(79, 83));
  mans.FOwnMan->SetMapNo(17339);
  EXPECT_TRUE(f.IsMazeClosedCell(98, 0));
  EXPECT_FALSE(f.IsMazeClosedCell(97, 0));
}

TEST_F(SpecialCells, TheSecondKeeperRefusesTheBandAwayFromTheOwnUnit) {
  mans.FOwnMan->SetMapNo(17003);
  Keeper(87, 0, 60331, 10);
  Keeper(88, 1, 60332, 10);
  // The own row decides which side is refused: from 75, row 60 is refused and row 80 free; from
  // 60, the reverse.
  f.FPlayers[0].Y = 75;
  EXPECT_TRUE(f.IsMazeRefusedCell(71, 57));
  EXPECT_TRUE(f.IsMazeRefusedCell(71, 71));
  EXPECT_TRUE(f.IsMazeRefusedCell(60, 65));
  EXPECT_FALSE(f.IsMazeRefusedCell(80, 65));
  EXPECT_FALSE(f.IsMazeRefusedCell(60, 78));
  f.FPlayers[0].Y = 60;
  EXPECT_TRUE(f.IsMazeRefusedCell(80, 65));
  EXPECT_FALSE(f.IsMazeRefusedCell(60, 65));
  f.FNpcs[1].Life = 0;
  EXPECT_FALSE(f.IsMazeRefusedCell(80, 65));
  EXPECT_FALSE(f.IsMazeRefusedCell(71, 71));
  // Still refused with the second keeper down, unlike (71, 71), so this cell does not hang on that
  // keeper.
  EXPECT_TRUE(f.IsMazeRefusedCell(71, 57));
  mans.FOwnMan->SetMapNo(17129);
  EXPECT_TRUE(f.IsMazeRefusedCell(88, 56));
  mans.FOwnMan->SetMapNo(17001);
  EXPECT_TRUE(f.IsMazeRefusedCell(87, 51));
  EXPECT_FALSE(f.IsMazeRefusedCell(19, 50));
}

// With battle map 17165 and world map 17166, a predicate reading FMapId would accept (46, 35) and
// fail the second check.
TEST_F(SpecialCells, TheMazeTeleportCellsFollowTheWorldMapNotTheBattleMap) {
  f.FMapId = 17165;
  mans.FOwnMan->SetMapNo(17166);
  EXPECT_TRUE(f.IsMazeTeleportCell(43, 39));
  EXPECT_FALSE(f.IsMazeTeleportCell(46, 35));
  mans.FOwnMan->SetMapNo(17165);
  EXPECT_TRUE(f.IsMazeTeleportCell(46, 35));
}

}  // namespace
