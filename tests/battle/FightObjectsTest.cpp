// The multi-cell objects and large ships of battle kind 8, the small map's marker
// lists and the horses a capture sends fleeing.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "battle/BattleGrids.h"
#include "battle/DZ_Fight.h"

namespace {

// Each test gets its own TDZ_Fight on an open field with battle kind 8, so nothing carries over
// between tests. A test that switches FBattleKind does so after the kind 8 checks.
struct FightObjects : ::testing::Test {
  std::unique_ptr<TDZ_Fight> fight = std::make_unique<TDZ_Fight>();
  TDZ_Fight& f = *fight;
  void SetUp() override {
    grids::OpenField(f, 60);
    f.FBattleKind = 8;
  }
  ObjectRd& Object(int32_t I, int32_t Row, int32_t Column, int32_t Columns, int32_t Rows, uint8_t Side = 2) {
    ObjectRd& o = f.FObjects[I];
    o.Present = 1;
    o.Side = Side;
    f.FObjectCount = std::max(f.FObjectCount, I + 1);
    f.SetObjectFootprint(I, Row, Column, Columns, Rows);
    return o;
  }
  // Writes only number, pose and position. Calling it again for a used slot keeps the other
  // fields, such as the target, as they were.
  Human& Ship(int32_t Slot, int32_t Number, uint8_t Pose, uint8_t Row = 30, uint8_t Column = 30) {
    Human& u = f.FNpcs[Slot];
    u.CharId = Number;
    u.Pose = Pose;
    u.Y = Row;
    u.X = Column;
    return u;
  }
  // Takes offsets from the ship's own cell: with the default 30, 30 an offset of -14, -11 asks
  // about cell 16, 19.
  bool Body(int32_t Slot, int32_t Dy, int32_t Dx) {
    const Human& u = f.FNpcs[Slot];
    return f.ShipBodyHolds(Slot, u.Y + Dy, u.X + Dx);
  }
};

TEST_F(FightObjects, FootprintsBlockTheirCellsAndTheHigherIndexWins) {
  // The given cell is the bottom right corner: 3 columns and 2 rows from 10, 10 cover rows 9 to 10
  // and columns 8 to 10. Object 4 then lies on 10, 9, inside that area, so both match there.
  Object(1, 10, 10, 3, 2);
  Object(4, 10, 9, 1, 1);
  EXPECT_EQ(f.FTerrain[9][8].StepCost, 99);
  EXPECT_EQ(f.FTerrain[10][10].StepCost, 99);
  EXPECT_NE(f.FTerrain[8][8].StepCost, 99);
  EXPECT_EQ(f.FindObjectAt(10, 9), 4);
  EXPECT_EQ(f.FindObjectAt(9, 8), 1);
  EXPECT_EQ(f.FindObjectAt(10, 7), -1);
  EXPECT_EQ(f.FindObjectAt(11, 10), -1);
  f.FBattleKind = 7;
  EXPECT_EQ(f.FindObjectAt(10, 9), -1);
}

TEST_F(FightObjects, ADestroyedObjectKeepsItsFootprintButIsNeverChosen) {
  Object(0, 20, 20, 2, 2).State = 2;
  Object(1, 40, 40, 1, 1);
  Human& u = Ship(5, 40000, 0, 20, 22);
  u.AiParams[0] = 10;  // sight
  u.AiParams[8] = 1;   // may target
  u.AiParams[10] = 50;  // chase
  u.TargetUnit = -1;
  int32_t d = 0;
  EXPECT_EQ(f.FindObjectAt(20, 20), 0);
  EXPECT_EQ(f.NearestEnemyObject(5, d), -1);
  // At 40, 40 the object was 20 + 18 = 38 cells from the ship, past its sight of 10. The new
  // corner is 5 + 3 = 8 away. Only the corner is moved; the terrain under the old footprint stays
  // as it was.
  f.FObjects[1].CornerY = 25;
  f.FObjects[1].CornerX = 25;
  EXPECT_EQ(f.NearestEnemyObject(5, d), 1);
  EXPECT_EQ(d, 8);
  EXPECT_EQ(u.TargetMode, 4);
}

TEST_F(FightObjects, ShipBodiesByPoseAndSlot) {
  struct TCase {
    int32_t Slot, Number;
    uint8_t Pose;
    int32_t Dy, Dx;
    bool Body;
  };
  // Many rows differ from another in one value only: -18, -13 belongs to 50002 in slot 2 in pose 3
  // but not in pose 0, and -14, -11 in pose 0 belongs to it in slot 2 but not in slot 9.
  const TCase cases[] = {
      {2, 50002, 0, -14, -11, true},  {2, 50002, 3, -14, -11, true},  {2, 50002, 3, -18, -13, true},
      {2, 50002, 0, -18, -13, false}, {9, 50002, 0, -14, -11, false}, {12, 50002, 0, 8, 5, false},
      {1, 50002, 1, -14, -11, false}, {1, 50002, 2, -14, -11, true},  {0, 50002, 6, 8, 9, true},
      {3, 50002, 2, 8, 2, false},     {5, 50002, 3, 13, 6, true},     {0, 50001, 2, -21, -12, true},
      {0, 50001, 3, -21, -12, false}, {0, 50001, 3, -15, -5, true},   {0, 50003, 7, -17, -15, true},
      {0, 50003, 3, -18, -7, false},  {0, 50003, 5, -14, -3, true},   {0, 50004, 0, 40, 40, true},
      {0, 41000, 0, -1, 3, true},
  };
  for (const TCase& c : cases) {
    Ship(c.Slot, c.Number, c.Pose);
    EXPECT_EQ(Body(c.Slot, c.Dy, c.Dx), c.Body)
        << c.Number << " slot " << c.Slot << " pose " << int(c.Pose) << " at " << c.Dy << ", " << c.Dx;
  }
}

TEST_F(FightObjects, LargeShipsStartOnTheirCellsAndSteerAhead) {
  f.FMapId = 990200;
  Ship(4, 50002, 0);
  f.PlaceLargeNpc(4);
  EXPECT_EQ(f.FNpcs[4].Y, 68);
  EXPECT_EQ(f.FNpcs[4].X, 53);
  f.FMapId = 990300;
  Ship(5, 50002, 0);
  f.PlaceLargeNpc(5);
  EXPECT_EQ(f.FNpcs[5].Y, 27);
  EXPECT_EQ(f.FNpcs[5].X, 39);
  Ship(9, 50002, 0, 1, 1);
  f.PlaceLargeNpc(9);
  EXPECT_EQ(f.FNpcs[9].Y, 1) << "50002 is placed only in slots 0..8";

  // The goal keeps the ship's row and takes a column beyond the object's corner: 12 gives 15 for
  // 50003 and 20 for 50002.
  Object(2, 20, 12, 1, 1);
  Human& s = Ship(0, 50003, 0, 40, 10);
  s.TargetMode = 4;
  s.TargetUnit = 2;
  int32_t row = 0, column = 5;
  f.ShipStepGoal(0, row, column);
  EXPECT_EQ(row, 40);
  EXPECT_EQ(column, 15);
  Human& g = Ship(1, 50002, 0, 37, 10);
  g.TargetMode = 4;
  g.TargetUnit = 2;
  // Column 5 is a value no goal here yields, so finding it afterwards shows that the call left the
  // output alone.
  column = 5;
  f.ShipStepGoal(1, row, column);
  EXPECT_EQ(column, 5) << "row 37 keeps its column";
  g.Y = 30;
  f.ShipStepGoal(1, row, column);
  EXPECT_EQ(column, 20);
  // The offset of 8 seen above would put the goal at 55 + 8 = 63.
  f.FObjects[2].CornerX = 55;
  column = 5;
  f.ShipStepGoal(1, row, column);
  EXPECT_EQ(column, 5) << "a goal past the grid is not taken";
}

TEST_F(FightObjects, MarkerListsMoveTheLastEntryIntoARemovedOne) {
  f.UpdateMapMarker(1, 1, 1, 10, false);  // A
  f.UpdateMapMarker(2, 2, 1, 20, false);  // B
  f.UpdateMapMarker(3, 3, 1, 30, false);  // C
  // Removing A from A, B, C puts C in entry 0, leaves B in place and clears entry 2. List order is
  // therefore not the order of adding, and an index is not a lasting handle to a marker.
  f.UpdateMapMarker(1, 1, 1, 0, true);
  // The value sits one byte into the entry, after the byte that reads 0 once cleared, so it is
  // copied out rather than read through an int pointer.
  const auto value = [&](int k) {
    int32_t v = 0;
    std::memcpy(&v, f.FMarkList1[k] + 1, 4);
    return v;
  };
  EXPECT_EQ(f.FMarkCounts[0], 2);
  EXPECT_EQ(value(0), 30);
  EXPECT_EQ(value(1), 20);
  EXPECT_EQ(f.FMarkList1[2][0], 0);
  f.UpdateMapMarker(4, 4, 1, 40, false);  // D
  EXPECT_EQ(value(0), 30);
  EXPECT_EQ(value(1), 20);
  EXPECT_EQ(value(2), 40);
  EXPECT_EQ(f.FindMapMarker(1, 0, 0), 3) << "the first cleared entry, used or not";
  // No marker stands at 9, 9, so this removal must not lower the count.
  f.UpdateMapMarker(9, 9, 1, 0, true);
  EXPECT_EQ(f.FMarkCounts[0], 3);
  f.UpdateMapMarker(9, 9, 4, 1, false);
  for (int32_t c : f.FMarkCounts) EXPECT_LE(c, 3);
}

TEST_F(FightObjects, DownMarksRingOverThirtyOneEntries) {
  Human& u = f.FPlayers[1];
  u.Down = 1;
  // Adds 0 to 30 fill the 31 entries and add 31 wraps round to entry 0, leaving entry 30 with the
  // mark of i = 30. Y is i + 1 so that swapped coordinates would show.
  for (int i = 0; i < 32; ++i) {
    u.X = static_cast<uint8_t>(i);
    u.Y = static_cast<uint8_t>(i + 1);
    f.AddDownMark(1, 1);
  }
  EXPECT_EQ(f.FDownMarks[0][0], 31);
  EXPECT_EQ(f.FDownMarks[0][1], 32);
  EXPECT_EQ(f.FDownMarks[30][0], 30);
}

TEST_F(FightObjects, AFleeingHorseRunsToTheNearestEscapeCellWithinNinetyEight) {
  Human& h = f.FNpcs[3];
  h.CharId = 40118;
  h.Y = 10;
  h.X = 10;
  h.ExitY = h.ExitX = 7;
  f.CaptureHorse(13, 3);
  EXPECT_EQ(h.Escaping, 1);
  EXPECT_EQ(h.ExitY, 7) << "no escape cell: the old exit stays";
  // From 10, 10 the three candidates are 8, 4 and 1 cells away. The nearest, 11, 10, is closed, so
  // 12, 12 wins.
  f.FTerrain[2][10].EscapeCell = 1;
  f.FTerrain[12][12].EscapeCell = 1;
  f.FTerrain[11][10].EscapeCell = 1;
  f.FTerrain[11][10].Open = 0;
  f.CaptureHorse(13, 3);
  EXPECT_EQ(h.ExitY, 12);
  EXPECT_EQ(h.ExitX, 12);
  f.FNpcs[4].CharId = 40200;
  f.CaptureHorse(13, 4);
  EXPECT_EQ(f.FNpcs[4].Escaping, 0);
}

TEST_F(FightObjects, TheNpcReportListsThePresentUnitsUnderAByteSum) {
  f.FNpcCount = 3;
  for (int32_t i : {0, 2}) {
    Human& u = f.FNpcs[i];
    u.Used = 1;
    u.Id = 100'000'000 + i;
    u.Side = 2;
    u.YKeyed = static_cast<uint8_t>(10 + i);
    u.XKeyed = static_cast<uint8_t>(20 + i);
    u.ObjectIndex = static_cast<int16_t>(0x0102 + i);
  }
  const std::string body = f.NpcReportBody(12);
  // Six bytes come before the records: the four-byte sum, the unit count and one more. Each record
  // takes 10 bytes, and the unused unit 1 gets none.
  ASSERT_EQ(body.size(), 6u + 2 * 10);
  EXPECT_EQ(body[4], 2);
  uint32_t sum = 0, wire = 0;
  // The sum starts after its own four bytes. The cast keeps bytes of 0x80 and above from being
  // added as negative numbers where char is signed.
  for (size_t k = 4; k < body.size(); ++k) sum += static_cast<uint8_t>(body[k]);
  std::memcpy(&wire, body.data(), 4);
  EXPECT_EQ(wire, sum);
  int32_t id = 0;
  std::memcpy(&id, body.data() + 16, 4);
  EXPECT_EQ(id, 100'000'002);
  // Offset 20 follows the second record's id: side 2, 12 and 22 as the keyed cell, a zero, then
  // 0x0104 low byte first. The explicit length keeps the string from ending at the zero.
  EXPECT_EQ(body.substr(20, 6), std::string("\x02\x0C\x16\x00\x04\x01", 6));
}

TEST_F(FightObjects, TheDrawingRecordTakesEachObjectsStateAndAimFlags) {
  Object(0, 10, 10, 2, 2).State = 2;
  ObjectRd& aimed = Object(1, 20, 20, 1, 1);
  aimed.State = 1;
  aimed.AttackHover = 1;
  aimed.Hovered = 1;
  Object(2, 30, 30, 1, 1).AreaHover = 1;
  f.FObjects[3].State = 2;  // no object there
  f.FObjectCount = 4;
  // Entry 200 lies far past FObjectCount, so the copy has to clear the rest of the table as well
  // as write the counted entries.
  f.FGrid.Objects[200] = {1, 1, 1};  // left from an earlier battle
  f.CopyObjectMarks();
  const auto mark = [&](size_t I) {
    const TMultiCellMark& m = f.FGrid.Objects[I];
    return std::to_string(m.State) + std::to_string(m.Mark) + std::to_string(m.Hit);
  };
  EXPECT_EQ(mark(0), "200");
  EXPECT_EQ(mark(1), "110");
  EXPECT_EQ(mark(2), "001");
  EXPECT_EQ(mark(3), "000");
  EXPECT_EQ(mark(200), "000");
  // The flags follow the marking: a cleared area flag clears the drawn one.
  f.ClearObjectArea();
  f.CopyObjectMarks();
  EXPECT_EQ(mark(2), "000");
  f.FBattleKind = 7;
  // The object's state now differs from the drawn one, so an unchanged "110" proves that the copy
  // was skipped.
  f.FObjects[1].State = 0;
  f.CopyObjectMarks();
  EXPECT_EQ(mark(1), "110") << "outside battle kind 8 nothing is copied";
}

}  // namespace
