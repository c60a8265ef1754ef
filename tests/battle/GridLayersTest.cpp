// The battle grid's layers: the area effects' cells against a plain reading of the
// walk (a cross and, for one bomb, every cell within distance 8; rows from 90 on left
// out), their 101 frames, the on-screen band, the labelled cells, the decorations and
// the kill-count line, the items on cells (mines only of the own side), the hover
// cursor and the map objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/GridDraw.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/HostNull.h"
#include "scene/Fep_KDraw.h"
#include "world/Role.h"

namespace {

struct TMark {
  std::string What;
  int32_t Value;
  int32_t X, Y;
  std::string Text;
};

class GridLayers : public ::testing::Test {
 protected:
  void SetUp() override {
    SetHost(&host);
    app = std::make_unique<TApplication>();
    SetClock(&clock);
    screen.SetSize(800, 600);
    savedScreen = wb_ScreenPic;
    wb_ScreenPic = &screen;
    wb_DZ = &scene;
    savedNow = wb_NowTime;
    scene.FGridTrace = [this](const char* What, int32_t Value, int32_t X, int32_t Y, const std::string& Text) {
      marks.push_back({What, Value, X, Y, Text});
    };
  }
  void TearDown() override {
    wb_NowTime = savedNow;
    wb_ScreenPic = savedScreen;
    wb_DZ_Fight = nullptr;
    wb_DZ = nullptr;
    wb_KDraw = nullptr;
    wb_Role1 = nullptr;
    SetClock(nullptr);
    app.reset();
    SetHost(nullptr);
  }
  // A battle whose grid runs to Last; no cell is in the area yet.
  TDZ_Fight& Fight(uint8_t Kind, int32_t Map = 1000, uint8_t Last = 250) {
    fight = std::make_unique<TDZ_Fight>();
    fight->FBattleKind = Kind;
    fight->FMapId = Map;
    fight->FGridLast = Last;
    wb_DZ_Fight = fight.get();
    return *fight;
  }
  // Cell (Row, Column) in the area at map pixel (X, Y).
  CellRd& Open(int32_t Row, int32_t Column, int32_t X, int32_t Y) {
    fight->FTerrain[Row][Column].Open = 1;
    CellRd& c = *fight->Cell(Row, Column);
    // Laid out at a view origin of 0: the screen position is the layout position.
    c.LayoutX = c.PixelX = X;
    c.LayoutY = c.PixelY = Y;
    return c;
  }
  // Every cell of rows and columns 0..150 open, at map pixel (column, row): each cell
  // has a place of its own on screen.
  void OpenField() {
    for (int32_t r = 0; r <= 150; ++r)
      for (int32_t c = 0; c <= 150; ++c) Open(r, c, c, r);
  }
  std::vector<TMark> Marks(const std::string& What) const {
    std::vector<TMark> out;
    for (const TMark& m : marks)
      if (m.What == What) out.push_back(m);
    return out;
  }

