// The battle field's depth order and its combatants: the draw list by kind and map,
// the order against a step-by-step bubble sort, the screen and anchor bounds, the
// colour effects and shown actions, the siege pictures, the side scores and the own
// character's timers while its unit is drawn.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/KImage.h"
#include "battle/MyImage.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "net/Commute.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/HostNull.h"
#include "scene/Fep_KDraw.h"
#include "scene/SC_SceneHandle.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "world/KTime.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"

// Draw-list entries compare and print by their three values (found by argument-
// dependent look-up, so beside the type).
static bool operator==(const TDrawEntry& A, const TDrawEntry& B) {
  return A.X == B.X && A.Key == B.Key && A.Id == B.Id;
}
[[maybe_unused]] static void PrintTo(const TDrawEntry& E, std::ostream* Out) {
  *Out << "{" << E.X << ", " << E.Key << ", " << E.Id << "}";
}

namespace {

// The order the draw pass used to take: a bubble sort of an index array with Count
// passes, swapping only when the later key is strictly smaller.
std::vector<uint16_t> BubbleOrder(const std::vector<TDrawEntry>& Entries) {
  // An entry needs at most n - 1 steps to reach its place, so n passes are enough whatever the
  // input. The strict comparison leaves ties in list order: keys {5, 3, 5, 3} give {1, 3, 0, 2}.
  const int32_t n = static_cast<int32_t>(Entries.size());
  std::vector<uint16_t> order(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) order[static_cast<size_t>(i)] = static_cast<uint16_t>(i);
  for (int32_t pass = 0; pass < n; ++pass)
    for (int32_t i = 0; i + 1 < n; ++i)
      if (Entries[order[static_cast<size_t>(i + 1)]].Key < Entries[order[static_cast<size_t>(i)]].Key)
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(i + 1)]);
  return order;
}

// SortDrawOrder works in buffers of its caller, so both the order and the scratch need room for
// one value per entry. With no entries both are empty and the count is 0.
std::vector<uint16_t> FastOrder(const std::vector<TDrawEntry>& Entries) {
  std::vector<uint16_t> order(Entries.size());
  std::vector<uint64_t> scratch(Entries.size());
  SortDrawOrder(Entries.data(), static_cast<int32_t>(Entries.size()), order.data(), scratch.data());
  return order;
}

