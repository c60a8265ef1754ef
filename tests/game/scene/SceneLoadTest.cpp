// Loading element scenes: names, aliases and battle grounds, the archive a record is
// taken from, what a repeated or missing name does, the walk grid's bit layout, the
// elements and areas a record fills, and the adjustments by background name.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "SceneWorld.h"
#include "battle/DZ_Fight.h"
#include "engine/util/NotBuilt.h"
#include "hud/ControlForm.h"
#include "scene/SceneAliases.h"
#include "scene/SceneRecord.h"
#include "engine/tables/ItemTable.h"
#include "world/Role.h"

namespace {

using fixtures::TSceneRecordSpec;

// Adds nothing to TSceneWorld. Each test writes its archives with Records or Archive, then calls
// Make, and only then loads through Handle().
class SceneLoad : public TSceneWorld {};

// Ranges that ascend and never touch the same number let a map match at most one row, so its scene
// does not depend on how the table is searched.
TEST(SceneAliases, TheTableIsAscendingWithoutOverlaps) {
  const auto table = SceneAliasTable();
  ASSERT_FALSE(table.empty());
  for (size_t i = 0; i < table.size(); ++i) {
    EXPECT_LE(table[i].First, table[i].Last) << i;
    if (i > 0) {
      EXPECT_LT(table[i - 1].Last, table[i].First) << i;
    }
  }
}

TEST(SceneAliases, MapsShareTheRecordsOfTheirScenes) {
  // Many cases sit at the edges of a range: 17175 stays itself, 17176 and 17195 both give 17152,
  // and 17196 already gives 17153. Numbers in no range, among them -3 and 99999, come back
  // unchanged.
  const struct {
    int32_t Map, Scene;
  } cases[] = {{67, 15},       {69, 15},       {70, 70},       {72, 70},       {74, 74},       {80, 5200},
               {83, 5201},     {85, 85},       {95, 5201},     {149, 15},      {150, 150},     {2465, 2410},
               {5207, 5207},   {5210, 15},     {5217, 5200},   {10648, 21000}, {14101, 1101},  {15951, 1234},
               {17012, 2410},  {17090, 2410},  {17107, 168},   {17134, 1234},  {17173, 1234},  {17175, 17175},
               {17176, 17152}, {17195, 17152}, {17196, 17153}, {17235, 17154}, {17236, 17155}, {17275, 17156},
               {17276, 17157}, {17315, 17158}, {17316, 17316}, {17369, 17369}, {17370, 2410},  {17379, 2410},
               {21000, 21000}, {21009, 21000}, {22006, 22000}, {22007, 22007}, {5, 5},         {66, 66},
               {-3, -3},       {99999, 99999}};
  for (const auto& c : cases) {
    // ResolveSceneAlias rewrites its argument in place, so it gets a copy and the case keeps the
    // map number for the message.
    int32_t n = c.Map;
    TSC_SceneHandle::ResolveSceneAlias(n);
    EXPECT_EQ(n, c.Scene) << c.Map;
  }
}

TEST_F(SceneLoad, MapNumbersLoadTheWidenedRecordsOfTheirScenes) {
  Records("dat/WSG.dat", {{"1101", PlainScene(11)}, {"0015", PlainScene(15)}, {"0005", PlainScene(5)}});
  Make();
  // A number is parsed, resolved to its scene and padded to four digits: "67" becomes 15 and then
  // "0015". Each record has its own column count, which tells the records apart. The last case
  // names the scene that the case before it has just loaded.
  const struct {
    const char* Name;
    const char* Record;
    int Cols;
  } cases[] = {{"14101", "1101", 11}, {"67", "0015", 15}, {"5", "0005", 5}, {"0005", "0005", 5}};
  for (const auto& c : cases) {
    EXPECT_TRUE(Handle().LoadScene(c.Name)) << c.Name;
    EXPECT_EQ(Handle().FSceneName, c.Record) << c.Name;
    EXPECT_EQ(Handle().FCols, c.Cols) << c.Name;
  }
}

TEST_F(SceneLoad, TheNewestArchiveHoldingTheNameIsRead) {
  // Every record's column count repeats its archive's number (1 for the plain WSG.dat). The
  // highest-numbered archive holding the name wins, so 777 is read from WSG99 although two others
  // hold it, and 778 from WSG11.
  Records("dat/WSG3.dat", {{"0777", PlainScene(3)}});
  Records("dat/WSG99.dat", {{"0777", PlainScene(99)}});
  Records("dat/WSG.dat", {{"0777", PlainScene(1)}, {"0778", PlainScene(1)}});
  Records("dat/WSG11.dat", {{"0778", PlainScene(11)}});
  Make();
  ASSERT_TRUE(Handle().LoadScene("777"));
  EXPECT_EQ(Handle().FCols, 99);
  ASSERT_TRUE(Handle().LoadScene("778"));
  EXPECT_EQ(Handle().FCols, 11);
}

TEST_F(SceneLoad, BattleGroundsSwapExceptInAKindThreeBattleOnItsMaps) {
  Records("dat/WSG.dat", {{"g11311", PlainScene(11)}, {"g11314", PlainScene(14)}, {"g20000", PlainScene(20)}});
  Make();
  // Cols tells which record was really read: 11 for g11311, 14 for g11314. Without a battle each
  // name loads the other's record. A kind 3 battle on map 5609 or 5708 keeps the name, while map
  // 5709 or a battle of kind 2 swaps again. g20000 has no partner and loads as itself.
  const struct {
    const char* Name;
    bool Battle;
    uint8_t Kind;
    int32_t Map;
    int Cols;
  } cases[] = {{"g11314", false, 0, 0, 11},   {"g11311", false, 0, 0, 14},   {"g11314", true, 3, 5609, 14},
               {"g11311", true, 3, 5708, 11}, {"g11314", true, 3, 5709, 11}, {"g11314", true, 2, 5650, 11},
               {"g20000", false, 0, 0, 20}};
  for (const auto& c : cases) {
    std::unique_ptr<TDZ_Fight> fightBlock = std::make_unique<TDZ_Fight>();
    TDZ_Fight& fight = *fightBlock;
    fight.FBattleKind = c.Kind;
    fight.FMapId = c.Map;
    wb_DZ_Fight = c.Battle ? &fight : nullptr;
    // Without a remembered name no case can count as a repeat of the one before and skip the read;
    // cases two and three both end at record g11314.
    Handle().FSceneName.clear();
    Handle().LoadScene(c.Name);
    // The global must not outlive fightBlock, which is freed at the end of each pass.
    wb_DZ_Fight = nullptr;
    EXPECT_EQ(Handle().FCols, c.Cols) << c.Name << " " << c.Map;
  }
}

TEST_F(SceneLoad, AnotherAliasOfTheLoadedSceneOnlyClearsTheContestFlags) {
  TSceneRecordSpec s = PlainScene();
  s.Layers[1].push_back(SceneElement("500", 10, 10));
  Records("dat/WSG.dat", {{"17152", s}});
  // Maps 17176 and 17190 both resolve to scene 17152, so the second load below finds its scene
  // already in place.
  Make(17176);
  Twb_ControlForm panel;
  wb_ControlForm = &panel;
  ASSERT_TRUE(Handle().LoadScene("17176"));
  // A mark that any reset or reload would wipe; finding it afterwards shows that the repeated load
  // left the elements alone.
  Handle().Element(3, 0).FState = 1;
  panel.FContestFlags[12] = 1;
  EXPECT_TRUE(Handle().LoadScene("17190"));
  EXPECT_EQ(Handle().Element(3, 0).FState, 1);  // not reset, not reloaded
  EXPECT_EQ(panel.FContestFlags[12], 0);
  wb_ControlForm = nullptr;
}

TEST_F(SceneLoad, PackedRowsTakeColumnsDivEightPlusOneBytesLowestBitFirst) {
  // The widths lie on and around multiples of 8, where the row size is easiest to get wrong: 7
  // columns take one byte a row, 8 take two, 16 and 17 both take three, and 343 take 43.
  for (uint16_t cols : {16, 17, 7, 8, 343}) {
    TSceneRecordSpec s = PlainScene(cols, 3);
    s.Blocked[0] = 1;                                        // row 0, column 0
    s.Blocked[static_cast<size_t>(cols) + cols - 1] = 1;     // row 1, the last column
    s.Blocked[2 * static_cast<size_t>(cols) + cols / 2] = 1;  // row 2, the middle
    const std::string record = fixtures::BuildSceneRecord(s);
    // The grid starts at byte 59 and the layer counts follow it. For 16 columns that is 59 + 3 * 3
    // = 68; two bytes a row would hold the bits, but the extra byte is part of the format.
    EXPECT_EQ(fixtures::SceneRecordOffsets(s).LayerCounts, 59u + 3 * (cols / 8 + 1)) << cols;
    // Column 0 of row 0 is bit 0 of the row's first byte.
    EXPECT_EQ(static_cast<uint8_t>(record[59]), 1) << cols;
    TSceneRecord r;
    std::string why;
    ASSERT_TRUE(ReadSceneRecord(std::span(reinterpret_cast<const uint8_t*>(record.data()), record.size()), r, why))
        << cols << why;
  }
  TSceneRecordSpec s = PlainScene(17, 3);
  // The spec's grid has one entry per cell, row by row: 17 + 16 is row 1, column 16, and 2 * 17 +
  // 8 is row 2, column 8. Both columns are bit 0 of a new byte, so a shifted or reversed bit order
  // shows up below.
  s.Blocked[17 + 16] = 1;
  s.Blocked[2 * 17 + 8] = 1;
  Records("dat/WSG.dat", {{"0017", s}});
  Make();
  ASSERT_TRUE(Handle().LoadScene("17"));
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 17; ++c)
      EXPECT_EQ(Handle().IsBlocked(r, c), (r == 1 && c == 16) || (r == 2 && c == 8)) << r << "," << c;
  EXPECT_EQ(Handle().FPackedGrid[1][2], 1);  // column 16 is bit 0 of the row's third byte
}