  THostNull host;
  TManualClock clock;
  std::unique_ptr<TApplication> app;
  Twb_PlainPic screen;
  Twb_PlainPic* savedScreen = nullptr;
  uint32_t savedNow = 0;
  TDZ scene;
  std::unique_ptr<TDZ_Fight> fight;
  std::vector<TMark> marks;
};

// ---- Area effects ----

using TCellCount = std::map<std::pair<int32_t, int32_t>, int32_t>;

// The cells an effect of Kind on (Row, Column) covers, read plainly: the cross of
// reach d (its centre counted once for each arm) and, for kind 6, every other cell
// within distance 8; a cell counts only inside 0..150 and above row 90.
TCellCount Oracle(uint8_t Kind, int32_t Row, int32_t Column) {
  TCellCount out;
  const int32_t d = Kind == 5 ? 7 : Kind == 6 ? 8 : Kind == 7 || Kind == 9 ? 4 : -1;
  if (d < 0) return out;
  const auto add = [&](int32_t r, int32_t c) {
    if (r >= 0 && r <= 150 && c >= 0 && c <= 150 && r < 90) ++out[{r, c}];
  };
  for (int32_t k = -d; k <= d; ++k) {
    add(Row + k, Column);
    add(Row, Column + k);
  }
  if (Kind == 6)
    for (int32_t dr = -8; dr <= 8; ++dr)
      for (int32_t dc = -8; dc <= 8; ++dc)
        if (dr != 0 && dc != 0 && std::abs(dr) + std::abs(dc) <= 8) add(Row + dr, Column + dc);
  return out;
}

TEST_F(GridLayers, AreaEffectCellsMatchTheCrossAndTheDiamond) {
  Fight(3);
  OpenField();
  const struct {
    uint8_t kind;
    int32_t row, column;
    size_t draws;  // 0: only compared with the oracle
  } cases[] = {{5, 85, 40, 12 + 15}, {5, 40, 40, 30},  {6, 40, 40, 34 + 112}, {7, 50, 50, 18}, {9, 3, 2, 8 + 7},
               {6, 2, 148, 0},       {6, 86, 5, 0},    {7, 0, 0, 5 + 5},       {9, 150, 150, 0}, {5, 89, 150, 0},
               {8, 40, 40, 0},       {0, 40, 40, 0},   {6, 95, 40, 0}};
  for (const auto& c : cases) {
    marks.clear();
    scene.DrawAreaEffect(c.kind, static_cast<uint8_t>(c.row), static_cast<uint8_t>(c.column));
    TCellCount drawn;
    for (const TMark& m : Marks("sprite")) {
      EXPECT_EQ(m.Value, 42007);
      ++drawn[{m.Y - 50, m.X - 50}];
    }
    EXPECT_EQ(drawn, Oracle(c.kind, c.row, c.column)) << int(c.kind) << " at " << c.row << "," << c.column;
    if (c.draws) {
      EXPECT_EQ(Marks("sprite").size(), c.draws) << int(c.kind) << " at " << c.row << "," << c.column;
    }
  }
  // Row 85: the column arm comes first, rows 78..89 in order.
  marks.clear();
  scene.DrawAreaEffect(5, 85, 40);
  const std::vector<TMark> drawn = Marks("sprite");
  for (int32_t k = 0; k < 12; ++k) EXPECT_EQ(drawn[static_cast<size_t>(k)].Y - 50, 78 + k);
}

TEST_F(GridLayers, AreaEffectCellsOffScreenOrOutOfTheAreaAreSkipped) {
  TDZ_Fight& f = Fight(3);
  OpenField();
  f.FTerrain[40][41].Open = 0;
  f.Cell(40, 42)->LayoutX = 900;  // off screen
  scene.DrawAreaEffect(9, 40, 40);
  TCellCount drawn;
  for (const TMark& m : Marks("sprite")) ++drawn[{m.Y - 50, m.X - 50}];
  EXPECT_EQ(drawn.count({40, 41}), 0u);
  EXPECT_EQ(drawn.count({40, 42}), 0u);
  EXPECT_EQ(drawn[std::make_pair(40, 43)], 1);
  EXPECT_EQ(drawn[std::make_pair(40, 40)], 2);
}

TEST_F(GridLayers, AnAreaEffectRunsOneHundredAndOneFramesThenEnds) {
  TDZ_Fight& f = Fight(3, 1000, 100);
  OpenField();
  for (uint8_t kind : {5, 8}) {
    TAreaEffect& e = f.FGrid.Effects[40][40];
    e = TAreaEffect{kind, 1, 0};
    int32_t drawnFrames = 0;
    for (int32_t frame = 0; frame < 101; ++frame) {
      marks.clear();
      scene.DrawAreaEffects();
      if (!Marks("sprite").empty()) ++drawnFrames;
      ASSERT_EQ(e.Active, 1) << int(kind) << " frame " << frame;
    }
    EXPECT_EQ(drawnFrames, kind == 5 ? 101 : 0);
    marks.clear();
    scene.DrawAreaEffects();
    EXPECT_TRUE(Marks("sprite").empty());
    EXPECT_EQ(e.Active, 0);
    EXPECT_EQ(e.Counter, 0);
  }
}

TEST_F(GridLayers, AnEndingEffectLeavesTheRestOfItsRowRunning) {
  TDZ_Fight& f = Fight(3, 1000, 100);
  OpenField();
  f.FGrid.Effects[10][10] = TAreaEffect{5, 1, 101};
  f.FGrid.Effects[10][20] = TAreaEffect{5, 1, 0};
  scene.DrawAreaEffects();
  EXPECT_EQ(f.FGrid.Effects[10][10].Active, 0);
  EXPECT_EQ(f.FGrid.Effects[10][20].Counter, 1);
  EXPECT_EQ(Marks("sprite").size(), 30u);
}

// ---- Grid marks and the cursor ----

TEST_F(GridLayers, CellsAreOnScreenInsideTheBand) {
  TDZ_Fight& f = Fight(3, 1000, 10);
  f.FViewX = -100;
  f.FViewY = 50;
  f.FGrid.GridView = 1;
  const struct {
    int32_t x, y;  // drawing position
    bool on;
  } cases[] = {{-96, -32, true}, {899, 699, true}, {-97, 0, false}, {900, 0, false}, {0, -33, false}, {0, 700, false}};
  int32_t column = 0;
  for (const auto& c : cases) Open(1, column++, c.x + 100, c.y - 50);
  scene.DrawGridMarks();
  const std::vector<TMark> lines = Marks("gridline");
  column = 0;
  size_t shown = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(f.Cell(1, column++)->OnScreen, c.on ? 1 : 0) << c.x << "," << c.y;
    if (!c.on) continue;
    ASSERT_LT(shown, lines.size());
    EXPECT_EQ(lines[shown].X, c.x);
    EXPECT_EQ(lines[shown++].Y, c.y);
  }
  EXPECT_EQ(lines.size(), shown);
}