TEST(DrawOrder, MatchesTheBubbleSortOnRandomKeysWithTies) {
  // The fixed seed gives the same keys on each run, so a mismatch can be repeated.
  std::mt19937 rng(7);
  const struct {
    int32_t count;
    int32_t keys;  // keys drawn from [-keys, keys]: few keys, many ties
  } cases[] = {{0, 1}, {1, 1}, {2, 0}, {60, 3}, {500, 40}, {2751, 100}, {2751, 2'000'000'000}};
  // Two entries with range 0 are a pure tie. 2751 entries over the 201 keys of [-100, 100] must
  // repeat keys, which tests list order among equals, while the two-billion range still fits an
  // int32_t and tests wide keys.
  for (const auto& c : cases) {
    std::vector<TDrawEntry> entries(static_cast<size_t>(c.count));
    std::uniform_int_distribution<int32_t> key(-c.keys, c.keys);
    for (TDrawEntry& e : entries) e.Key = key(rng);
    EXPECT_EQ(FastOrder(entries), BubbleOrder(entries)) << c.count << " entries";
  }
  // The extremes of the key range keep their order too.
  std::vector<TDrawEntry> extremes = {{0, INT32_MAX, 0}, {0, INT32_MIN, 1}, {0, 0, 2}, {0, INT32_MIN, 3}};
  // The expected order is {1, 3, 2, 0}: the two INT32_MIN entries keep their list order. A
  // comparison by 32-bit subtraction would overflow on INT32_MIN against INT32_MAX.
  EXPECT_EQ(FastOrder(extremes), BubbleOrder(extremes));
}

// Stands up a battle field without a window: SetUp puts its own screen, scene and clock behind the
// globals, then a test calls Fight first and fills the field with AddUnit and OpenCell. What the
// scene draws as figures is collected in the figures vector through the scene's trace.
class BattleDrawList : public ::testing::Test {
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
    // Each traced figure is recorded with its kind (0 player, 1 NPC, 2 giant), its index in the
    // unit list and its anchor point, so a test can check both what was drawn and in which order.
    scene.FFigureTrace = [this](int32_t Kind, int32_t Index, int32_t X, int32_t Y) {
      figures.push_back({Kind, Index, X, Y});
    };
  }
  // Runs before the fixture's members are destroyed, so no global is left pointing at the scene,
  // the fight or a test's local view or manager. The application goes while the clock is already
  // back to its default but the host is still installed.
  void TearDown() override {
    wb_NowTime = savedNow;
    wb_ScreenPic = savedScreen;
    wb_DZ_Fight = nullptr;
    wb_DZ = nullptr;
    wb_KDraw = nullptr;
    wb_ManManager = nullptr;
    wb_Role1 = nullptr;
    wb_Commute = savedCommute;
    SetClock(nullptr);
    app.reset();
    SetHost(nullptr);
  }
  // Replaces the fight of an earlier call and frees it, so references got from that fight, its
  // units and its cells are dead after a second call in the same test.
  TDZ_Fight& Fight(uint8_t Kind, int32_t Map = 1000) {
    fight = std::make_unique<TDZ_Fight>();
    fight->FBattleKind = Kind;
    fight->FMapId = Map;
    wb_DZ_Fight = fight.get();
    return *fight;
  }
  // A player (Npc false: id Id) or an NPC (NPC number Id) in the next slot of its list,
  // at pixel (X, Y); the combined list is rebuilt.
  Human& AddUnit(bool Npc, int32_t Id, int32_t X, int32_t Y) {
    // The returned reference is into FNpcs or FPlayers, not into the combined list. A test that
    // changes a unit afterwards calls MergeUnitLists again where the change must reach that list.
    TDZ_Fight& f = *fight;
    Human& u = Npc ? f.FNpcs[f.FNpcCount++] : f.FPlayers[f.FPlayerCount++];
    u.Used = 1;
    // The count has already gone up, hence the - 1. The first NPC with number 1 gets id
    // 100,000,001, and a second one with number 50001 gets 100,150,001, so two NPCs of one number
    // still differ.
    u.Id = Npc ? 100'000'000 + 100'000 * (f.FNpcCount - 1) + Id : Id;
    u.CharId = Npc ? Id : 0;
    u.PixelX = X;
    u.PixelY = Y;
    f.FUnitCount = static_cast<uint16_t>(f.FPlayerCount + f.FNpcCount);
    f.MergeUnitLists();
    return u;
  }
  // Takes the row before the column but the pixel x before y. The cell starts on screen; a test
  // that wants it left out clears OnScreen itself, and FGridLast must reach the highest row and
  // column used.
  void OpenCell(int32_t Row, int32_t Column, int32_t X, int32_t Y, uint8_t Kind = 0, uint8_t Picture = 0) {
    TDZ_Fight& f = *fight;
    f.FTerrain[Row][Column].Open = 1;
    CellRd& c = *f.Cell(Row, Column);
    c.OnScreen = 1;
    c.LayoutX = c.PixelX = X;
    c.LayoutY = c.PixelY = Y;
    c.ObjectType = Kind;
    c.ObjectParam = Picture;
  }
  // Entries is a fixed store of which just the first Live places belong to the current list;
  // comparing the whole of it would bring in leftovers.
  std::vector<TDrawEntry> Live() const {
    const TBattleDrawList& d = fight->DrawList();
    return {d.Entries.begin(), d.Entries.begin() + d.Live};
  }
  struct TFigure {
    int32_t Kind, Index, X, Y;
    bool operator==(const TFigure&) const = default;
  };

  THostNull host;
  std::unique_ptr<TApplication> app;
  TManualClock clock;
  Twb_PlainPic screen;
  Twb_PlainPic* savedScreen = nullptr;
  uint32_t savedNow = 0;
  // Read when the fixture is constructed, before the SetUp of a derived fixture can put its own
  // object in wb_Commute. TearDown can therefore restore it for both fixtures.
  Twb_Commute* savedCommute = wb_Commute;
  TDZ scene;
  std::unique_ptr<TDZ_Fight> fight;
  std::vector<TFigure> figures;
};

// ---- The draw list ----

TEST_F(BattleDrawList, AKindWithoutMapObjectsListsTheCombatantsLifted143) {
  TDZ_Fight& f = Fight(2);
  f.FViewX = 10;
  f.FViewY = 20;
  f.FElementCount = 0;
  AddUnit(false, 7, 100, 200);
  AddUnit(true, 1, 300, 50);
  scene.BuildDrawList();
  // The first unit gives x 100 + 10 and key 200 + 20 + 143 = 363, the second 300 + 10 and 50 + 20
  // + 143 = 213. The larger key stands first because building the list does not sort it; the id is
  // the unit's list index.
  EXPECT_EQ(Live(), (std::vector<TDrawEntry>{{110, 363, 0}, {310, 213, 1}}));
}

TEST_F(BattleDrawList, SiegeCellsOfStructureKindTwoJoinTheListTheOthersDoNot) {
  TDZ_Fight& f = Fight(4, 42205);
  f.FGridLast = 3;
  f.FViewX = -5;
  f.FViewY = 7;
  OpenCell(0, 1, 100, 40, 2, 3);
  OpenCell(1, 0, 60, 80, 1, 1);
  OpenCell(1, 2, 160, 90, 3, 2);
  OpenCell(2, 2, 200, 120, 9, 0);
  OpenCell(3, 3, 240, 150, 2, 1);
  f.Cell(3, 3)->OnScreen = 0;  // off screen: left out
  AddUnit(false, 7, 100, 100);
  scene.BuildDrawList();
  EXPECT_EQ(f.FElementCount, 1);
  // The view shift is (-5, 7). The cell gives x 95 and key 40 + 7 + 16 = 63, the unit x 95 and key
  // 100 + 7 + 100 = 207, so on this siege map a unit is lifted by 100 and not by 143. The first
  // map object has id 1000, which tells it from a unit's index.
  EXPECT_EQ(Live(), (std::vector<TDrawEntry>{{95, 47 + 16, 1000}, {95, 207, 0}}));
  // For a siege cell the object keeps the picture number first and the structure kind second.
  EXPECT_EQ(f.DrawList().Objects[0].First, 3);
  EXPECT_EQ(f.DrawList().Objects[0].Second, 2);
}

TEST_F(BattleDrawList, HeadquartersMapsUseTheStandingObjectsAndTheLiftNinety) {
  TFep_KDraw view;
  wb_KDraw = &view;
  // A standing object (layer 1) takes part; an upper one (layer 2) only flashes.
  view.AddDrawItem(5, 10, 10, 2, 7);
  // The fourth argument is the layer and the fifth the piece: this item lands in layer 1 as piece
  // 8, and the one before it in layer 2 as piece 7.
  view.AddDrawItem(6, 12, 11, 1, 8);
  const struct {
    int32_t map;
    int32_t objects;
    int32_t lift;
  } cases[] = {{9602, 1, 90}, {3100, 0, 143}};
  for (const auto& c : cases) {
    TDZ_Fight& f = Fight(12, c.map);
    // With nothing gathered, an object in the list can come from the placed items alone.
    f.FElementCount = 0;  // nothing gathered on the scene
    AddUnit(false, 7, 0, 0);
    scene.BuildDrawList();
    // An assertion rather than an expectation, since the lines below index the entries by this
    // count.
    ASSERT_EQ(f.DrawList().Live, c.objects + 1) << c.map;
    // The unit stands at y 0, so its key is the bare lift. It comes after the objects, hence the
    // index: 1 with the standing object, 0 without.
    EXPECT_EQ(f.DrawList().Entries[static_cast<size_t>(c.objects)], (TDrawEntry{0, c.lift, 0})) << c.map;
    if (c.objects) {
      const auto& placed = view.Layer(1).Items[0];
      EXPECT_EQ(placed.Piece, 8);
      EXPECT_EQ(f.DrawList().Entries[0], (TDrawEntry{placed.XKey, placed.DepthKey, 1000}));
    }
  }
}

TEST_F(BattleDrawList, TheMarkerMapListsTheActiveMarkersInsteadOfTheElements) {
  TDZ_Fight& f = Fight(14, 1739700);
  f.FGridLast = 5;
  // Three gathered elements are on offer, so the single entry expected below shows that this map
  // passes them over.
  scene.FVisibleElements.assign(200, TPTEntry{});
  f.FElementCount = f.DrawList().Gathered = 3;
  OpenCell(2, 4, 120, 60);
  OpenCell(3, 1, 80, 90);  // no marker here
  // Marker list 1 holds the cell (column 4, row 2).
  f.FMarkList1[0][0] = 1;
  const int32_t x = 4, y = 2, value = 41132;
  // A marker row is packed: a flag in byte 0, the value in bytes 1 to 4, the column in 5 to 8 and
  // the row in 9 to 12. The integers lie at unaligned places, so they are copied in bytewise.
  std::memcpy(f.FMarkList1[0] + 1, &value, 4);
  std::memcpy(f.FMarkList1[0] + 5, &x, 4);
  std::memcpy(f.FMarkList1[0] + 9, &y, 4);
  f.FMarkCounts[0] = 1;
  scene.BuildDrawList();
  // The marked cell is drawn at y 60 and gets key 84, a lift of 24. The open cell at row 3, column
  // 1 has no marker and adds nothing.
  EXPECT_EQ(Live(), (std::vector<TDrawEntry>{{120, 84, 1000}}));
  // Here the object holds the column and the row, where a siege cell's object holds picture and
  // kind: the meaning of the two values depends on the battle.
  EXPECT_EQ(f.DrawList().Objects[0].First, 4);
  EXPECT_EQ(f.DrawList().Objects[0].Second, 2);
  EXPECT_EQ(f.FindMapMarker(1, 4, 2), 0);
  // The arguments are list number, column and row, with lists counted from 1 while FMarkCounts
  // starts at 0. A cell without a marker and a list that does not hold the cell both give -1.
  EXPECT_EQ(f.FindMapMarker(1, 1, 3), -1);
  EXPECT_EQ(f.FindMapMarker(4, 4, 2), -1);
}

TEST_F(BattleDrawList, TooManyObjectsAreCutSoThatEveryCombatantFindsRoom) {
  TFep_KDraw view;
  wb_KDraw = &view;
  // 2500 objects and 500 units are more than the list takes, so the objects have to give way.
  for (int i = 0; i < 2500; ++i) view.AddDrawItem(5, i % 200, i / 200, 1, 1);
  TDZ_Fight& f = Fight(5);
  for (int i = 0; i < 250; ++i) AddUnit(false, 10 + i, i, 0);
  for (int i = 0; i < 250; ++i) AddUnit(true, 1, i, 0);
  scene.BuildDrawList();
  EXPECT_EQ(f.DrawList().Live, TBattleDrawList::kEntries);
  EXPECT_EQ(f.FElementCount, TBattleDrawList::kEntries - 500);
  // The units are added after the objects, so the last place holding index 499 shows that the last
  // unit was not cut.
  EXPECT_EQ(f.DrawList().Entries[TBattleDrawList::kEntries - 1].Id, 499);
  EXPECT_EQ(f.DrawList().CutLogged, 1);
  // A scene kind reads no more elements than the ground layer gathered.
  TDZ_Fight& g = Fight(13, 1000);
  // The fight made just above has freed the earlier one, so f must not be used from here on. There
  // are 200 elements in the vector but four gathered, and the gathered count is the limit.
  scene.FVisibleElements.assign(200, TPTEntry{});
  g.DrawList().Gathered = 4;
  AddUnit(false, 7, 0, 0);
  scene.BuildDrawList();
  EXPECT_EQ(g.FElementCount, 4) << "the placed objects' 2500 are cut to the gathered elements";
}

// ---- The pass and the units ----

TEST_F(BattleDrawList, EqualKeysDrawInListOrderAndTheScreenBoundsHold) {
  Fight(2);
  const struct {
    bool npc;
    int32_t id;
    int32_t x, y;
    bool drawn;
    int32_t anchorY;  // Y - y
  } cases[] = {
      {false, 7, 300, 100, true, 100},   {false, 8, -200, 100, true, 100}, {false, 9, -201, 100, false, 0},
      {false, 10, 999, 100, true, 100},  {false, 11, 1000, 100, false, 0}, {false, 12, 300, -200, true, 100},
      {false, 13, 300, 800, false, 0},   {true, 40500, 300, 100, true, 120}, {true, 40022, 300, 100, true, 100},
      {true, 50003, 5000, 9000, true, 100},  // a giant is always drawn
  };
  // The rows pin the drawn area of the 800 x 600 screen: x from -200 to 999 and y from -200 up to
  // below 800. The units at -201, 1000 and y 800 are just outside.
  for (const auto& c : cases) AddUnit(c.npc, c.id, c.x, c.y);
  scene.BuildDrawList();
  scene.DrawBattleField();
  std::vector<TFigure> expected;
  // Keys: y + 143; the units at y 100 share a key and keep list order; y -200 leads.
  std::vector<int32_t> order = {5};
  // Unit 5 leads with key -57. Unit 6 is left out because it is not drawn, and unit 9 follows last
  // with key 9143, behind the shared key 243.
  for (int32_t i = 0; i < 10; ++i)
    if (i != 5 && i != 6 && i != 9) order.push_back(i);
  order.push_back(9);
  for (int32_t i : order) {
    const auto& c = cases[i];
    if (!c.drawn) continue;
    const int32_t kind = c.npc ? (c.id == 50003 ? 2 : 1) : 0;
    // A figure is anchored 130 right of its unit and 100 below it, or 120 below for NPC number
    // 40500. The first unit at (300, 100) is thus expected at (430, 200).
    expected.push_back({kind, i, c.x + 130, c.y + c.anchorY});
  }
  EXPECT_EQ(figures, expected);
}

TEST_F(BattleDrawList, AMapObjectOnTheSameKeyDrawsBeforeTheUnit) {
  TDZ_Fight& f = Fight(4, 42205);
  f.FGridLast = 1;
  OpenCell(0, 0, 100, 227, 2, 0);  // key 227 + 16
  AddUnit(false, 7, 100, 100);      // key 100 + 100
  AddUnit(false, 8, 100, 143);      // key 243: ties with the cell
  std::vector<std::string> order;
  // The destroyed siege structure draws its one picture.
  scene.FGridTrace = [&](const char*, int32_t, int32_t, int32_t, const std::string&) { order.push_back("object"); };
  // Takes the place of the fixture's trace. Objects and units write into one vector, as two
  // separate ones would not show which came first.
  scene.FFigureTrace = [&](int32_t, int32_t Index, int32_t, int32_t) { order.push_back("unit " + std::to_string(Index)); };
  scene.BuildDrawList();
  scene.DrawBattleField();
  // The cell and the second unit both have key 243; objects enter the list first, and a tie keeps
  // list order.
  EXPECT_EQ(order, (std::vector<std::string>{"unit 0", "object", "unit 1"}));
}

TEST_F(BattleDrawList, TheFiguresRowsByUnit) {
  TDZ_Fight& f = Fight(2);
  // Of the four NPCs the one that is down and the one that is watching are not expected in any
  // frame, the giant that is down from the second frame, and the plain one in both.
  Human& down = AddUnit(true, 1, 0, 0);
  down.Down = 1;
  Human& giant = AddUnit(true, 50001, 0, 0);
  giant.Down = 1;
  Human& watching = AddUnit(true, 2, 0, 0);
  watching.Watching = 1;
  AddUnit(true, 3, 0, 0);
  f.MergeUnitLists();
  for (int frame = 0; frame < 2; ++frame) {
    figures.clear();
    for (int32_t i = 0; i < 4; ++i) scene.DrawUnit(i);
    // Drawing changes the giant's fade level, so the combined list is rebuilt before the next
    // frame.
    f.MergeUnitLists();
    // A defeated giant fades from 250: drawn from the frame after it went down.
    const std::vector<TFigure> expected =
        frame == 0 ? std::vector<TFigure>{{1, 3, 130, 100}} : std::vector<TFigure>{{2, 1, 130, 100}, {1, 3, 130, 100}};
    EXPECT_EQ(figures, expected) << "frame " << frame;
  }
  EXPECT_EQ(f.FNpcs[1].FadeLevel, 245) << "250, less the 5 of the frame that drew it";
  // At 5 a frame the level would need 48 drawn frames to go from 250 to 10, so the test sets it
  // directly.
  f.FNpcs[1].FadeLevel = 10;
  f.MergeUnitLists();
  figures.clear();
  scene.DrawUnit(1);
  EXPECT_TRUE(figures.empty()) << "at fade level 10 it is gone";
}

TEST_F(BattleDrawList, TheColourEffectFollowsItsOrder) {
  // Rows with several causes at once show which one wins. Condition 8 with both flags and status
  // 19 gives 10, not the flags' 8 or the status's 28; in kind 19 a contest flag in turn beats
  // condition 8 and gives 2.
  const struct {
    const char* what;
    uint8_t kind;
    bool npc;
    int32_t id;
    uint8_t condition, flag1, flag2;
    std::vector<int> statuses;
    int contestFlag;  // -1 none
    int32_t life;
    int tint;
  } cases[] = {
      {"nothing", 2, false, 7, 0, 0, 0, {}, -1, 1, 0},
      {"fallen over statuses", 2, false, 7, 8, 1, 1, {19}, -1, 1, 10},
      {"tint flag 2", 2, false, 7, 0, 0, 1, {19}, -1, 1, 8},
      {"tint flag 1", 2, false, 7, 0, 1, 0, {}, -1, 1, 8},
      {"tint flag 1 on a giant", 2, true, 50000, 0, 1, 0, {}, -1, 1, 0},
      {"status 19 first", 2, false, 7, 0, 0, 0, {17, 0, 19}, -1, 1, 28},
      {"status 3 over 9", 2, false, 7, 0, 0, 0, {9, 3}, -1, 1, 2},
      {"status 2 over 0", 2, false, 7, 0, 0, 0, {0, 2}, -1, 1, 5},
      {"status 0 over 8", 2, false, 7, 0, 0, 0, {8, 0}, -1, 1, 6},
      {"status 13", 2, false, 7, 0, 0, 0, {13}, -1, 1, 21},
      {"statuses without colour", 2, false, 7, 0, 0, 0, {12, 15, 16, 18}, -1, 1, 0},
      {"fallen in kind 19 with a contest flag", 19, false, 7, 8, 0, 0, {}, 1, 1, 2},
      {"contest flag D", 19, false, 7, 0, 0, 0, {1}, 3, 1, 21},
      {"contest flags elsewhere", 2, false, 7, 0, 0, 0, {}, 3, 1, 0},
      {"60399 at 1,000,000", 2, true, 60399, 8, 0, 0, {}, -1, 1'000'000, 1},
      {"60399 above", 2, true, 60399, 0, 0, 0, {}, -1, 1'000'001, 0},
  };
  for (const auto& c : cases) {
    TDZ_Fight& f = Fight(c.kind);
    Human& u = AddUnit(c.npc, c.id, 0, 0);
    u.Condition = c.condition;
    u.TintFlag1 = c.flag1;
    u.TintFlag2 = c.flag2;
    u.Life = c.life;
    // The case lists status numbers, which are indices; a value other than 0 makes the status
    // active.
    for (int s : c.statuses) u.Status[s] = 2;
    if (c.contestFlag >= 0) u.ContestFlags[c.contestFlag] = 1;
    f.MergeUnitLists();
    // The first argument is the mode and the second the unit's index in the list, 0 for the case's
    // only unit.
    EXPECT_EQ(scene.UnitTint(0, 0), c.tint) << c.what;
  }
  // Mode 1: only the flags; mode 2: the owner's statuses.
  TDZ_Fight& f = Fight(2);
  Human& owner = AddUnit(false, 7, 0, 0);
  owner.Status[5] = 1;
  Human& guard = AddUnit(true, 38179, 0, 0);
  guard.OwnerSlot = 0;
  guard.Status[19] = 1;
  f.MergeUnitLists();
  // The guard's own status 19 would give 28 in mode 0. Mode 1 passes it over and gives 0, while
  // mode 2 looks at the player in OwnerSlot 0, whose status 5 gives 3.
  EXPECT_EQ(scene.UnitTint(1, 1), 0);
  EXPECT_EQ(scene.UnitTint(2, 1), 3);
  // The guard's own flag counts in both modes and, in mode 2, goes before the owner's status.
  f.FNpcs[0].TintFlag1 = 1;
  f.MergeUnitLists();
  EXPECT_EQ(scene.UnitTint(1, 1), 8);
  EXPECT_EQ(scene.UnitTint(2, 1), 8);
}

TEST_F(BattleDrawList, TheActionsByStateAndKind) {
  const struct {
    uint8_t kind;
    bool npc;
    uint8_t state, style, condition, transformation;
    int action, frame;  // frame -1: the unit's own
  } cases[] = {
      {2, false, 0, 0, 0, 0, 7, -1},  {2, false, 1, 0, 0, 0, 1, -1},  {2, false, 2, 0, 0, 0, 5, -1},
      {2, false, 3, 1, 0, 0, 2, -1},  {2, false, 173, 2, 0, 0, 4, 5}, {2, false, 17, 3, 0, 0, 3, -1},
      {2, false, 20, 9, 0, 0, 7, -1}, {2, false, 5, 0, 0, 0, 4, -1},  {2, false, 9, 0, 0, 0, 7, -1},
      {2, true, 0, 0, 0, 0, 2, 2},    {2, true, 4, 0, 0, 0, 3, -1},   {2, true, 9, 0, 0, 0, 2, -1},
      {11, false, 0, 0, 0, 0, 2, 2},  {11, false, 2, 0, 8, 0, 1, -1}, {19, false, 174, 1, 0, 0, 3, -1},
      {19, false, 9, 1, 0, 0, 2, -1}, {5, false, 5, 0, 0, 1, 3, -1},  {5, false, 0, 0, 0, 2, 1, -1},
      {5, false, 2, 0, 0, 0, 5, -1},
  };
  // The same state can show differently by battle kind and transformation: state 5 is action 4 in
  // kind 2, but action 3 for a transformed player in kind 5.
  for (const auto& c : cases) {
    TDZ_Fight& f = Fight(c.kind);
    Human& u = AddUnit(c.npc, c.npc ? 1 : 7, 0, 0);
    u.Action = c.state;
    u.AttackMode = c.style;
    u.Condition = c.condition;
    u.Transformation = c.transformation;
    // The fixed frames in the table are 2 and 5, so a pose that wrongly passed on the unit's own
    // frame 6 would be noticed.
    u.AnimFrame = 6;
    u.AnimTicks = 29;
    f.MergeUnitLists();
    const TDZ::TShownPose pose = scene.UnitPose(0);
    // The pose's action is not yet the final one: ShownAction turns it into the number the table
    // lists, while the frame is read from the pose as it is.
    EXPECT_EQ(scene.ShownAction(pose.Action, 0), c.action) << int(c.kind) << " state " << int(c.state);
    EXPECT_EQ(pose.Frame, c.frame) << int(c.kind) << " state " << int(c.state);
  }
}

// ---- Pictures ----

TEST_F(BattleDrawList, TheGateShowsAtStageTwoAndAGameMasterHoldingCtrlSeesNoStructures) {
  // One 728 x 407 cell of colour 0x0841, one of 0x1082.
  const auto sheet = [](uint16_t Colour, int W, int H) {
    // Builds a one-colour picture in memory without reading a file. Width and Height are set
    // before AllocPixels, which takes no size of its own, and the image then owns the pixels.
    auto s = std::make_unique<TMyImage>("t", 1, std::span<Twb_MrgFile* const>(), nullptr);
    auto p = std::make_unique<Twb_Mem8bit>();
    p->Width = W;
    p->Height = H;
    p->AllocPixels();
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) p->Row(y)[x] = Colour;
    s->FPicture = std::move(p);
    return s;
  };
  scene.FPictures[9] = sheet(0x0841, 728, 407);
  scene.FPictures[10] = sheet(0x1082, 728, 407);
  scene.FPictures[3] = sheet(0x18C3, 400, 600);
  const auto at = [&](int x, int y) { return screen.Row(y)[x]; };
  const auto clear = [&] {
    // The drawing calls do not wipe the screen. Without this the pixel at (527, 98) drawn for the
    // first map would still be there when the third map expects 0 at that place.
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) screen.Row(y)[x] = 0;
  };
  const struct {
    int32_t map;
    int x, y;
    uint16_t colour;
  } gates[] = {{10205, 527, 98, 0x0841}, {11205, 0, 99, 0x1082}, {10105, 527, 98, 0}};
  for (const auto& g : gates) {
    Fight(4, g.map);
    clear();
    scene.DrawGatePicture();
    EXPECT_EQ(at(g.x, g.y), g.colour) << g.map;
    // The pixel one row higher must be untouched, which fixes the picture's top edge and not just
    // that it covers the point.
    EXPECT_EQ(at(g.x, g.y - 1), 0) << g.map;
  }
  // Structures: a kind-1 cell is drawn 26 up, a kind-2 cell is left to the list.
  Twb_ManManager men;
  wb_ManManager = &men;
  men.FOwnMan = men.GetByIndex(men.AddMan(5));  // a game master's id
  for (uint8_t ctrl : {0, 1}) {
    TDZ_Fight& f = Fight(4, 42205);
    f.FGridLast = 1;
    f.FCtrlHeld = ctrl;
    OpenCell(0, 0, 100, 100, 1, 0);
    OpenCell(1, 1, 300, 100, 2, 0);
    clear();
    scene.DrawStructures();
    // The cell is at y 100, so its picture starts at 100 - 26 = 74. With Ctrl held by the game
    // master the place stays 0.
    EXPECT_EQ(at(100, 74), ctrl ? 0 : 0x18C3) << int(ctrl);
    EXPECT_EQ(at(300, 74), 0);
  }
}

