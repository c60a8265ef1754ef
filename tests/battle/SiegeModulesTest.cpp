// The siege modules on the battle grid: loaded from the headquarters layout with their
// step costs, the gate NPC's life applied to the key module, towers, flags and the
// enemy module an NPC attacks.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "engine/tables/NpcTable.h"
#include "platform/Random.h"
#include "scene/Fep_KBuildingNPC.h"
#include "scene/Fep_KDraw.h"

namespace {

class SiegeModules : public ::testing::Test {
 protected:
  void SetUp() override {
    wb_DZ = &scene;
    wb_DZ_Fight = fight.get();
    wb_KDraw = &view;
    f.FBattleKind = 5;
    f.FMapId = 9607;
    f.FGridLast = 200;
    for (int y = 0; y <= 200; ++y)
      for (int x = 0; x <= 200; ++x) {
        f.FTerrain[y][x].Open = 1;
        f.FTerrain[y][x].StepCost = 1;
      }
    f.FPlayers[0].Side = 1;
  }
  void TearDown() override {
    for (const auto& [model, saved] : savedIndex) NpcIndexMap[model] = saved;
    for (const auto& [index, saved] : savedRecords) NpcTable[index] = saved;
    wb_KDraw = nullptr;
    wb_DZ_Fight = nullptr;
    wb_DZ = nullptr;
  }
  // Model's NPC record, at Index, with step-cost byte Cost.
  void Define(uint16_t Model, uint16_t Index, uint8_t Cost) {
    savedIndex.emplace(Model, NpcIndexMap[Model]);
    savedRecords.emplace(Index, NpcTable[Index]);
    NpcIndexMap[Model] = Index;
    NpcTable[Index].Bytes47[4] = Cost;
  }
  // Layout entry I: model (the building's number), serial, anchor column and row of the
  // layout (the battle's first and second index), its extents and state.
  void Entry(int32_t I, uint16_t Model, int16_t Serial, uint16_t Y, uint16_t X, int32_t Width, int32_t Height,
             uint8_t State = 0) {
    TFep_Module& e = view.Layouts().Slot(0)[static_cast<size_t>(I)];
    e.Item = Model;
    e.Model = Serial;
    e.Column = Y;
    e.Row = X;
    e.Width = Width;
    e.Depth = Height;
    e.State = State;
    view.Layouts().FCounts[0] = std::max(view.Layouts().FCounts[0], I + 1);
  }
  uint8_t Cost(int y, int x) { return f.FTerrain[y][x].StepCost; }