TEST_F(GridLayers, TheGridWalkStopsAtTheLastRowAndColumn) {
  TDZ_Fight& f = Fight(3, 1000, 5);
  f.FGrid.GridView = 1;
  Open(5, 5, 0, 0);
  Open(6, 0, 0, 0);
  Open(0, 6, 0, 0);
  scene.DrawGridMarks();
  EXPECT_EQ(Marks("gridline").size(), 1u);
}

TEST_F(GridLayers, RangeMarksAndTheAimedReach) {
  TDZ_Fight& f = Fight(3);
  CellRd& move = Open(3, 3, 100, 100);
  CellRd& reach = Open(3, 4, 200, 100);
  move.RangeMark = 1;
  reach.AttackMark = 1;
  f.FPlayers[0].Id = 7;
  scene.DrawGridMarks();
  // Not aiming: both are range marks.
  std::vector<TMark> chips = Marks("chip");
  ASSERT_EQ(chips.size(), 2u);
  EXPECT_EQ(chips[0].Value, 4);
  EXPECT_EQ(chips[1].Value, 4);
  // Aiming an attack: the reach is highlighted one pixel left instead; the no-range
  // switch leaves the move mark out.
  marks.clear();
  f.FCmdState.Selection[0] = 2;
  f.FGrid.NoRangeMarks = 1;
  scene.DrawGridMarks();
  chips = Marks("chip");
  ASSERT_EQ(chips.size(), 1u);
  EXPECT_EQ(chips[0].Value, 7);
  EXPECT_EQ(chips[0].X, 199);
  // A unit that acts or is down shows no ranges.
  marks.clear();
  f.FPlayers[0].Action = 3;
  scene.DrawGridMarks();
  EXPECT_TRUE(Marks("chip").empty());
}