TEST_F(SceneLoad, ARecordFillsTheLayersTheAreasAndTheSize) {
  TSceneRecordSpec s = PlainScene(50, 40);
  // At 20 pixels a cell, 50 x 40 cells would make 1000 x 800. The odd values prove that the pixel
  // size is taken from the record and not worked out from the grid.
  s.PixelWidth = 1003;
  s.PixelHeight = 777;
  // The arguments are key, x, y, row, frame width and frame height. With three frames 20 high, the
  // picture archived below is 30 x 60.
  fixtures::TSceneElementSpec e = SceneElement("pic1", 300, 400, 17, 30, 20);
  e.Interval = 120;
  e.Extra = 9;
  e.AnimMode = 1;
  e.FrameCount = 3;
  e.MaskCols = 3;
  e.MaskRows = 2;
  // The record's layers 0 to 3 become layers 2 to 5 of the handle, so this element is counted in
  // LayerCount(2) and "top" is found in layer 5.
  s.Layers[0].push_back(SceneElement("g", 1, 1));
  s.Layers[1] = {SceneElement("a", 1, 1), e};
  s.Layers[3].push_back(SceneElement("top", 5, 6));
  fixtures::TSceneAreaSpec a1, a2;
  // An area of side 2 has 2 x 2 cells of four bytes each, so 16 bytes, here the values 1 to 16 in
  // octal. Cell(0, 1) starts at byte 4 and reads 5 to 8; Cell(1, 0) starts at byte 8 and reads 9
  // to 12.
  a1 = {100, 200, 300, 400, 2, std::string("\1\2\3\4\5\6\7\10\11\12\13\14\15\16\17\20", 16)};
  a2.X1 = -5;
  a2.N = 1;
  s.Areas = {a1, a2};
  Records("dat/WSG.dat", {{"0042", s}});
  Archive("pic/Scene2.mrg", {{"pic1", SolidPicture(30, 60, 0x1234)}});
  Make();
  ASSERT_TRUE(Handle().LoadScene("42"));
  EXPECT_EQ(Handle().FPixelWidth, 1003);
  EXPECT_EQ(Handle().FPixelHeight, 777);
  EXPECT_EQ(Handle().FBackgroundName, "g1");
  EXPECT_EQ(Handle().FLoaded, 1);
  EXPECT_EQ(Handle().LayerCount(2), 1);
  EXPECT_EQ(Handle().LayerCount(3), 2);
  EXPECT_EQ(Handle().LayerCount(4), 0);
  EXPECT_EQ(Handle().LayerCount(5), 1);
  const TElmHandle& got = Handle().Element(3, 1);
  EXPECT_EQ(got.FPlaced, 1);
  EXPECT_EQ(got.FKey, "pic1");
  EXPECT_EQ(got.FInterval, 120);
  EXPECT_EQ(got.FX, 300);
  EXPECT_EQ(got.FY, 400);
  EXPECT_EQ(got.FRow, 17);
  EXPECT_EQ(got.FExtra, 9);
  EXPECT_EQ(got.FFrameWidth, 30);
  EXPECT_EQ(got.FFrameHeight, 20);
  EXPECT_EQ(got.FAnimMode, 1);
  EXPECT_EQ(got.FFrameCount, 3);
  EXPECT_EQ(got.FMaskCols, 3);
  EXPECT_EQ(got.FMaskRows, 2);
  EXPECT_EQ(got.FPicture->Height, 60);  // its picture came with it
  EXPECT_EQ(Handle().Element(5, 0).FKey, "top");  // the masks were skipped
  ASSERT_EQ(Handle().FAreaCount, 2);
  // A reference into FAreas, so the checks after the reset see the cleared area and not an old
  // copy.
  const TSC_BattleArea& area = Handle().FAreas[0];
  EXPECT_EQ(area.X1, 100);
  EXPECT_EQ(area.Y2, 400);
  EXPECT_EQ(area.N, 2);
  EXPECT_EQ(area.Cell(0, 1), (TSC_BattleArea::TCell{5, 6, 7, 8}));  // [a][b] with a outer
  EXPECT_EQ(area.Cell(1, 0), (TSC_BattleArea::TCell{9, 10, 11, 12}));
  EXPECT_EQ(Handle().FAreas[1].X1, -5);
  // A reset clears the corners and each area's own square.
  Handle().ResetBattleAreas();
  EXPECT_EQ(Handle().FAreaCount, 0);
  EXPECT_EQ(area.X1, 0);
  EXPECT_EQ(area.N, 2);
  // Inside the kept side of 2 the reset writes 0, 0, 0, 1 into a cell. Cell(2, 2) lies outside
  // that square and stays all zero.
  EXPECT_EQ(area.Cell(1, 1), (TSC_BattleArea::TCell{0, 0, 0, 1}));
  EXPECT_EQ(area.Cell(2, 2), (TSC_BattleArea::TCell{0, 0, 0, 0}));
}