  TDZ scene;
  TFep_KDraw view;
  std::unique_ptr<TDZ_Fight> fight = std::make_unique<TDZ_Fight>();
  TDZ_Fight& f = *fight;
  std::map<uint16_t, uint16_t> savedIndex;
  std::map<uint16_t, NpcRecord> savedRecords;
};

TEST_F(SiegeModules, TheFootprintCostsFollowTheirRulesInOrder) {
  Define(45100, 9001, 5);   // a decoration: its own byte
  Define(45101, 9002, 0);   // byte 0: impassable
  Define(44003, 9003, 7);   // a gate: 30
  Define(45010, 9004, 9);   // in the safe zone: walkable
  Define(45019, 9005, 4);   // the own side's gate: its middle columns walkable
  Define(45006, 9006, 0);   // destroyed: open whatever its byte
  Entry(0, 45100, 1, 20, 20, 2, 2);
  Entry(1, 45101, 2, 30, 30, 1, 1);
  Entry(2, 44003, 3, 40, 40, 1, 1);
  Entry(3, 45010, 4, 160, 50, 1, 1);  // row 160 of map 9607 lies in the safe zone
  Entry(4, 45019, 5, 60, 60, 1, 4);
  Entry(5, 45006, 6, 70, 70, 2, 2, 2);
  Entry(6, 45100, 0, 80, 80, 1, 1);  // an empty entry: untouched
  f.FModules[6].Model = 12345;
  f.LoadSiegeModules();
  EXPECT_EQ(Cost(20, 20), 5);
  EXPECT_EQ(Cost(19, 19), 5);
  EXPECT_EQ(Cost(30, 30), 99);
  EXPECT_EQ(Cost(40, 40), 30);
  EXPECT_EQ(Cost(160, 50), 1);
  EXPECT_EQ(Cost(60, 60), 30);  // b = 0
  EXPECT_EQ(Cost(60, 59), 1);   // b = 1
  EXPECT_EQ(Cost(60, 58), 1);   // b = 2
  EXPECT_EQ(Cost(60, 57), 30);  // b = 3
  EXPECT_EQ(Cost(69, 69), 1);
  EXPECT_EQ(Cost(80, 80), 1);
  EXPECT_EQ(f.FModules[6].Model, 12345);
  EXPECT_EQ(f.FModules[0].UnitId, 200'000'001);
  EXPECT_EQ(f.FModules[2].UnitId, 200'200'003);
  EXPECT_EQ(f.FModules[1].Hits, 35);
  EXPECT_EQ(f.FKeyModulesLeft, 0) << "the only key module is destroyed";
  EXPECT_EQ(f.FModules[3].ZoneKind, 7);
}

TEST_F(SiegeModules, TheGateNpcsLifeWearsTheKeyModuleDownAndItsFallOpensTheCells) {
  Define(44003, 9003, 7);
  Entry(0, 44003, 3, 40, 40, 2, 2);
  f.FNpcCount = 2;
  f.FNpcs[1].CharId = 44003;
  f.FNpcs[1].LifeMax = 35'000;
  f.FKeyModule = 0;
  f.LoadSiegeModules();
  ASSERT_EQ(f.FNpcs[1].OwnerSlot, 0);
  EXPECT_EQ(f.FNpcs[1].OwnerId, f.FModules[0].UnitId);
  const struct {
    int32_t Life, Hits;
  } cases[] = {{35'000, 35}, {17'500, 17}, {999, 1}, {1, 1}};
  for (const auto& c : cases) {
    f.DamageSiegeModule(1, c.Life);
    EXPECT_EQ(f.FModules[0].Hits, c.Hits) << "life " << c.Life;
  }
  EXPECT_EQ(f.FHqFinished, 0);
  f.DamageSiegeModule(1, 0);
  EXPECT_EQ(f.FModules[0].State, 2);
  EXPECT_EQ(f.FHqFinished, 1);
  EXPECT_EQ(Cost(39, 39), 1);
  EXPECT_EQ(view.Layouts().Slot(0)[0].State, 2);
  EXPECT_EQ(f.FCheckEnd, 1);
}

TEST_F(SiegeModules, ATowerNeverAimsIntoTheBufferZoneOrPastItsReach) {
  Define(45023, 9007, 1);
  Entry(0, 45023, 1, 150, 100, 1, 1);  // reach 6, measured from (149, 99)
  f.LoadSiegeModules();
  f.FNpcHost = 1;
  f.FUnitCount = 3;
  const auto place = [&](int k, int side, int y, int x) {
    f.FUnits[k].Used = 1;
    f.FUnits[k].Side = static_cast<uint8_t>(side);
    f.FUnits[k].Y = static_cast<uint8_t>(y);
    f.FUnits[k].X = static_cast<uint8_t>(x);
  };
  place(0, 1, 149, 99);   // its own side
  place(1, 2, 149, 107);  // 8 cells away
  place(2, 2, 151, 99);   // 2 cells away, in map 9607's buffer zone
  for (uint32_t seed = 1; seed < 40; ++seed) {
    SetRandSeed(seed);
    EXPECT_EQ(f.TowerChooseTarget(0), -1);
  }
  place(1, 2, 147, 100);
  int chosen = 0;
  for (uint32_t seed = 1; seed < 40; ++seed) {
    SetRandSeed(seed);
    const int32_t t = f.TowerChooseTarget(0);
    EXPECT_TRUE(t == -1 || t == 1);
    chosen += t == 1;
  }
  EXPECT_GT(chosen, 0);
}

TEST_F(SiegeModules, AFlagIsCapturedByStandingOnItOnce) {
  Define(46001, 9008, 1);
  Entry(0, 46001, 1, 50, 50, 2, 2);
  f.LoadSiegeModules();
  f.FNpcHost = 1;
  f.CaptureFlagsAt(49, 49, 2);
  EXPECT_EQ(f.FModules[0].ShotState, 2);
  f.FModules[0].ShotState = 0;
  f.CaptureFlagsAt(49, 49, 1);  // its own side
  EXPECT_EQ(f.FModules[0].ShotState, 0);
  f.FModules[0].State = 2;
  f.CaptureFlagsAt(50, 50, 2);  // taken already
  EXPECT_EQ(f.FModules[0].ShotState, 0);
}

TEST_F(SiegeModules, AnNpcAttacksTheNearestEnemyModuleOnlyWhenItsParametersAllow) {
  Define(45100, 9001, 5);
  Define(46001, 9008, 1);
  Entry(0, 45100, 1, 40, 40, 1, 1);
  Entry(1, 45100, 2, 42, 40, 1, 1);
  Entry(2, 46001, 3, 41, 40, 1, 1);    // a flag: ignored
  Entry(3, 45100, 4, 160, 40, 1, 1);   // in the safe zone: ignored
  f.LoadSiegeModules();
  Human& u = f.FNpcs[0];
  u.Side = 2;
  u.Y = 41;
  u.X = 40;
  u.TargetUnit = -1;
  u.AiParams[0] = 10;
  int32_t dist = 0;
  EXPECT_EQ(f.NearestEnemyModule(0, dist), -1) << "no module attack allowed";
  u.AiParams[8] = 1;
  u.AiParams[10] = 1;
  EXPECT_EQ(f.NearestEnemyModule(0, dist), 1) << "equal distances: the later module";
  EXPECT_EQ(dist, 1);
  EXPECT_EQ(u.TargetMode, 3);
  u.TargetUnit = 1;
  f.FModules[1].State = 2;
  f.FModules[0].State = 2;
  EXPECT_EQ(f.NearestEnemyModule(0, dist), -1);
  EXPECT_EQ(u.TargetUnit, -1);
}

TEST_F(SiegeModules, AnAimedAttackOrAreaMarksOnlyTheEnemyModulesOutsideTheSafeZone) {
  Define(45100, 9001, 5);
  Entry(0, 45100, 1, 40, 40, 1, 1);   // an enemy's
  Entry(1, 45100, 2, 44, 40, 1, 1);   // the own side's
  Entry(2, 45100, 3, 160, 40, 1, 1);  // an enemy's in the safe zone
  f.LoadSiegeModules();
  f.FPlayers[0].Side = 2;
  f.FModules[1].Side = 2;
  f.FCmdState.Selection[0] = 2;  // an attack aimed
  const struct {
    bool Area;
    int32_t Y;
    bool Marked;  // the cell carries its mark
    int32_t Module;
    uint8_t Expected;
  } cases[] = {
      {false, 40, true, 0, 1}, {false, 40, false, 0, 0}, {false, 44, true, 1, 0}, {false, 160, true, 2, 0},
      {true, 40, true, 0, 1},  {true, 40, false, 0, 0},  {true, 44, true, 1, 0},  {true, 160, true, 2, 0},
  };
  for (const auto& c : cases) {
    for (int32_t i = 0; i < 3; ++i) f.FModules[i].Hovered = f.FModules[i].AreaHit = 0;
    CellRd& cell = *f.Cell(c.Y, 40);
    (c.Area ? cell.AreaMark : cell.AttackMark) = c.Marked ? 1 : 0;
    if (c.Area)
      f.MarkAreaHitModules(c.Y, 40);
    else
      f.MarkHoveredModules(c.Y, 40);
    const ModuleRd& m = f.FModules[c.Module];
    EXPECT_EQ(c.Area ? m.AreaHit : m.Hovered, c.Expected) << (c.Area ? "area" : "aim") << " at row " << c.Y;
    EXPECT_EQ(c.Area ? m.Hovered : m.AreaHit, 0) << "the other mark stays";
  }
}

}  // namespace