// The war field's ground effects (records of picture, row, column, radius in the
// scene's marks from 91 on): the two animated ones mark every cell of their square with
// their own frame and put their sprite on their cell; the others only a sprite.
TEST_F(GridLayers, TheWarFieldsGroundEffectsMarkTheirSquareAndShowTheirSprites) {
  Fight(19, 1700100, 20);
  for (int32_t r = 0; r <= 20; ++r)
    for (int32_t c = 0; c <= 20; ++c) Open(r, c, 10 * c, 10 * r);
  const auto lay = [&](int record, int32_t picture, int32_t row, int32_t column, int32_t radius) {
    int32_t* e = &scene.FMarks[91 + 6 * static_cast<size_t>(record - 1)];
    e[0] = picture, e[1] = row, e[2] = column, e[3] = radius;
  };
  lay(1, 60267, 5, 5, 1);
  lay(2, 60269, 10, 2, 4);
  lay(3, 60270, 15, 15, 0);
  lay(4, 60271, 0, 20, 2);
  scene.FWarMarkerFrames = {7, 40};
  wb_NowTime = 1;  // not a multiple of 3: the frames stay
  scene.DrawGridMarks();

  std::map<std::pair<int32_t, int32_t>, int32_t> square;  // cell -> frame of its marker
  for (const TMark& m : Marks("marker")) square[{m.Y / 10, m.X / 10}] = m.Value;
  std::map<std::pair<int32_t, int32_t>, int32_t> expected;
  for (int32_t r = 4; r <= 6; ++r)
    for (int32_t c = 4; c <= 6; ++c) expected[{r, c}] = 7;
  expected[{15, 15}] = 40;
  EXPECT_EQ(square, expected);

  std::vector<std::tuple<int32_t, int32_t, int32_t>> sprites;
  for (const TMark& m : Marks("sprite")) sprites.emplace_back(m.Value, m.X, m.Y);
  const std::vector<std::tuple<int32_t, int32_t, int32_t>> shown = {
      {44070, 200 + 56, 0 + 10}, {41132, 50 + 46, 50 + 10}, {41057, 20, 100}, {41182, 150 + 46, 150 + 10}};
  EXPECT_EQ(sprites, shown);

  // On a frame of the clock's third the markers step on, round after frame 41; an
  // effect taken off draws nothing.
  marks.clear();
  lay(1, 0, 0, 0, 0);
  lay(2, 0, 0, 0, 0);
  lay(4, 0, 0, 0, 0);
  scene.FWarMarkerFrames = {7, 41};
  wb_NowTime = 3;
  scene.DrawGridMarks();
  EXPECT_EQ(scene.FWarMarkerFrames, (std::array<int32_t, 2>{8, 0}));
  ASSERT_EQ(Marks("marker").size(), 1u);
  EXPECT_EQ(Marks("marker")[0].Value, 0);
  EXPECT_EQ(Marks("sprite").size(), 1u);

  // Another battle kind draws none of them.
  marks.clear();
  fight->FBattleKind = 3;
  scene.DrawGridMarks();
  EXPECT_TRUE(Marks("marker").empty());
  EXPECT_TRUE(Marks("sprite").empty());
}

TEST_F(GridLayers, LabelledCellsOfTheRaceAndTheSupplyPoints) {
  TDZ_Fight& f = Fight(11);
  Open(26, 66, 100, 100);
  Open(25, 65, 200, 100);
  scene.DrawGridMarks();
  const std::vector<TMark> labels = Marks("label");
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].Text, "终点");
  EXPECT_EQ(labels[0].X, 130);
  EXPECT_EQ(labels[0].Y, 110);
  const std::vector<TMark> chips = Marks("chip");
  ASSERT_EQ(chips.size(), 2u);
  // Rows first: (25, 65) is walked before the end point (26, 66).
  EXPECT_EQ((std::pair{chips[0].Value, chips[0].X}), (std::pair{4, 199}));
  EXPECT_EQ((std::pair{chips[1].Value, chips[1].X}), (std::pair{7, 99}));

  marks.clear();
  f.FBattleKind = 7;
  f.FMapId = 175000;
  Open(70, 54, 300, 200);
  scene.DrawGridMarks();
  ASSERT_EQ(Marks("label").size(), 1u);
  EXPECT_EQ(Marks("label")[0].Text, "补给点");
  EXPECT_EQ(Marks("label")[0].X, 320);
}

TEST_F(GridLayers, TheCellViewShowsRowAndColumn) {
  TDZ_Fight& f = Fight(3);
  Open(12, 34, 100, 100);
  f.FPlayers[0].Id = 5;
  f.FGrid.CellViewId = 5;
  scene.DrawGridMarks();
  ASSERT_EQ(Marks("label").size(), 1u);
  EXPECT_EQ(Marks("label")[0].Text, "12,34");
  EXPECT_EQ(Marks("label")[0].X, 120);
}

