// The battle object's unit rules: the presence counters, the hover and screen tests,
// the marks of UpdateVisibility, the counts and look-ups, the frame driver and the
// merged unit list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/GridDraw.h"
#include "hud/CommandForm.h"
#include "world/Role.h"

namespace {

// The tests set up the battle object's lists by hand. Place fills a slot in FPlayers or FNpcs but
// touches neither the counts nor FUnits, so a test that reads those sets the counts or calls
// RecountUnits, then MergeUnitLists. TearDown drops wb_DZ because one test points it at a local
// object.
struct FightUnits : ::testing::Test {
  std::unique_ptr<TDZ_Fight> fight = std::make_unique<TDZ_Fight>();
  // Bound to *fight, so it has to be declared after it: members are initialised in order of
  // declaration.
  TDZ_Fight& f = *fight;
  void TearDown() override { wb_DZ = nullptr; }
  uint16_t P(int row, int column, int side = 1) { return f.Cell(row, column)->SidePresence[side]; }
  Human& Place(Human& u, int id, int side, int row, int column) {
    u.Used = 1;
    u.Id = id;
    u.Side = static_cast<uint8_t>(side);
    u.Y = static_cast<uint8_t>(row);
    u.X = static_cast<uint8_t>(column);
    return u;
  }
};

// RaisePresence and LowerPresence take the column before the row, so 6, 5 is the cell written as
// Cell(5, 6). The counter is 16 bits wide and 65,500 + 99 would wrap without the stop at 65,535.
TEST_F(FightUnits, RaisingSaturatesAndLoweringActsOnOpenCellsOnly) {
  f.Cell(5, 6)->SidePresence[1] = 65'500;
  f.RaisePresence(1, 1, 99, 6, 5);
  EXPECT_EQ(P(5, 6), 65'535);
  f.LowerPresence(1, 1, 99, 6, 5);
  EXPECT_EQ(P(5, 6), 65'535) << "a closed cell keeps its counters";
  f.FTerrain[5][6].Open = 1;
  // The first call leaves 65,535 - 65,500 = 35, less than the 99 the second takes away.
  f.LowerPresence(1, 1, 65'500, 6, 5);
  f.LowerPresence(1, 1, 99, 6, 5);
  EXPECT_EQ(P(5, 6), 0) << "lowering stops at 0";
  f.FTerrain[5][6].DeploySide = 2;
  f.RaisePresence(0, 1, 7, 6, 5);
  EXPECT_EQ(P(5, 6), 0) << "mode 0 leaves deployment cells";
  f.RaisePresence(2, 1, 7, 6, 5);
  EXPECT_EQ(P(5, 6), 0) << "other modes change nothing";
  f.RaisePresence(1, 1, 7, 6, 5);
  EXPECT_EQ(P(5, 6), 7);
}

// Shapes 0 and, outside zone battles, 5 put 99 on their cell and 1 on its four neighbours. The
// others fill a block with 99 that grows from the unit's cell towards lower rows and columns:
// shape 5 in kind 5 covers rows 18 to 20 and columns 29 to 30.
TEST_F(FightUnits, UnitPresenceByShape) {
  struct Case {
    const char* name;
    uint8_t kind;
    uint8_t shape;
    int blockRows, blockColumns;  // 0: the four neighbours by 1
  };
  const Case cases[] = {
      {"shape 0", 7, 0, 0, 0},          {"shape 5 outside the zone kinds", 7, 5, 0, 0},
      {"shape 5 in a zone battle", 5, 5, 3, 2}, {"shape 3", 7, 3, 3, 3},
      {"shape 4", 7, 4, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto fresh = std::make_unique<TDZ_Fight>();
    fresh->FBattleKind = c.kind;
    fresh->AddUnitPresence(1, 20, 30, 4, c.shape);
    // The window is wider than the largest block on all sides, so a footprint that spills over or
    // grows the wrong way is caught.
    for (int r = 16; r <= 24; ++r)
      for (int col = 26; col <= 34; ++col) {
        int expected = 0;
        if (r == 20 && col == 30) expected = 99;
        else if (c.blockRows == 0 && std::abs(r - 20) + std::abs(col - 30) == 1) expected = 1;
        else if (c.blockRows > 0 && r > 20 - c.blockRows && r <= 20 && col > 30 - c.blockColumns && col <= 30)
          expected = 99;
        EXPECT_EQ(fresh->Cell(r, col)->SidePresence[4], expected) << r << "," << col;
      }
    // A new battle's cells are closed, so taking the unit away leaves its 99 behind.
    fresh->RemoveUnitPresence(1, 20, 30, 4, c.shape);
    EXPECT_EQ(fresh->Cell(20, 30)->SidePresence[4], 99) << "closed cells are never lowered";
  }
}

// Rows and columns run from 0 to 250. A unit whose own cell is off the grid raises nothing, though
// a neighbour such as 0, 4 would be on it; a unit on the edge loses only the part that falls
// outside.
TEST_F(FightUnits, PresenceAtTheGridsEdgesIsSkipped) {
  f.AddUnitPresence(1, -1, 4, 1, 0);
  f.AddUnitPresence(1, 4, -1, 1, 0);
  EXPECT_EQ(P(0, 4), 0) << "nothing for row or column -1, not even the neighbours";
  EXPECT_EQ(P(4, 0), 0);
  f.AddUnitPresence(1, 250, 250, 1, 0);
  EXPECT_EQ(P(250, 250), 99);
  EXPECT_EQ(P(249, 250), 1);
  EXPECT_EQ(P(250, 249), 1);
  f.AddUnitPresence(1, 0, 0, 1, 3);  // the block reaches row and column -2: skipped
  EXPECT_EQ(P(0, 0), 99);
}

// Buttons 3 and 26 both cover the mouse at first and the lower index is returned. The bar is 302
// pixels wide: 401 - 100 = 301 still hits, 402 does not. A result of 0 means no command.
TEST_F(FightUnits, CommandAndEntryUnderTheMouse) {
  f.FCommands[26].Enabled = 1;
  f.FCommands[26].ButtonX = 100;
  f.FCommands[26].ButtonY = 500;
  f.FCommands[3].Enabled = 1;
  f.FCommands[3].ButtonX = 390;
  f.FCommands[3].ButtonY = 490;
  f.FMouseX = 401;
  f.FMouseY = 510;
  EXPECT_EQ(f.CommandUnderMouse(), 3) << "the first hit wins";
  f.FCommands[3].Enabled = 0;
  EXPECT_EQ(f.CommandUnderMouse(), 26);
  f.FMouseX = 402;
  EXPECT_EQ(f.CommandUnderMouse(), 0) << "past the 302-pixel bar";

  f.FCmdState.Selection[0] = 5;
  f.FCommands[5].ButtonX = 100;
  f.FCommands[5].ButtonY = 100;
  f.FCommands[5].EntryCount = 3;
  f.FMouseX = 200;
  // Entries are 20 pixels high, start 15 below the button and count from 1. Here 140 - 100 - 15 =
  // 25 lies in the second, while 65 below falls in the fourth of only three and gives 0.
  f.FMouseY = 100 + 20 + 15 + 5;  // row 2
  EXPECT_EQ(f.EntryUnderMouse(), 2);
  f.FMouseY = 100 + 60 + 15 + 5;  // row 4, beyond the entries
  EXPECT_EQ(f.EntryUnderMouse(), 0);
}

TEST_F(FightUnits, ScreenTests) {
  CellRd* c = f.Cell(3, 4);
  f.FViewX = 100;
  // The screen x is the layout x plus the view origin: -96..899 is on screen, whatever
  // the cell's last refreshed position says.
  c->PixelX = 12345;
  // With the view at 100 the layout limits move by 100: -196 lands on -96 and is on, 800 lands on
  // 900 and is off. CellOnScreen also stores its answer in the cell's OnScreen.
  for (auto [x, on] : {std::pair{-197, false}, {-196, true}, {799, true}, {800, false}}) {
    c->LayoutX = x;
    c->LayoutY = 0;
    EXPECT_EQ(f.CellOnScreen(3, 4), on) << x;
    EXPECT_EQ(c->OnScreen, on ? 1 : 0);
  }
  EXPECT_FALSE(f.CellOnScreen(251, 0));
  EXPECT_TRUE(TDZ_Fight::PointOnScreen(-200, 799));
  EXPECT_FALSE(TDZ_Fight::PointOnScreen(1000, 0));
  EXPECT_EQ(TDZ_Fight::GridDistance(1, 2, 4, 0), 5);
}

// The four units stand in one marked column, so only their side and the selected command decide
// InArea. Selection 6 marks the own side and 2 the other side, and a second call clears the
// earlier marks. OnCursor follows the cell alone, which is why a foe gets it while healing is
// selected.
TEST_F(FightUnits, WithHealingSelectedOnlyTheOwnSideIsInTheArea) {
  f.FPlayerCount = 3;
  f.FNpcCount = 1;
  Place(f.FPlayers[0], 1, 1, 10, 10).ActFlag = 1;
  Place(f.FPlayers[1], 2, 1, 11, 10);
  Place(f.FPlayers[2], 3, 2, 12, 10);
  Place(f.FNpcs[0], 100'000'001, 2, 13, 10);
  for (int r = 10; r <= 13; ++r) f.Cell(r, 10)->AreaMark = 1;
  f.FCursorY = 12;
  f.FCursorX = 10;
  f.FCmdState.Selection[0] = 6;
  f.UpdateVisibility();
  EXPECT_EQ(f.FPlayers[0].InArea, 1);
  EXPECT_EQ(f.FPlayers[1].InArea, 1);
  EXPECT_EQ(f.FPlayers[2].InArea, 0);
  EXPECT_EQ(f.FNpcs[0].InArea, 0);
  EXPECT_EQ(f.FPlayers[2].OnCursor, 1);
  f.FCmdState.Selection[0] = 2;
  f.UpdateVisibility();
  EXPECT_EQ(f.FPlayers[1].InArea, 0);
  EXPECT_EQ(f.FPlayers[2].InArea, 1);
  EXPECT_EQ(f.FNpcs[0].InArea, 1);
}

// Even numbers are the straight directions, with 0 for growing y and 2 for growing x; odd ones are
// the diagonals. Straight gives way to diagonal between 10, 2 and 10, 3. Two equal points have no
// direction, so the fallback argument, here 9, comes back.
TEST_F(FightUnits, Directions) {
  struct Case {
    int x2, y2, expected;
  };
  const Case cases[] = {{10, 2, 2}, {10, 3, 1}, {10, 20, 0}, {0, 0, 9}, {-10, 2, 6}, {-10, -3, 5},
                        {10, -3, 3}, {-10, 3, 7}, {0, -5, 4}, {0, 5, 0}, {10, -20, 4}};
  for (const Case& c : cases) EXPECT_EQ(TDZ_Fight::DirectionTo(0, 0, c.x2, c.y2, 9), c.expected) << c.x2 << "," << c.y2;
}

// With no slot in use the counts become the size of the battle, not 0, so loops over them still
// pass through empty slots. Kind 12 appears twice because there the map decides between 250 and
// 50.
TEST_F(FightUnits, RecountWithoutUnitsTakesTheBattlesBound) {
  struct Case {
    uint8_t kind;
    int32_t map;
    uint16_t bound;
  };
  for (const Case& c : {Case{7, 611100, 50}, Case{5, 1, 250}, Case{28, 1, 250}, Case{12, 9602, 250},
                        Case{12, 9604, 50}, Case{14, 1, 50}}) {
    f.FBattleKind = c.kind;
    f.FMapId = c.map;
    f.RecountUnits();
    EXPECT_EQ(f.FUnitCount, c.bound) << int(c.kind);
    EXPECT_EQ(f.FPlayerCount, c.bound);
    EXPECT_EQ(f.FNpcCount, c.bound);
  }
}

// 260 units are more than a byte can count: the last index, 259, would come back as 3. Players
// alternate between the sides, 65 each, and all 130 NPCs are on side 2. CountLiveBySide therefore
// finds 65 + 130 = 195 there, while CountSides leaves the NPCs out.
TEST_F(FightUnits, TwoHundredAndSixtyUnitsAreFoundAndCounted) {
  f.FBattleKind = 14;
  for (int i = 0; i < 130; ++i) {
    Place(f.FPlayers[i], 1000 + i, 1 + i % 2, 1, 1).Life = 10;
    Place(f.FNpcs[i], 100'000'000 + i * 100'000 + 500, 2, 2, 2).Life = 10;
    f.FNpcs[i].CharId = 500 + i;
  }
  f.RecountUnits();
  EXPECT_EQ(f.FPlayerCount, 130);
  EXPECT_EQ(f.FNpcCount, 130);
  EXPECT_EQ(f.FUnitCount, 260);
  f.MergeUnitLists();
  EXPECT_EQ(f.FindUnitById(100'000'000 + 129 * 100'000 + 500), 259);
  EXPECT_EQ(f.FindUnitByCharId(629), 259);
  uint16_t s1 = 0, s2 = 0, others = 0, own = 0;
  f.CountLiveBySide(s1, s2, others, own);
  EXPECT_EQ(s1, 65);
  EXPECT_EQ(s2, 195);
  f.CountSides();
  EXPECT_EQ(f.FSide1Count, 65);
  EXPECT_EQ(f.FSide2Count, 65);
}

// The own unit is on side 3, so that side fills own, side 4 fills others, and sides 1 and 2 have
// counts of their own. The starting 9s show that a 0 was really written.
TEST_F(FightUnits, LiveCountsFollowTheDecidedRule) {
  f.FBattleKind = 14;
  Place(f.FPlayers[0], 1, 3, 1, 1).Life = 1;
  Place(f.FPlayers[1], 2, 3, 1, 1).Life = 5;
  Place(f.FPlayers[2], 3, 4, 1, 1).Life = 5;
  Place(f.FPlayers[3], 4, 1, 1, 1).Down = 1;
  f.FPlayers[3].Life = 5;
  Place(f.FPlayers[4], 5, 2, 1, 1).Watching = 1;
  f.RecountUnits();
  f.MergeUnitLists();
  uint16_t s1 = 9, s2 = 9, others = 9, own = 9;
  f.CountLiveBySide(s1, s2, others, own);
  EXPECT_EQ(s1, 0) << "down";
  EXPECT_EQ(s2, 0) << "watching";
  EXPECT_EQ(others, 1);
  EXPECT_EQ(own, 2);
  // From here life above 1 decides instead of the down mark: the fallen unit with life 5 counts
  // again and the own unit with life 1 no longer does.
  f.FDecided = 1;
  f.CountLiveBySide(s1, s2, others, own);
  EXPECT_EQ(s1, 1) << "down but alive";
  EXPECT_EQ(own, 1) << "life 1 is not alive once decided";
  f.FBattleKind = 11;
  // In these kinds the argument for side 1 keeps what it held, so a caller has to give it a value
  // first.
  s1 = 77;
  f.CountLiveBySide(s1, s2, others, own);
  EXPECT_EQ(s1, 77) << "not written in kind 11";
  f.FBattleKind = 7;
  f.CountLiveBySide(s1, s2, others, own);
  EXPECT_EQ(s1, 77) << "nor in kind 7";
}

// Id 0 is refused outright, because empty slots carry it too. The look-up by id finds a fallen
// unit, while the one by CharId skips it: slots 3 and 4 both hold 9 and slot 4 is returned.
TEST_F(FightUnits, LookUps) {
  f.FPlayers[1].Used = 1;  // id 0
  Place(f.FPlayers[2], 77, 1, 1, 1);
  Place(f.FPlayers[3], 78, 1, 1, 1).Down = 1;
  f.FPlayers[3].CharId = 9;
  Place(f.FPlayers[4], 79, 1, 1, 1).CharId = 9;
  f.RecountUnits();
  f.MergeUnitLists();
  EXPECT_EQ(f.FindUnitById(0), -1) << "even with a slot holding id 0";
  EXPECT_EQ(f.FindUnitById(77), 2);
  EXPECT_EQ(f.FindPlayerById(78), 3);
  EXPECT_EQ(f.FindUnitByCharId(9), 4) << "a down unit is passed over";
  EXPECT_EQ(f.FindPlayerById(12345), -1);
  // Written to the merged entry directly, since IsUnitVisible reads FUnits. Watching outweighs
  // Hidden, and an index beyond the list is answered with false.
  f.FUnits[4].Hidden = 1;
  EXPECT_FALSE(f.IsUnitVisible(4));
  f.FUnits[4].Watching = 1;
  EXPECT_TRUE(f.IsUnitVisible(4));
  EXPECT_FALSE(f.IsUnitVisible(3)) << "down";
  EXPECT_FALSE(f.IsUnitVisible(600));
}

// In kind 12 the map number makes the zone battle, 9603 but not 9604; kind 15 is one on that same
// map 9604. The own cell and its diagonals count as next to the own unit.
TEST_F(FightUnits, ZoneNeighbourAndModuleTests) {
  f.FBattleKind = 12;
  f.FMapId = 9603;
  EXPECT_TRUE(f.IsZoneBattle());
  f.FMapId = 9604;
  EXPECT_FALSE(f.IsZoneBattle());
  f.FBattleKind = 15;
  EXPECT_TRUE(f.IsZoneBattle());

  f.FPlayers[0].Y = 5;
  f.FPlayers[0].X = 5;
  EXPECT_TRUE(f.IsNextToOwnUnit(5, 5));
  EXPECT_TRUE(f.IsNextToOwnUnit(6, 4));
  EXPECT_FALSE(f.IsNextToOwnUnit(7, 5));

  // The anchor is the corner with the highest row and column. Rows 38 to 40 and columns 59 to 60
  // aim at it, which fits Width 3 counting rows and Height 2 counting columns. A hit sets the
  // target to the anchor, not to the cell asked about.
  ModuleRd& m = f.FModules[1];
  m.Serial = 3;
  m.AnchorY = 40;
  m.AnchorX = 60;
  m.Width = 3;
  m.Height = 2;
  f.FModuleCount = 2;
  EXPECT_TRUE(f.AimAtModule(38, 59)) << "the footprint's last row still aims";
  EXPECT_EQ(f.FPlayers[0].TargetY, 40);
  EXPECT_EQ(f.FPlayers[0].TargetX, 60);
  EXPECT_FALSE(f.AimAtModule(37, 59));
  EXPECT_FALSE(f.AimAtModule(38, 58));
}

TEST_F(FightUnits, ReadinessPauseAndPeaceName) {
  EXPECT_FALSE(f.IsActionReady());
  f.FPlayers[0].Gauge = 43;
  EXPECT_TRUE(f.IsActionReady());

  // An armed effect that differs from the unit's own gives an interval of 0.
  f.FArmedEffect = 5;
  f.FPlayers[0].EffectId = 6;
  EXPECT_EQ(f.ActionInterval(), 0);
  f.FPlayers[0].EffectId = f.FArmedEffect = 120101;
  EXPECT_EQ(f.ActionInterval() - f.FLastMoveDuration, 500) << "a scaled move without art 3004";
  f.FPlayers[0].EffectId = f.FArmedEffect = 105001;  // never slowed: grade 0
  // Integer division: 500 / 11 adds 45 ms.
  EXPECT_EQ(f.ActionInterval() - f.FLastMoveDuration, 500 / 11);

  Twb_CommandForm panel;
  wb_CommandForm = &panel;
  for (auto [mode, name] : {std::pair<uint8_t, const char*>{1, "服务(L)"}, {2, "全体(L)"}, {0, "和平(L)"}}) {
    panel.FPeaceMode = mode;
    f.SetPeaceCommandName();
    EXPECT_EQ(f.FCommands[34].Name.Str(), name);
  }
  // Depends on the loop above ending with mode 0, whose name must still be there.
  panel.FPeaceMode = 3;
  f.SetPeaceCommandName();
  EXPECT_EQ(f.FCommands[34].Name.Str(), "和平(L)") << "other modes keep the name";
  // The panel is a local object and TearDown clears only wb_DZ, so the pointer has to be dropped
  // here.
  wb_CommandForm = nullptr;
}

// NPC 4 is in use but has no life, so it is no live foe. FNpcCount runs to the last used slot, 9 +
// 1 = 10, and so includes the gaps.
TEST_F(FightUnits, KindTwentyNineCountsTheLiveFoes) {
  TDZ scene;
  wb_DZ = &scene;
  f.FBattleKind = 29;
  f.FNpcs[0].Used = 1;
  f.FNpcs[0].Life = 3;
  f.FNpcs[4].Used = 1;
  f.FNpcs[9].Used = 1;
  f.FNpcs[9].Life = 1;
  f.RecountUnits();
  EXPECT_EQ(scene.FLiveFoes, 2);
  EXPECT_EQ(f.FNpcCount, 10);
}

// NPC i lands at FPlayerCount + i, so NPC 1 is entry 4 and keeps its own ListSlot of 41. Entry 5
// lies past the five merged ones; code that reads FUnits must stop at the counts or it meets old
// units.
TEST_F(FightUnits, MergeTagsPlayersThenNpcsAndKeepsTheRest) {
  f.FUnits[5].Id = 555;
  for (int i = 0; i < 3; ++i) Place(f.FPlayers[i], 10 + i, 1, 1, 1).Name = "p" + std::to_string(i);
  for (int i = 0; i < 2; ++i) Place(f.FNpcs[i], 20 + i, 2, 1, 1).ListSlot = static_cast<uint8_t>(40 + i);
  f.FPlayerCount = 3;
  f.FNpcCount = 2;
  f.MergeUnitLists();
  const int tags[] = {1, 1, 1, 2, 2};
  const int ids[] = {10, 11, 12, 20, 21};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(f.FUnits[i].ListTag, tags[i]) << i;
    EXPECT_EQ(f.FUnits[i].Id, ids[i]) << i;
  }
  EXPECT_EQ(f.FUnits[1].Name.Str(), "p1");
  EXPECT_EQ(f.FUnits[4].ListSlot, 41);
  EXPECT_EQ(f.FUnits[5].Id, 555) << "entries after the lists keep their contents";
}

// FOwnGone is handed back as the result, and while it is not 0 the frame's timer stands still.
TEST_F(FightUnits, TheFrameIdlesWhileTheOwnUnitIsGoneAndTicksItsTimerOtherwise) {
  f.FTimers[2]->Counter = 0;
  f.FOwnGone = 3;
  EXPECT_EQ(f.UpdateFrame(), 3);
  EXPECT_EQ(f.FTimers[2]->Counter, 0);
  f.FOwnGone = 0;
  EXPECT_EQ(f.UpdateFrame(), 0);
  EXPECT_EQ(f.UpdateFrame(), 0);
  EXPECT_EQ(f.FTimers[2]->Counter, 2);
}

TEST_F(FightUnits, APixelRefreshRunsFourFramesStartingTwoAfterTheRequest) {
  Place(f.FPlayers[0], 1, 1, 3, 4);
  f.FPlayerCount = 1;
  f.FViewX = 10;
  f.FViewY = 20;
  f.Cell(3, 4)->PixelX = 500;
  f.Cell(3, 4)->PixelY = 300;
  f.FPixelRefresh = 1;
  std::string refreshed;
  for (int frame = 1; frame <= 8; ++frame) {
    // Zeroed before each frame, so a non-zero value afterwards can only come from this frame's
    // refresh.
    f.FPlayers[0].PixelX = 0;
    f.RefreshUnitPixels();
    refreshed += f.FPlayers[0].PixelX != 0 ? 'x' : '.';
  }
  EXPECT_EQ(refreshed, ".xxxx...");
  EXPECT_EQ(f.FUnits[0].DrawX, 500 - 81 - 10);
  EXPECT_EQ(f.FUnits[0].PrevDrawY, 300 - 91 - 20);
  EXPECT_EQ(f.FPixelRefresh, 0);
}

// LayoutX stays fixed while PixelX is the layout plus the view and is only as fresh as its last
// refresh. A unit's PixelX has the view taken off again, so the view must be added once when
// drawing.
TEST_F(FightUnits, ACellsScreenPositionIsItsLayoutPlusTheViewForTheGridTheTestAndTheUnits) {
  f.FMapWidth = 1600;
  f.FMapHeight = 1600;
  f.FGridLast = 100;
  f.LayoutCells();
  f.FTerrain[40][50].Open = 1;
  Place(f.FPlayers[0], 1, 1, 40, 50);
  f.FPlayerCount = 1;
  const CellRd& c = *f.Cell(40, 50);
  const int32_t layoutX = c.LayoutX, layoutY = c.LayoutY;
  // A scrolled view; the action marking refreshes the cells around the own unit.
  f.FViewX = -300;
  f.FViewY = -200;
  f.MarkActionArea(6, 0);
  ASSERT_EQ(c.PixelX, layoutX - 300);
  // The grid draws the cell where the test finds it: not twice the view away.
  const gridlayer::TCellSpot s = gridlayer::PlaceCell(f, 40, 50);
  EXPECT_EQ(s.X, layoutX - 300);
  EXPECT_EQ(s.Y, layoutY - 200);
  EXPECT_EQ(f.CellOnScreen(40, 50), s.On);
  // A unit placed from its cell is drawn (position plus view) on the cell, 81 left.
  f.FPixelRefresh = 3;
  f.RefreshUnitPixels();
  EXPECT_EQ(f.FPlayers[0].PixelX + f.FViewX, s.X - 81);
  EXPECT_EQ(f.FPlayers[0].PixelY + f.FViewY, s.Y - 91);
  // The grid refreshes a cell the marking did not reach, so its units follow the view.
  f.FTerrain[90][10].Open = 1;
  Place(f.FPlayers[0], 1, 1, 90, 10);
  const gridlayer::TCellSpot far = gridlayer::PlaceCell(f, 90, 10);
  f.FPixelRefresh = 3;
  f.RefreshUnitPixels();
  EXPECT_EQ(f.FPlayers[0].PixelX + f.FViewX, far.X - 81);
}

}  // namespace