TEST_F(BattleDrawList, TheScoresOfKindElevenShowOffScreenAndOnlyForTheOwnUnit) {
  Twb_ManManager men;
  wb_ManManager = &men;
  // The own man gets id 7, the id of the first unit below, and this makes that unit the own one.
  men.FOwnMan = men.GetByIndex(men.AddMan(7));
  for (uint8_t kind : {11, 2}) {
    TDZ_Fight& f = Fight(kind);
    Human& own = AddUnit(false, 7, 5000, 5000);  // far off screen
    own.Side = 2;
    AddUnit(false, 8, 0, 0);
    f.MergeUnitLists();
    std::vector<std::string> layers;
    // The layers vector lives for one round of the loop and is captured by reference, so the trace
    // is set anew in each round.
    scene.FPaintTrace = [&](const char* Layer) { layers.emplace_back(Layer); };
    figures.clear();
    scene.DrawUnit(0);
    scene.DrawUnit(1);
    // In kind 11 the scores appear once although both units are drawn: the own unit brings them
    // even at (5000, 5000), and the other player brings none.
    EXPECT_EQ(layers, kind == 11 ? std::vector<std::string>{"DrawSideScores"} : std::vector<std::string>{});
    EXPECT_EQ(figures, (std::vector<TFigure>{{0, 1, 130, 100}})) << "the own unit itself is off screen";
  }
}