TEST_F(SceneLoad, ANameFoundNowhereResetsTheElementsAndKeepsTheRest) {
  TSceneRecordSpec s = PlainScene(30, 20);
  s.Layers[1].push_back(SceneElement("pic1", 1, 1));
  Records("dat/WSG.dat", {{"0100", s}});
  Archive("pic/Scene2.mrg", {{"pic1", SolidPicture(4, 4, 0x1234)}});
  Make();
  ASSERT_TRUE(Handle().LoadScene("100"));
  Handle().Element(3, 0).FState = 1;
  // A failed load is not free of effects: element states and pictures are dropped, while keys,
  // scene name and grid stay those of scene 0100.
  EXPECT_FALSE(Handle().LoadScene("101"));
  EXPECT_EQ(Handle().Element(3, 0).FState, 0);
  EXPECT_EQ(Handle().Element(3, 0).FPicture->Width, 0);
  EXPECT_EQ(Handle().Element(3, 0).FKey, "pic1");
  EXPECT_EQ(Handle().FSceneName, "0100");
  EXPECT_EQ(Handle().FCols, 30);
}

TEST_F(SceneLoad, ANameThatIsNeitherANumberNorABattleGroundLoadsNothing) {
  Records("dat/WSG.dat", {{"0100", PlainScene(30, 20)}});
  Make();
  ASSERT_TRUE(Handle().LoadScene("100"));
  // Such a name gets no record name at all, so the loaded scene keeps its place and the log says
  // why.
  EXPECT_FALSE(Handle().LoadScene("abc"));
  EXPECT_FALSE(Handle().LoadScene(""));
  EXPECT_EQ(Handle().FSceneName, "0100");
  EXPECT_TRUE(FLog.Contains("\"abc\" names no scene"));
}