TEST_F(GridLayers, ControlMarksOfTheWarMapFollowTheWarState) {
  TDZ_Fight& f = Fight(14, 211400);
  TControlMarks& p = f.FGrid.ControlMarks;
  p.Lists[2][1] = {5, 6, 1};
  p.Lists[3][15] = {7, 8, 1};
  EXPECT_TRUE(scene.IsControlMarkCell(6, 5));
  EXPECT_FALSE(scene.IsControlMarkCell(8, 7));
  p.WarState = 1;
  p.WarStartMs = 1000;
  wb_NowTime = 1000 + 11'999;
  EXPECT_TRUE(scene.IsControlMarkCell(8, 7));
  EXPECT_FALSE(scene.IsControlMarkCell(6, 5));
  wb_NowTime = 1000 + 12'000;
  EXPECT_FALSE(scene.IsControlMarkCell(8, 7));
  p.WarFlag = 1;
  EXPECT_TRUE(scene.IsControlMarkCell(8, 7));
  p.WarState = 2;
  EXPECT_FALSE(scene.IsControlMarkCell(8, 7));
  f.FMapId = 211200;
  p.Lists[0][3] = {1, 2, 0};  // not shown
  EXPECT_FALSE(scene.IsControlMarkCell(2, 1));
}

TEST_F(GridLayers, TheCursorNamesTheItemOnTheHoveredCell) {
  TDZ_Fight& f = Fight(3);
  Open(4, 5, 300, 200).GroundItem = 100;
  f.FCursorY = 4;
  f.FCursorX = 5;
  ItemTable[1].Number = 100;
  std::copy_n("\x04" "ABCD", 5, ItemTable[1].Name);  // a length byte, then the name
  ItemIndexMap[100] = 1;
  scene.DrawCellCursor();
  ASSERT_EQ(Marks("sheet").size(), 1u);
  EXPECT_EQ(Marks("sheet")[0].Value, 5);  // "Chip2" column 5
  ASSERT_EQ(Marks("name").size(), 1u);
  EXPECT_EQ(Marks("name")[0].Text, "ABCD");
  EXPECT_EQ(Marks("name")[0].X, 300 + 48 - 16);
  EXPECT_EQ(Marks("name")[0].Y, 185);
  // A hover mark over the own unit's cell replaces everything else.
  marks.clear();
  f.FGrid.HoverKind = 2;
  f.FPlayers[0].Y = 4;
  f.FPlayers[0].X = 5;
  scene.DrawCellCursor();
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].What, "gridline");
  EXPECT_EQ(marks[0].Value, 6);
  ItemIndexMap[100] = 0;
  ItemTable[1] = ItemRecord{};
}

// ---- Decorations and the kill-count line ----