// A player's effect shows play at the edges of their code ranges: show 2 for code 1 of
// 17..19, 21..33 and 59..62, show 3 for code 2 of 34..43 and 73. An NPC with the same
// codes plays none.
TEST_F(BattleDrawList, APlayersEffectShowsPlayForTheirCodesOnly) {
  std::vector<std::pair<int, int32_t>> shows;  // (show, unit)
  TModuleSession world;
  TEventAnswer<TBattleEffectShown> answer(world.Modules,
                                          [&](TBattleEffectShown& e) { shows.emplace_back(e.Show, e.Unit); });
  struct TCase {
    uint8_t A, E;
    int Show;  // 0: none
  } const cases[] = {{16, 0, 0}, {17, 0, 2}, {19, 0, 2}, {20, 0, 0}, {21, 0, 2}, {33, 0, 2}, {34, 0, 0},
                     {42, 0, 0}, {58, 0, 0}, {59, 0, 2}, {62, 0, 2}, {63, 0, 0}, {0, 33, 0}, {0, 34, 3},
                     {0, 43, 3}, {0, 44, 0}, {0, 72, 0}, {0, 73, 3}, {0, 74, 0}};
  // The rows take both sides of each edge. Code 33 plays show 2 as EffectA but nothing as EffectE,
  // and code 34 the other way round, so mixing up the two fields would fail.
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "codes " << int(c.A) << " " << int(c.E));
    Fight(2);
    Human& u = AddUnit(false, 555, 0, 0);
    u.EffectA = c.A;
    u.EffectE = c.E;
    Human& npc = AddUnit(true, 41, 0, 0);
    npc.EffectA = c.A;
    npc.EffectE = c.E;
    shows.clear();
    scene.DrawUnit(0);
    scene.DrawUnit(1);
    const std::vector<std::pair<int, int32_t>> expected =
        c.Show == 0 ? std::vector<std::pair<int, int32_t>>{} : std::vector<std::pair<int, int32_t>>{{c.Show, 0}};
    // The NPC at index 1 carries the same codes, so an entry for it would make the lists differ.
    EXPECT_EQ(shows, expected);
  }
  // Both codes at once play both shows.
  TDZ_Fight& f = Fight(2);
  Human& both = AddUnit(false, 555, 0, 0);
  both.EffectA = 25;
  both.EffectE = 73;
  f.MergeUnitLists();
  shows.clear();
  scene.DrawUnit(0);
  // The order matters too: show 2 is reported before show 3.
  EXPECT_EQ(shows, (std::vector<std::pair<int, int32_t>>{{2, 0}, {3, 0}}));
}