TEST_F(SceneLoad, TheLanternBackgroundsLowerOneElementAndCutTheirBands) {
  TSceneRecordSpec s = PlainScene(30, 20, "9900");
  s.Layers[0] = {SceneElement("990009", 10, 100, 0, 8, 160), SceneElement("990107", 10, 100, 0, 8, 160),
                 SceneElement("990108", 10, 100, 0, 8, 160), SceneElement("555", 10, 100, 0, 8, 160)};
  // A copy that differs only in its background, so the different height in scene 201 can come from
  // nothing else.
  TSceneRecordSpec t = s;
  t.Background = "9901";
  Records("dat/WSG.dat", {{"0200", s}, {"0201", t}});
  Make();
  ASSERT_TRUE(Handle().LoadScene("200"));
  // Only on background 9900 does 990009 go from y 100 to 80. The part height of 160 is halved for
  // 990107 and quartered for 990108; the other two elements keep theirs.
  EXPECT_EQ(Handle().Element(2, 0).FY, 80);
  EXPECT_EQ(Handle().Element(2, 0).FPartHeight, 160);
  EXPECT_EQ(Handle().Element(2, 1).FPartHeight, 80);
  EXPECT_EQ(Handle().Element(2, 2).FPartHeight, 40);
  EXPECT_EQ(Handle().Element(2, 3).FPartHeight, 160);
  ASSERT_TRUE(Handle().LoadScene("201"));
  EXPECT_EQ(Handle().Element(2, 0).FY, 100);
}

