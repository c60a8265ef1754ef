// The headquarters view: wall joining, the frame's visible window, the beasts' labels,
// the layouts and their defaults per map, the walk mask and the placement rules, and the
// drawing of objects by war and damage state.
#include "HeadquartersFixture.h"
#include "engine/util/BackBuffer.h"
#include "fixtures/FontWriter.h"
#include "platform/Surface.h"
#include "text/Chinese.h"
#include "text/ChineseOrder.h"
#include "text/Fonts.h"
#include "text/TextFolders.h"

namespace {

// ---- Walls ----

TEST_F(HeadquartersView, StoneWallsJoinAlongTheColumnAxisAndEndInPicture7) {
  // The picture of a wall cell may be any of 1, 2 or 3, so the expected numbers below are worked
  // out from the one the cell really holds. A cell holding 2 that joins along the columns must
  // draw 2 and 9.
  OnMap(9601);
  TFep_KDraw& v = Make();
  for (uint8_t c = 10; c <= 12; ++c) v.Layouts().PlaceModel(1, c, 10);
  for (int32_t c = 10; c <= 11; ++c) {
    const uint16_t p = v.CellAt(c, 10, 1).Picture;
    ASSERT_TRUE(p >= 1 && p <= 3);
    EXPECT_EQ(WallCell(c, 10), (std::set<uint16_t>{p, static_cast<uint16_t>(p + 7)})) << c;
  }
  // Only the neighbour at the next higher column counts here: cell 12 has a wall at column 11, yet
  // it still draws as an end because column 13 is empty.
  EXPECT_EQ(WallCell(12, 10), std::set<uint16_t>{7});
  // A neighbour along the row axis only draws the other base; both draw the top alone.
  v.Layouts().PlaceModel(1, 12, 11);
  // Now (12, 10) has a neighbour only at row 11, while (11, 10) has one at column 12 and one at
  // row 11, which gives the two cases checked next.
  v.Layouts().PlaceModel(1, 11, 11);
  const uint16_t p = v.CellAt(12, 10, 1).Picture;
  EXPECT_EQ(WallCell(12, 10), (std::set<uint16_t>{static_cast<uint16_t>(p + 3), static_cast<uint16_t>(p + 7)}));
  const uint16_t q = v.CellAt(11, 10, 1).Picture;
  EXPECT_EQ(WallCell(11, 10), std::set<uint16_t>{static_cast<uint16_t>(q + 7)});
}

TEST_F(HeadquartersView, WoodenWallsByTheirFourNeighbours) {
  OnMap(9601);
  TFep_KDraw& v = Make();
  // A cross around (8, 8) and a line along the column axis through (5, 12).
  for (TCell c : {TCell{8, 8}, {7, 8}, {9, 8}, {8, 7}, {8, 9}, {4, 12}, {5, 12}, {6, 12}})
    v.Layouts().PlaceModel(2, static_cast<uint8_t>(c.first), static_cast<uint8_t>(c.second));
  // All four neighbours stand, so the cell takes the fixed picture 17 whatever its own picture is.
  EXPECT_EQ(WallCell(8, 8), std::set<uint16_t>{17});
  const uint16_t p = v.CellAt(5, 12, 1).Picture;
  // Neighbours on both sides along the columns, at 4 and 6, and none along the rows: the result is
  // the cell's own picture plus 7.
  EXPECT_EQ(WallCell(5, 12), std::set<uint16_t>{static_cast<uint16_t>(p + 7)});
  const uint16_t q = v.CellAt(8, 7, 1).Picture;
  EXPECT_EQ(WallCell(8, 7), std::set<uint16_t>{17});  // one neighbour along the row axis
  // With (8, 6) added, (8, 7) has walls on both sides along the rows and changes from the fixed 17
  // to its own picture plus 10. The number q read before still holds, since placing a neighbour
  // leaves the cell's own picture alone.
  v.Layouts().PlaceModel(2, 8, 6);
  EXPECT_EQ(WallCell(8, 7), std::set<uint16_t>{static_cast<uint16_t>(q + 10)});
}

TEST_F(HeadquartersView, InBattleARuinedNeighbourNoLongerJoinsAnd706DrawsAs702) {
  OnMap(9601);
  TFep_KDraw& v = Make();
  v.Layouts().PlaceModel(1, 10, 10);
  v.Layouts().PlaceModel(1, 11, 10);
  // Scene kind 2 is the battle. The join is checked first with both walls whole, so the change
  // after the next state is set can only come from that state.
  FScene->FSceneKind = 2;
  const uint16_t p = v.CellAt(10, 10, 1).Picture;
  EXPECT_EQ(WallCell(10, 10), (std::set<uint16_t>{p, static_cast<uint16_t>(p + 7)}));
  // State 2 on the wall at column 11 makes (10, 10) draw as if column 11 were empty, so it falls
  // back to the end picture 7.
  v.Layouts().SetModuleState(v.CellAt(11, 10, 1).Module, 2);
  EXPECT_EQ(WallCell(10, 10), std::set<uint16_t>{7});
  // Outside the battle the state does not matter.
  FScene->FSceneKind = 6;
  EXPECT_EQ(WallCell(10, 10), (std::set<uint16_t>{p, static_cast<uint16_t>(p + 7)}));

  FScene->FSceneKind = 2;
  Clear();
  v.DrawCellPicture(-400, 0, 0, 0, 0, 706, 1, 10, 10);
  EXPECT_EQ(Colours(), std::set<uint16_t>{702});
  // The colour check above has already shown that 702 is on the screen, so this is a real column
  // and not the -1 that stands for none. Equal left edges then mean that 706 is also drawn at the
  // place 702 would have.
  const int32_t left = LeftOf(702);
  Clear();
  v.DrawCellPicture(-400, 0, 0, 0, 0, 702, 1, 10, 10);
  EXPECT_EQ(LeftOf(702), left);
}

// ---- Frame, labels ----

TEST_F(HeadquartersView, TheFrameListsTheStandingItemsNearTheView) {
  OnMap(9601);
  TFep_KDraw& v = Make();
  // With no scene the cell (0, r) stands at map x 48 (r - 1): row 14 at 624, row 13 at
  // 576; the window starts 400 left of the view.
  v.AddDrawItem(300, 0, 14, 1, 0);
  v.AddDrawItem(300, 0, 13, 1, 1);
  // 624 exactly 400 left of the view is still listed.
  for (const auto& [viewX, want] : {std::pair{1000, 1}, {976, 2}, {1024, 1}, {1025, 0}}) {
    // The list starts empty for each view. At 1000 the window begins at 600 and takes only row 14;
    // at 976 it begins at 576 and takes both rows; at 1025 it begins at 625 and takes neither.
    std::vector<int32_t> visible;
    v.DrawMapLayers(viewX, 400, visible);
    EXPECT_EQ(static_cast<int32_t>(visible.size()), want) << viewX;
  }
}

// The state picks the colour, as RGB565: 0 yellow, 1 red, 2 white, 3 blue. State 0 is also the one
// drawn with the small letters. Beast and level pick the offset, except where the state or an odd
// level forces the first column.
TEST_F(HeadquartersView, BeastLabelsByLevelAndState) {
  const struct {
    int32_t Beast;
    uint8_t Level, State;
    bool Drawn;
    int32_t DX, DY;
    uint16_t Colour;
    bool Large;
  } cases[] = {
      {0, 7, 1, true, -47, -121, 0xF800, true},   // a level beyond 5: first column
      {0, 1, 1, true, -60, -160, 0xF800, true},   //
      {0, 5, 0, true, -47, -121, 0xFFE0, false},  // state 0: first column whatever the level
      {6, 3, 2, true, -60, -260, 0xFFFF, true},   // 战狼 shares 白虎's row
      {7, 5, 3, true, -115, -281, 0x001F, true},  // 灵蛇 shares 麒麟's
      {1, 2, 4, false, 0, 0, 0, false},           // any other state draws nothing
  };
  for (const auto& c : cases) {
    int32_t dx = 0, dy = 0;
    uint16_t colour = 0;
    bool large = false;
    ASSERT_EQ(TFep_KDraw::BeastLabel(c.Beast, c.Level, c.State, dx, dy, colour, large), c.Drawn) << c.Beast;
    // A label that is not drawn has no offset or colour to compare, so the zeros in its row are
    // only fillers.
    if (!c.Drawn) continue;
    EXPECT_EQ(std::make_pair(dx, dy), std::make_pair(c.DX, c.DY)) << c.Beast << " " << int{c.Level};
    EXPECT_EQ(colour, c.Colour);
    EXPECT_EQ(large, c.Large);
  }
}

// The hovered altar's label reads the beast by the headquarters the server numbers it
// with: 麒麟 is headquarters 4 but altar model 97, 青龙 headquarters 5 on model 96.
TEST_F(HeadquartersView, AnAltarsLabelShowsTheBeastOfItsHeadquarters) {
  TTempFolder fonts;
  FillChineseOrder();
  const std::string folder = fonts.Client();
  // The sources must name the temporary folder before LoadFonts runs, and the font files must be
  // written there by then. Both functions keep their own copy of the folder name.
  SetTextFolderSources([folder] { return folder; }, [folder] { return folder; });
  ASSERT_TRUE(fixtures::WriteSyntheticFonts(fonts.Real(), 0, 0));
  wb_TraditionalFonts = 0;
  ASSERT_TRUE(LoadFonts());
  auto chinese = std::make_unique<Twb_Chinese>(0);
  // The global holds a plain pointer and the unique_ptr stays the owner, so the old value has to
  // be put back before the object is freed.
  Twb_Chinese* saved = std::exchange(wb_Chinese, chinese.get());
  TDirectDrawSurface back(800, 600);
  SetGameBackBuffer(&back);

  OnMap(9601);
  TFep_KDraw& v = Make();
  // The label offsets count from this point. The red label's box thus starts at (315, 189) and the
  // blue one's at (358, 206).
  v.Layouts().FBeastX = 400;
  v.Layouts().FBeastY = 450;
  *BeastRecordOfHeadquarters(4) = {1, 2, 0, 0};  // 麒麟: large, red, level 2
  *BeastRecordOfHeadquarters(5) = {3, 0, 0, 0};  // 青龙: large, blue, first column
  // Counts the pixels of one colour in a box 48 wide and 24 high at the label's offset. The two
  // boxes overlap a little, so colour as well as place tells the labels apart.
  const auto inked = [&](uint16_t Colour, int32_t DX, int32_t DY) {
    int n = 0;
    for (int y = 450 + DY; y < 450 + DY + 24; ++y)
      for (int x = 400 + DX; x < 400 + DX + 48; ++x) n += back.Pixel(x, y) == Colour;
    return n;
  };
  back.Fill(0);
  v.DrawZoneBuildingName(TFep_NPCModule(97));
  // Each altar is checked both ways: ink in its own beast's colour and place, and none in the
  // other's. A lookup that swapped headquarters 4 and 5 would fail both.
  EXPECT_GT(inked(0xF800, -85, -261), 20);
  EXPECT_EQ(inked(0x001F, -42, -244), 0);
  back.Fill(0);
  v.DrawZoneBuildingName(TFep_NPCModule(96));
  EXPECT_GT(inked(0x001F, -42, -244), 20);
  EXPECT_EQ(inked(0xF800, -85, -261), 0);

  // The back buffer is a local of this test, so the global must let go of it before the test
  // returns.
  SetGameBackBuffer(nullptr);
  wb_Chinese = saved;
  chinese.reset();
  FreeFonts();
  SetTextFolderSources(nullptr, nullptr);
  FillChineseOrder();
}

// ---- Layouts ----

TEST_F(HeadquartersView, Entering9603PlacesTheAltarAndBannersOnce) {
  OnMap(9603);
  TFep_KDraw& v = Make();
  v.LoadZone(9603);
  const TFep_KBuildingNPC::TTable& slot = v.Layouts().Slot(6);
  EXPECT_EQ(Models(6, 95), 1);
  EXPECT_EQ(Models(6, kBanner), 8);
  // The banners fill entries 0 to 7 at column 90, with rows 45, 50 and so on up to 80; the altar
  // follows in entry 8.
  for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(std::make_pair(slot[i].Column, slot[i].Row), std::make_pair(uint16_t{90}, static_cast<uint16_t>(45 + 5 * i)));
  EXPECT_EQ(std::make_pair(slot[8].Column, slot[8].Row), std::make_pair(uint16_t{32}, uint16_t{64}));
  EXPECT_EQ(v.Layouts().FCounts[6], 9);
  v.LoadZone(9603);
  EXPECT_EQ(Used(6), 9);
  // A layout message without records leaves the defaults alone.
  v.Layouts().ReceiveLayout({});
  EXPECT_EQ(Used(6), 9);
  EXPECT_EQ(Models(6, 95), 1);
  // Records are placed, a record cut short is not.
  v.Layouts().ReceiveLayout({kObject, 40, 50, kObject, 41});
  // A record here is three bytes: model, column, row. The first three bytes place one object at
  // (40, 50); the two left over are dropped, so the slot grows from 9 to 10.
  EXPECT_EQ(Models(6, kObject), 1);
  EXPECT_EQ(Used(6), 10);
}

TEST_F(HeadquartersView, TheNamedGroundsPlaceTheirDefaultsOnlyOnce) {
  for (uint16_t map : {9607, 9612}) {
    OnMap(map);
    // A new view for each map starts from empty layouts, so the second map's count owes nothing to
    // the first.
    TFep_KDraw& v = Make();
    v.LoadZone(map);
    const int32_t slot = (map % 100) * 2;
    const int32_t first = Used(slot);
    // Without this check, a map that placed nothing at all would pass the comparison below as 0
    // equal to 0.
    EXPECT_GT(first, 0);
    v.LoadZone(map);
    EXPECT_EQ(Used(slot), first) << map;
  }
  // 9612 keeps its gate house at (161, 128) and stands 161 in place of 95.
  EXPECT_EQ(Models(24, 161), 1);
  EXPECT_EQ(Models(24, 95), 0);
  bool found = false;
  for (const TFep_Module& m : FView->Layouts().Slot(24)) found |= m.Model == 135 && m.Column == 161 && m.Row == 128;
  EXPECT_TRUE(found);
}

TEST_F(HeadquartersView, Altar94CoversOneCellInTheBattleCopyOnly) {
  OnMap(9602);
  TFep_KDraw& v = Make();
  v.LoadZone(9602);
  for (size_t i = 0; i < 1500; ++i) {
    // The two tables are matched by index: entry i of slot 0 is the copy of entry i of slot 4, the
    // slot of 9602. The first altar found ends the test, so the failure at the end is reached only
    // when there is none.
    if (v.Layouts().Slot(4)[i].Model != 94) continue;
    EXPECT_EQ(std::make_pair(v.Layouts().Slot(4)[i].Width, v.Layouts().Slot(4)[i].Depth), std::make_pair(4, 3));
    EXPECT_EQ(std::make_pair(v.Layouts().Slot(0)[i].Width, v.Layouts().Slot(0)[i].Depth), std::make_pair(1, 1));
    return;
  }
  ADD_FAILURE() << "no altar 94";
}

TEST_F(HeadquartersView, SlotsByMapAndBySiege) {
  // The last two digits doubled give the slot, plus one for the 97xx maps: 9603 gives 6, 9713
  // gives 27. A 96xx number past the range gives -1, while a map outside both groups shares slot
  // 0.
  EXPECT_EQ(TFep_KBuildingNPC::SlotOfMap(9603), 6);
  EXPECT_EQ(TFep_KBuildingNPC::SlotOfMap(9713), 27);
  EXPECT_EQ(TFep_KBuildingNPC::SlotOfMap(1001), 0);
  EXPECT_EQ(TFep_KBuildingNPC::SlotOfMap(9614), -1);
  OnMap(1001);
  // TBattle enters itself as wb_FightState when constructed, so the siege counts from this line
  // on. Its map 9602 then decides the slot, not the character's map 1001.
  TBattle siege(12, 9602);
  EXPECT_EQ(TFep_KBuildingNPC::CurrentSlot(), 4);
  siege.FMapId = 9604;  // kind 12 besieges only 9601..9603
  EXPECT_EQ(TFep_KBuildingNPC::CurrentSlot(), 0);
}

TEST_F(HeadquartersView, AMapWithoutASlotKeepsNoLayout) {
  OnMap(9614);
  TFep_KDraw& v = Make();
  v.LoadZone(9614);
  v.Layouts().ReceiveLayout({kObject, 40, 50});
  for (int32_t s = 0; s < TFep_KBuildingNPC::kSlots; ++s) EXPECT_EQ(Used(s), 0) << s;
  // No draw items were made either, so nothing would show on a map without a slot.
  EXPECT_EQ(v.Layer(1).Count, 0);
}

TEST_F(HeadquartersView, ASiegeLayoutReplacesTheSlotAndReadsWholeRecords) {
  OnMap(9602);
  TFep_KDraw& v = Make();
  TBattle siege(11, 9602);
  const std::vector<uint8_t> records = {kObject, 40, 50, 0, kObject, 41, 51, 0, kObject, 42};
  // A siege record has four bytes, one more than in the layout message. The ten bytes hold two
  // whole records and two bytes that are ignored. Loading twice must still leave two objects, as
  // the slot is replaced and not added to.
  v.LoadSiege(9602, records);
  v.LoadSiege(9602, records);
  EXPECT_EQ(Models(4, kObject), 2);
  EXPECT_EQ(Models(4, 94), 1);        // the character's map's altar
  EXPECT_EQ(Models(4, kBanner), 0);   // no banners in a siege
}

// ---- Walk mask and placement ----

TEST_F(HeadquartersView, TheAltarGroundOf9603IsBarredWhileItsAltarStands) {
  OnMap(9603);
  TFep_KDraw& v = Make();
  v.LoadZone(9603);
  // CanPlace judges the editing table, so the zone's layout with its altar at (32, 64) is copied
  // there first.
  v.Layouts().CopyZoneToEdit();
  for (uint16_t model : {kObject, kWallHung, kGround}) {
    v.SelectModel(model);
    // The ground model is let through whatever Overlaps returns; the loop claims the overlap only
    // for the other two kinds.
    EXPECT_TRUE(v.Overlaps(31, 63, v.FModel.Placement) || model == kGround) << model;
  }
  v.SelectModel(kObject);
  EXPECT_FALSE(v.CanPlace(31, 63));
  EXPECT_TRUE(v.CanPlace(40, 70));
  EXPECT_TRUE(v.IsBlockedCell(30, 62));
  EXPECT_FALSE(v.IsBlockedCell(34, 66));
  // Without the altar the ground is free.
  for (TFep_Module& m : v.Layouts().FEdit)
    if (m.Model == 95) m.Model = 0;
  // Clearing the altar's entry is enough: the cell is free at once, with no mask rebuilt in
  // between.
  EXPECT_TRUE(v.CanPlace(31, 63));
}

TEST_F(HeadquartersView, AStoneGateLeavesItsDoorwayOpen) {
  OnMap(9601);
  TFep_KDraw& v = Make();
  v.LoadZone(9601);
  // The given cell is the corner with the highest column and row, so a 4 x 3 gate at (60, 70)
  // covers columns 57 to 60 and rows 68 to 70. Row 68 is the one left open.
  v.Layouts().PlaceModel(kGate, 60, 70);
  v.RebuildWalkMask();
  for (int32_t c = 57; c <= 60; ++c) {
    EXPECT_FALSE(v.IsBlockedCell(c, 68)) << c;
    EXPECT_TRUE(v.IsBlockedCell(c, 69)) << c;
    EXPECT_TRUE(v.IsBlockedCell(c, 70)) << c;
  }
  EXPECT_FALSE(v.IsBlockedCell(56, 70));
}

TEST_F(HeadquartersView, PlacementRulesOfTheGroundsAndTheNamedMaps) {
  OnMap(9607);
  TFep_KDraw& v = Make();
  v.LoadZone(9607);
  // With the editing table emptied, a refusal below comes from the map's own rules and not from an
  // object in the way.
  v.Layouts().FEdit.fill({});
  v.RebuildEditWalkMask();
  v.SelectModel(kObject);
  EXPECT_FALSE(v.CanPlace(153, 100));
  EXPECT_TRUE(v.CanPlace(152, 100));
  EXPECT_FALSE(v.CanPlace(85, 100));  // the fixed block of the hall
  v.SelectModel(kWallHung);
  // The same wall-hung model is allowed on 9607 and refused on 9601 further down, where a plain
  // object may stand on the very cell it was refused.
  EXPECT_TRUE(v.CanPlace(152, 100));

  OnMap(9601);
  v.LoadZone(9601);
  v.Layouts().FEdit.fill({});
  v.SelectModel(kWallHung);
  EXPECT_FALSE(v.CanPlace(40, 60));  // wall-hung: never on the grounds
  v.SelectModel(kObject);
  EXPECT_TRUE(v.CanPlace(40, 60));
  EXPECT_FALSE(v.CanPlace(87, 60));  // outside the placement rectangle
}

TEST_F(HeadquartersView, TheEntranceOpensOnlyOutsideBattles) {
  OnMap(9606);
  TFep_KDraw& v = Make();
  v.LoadZone(9606);
  EXPECT_FALSE(v.IsBlockedCell(70, 100));
  EXPECT_TRUE(v.IsBlockedCell(68, 101));
  TBattle siege(11, 9606);
  // The battle is set before the mask is rebuilt, and the rebuild closes the whole block,
  // including (70, 100), which was open above.
  v.RebuildWalkMask();
  for (int32_t c = 68; c <= 73; ++c)
    for (int32_t r = 99; r <= 101; ++r) EXPECT_TRUE(v.IsBlockedCell(c, r)) << c << "," << r;
  EXPECT_FALSE(v.IsBlockedCell(100, 100));  // the floor stays
}

TEST_F(HeadquartersView, AHitListsAtMost101Modules) {
  OnMap(9601);
  TFep_KDraw& v = Make();
  // All 102 modules are 2 x 2 with their high corner at (10, 10), so each covers columns and rows
  // 9 to 10. Cell (9, 9) hits every one and (11, 10) none.
  for (size_t i = 0; i < 102; ++i) v.Layouts().Slot(0)[i] = {0, kObject, 10, 10, 1, 0, 2, 2, 0};
  v.HitTestBattle(9, 9);
  EXPECT_EQ(v.FHitCount, 102);
  // Hits are listed in table order, so entry 100, the 101st, holds module 100, while the count
  // reads 102.
  EXPECT_EQ(v.FHitList[100], 100);
  v.HitTestBattle(11, 10);
  // A miss also clears what the last test left: the count returns to 0 and the first entry to -1.
  EXPECT_EQ(v.FHitCount, 0);
  EXPECT_EQ(v.FHitList[0], -1);
}

// ---- Damage ----

TEST_F(HeadquartersView, HitPointsGiveStates) {
  const struct {
    uint16_t Item;
    int32_t Points, State;
  } cases[] = {{45023, 1, 4}, {45028, 12, 4}, {45025, 13, 3}, {45025, 25, 3}, {45025, 26, -1},
               {45029, 15, 3}, {45029, 16, -1}, {45029, 5, 3},  {45030, 5, -1}, {45023, 0, -1}};
  // The pairs sit on the borders: 12 gives state 4 and 13 state 3, then 25 gives 3 and 26 gives
  // -1. Item 45029 has state 3 even at 5 points and stops after 15. Zero points give -1, not state
  // 4.
  for (const auto& c : cases) EXPECT_EQ(TFep_KBuildingNPC::StateForPoints(c.Item, c.Points), c.State) << c.Item;
}

TEST_F(HeadquartersView, DamagedPicturesByItemAndState) {
  const struct {
    uint16_t Item;
    uint8_t State;
    uint16_t Picture;
    bool Drawn;
    uint16_t Want;
    int32_t DX, DY;
  } cases[] = {
      {45025, 3, 305, true, 312, 0, 0}, {45025, 3, 309, true, 316, 48, 0}, {45025, 3, 311, true, 318, 0, 0},
      {45025, 4, 309, true, 323, 48, 16}, {45025, 4, 310, true, 324, 48, 0}, {45025, 4, 316, true, 323, 48, 0},
      {45025, 4, 313, true, 320, 0, 0},  {45023, 3, 359, false, 0, 0, 0},   {45023, 4, 359, true, 362, 0, 0},
      {45028, 4, 36, true, 39, 0, 0},    {45029, 4, 27, false, 0, 0, 0},    {45026, 3, 330, true, 335, 0, 0},
  };
  // For 45025 state 3 adds 7 to the picture and state 4 adds 14, but a picture already in its
  // state 3 form gets only the second 7: 309 and 316 both end at 323, with different offsets.
  for (const auto& c : cases) {
    uint16_t drawn = 0;
    int32_t dx = 0, dy = 0;
    ASSERT_EQ(TFep_KDraw::DamagedPicture(c.Item, c.State, c.Picture, drawn, dx, dy), c.Drawn) << c.Picture;
    if (c.Drawn) {
      EXPECT_EQ(std::make_tuple(drawn, dx, dy), std::make_tuple(c.Want, c.DX, c.DY)) << c.Picture;
    }
  }
}

TEST_F(HeadquartersView, StandingObjectsDrawByTheirModulesState) {
  OnMap(9601);
  TFep_KDraw& v = Make();
  v.LoadZone(9601);
  v.Layouts().PlaceModel(100, 20, 60);  // an arrow tower, item 45025
  // The tower is looked up by its column because the zone's default objects share the layer. The
  // item's Piece is the index of its module in the layout table.
  int32_t item = -1;
  for (int32_t i = 0; i < v.Layer(1).Count; ++i)
    if (v.Layer(1).Items[static_cast<size_t>(i)].Column == 20) item = i;
  ASSERT_GE(item, 0);
  const int32_t module = v.Layer(1).Items[static_cast<size_t>(item)].Piece;
  int32_t x = 0, y = 0;
  v.CellToPixel(20, 60, x, y);
  // The screen is cleared before each draw, so an empty set means that this state drew nothing.
  // Taking 400 and 300 off puts the cell at the middle of the 800 x 600 screen.
  const auto draw = [&](uint8_t State) {
    v.Layouts().SetModuleState(module, State);
    Clear();
    v.DrawZoneObject(x - 400, y - 300, 0, 0, item);
    return Colours();
  };
  EXPECT_EQ(draw(0), std::set<uint16_t>{300});
  EXPECT_EQ(draw(1), std::set<uint16_t>{916});
  EXPECT_EQ(draw(3), std::set<uint16_t>{});  // 300 has no damaged picture
  EXPECT_EQ(draw(5), std::set<uint16_t>{});
  // In a siege on 9602 slot 4 decides, whatever map the character stands on.
  TBattle siege(12, 9602);
  // The same index in slot 4 gets a tower in state 2. State 0 would draw 300, so seeing 916 shows
  // that slot 4 was read.
  v.Layouts().SetModuleState(module, 0);
  v.Layouts().Slot(4)[static_cast<size_t>(module)].Model = 100;
  v.Layouts().Slot(4)[static_cast<size_t>(module)].State = 2;
  Clear();
  v.DrawZoneObject(x - 400, y - 300, 0, 0, item);
  EXPECT_EQ(Colours(), std::set<uint16_t>{916});
}

TEST_F(HeadquartersView, ObjectsOffTheScreenAreSkipped) {
  TFep_KDraw& v = Make();
  // With no scene the left corner of cell (0, 22) lies at 960 - viewX.
  EXPECT_FALSE(v.IsOnScreen(0, 22, 0, 1, -40, 0));
  // The corner lies at 1000 for view -40 and at 999 for view -39, so the limit on the right is
  // 1000, itself excluded.
  EXPECT_TRUE(v.IsOnScreen(0, 22, 0, 1, -39, 0));
}

TEST_F(HeadquartersView, SiegeEffectsStepAtMostEvery81Milliseconds) {
  TFep_KDraw& v = Make();
  // The clock is a global shared with other tests, so it is put back at the end.
  const uint32_t savedNow = wb_NowTime;
  TBattle battle(5, 9601);
  wb_NowTime = 10'000;
  v.DrawSiegeEffects(356, 400, 0, 100);
  EXPECT_EQ(v.FEffectFrames[1], 1);
  for (uint32_t t : {10'040u, 10'080u}) {
    wb_NowTime = t;
    v.DrawSiegeEffects(356, 400, 0, 100);
  }
  EXPECT_EQ(v.FEffectFrames[1], 1);
  wb_NowTime = 10'081;
  v.DrawSiegeEffects(356, 400, 0, 100);
  // This is 81 ms after the step at 10,000 but 1 ms after the last draw, so draws that come too
  // early do not restart the wait.
  EXPECT_EQ(v.FEffectFrames[1], 2);
  // Picture 356 moves both counters together, so this one has also reached 2.
  EXPECT_EQ(v.FEffectFrames[2], 2);
  // Another picture steps only counter C.
  wb_NowTime = 10'200;
  v.DrawSiegeEffects(300, 400, 0, 100);
  EXPECT_EQ(v.FEffectFrames[1], 2);
  EXPECT_EQ(v.FEffectFrames[2], 3);
  // No effects outside a battle of kind 5.
  battle.FBattleKind = 11;
  wb_NowTime = 10'400;
  v.DrawSiegeEffects(356, 400, 0, 100);
  // 200 ms have passed since the last step, so the wait is over and only the battle kind can hold
  // the counter at 3.
  EXPECT_EQ(v.FEffectFrames[2], 3);
  wb_NowTime = savedNow;
}

}  // namespace