// ---- The own character's timers ----

class OwnTimers : public BattleDrawList {
 protected:
  // Adds an own character to the field: man 7, a role and a message queue whose contents the tests
  // can read. The base SetUp comes first, so the clock and the scene are in place.
  void SetUp() override {
    BattleDrawList::SetUp();
    wb_ManManager = &men;
    own = men.GetByIndex(men.AddMan(7));
    men.FOwnMan = own;
    wb_Role1 = &role;
    wb_Commute = &commute;
    savedSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { notices.push_back(t); }, nullptr});
  }
  void TearDown() override {
    // The sink captures this fixture, so the earlier one goes back before the fixture is
    // destroyed.
    SetNoticeSink(savedSink);
    BattleDrawList::TearDown();
  }
  // Normal messages come before priority ones whatever order they were sent in. The queues are
  // copied and not emptied, so a later call returns the earlier messages again.
  std::vector<std::string> Sent() const {
    std::vector<std::string> out(commute.FNormalQueue.begin(), commute.FNormalQueue.end());
    out.insert(out.end(), commute.FPriorityQueue.begin(), commute.FPriorityQueue.end());
    return out;
  }
  Twb_ManManager men;
  Twb_Man* own = nullptr;
  Twb_Role role;
  Twb_Commute commute;
  TNoticeSink savedSink;
  std::vector<std::string> notices;
};