TEST_F(GridLayers, DecorationsByKindAndMap) {
  const struct {
    uint8_t kind;
    uint8_t column, row;
    int32_t map;
    uint16_t sprite;
  } cases[] = {{13, 52, 73, 9601, 41133}, {13, 84, 75, 9603, 41130}, {13, 52, 73, 9604, 0},
               {14, 53, 24, 1713400, 41133}, {14, 61, 27, 1713400, 41146}, {14, 53, 24, 1713401, 0},
               {19, 76, 37, 17128, 10763}, {19, 76, 42, 17128, 0}, {19, 73, 74, 17129, 10763},
               {20, 73, 90, 5, 41131}, {20, 60, 29, 77, 41087}, {21, 73, 90, 5, 0}, {13, 53, 73, 9601, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(TDZ::DecorationAt(c.kind, c.column, c.row, c.map), c.sprite)
        << int(c.kind) << " " << int(c.row) << "," << int(c.column) << " on " << c.map;
}

TEST_F(GridLayers, KindFifteenShowsItsRowSpritesAndTheTally) {
  TDZ_Fight& f = Fight(15, 4444);
  Twb_Role role;
  role.FKillTallies = {3, 12, 7};
  wb_Role1 = &role;
  for (int32_t j = 40; j <= 90; ++j) Open(89, j, j, 100);
  Open(88, 46, 0, 0);
  scene.DrawMapDecorations();
  std::vector<int32_t> columns;
  for (const TMark& m : Marks("sprite")) {
    EXPECT_EQ(m.Value, 41131);
    columns.push_back(m.X - 40);
  }
  EXPECT_EQ(columns, (std::vector<int32_t>{46, 52, 58, 64, 70, 76, 82}));
  ASSERT_EQ(Marks("tally").size(), 1u);
  EXPECT_EQ(Marks("tally")[0].Text, "『 累计人斩值 』:12");
  EXPECT_EQ(Marks("tally")[0].Y, 40);
  // Kind 13 away from the headquarters maps: neither decorations nor the line.
  marks.clear();
  f.FBattleKind = 13;
  f.FMapId = 9604;
  Open(73, 52, 100, 100);
  scene.DrawMapDecorations();
  EXPECT_TRUE(marks.empty());
  f.FBattleKind = 26;
  scene.DrawMapDecorations();
  ASSERT_EQ(Marks("tally").size(), 1u);
  EXPECT_EQ(Marks("tally")[0].Y, 50);
  EXPECT_EQ(Marks("tally")[0].Value, 7);
}

// ---- Items on cells ----

TEST_F(GridLayers, MinesShowOnlyForTheOwnSide) {
  for (uint8_t kind : {5, 1}) {
    marks.clear();
    TDZ_Fight& f = Fight(kind);
    f.FPlayers[0].Side = 2;
    f.FGrid.CellItems = 1;
    Open(10, 10, 100, 100).OnScreen = 1;
    Open(10, 11, 200, 100).OnScreen = 1;
    Open(10, 12, 300, 100).OnScreen = 1;
    f.SetMine(10, 10, TDZ_Mine{58027, 2});
    f.SetMine(11, 10, TDZ_Mine{58030, 1});
    f.FMineList = {{10, 10}, {10, 11}};
    CellRd& other = *f.Cell(10, 12);
    other.GroundItem = 1234;
    other.GroundItem2 = 3;
    scene.DrawGridItems();
    const std::vector<TMark> items = Marks("item");
    const size_t expected = kind == 5 ? 1 : 2;  // kinds 5 and 7 show no other items
    ASSERT_EQ(items.size(), expected) << int(kind);
    EXPECT_EQ((std::tuple{items[0].Value, items[0].X, items[0].Y}), (std::tuple{58027, 129, 100}));
    if (kind == 1) {
      EXPECT_EQ((std::tuple{items[1].Value, items[1].Y, items[1].Text}), (std::tuple{1234, 94, std::string("3")}));
    }
    // Without a handler having placed items nothing shows in the other kinds.
    if (kind == 1) {
      marks.clear();
      f.FGrid.CellItems = 0;
      scene.DrawGridItems();
      EXPECT_TRUE(marks.empty());
    }
  }
}

TEST_F(GridLayers, MineListEntriesOffTheGridAreSkipped) {
  TDZ_Fight& f = Fight(7);
  f.FPlayers[0].Side = 1;
  Open(3, 4, 100, 100).OnScreen = 1;
  f.SetMine(4, 3, TDZ_Mine{58028, 1});
  f.FMineList = {{255, 255}, {3, 4}};
  scene.DrawGridItems();
  ASSERT_EQ(Marks("item").size(), 1u);
  EXPECT_EQ(Marks("item")[0].Value, 58028);
}

TEST_F(GridLayers, TheGroundItemsOfKindThirteen) {
  TDZ_Fight& f = Fight(13);
  for (int32_t k = 1; k <= 4; ++k) {
    Open(k, 2 * k, 100 * k, 50).OnScreen = 1;
    f.FGrid.GroundItems[static_cast<size_t>(k)] = {static_cast<uint8_t>(k), static_cast<uint8_t>(2 * k),
                                                    static_cast<uint16_t>(k == 3 ? 0 : 500 + k)};
  }
  f.FGrid.GroundItems[5] = {251, 0, 77};  // off the grid
  scene.DrawGridItems();
  std::vector<int32_t> items;
  for (const TMark& m : Marks("item")) {
    items.push_back(m.Value);
    EXPECT_EQ(m.Y, 45);
  }
  EXPECT_EQ(items, (std::vector<int32_t>{501, 502, 504}));
}

TEST_F(GridLayers, BombsAndPowerUpsOfKindFifteen) {
  TDZ_Fight& f = Fight(15, 1000, 250);
  Twb_Role role;
  role.FBombGrid.assign(151 * 151, {0, 0});
  wb_Role1 = &role;
  const auto put = [&](int32_t r, int32_t c, uint8_t bomb, uint8_t power) {
    Open(r, c, 10 * c, 10 * r).OnScreen = 1;
    role.FBombGrid[static_cast<size_t>(r * 151 + c)] = {bomb, power};
  };
  put(1, 1, 8, 3);  // code 8 draws no bomb; its power-up shows
  put(1, 2, 4, 0);  // code 4 has no name
  put(1, 3, 5, 9);  // both: the bomb first
  Open(200, 200, 10, 10).OnScreen = 1;  // past the bomb grid: never read
  scene.DrawGridItems();
  std::vector<int32_t> items;
  for (const TMark& m : Marks("item")) items.push_back(m.Value);
  EXPECT_EQ(items, (std::vector<int32_t>{28059, 58028, 58029, 58027}));
  EXPECT_TRUE(Marks("name").empty());
  marks.clear();
  f.FCtrlHeld = 1;
  scene.DrawGridItems();
  std::vector<std::string> names;
  for (const TMark& m : Marks("name")) names.push_back(m.Text);
  // Item 28059 has no record here: no name rather than a wrong one.
  EXPECT_EQ(names, (std::vector<std::string>{"特制炸弹", "普通炸弹"}));
}

// ---- Map objects ----

TEST_F(GridLayers, ShipPartsFollowTheMapAndTheShipKind) {
  const struct {
    int32_t code, map, ship;
    bool hide, shown;
  } cases[] = {{7, 990200, 4, false, true},  {7, 990200, 3, false, false}, {7, 990300, 4, false, false},
               {6, 990200, 3, false, true},  {25, 990200, 6, false, true}, {1, 990300, 2, false, true},
               {8, 990200, 0, true, false},  {9, 1, 0, false, true},       {40, 1, 0, true, true}};
  for (const auto& c : cases)
    EXPECT_EQ(IsShipPartShown(c.code, c.map, c.ship, c.hide), c.shown) << c.code << " on " << c.map << " ship " << c.ship;
}

TEST_F(GridLayers, SiegeObjectsShowOnlyDestroyed) {
  TDZ_Fight& f = Fight(4, 1000);
  f.DrawList().Objects[0] = TDrawObject{400, 500, 1, 1, 0};
  f.DrawList().Objects[1] = TDrawObject{400, 500, 1, 2, 0};
  scene.DrawMapObject(0);
  EXPECT_TRUE(marks.empty());
  scene.DrawMapObject(1);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].Value, 6000);  // "T010"
  EXPECT_EQ((std::pair{marks[0].X, marks[0].Y}), (std::pair{400 - 133, 500 - 331}));
}