TEST_F(SceneLoad, TheVillageBackgroundsMoveTwoKnownElements) {
  TSceneRecordSpec s = PlainScene(30, 20, "21000");
  s.Layers[2] = {SceneElement("2100008", 100, 100), SceneElement("2100602", 100, 100), SceneElement("2100603", 100, 100)};
  Records("dat/WSG.dat", {{"21000", s}});
  Make(21003);
  ASSERT_TRUE(Handle().LoadScene("21003"));
  // From (100, 100), 2100008 moves by -60 and +20, and 2100602 by +7 and +2. The neighbouring key
  // 2100603 stays, so the match is on the whole key.
  EXPECT_EQ(Handle().Element(4, 0).FX, 40);
  EXPECT_EQ(Handle().Element(4, 0).FY, 120);
  EXPECT_EQ(Handle().Element(4, 1).FX, 107);
  EXPECT_EQ(Handle().Element(4, 1).FY, 102);
  EXPECT_EQ(Handle().Element(4, 2).FX, 100);
}

TEST_F(SceneLoad, ABackgroundThatIsNoNumberLoadsTheSceneWithoutAdjustments) {
  // The name contains 9900 but does not parse as a number, so the lantern element keeps its y of
  // 100 and the load still succeeds.
  TSceneRecordSpec s = PlainScene(30, 20, "bg-9900");
  s.Layers[0] = {SceneElement("990009", 10, 100, 0, 8, 160)};
  Records("dat/WSG.dat", {{"0300", s}});
  Make();
  EXPECT_TRUE(Handle().LoadScene("300"));
  EXPECT_EQ(Handle().FSceneName, "0300");
  EXPECT_EQ(Handle().Element(2, 0).FY, 100);
  EXPECT_TRUE(FLog.Contains("which is no number"));
}