TEST_F(OwnTimers, AnAuraPastItsTimeSendsItsEndOnceAndOnlyForTheOwnUnit) {
  TDZ_Fight& f = Fight(2);
  Human& mine = AddUnit(false, 7, 0, 0);
  Human& other = AddUnit(false, 8, 0, 0);
  for (Human* u : {&mine, &other}) {
    u->PlayerObject = new KTime;
    u->PlayerObject->FRunning = 1;
    u->PlayerObject->FEffectStart = Now();
    u->PlayerObject->FDuration = 3;
  }
  f.MergeUnitLists();
  scene.DrawUnit(0);
  scene.DrawUnit(1);
  EXPECT_TRUE(Sent().empty()) << "within its time";
  // FDuration counts seconds and the clock milliseconds: 3 seconds are over at 3,001 ms.
  clock.Advance(3'001);
  for (int frame = 0; frame < 3; ++frame) {
    scene.DrawUnit(0);
    scene.DrawUnit(1);
  }
  // Three frames and two expired timers give a single message: the first frame stops the timers,
  // and the other player's timer ends without sending.
  EXPECT_EQ(Sent(), (std::vector<std::string>{std::string("\x31\x04", 2)}));
  EXPECT_EQ(mine.PlayerObject->FRunning, 0);
  EXPECT_EQ(other.PlayerObject->FRunning, 0);
}

TEST_F(OwnTimers, ThePillTimersRunOnlyWhileTheOwnUnitIsInTheDrawnArea) {
  TDZ_Fight& f = Fight(2);
  Human& mine = AddUnit(false, 7, 2000, 0);  // off screen
  f.MergeUnitLists();
  KTime& reward = *role.FEffectTimers[0];
  reward.FRunning = 1;
  reward.FEffectStart = Now();
  reward.FDuration = 1;
  KTime& pill = *role.FEffectTimers[2];
  pill.FRunning = 1;
  pill.FEffectStart = Now();
  pill.FDuration = 1;
  own->SetMapNo(12000);  // outside the caves
  // Both timers last one second and are now past it, so just the unit's place off screen holds
  // them back.
  clock.Advance(2'000);
  scene.DrawUnit(0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(notices.empty());
  mine.PixelX = 100;
  f.MergeUnitLists();
  scene.DrawUnit(0);
  scene.DrawUnit(0);
  // The unit is drawn twice after coming into view, yet one message and one notice are expected in
  // all, so an ended timer does not report again.
  EXPECT_EQ(Sent(), (std::vector<std::string>{std::string("\x31\x07", 2)}));
  EXPECT_EQ(notices, (std::vector<std::string>{"「练功丹」药效已过"}));
}

TEST_F(OwnTimers, TheEffectTimersStepEveryHundredMilliseconds) {
  Fight(2);
  // Id 8 is not the own character, so these steps are shown to run for another player as well.
  Human& p = AddUnit(false, 8, 0, 0);
  p.EffectAOn = 1;
  p.EffectBCOn = 1;
  p.EffectFrameA = 30;
  p.EffectFrameB = 28;
  p.EffectFrameC = 5;
  wb_NowTime = 1000;
  p.EffectTickMs = 900;
  scene.DrawUnit(0);
  EXPECT_EQ(p.EffectFrameA, 30) << "100 ms is not more than 100 ms";
  wb_NowTime = 1001;
  scene.DrawUnit(0);
  // At 1001 the gap is 101 ms and one step is taken: A goes back from 30 to 20, B from 28 to 0,
  // and C moves on from 5 to 6. The tick then takes the current time, from which the next 100 ms
  // count.
  EXPECT_EQ(p.EffectFrameA, 20);
  EXPECT_EQ(p.EffectFrameB, 0);
  EXPECT_EQ(p.EffectFrameC, 6);
  EXPECT_EQ(p.EffectTickMs, 1001u);
}

}  // namespace