TEST_F(GridLayers, AHeadquartersBuildingShowsItsLifeBar) {
  TDZ_Fight& f = Fight(11, 1000);
  TFep_KDraw view;
  wb_KDraw = &view;
  // The building is a standing object (layer 1); an upper object (layer 2) of another
  // module comes first in its own layer and is not the map object.
  view.AddDrawItem(6, 11, 11, 2, 4);
  view.AddDrawItem(5, 10, 10, 1, 3);
  Open(20, 30, 300, 300);
  f.FModules[4].Model = 45010;
  ModuleRd& m = f.FModules[3];
  m.Model = 45010;
  m.AnchorY = 20;
  m.AnchorX = 30;
  m.Height = 2;
  m.Hits = 50;
  m.NearFocus = 1;
  scene.DrawMapObject(0);
  ASSERT_EQ(Marks("lifebar").size(), 1u);
  EXPECT_EQ(Marks("lifebar")[0].Value, 35);
  EXPECT_EQ((std::pair{Marks("lifebar")[0].X, Marks("lifebar")[0].Y}), (std::pair{348, 320 - 32}));
  // Destroyed: only its ruin.
  marks.clear();
  m.State = 2;
  scene.DrawMapObject(0);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].Value / 1000, 22);  // "Break3"
  EXPECT_EQ(marks[0].Y, 280);
}

}  // namespace