TEST_F(SceneLoad, TheEventWeatherEndsWhenTheNextSceneIsLoaded) {
  Records("dat/WSG.dat", {{"0100", PlainScene()}});
  Make(10810);
  std::vector<std::string> calls;
  TNotBuiltSink saved = SetNotBuiltSink([&](const std::string& c) { calls.push_back(c); });
  // Without the token the event map keeps the player's own switch.
  Handle().LoadScene("100");
  EXPECT_EQ(FScene->FForcedWeather, 0);
  // Carrying it forces the weather on and remembers the switch (off).
  Twb_Role role;
  Twb_Role* savedRole = std::exchange(wb_Role1, &role);
  // The item tables are global, so the changed record and index entry are saved here and put back
  // once the token has done its work.
  const ItemRecord savedRecord = ItemTable[150];
  const uint16_t savedIndex = ItemIndexMap[60547];
  ItemTable[150] = ItemRecord{};
  // The record and its index entry have to be ready before AddBagItem looks the item up.
  ItemTable[150].Kind = 20;
  ItemIndexMap[60547] = 150;
  ASSERT_TRUE(role.AddBagItem(60547, 0, 0, 1));
  // The same scene is named again, so the weather rule also runs on a repeated load.
  Handle().LoadScene("100");
  EXPECT_EQ(FScene->FForcedWeather, 2);
  EXPECT_EQ(FScene->FWeatherOn, 1);
  wb_Role1 = savedRole;
  ItemTable[150] = savedRecord;
  ItemIndexMap[60547] = savedIndex;
  // A forced weather that was on when the scene changes gives the switch back.
  calls.clear();
  Own().SetMapNo(1000);
  // The value 2 stands for weather forced on while the player's switch was off, so ending it must
  // turn FWeatherOn back to 0.
  FScene->FForcedWeather = 2;
  FScene->FWeatherOn = 1;
  Handle().LoadScene("100");
  EXPECT_EQ(FScene->FForcedWeather, 0);
  EXPECT_EQ(FScene->FWeatherOn, 0);
  EXPECT_TRUE(calls.empty());
  // Not while a battle is fought.
  FScene->FForcedWeather = 1;
  std::unique_ptr<TDZ_Fight> fightBlock = std::make_unique<TDZ_Fight>();
  TDZ_Fight& fight = *fightBlock;
  wb_DZ_Fight = &fight;
  Handle().LoadScene("100");
  wb_DZ_Fight = nullptr;
  // Map 1000 would end the forced weather, as shown just above; the battle alone keeps it.
  EXPECT_EQ(FScene->FForcedWeather, 1);
  // The sink refers to the local vector calls and must be replaced before that vector is gone.
  SetNotBuiltSink(saved);
}

}  // namespace

namespace {

// A scene lower than the fallback point: 20 x 5 cells (400 x 100 pixels), all free.
// A start below it falls back to y 200, off the grid; the probe rings lie off it at
// first and reach back in further out.
TEST_F(SceneLoad, AStartBelowASmallSceneStillFindsAFreeCell) {
  Records("dat/WSG.dat", {{"0001", PlainScene(20, 5)}});
  Make();
  ASSERT_TRUE(Handle().LoadScene("1"));
  // Row 150 / 20 = 7 lies below the last row, 4. The spot found, (30, 60), is column 1, row 3.
  int32_t x = 50, y = 150;
  EXPECT_TRUE(Handle().FindFreeSpot(x, y));
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 60);
  // Entering the scene puts the own figure there.
  Own().SetX(50);
  Own().SetY(150);
  FScene->ReloadElementScene(1);
  EXPECT_EQ(Own().GetX(), 30);
  EXPECT_EQ(Own().GetY(), 60);
  EXPECT_FALSE(Handle().IsBlocked(Own().GetY() / 20, Own().GetX() / 20));
}

// A ship's cabin opens while its captain is at sea: the figure's deck place is what
// the scene checks and moves, and its map position, the ship's point at sea, stays.
TEST_F(SceneLoad, ACabinSceneMovesTheDeckPlaceAndLeavesTheSeaPosition) {
  Records("dat/WSG.dat", {{"0001", PlainScene(20, 5)}});
  Make();
  // Far outside the 400 x 100 pixels of the cabin: if the scene used this position, it would have
  // to move it.
  Own().SetX(5000);
  Own().SetY(4000);
  Own().FOnShip = 1;
  // The same start as in the test before, so the deck place must end at the same free spot, (30,
  // 60).
  Own().FSeaX = 50;
  Own().FSeaY = 150;
  FScene->ReloadElementScene(1);
  EXPECT_EQ(Own().GetX(), 5000);
  EXPECT_EQ(Own().GetY(), 4000);
  EXPECT_EQ(Own().FSeaX, 30);
  EXPECT_EQ(Own().FSeaY, 60);
}

}  // namespace
