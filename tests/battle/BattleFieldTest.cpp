// The battle field's set-up: the prepared maps of the "rol" archives, the battle maps
// cut from element scenes with the kinds' terrain rules, the opening talk of the sect
// duels; and the battle scene's services: war entries, trial fights, the entry points
// and the own mercenary's behaviour.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/RolEntries.h"
#include "engine/Folders.h"
#include "engine/tables/NpcTable.h"
#include "fixtures/DemoShipField.h"
#include "fixtures/DemoTrialField.h"
#include "fixtures/MrgWriter.h"
#include "fixtures/RolEntryWriter.h"
#include "fixtures/SceneRecordWriter.h"
#include "platform/Machine.h"
#include "scene/SC_SceneHandle.h"
#include "support/EventAnswer.h"
#include "support/LentItemRecords.h"
#include "support/ModuleSession.h"
#include "support/SenderFixture.h"
#include "support/TempFolder.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"

namespace {

// The role, the player record and the first player unit share this id; equality with it is what
// makes a unit or a mercenary the player's own.
constexpr int32_t kFieldOwnId = 4321;

// The span borrows the string's memory. A temporary such as talk + "xyz" is fine as an argument,
// because it lives until the full expression ends, but a span kept longer would dangle.
std::span<const uint8_t> Bytes(const std::string& S) {
  return {reinterpret_cast<const uint8_t*>(S.data()), S.size()};
}

// A scene whose battle area Layer spans W x H pixels from (X1, Y1), N cells a side;
// area cell (a, b) holds Cell(a, b).
template <typename F>
fixtures::TSceneRecordSpec SceneWithArea(int Layer, int16_t X1, int16_t Y1, int W, int H, uint8_t N, F Cell) {
  fixtures::TSceneRecordSpec s;
  s.Background = "g";
  s.PixelWidth = 800;
  s.PixelHeight = 600;
  s.Rows = 30;
  s.Cols = 40;
  // Default areas are pushed ahead of the wanted one, so that its index equals Layer. With Layer 2
  // the scene has three areas, and the third alone has cells.
  for (int i = 0; i <= Layer; ++i) {
    fixtures::TSceneAreaSpec a;
    if (i == Layer) {
      a.X1 = X1, a.Y1 = Y1, a.X2 = static_cast<int16_t>(X1 + W), a.Y2 = static_cast<int16_t>(Y1 + H), a.N = N;
      // The second index runs fastest, so cell (a, b) starts at byte (a * N + b) * 4 when Cell
      // returns four bytes. With N = 30, cell (3, 5) starts at (90 + 5) * 4 = 380.
      for (int x = 0; x < N; ++x)
        for (int y = 0; y < N; ++y) a.Cells += Cell(x, y);
    }
    s.Areas.push_back(a);
  }
  return s;
}

// The tests below read the first byte back as Open, the second as DeploySide and the fourth as
// StepCost. The braces build the string from four characters, so zero bytes are kept; a C string
// would end at the first one.
std::string Cell4(uint8_t A, uint8_t B, uint8_t C, uint8_t D) {
  return std::string{static_cast<char>(A), static_cast<char>(B), static_cast<char>(C), static_cast<char>(D)};
}

// The scene change the services ask the stage for.
struct TChangeSpy {
  struct TChange {
    int32_t X, Y, Dir, Map;
  };
  std::vector<TChange> Changes;
  void Note(TFarChangeAsked& e) { Changes.push_back({e.X, e.Y, e.Dir, e.Map}); }
  TModuleSession Session;
  // Declared last, because members are built in order and the answer needs Session.Modules. The
  // lambda holds this, so the spy must stay where it was built.
  const TEventAnswer<TFarChangeAsked> Far{Session.Modules, [this](TFarChangeAsked& e) { Note(e); }};
};

// The fixture wires a scene to a battle object of its own without going through EnterBattle, so a
// test can set the kind, map and units by hand and call one step of the set-up. Messages are
// captured by the base class, and scene changes by links.
struct BattleField : sender_test::MsgSender {
  TTempFolder dir;
  std::string savedFolder = wb_DataFolder;
  Twb_Role role;
  TDZ scene;
  std::unique_ptr<TDZ_Fight> fight = std::make_unique<TDZ_Fight>();
  // A shorthand for the object that fight owns, so fight must be declared first. Tests that set
  // wb_DZ_Fight to null only hide the battle from the scene; f stays valid.
  TDZ_Fight& f = *fight;
  std::unique_ptr<TSC_SceneHandle> scenes;
  TChangeSpy links;
  // Tests that install a menu on their own stack put this pointer back before they end.
  Twb_MenuHandler* savedMenu = wb_MenuHandler;

  // The base class goes first, because wb_MsgSender is taken from its member s further down.
  void SetUp() override {
    sender_test::MsgSender::SetUp();
    wb_DataFolder = dir.Client();
    role.SetId(kFieldOwnId);
    wb_Role1 = &role;
    wb_DZ = &scene;
    wb_DZ_Fight = fight.get();
    wb_MsgSender = s.get();
    // A fixed, ample figure keeps the entry points from refusing for lack of memory, whatever
    // machine runs the tests. One test replaces it with 1000.
    SetAvailableMemoryProbe([]() -> uint64_t { return 1'000'000'000; });
  }
  void TearDown() override {
    SetAvailableMemoryProbe(nullptr);
    wb_SceneHandle = nullptr;
    wb_MsgSender = nullptr;
    wb_DZ_Fight = nullptr;
    wb_DZ = nullptr;
    wb_Role1 = nullptr;
    wb_DataFolder = savedFolder;
    sender_test::MsgSender::TearDown();
  }
  // The scene archives (written before the handle opens them).
  void Scenes(const std::vector<fixtures::TMrgEntry>& Records) {
    ASSERT_TRUE(fixtures::WriteMrg(dir.Real("Dat/WSG.dat"), Records));
    scenes = std::make_unique<TSC_SceneHandle>();
    wb_SceneHandle = scenes.get();
  }
};

TEST(RolEntries, ReadersTakeWholeRecordsUpToTheirTables) {
  using fixtures::BuildRolPlacements;
  std::string placements = BuildRolPlacements({{1, 2, 500, 1}, {151, 3, 501, 2}, {4, 5, 0, 0}, {6, 7, 502, 1}});
  std::vector<rol::TPlacement> p = rol::ReadPlacements(Bytes(placements));
  ASSERT_EQ(p.size(), 3u) << "the record of object 0 is the last";
  EXPECT_EQ(p[1].X, 151);
  EXPECT_EQ(p[1].ObjectId, 501);
  // Fifteen bytes hold one whole record and the start of a second.
  EXPECT_EQ(rol::ReadPlacements(Bytes(placements.substr(0, 15))).size(), 1u) << "a cut record is not read";
  std::string many;
  for (int i = 0; i < 300; ++i) many += BuildRolPlacements({{1, 1, 7, 0}});
  // 300 records go in and 250 come out: the reader stops at the size of its table instead of
  // failing.
  EXPECT_EQ(rol::ReadPlacements(Bytes(many)).size(), 250u);

  const std::string talk = fixtures::BuildRolTalk({{-1, 42234}, {15001, 42226}});
  // The three extra bytes are too few for another line and are ignored.
  const std::vector<rol::TTalkLine> t = rol::ReadTalk(Bytes(talk + "xyz"));
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].Speaker, -1);
  EXPECT_EQ(t[1].Text, 42226);
  std::string lines;
  for (int i = 0; i < 70; ++i) lines += talk;
  // 70 copies of two lines make 140, cut to the 64 the table takes.
  EXPECT_EQ(rol::ReadTalk(Bytes(lines)).size(), 64u);
  // The input is 251 whole blocks of 32 bytes and a last one of 31, so both the cut block and the
  // limit of 250 are tested at once.
  EXPECT_EQ(rol::ReadBehaviour(Bytes(std::string(32 * 251 + 31, '\1'))).size(), 250u);

  // Both limits are tried from each side: ten characters pass and eleven fail, layer 9 passes and
  // layer 10 fails.
  const struct {
    std::string Entry;
    bool Ok;
    const char* Why;
  } scenes[] = {
      {fixtures::BuildRolScene("6111", 3), true, "a name and a layer"},
      {fixtures::BuildRolScene("1234567890", 9), true, "ten characters, the last layer"},
      {fixtures::BuildRolScene("12345678901", 0), false, "eleven characters"},
      {fixtures::BuildRolScene("6111", 10), false, "layer 10"},
      {fixtures::BuildRolScene("6111", 0).substr(0, 11), false, "no layer byte"},
  };
  for (const auto& c : scenes) {
    rol::TSceneRef ref;
    std::string why;
    EXPECT_EQ(rol::ReadScene(Bytes(c.Entry), ref, why), c.Ok) << c.Why;
    if (c.Ok) {
      // The expected length hangs on the wording of Why: a text that begins with "ten" means 10
      // characters, and the other accepted row has the four of "6111". Rewording a row can change
      // this check.
      EXPECT_EQ(ref.Name.size(), std::string(c.Why).find("ten") == 0 ? 10u : 4u);
    }
  }
}

TEST_F(BattleField, APreparedMapFillsItsTablesTheTransposedGridTheLimitFlagAndTheAllGoneRule) {
  // The cells are made lopsided on purpose. One start cell at (3, 5) and a step cost equal to the
  // first index show at once whether the grid was transposed: area cell (7, 4) has cost 7 and must
  // land in terrain [4][7].
  Scenes({{"7100", fixtures::BuildSceneRecord(SceneWithArea(2, 100, 50, 900, 500, 30, [](int a, int b) {
             return Cell4(1, a == 3 && b == 5 ? 1 : 0, 0, static_cast<uint8_t>(a));
           }))}});
  // The limit flag and the all-gone byte; the bytes where the end rules would stand in
  // a 26-byte record (the own fall, a fallen NPC, the rule set) give the battle nothing.
  std::string limits(52, '\0');
  limits[17] = 1;
  limits[25] = 1;
  limits[0] = 1;
  limits[1] = 7;
  limits[15] = 1;
  // The five archives are joined by their entry name alone: each holds a "7002", the name that
  // RolEntryName(7002) gives below.
  ASSERT_TRUE(fixtures::WriteMrg(dir.Real("rol/Rol.mrg"),
                                 {{"7002", fixtures::BuildRolPlacements({{10, 12, 60001, 2}, {151, 4, 60002, 2},
                                                                         {0, 0, 0, 0}, {20, 20, 60003, 2}})}}));
  ASSERT_TRUE(fixtures::WriteMrg(dir.Real("rol/Tlk.mrg"), {{"7002", fixtures::BuildRolTalk({{-1, 50001}, {12345, 50002}})}}));
  // Two blocks of 32 bytes fill rows 0 and 1 of the behaviour table. Below, the last byte of row 1
  // is 6 and row 2 is still 0.
  ASSERT_TRUE(fixtures::WriteMrg(dir.Real("rol/Beh.mrg"), {{"7002", std::string(32, '\5') + std::string(32, '\6')}}));
  ASSERT_TRUE(fixtures::WriteMrg(dir.Real("rol/Lim.mrg"), {{"7002", limits}}));
  ASSERT_TRUE(fixtures::WriteMrg(dir.Real("rol/Sce.mrg"), {{"7002", fixtures::BuildRolScene("7100", 2)}}));
  f.FBattleKind = 3;
  f.FMapId = 7002;
  scene.LoadPreparedMap(TDZ::RolEntryName(7002));

  EXPECT_EQ(f.FPlacements[0].ObjectId, 60001);
  EXPECT_EQ(f.Cell(10, 12)->NpcNumber, 60001);
  EXPECT_EQ(f.Cell(10, 12)->NpcSide, 2);
  EXPECT_EQ(f.FPlacements[1].X, 151) << "x 151 stays in the table";
  EXPECT_EQ(f.Cell(151, 4)->NpcNumber, 0) << "but changes no cell";
  EXPECT_EQ(f.FPlacements[3].ObjectId, 0) << "nothing after the record of object 0";
  EXPECT_EQ(f.Cell(20, 20)->NpcNumber, 0);
  EXPECT_EQ(f.FTalkTable[1].Speaker, 12345);
  EXPECT_EQ(f.FTalkTable[0].Text, 50001);
  EXPECT_EQ(f.FAiParamTable[1][31], 6);
  EXPECT_EQ(f.FAiParamTable[2][0], 0);
  EXPECT_EQ(f.FLimitFlag, 1) << "byte 17 of the first limit record";
  EXPECT_EQ(f.FAllGoneRule, 1) << "the first limit record's last byte";
  EXPECT_EQ(f.FEndRules[0].OnOwnDown, 0);
  EXPECT_EQ(f.FEndRules[0].NpcDownId, 0);
  EXPECT_EQ(f.FDecided, 0);
  EXPECT_EQ(f.FSceneLayer, 2);
  EXPECT_EQ(f.FMapWidth, 1000);
  // The area is 500 pixels high and the map 100 more. The sieges and the large map below show the
  // same margin.
  EXPECT_EQ(f.FMapHeight, 600);
  // The scene is shifted left by the area's own start, X1 = 100.
  EXPECT_EQ(f.FSceneOffsetX, -100);
  EXPECT_EQ(f.FGridLast, 30);
  EXPECT_EQ(f.FTerrain[5][3].DeploySide, 1) << "terrain (x, y) is the area's cell (y, x)";
  EXPECT_EQ(f.FTerrain[3][5].DeploySide, 0);
  EXPECT_EQ(f.FTerrain[4][7].StepCost, 7);
}

TEST_F(BattleField, APlacementPastTheLastSideStaysInTheTableOnly) {
  Scenes({{"7100", fixtures::BuildSceneRecord(SceneWithArea(2, 100, 50, 900, 500, 30, [](int, int) {
             return Cell4(1, 0, 0, 1);
           }))}});
  // 254 is the last side an NPC may have, and 255 is one past it. Both records are otherwise good,
  // so the side alone decides.
  ASSERT_TRUE(fixtures::WriteMrg(dir.Real("rol/Rol.mrg"),
                                 {{"7002", fixtures::BuildRolPlacements({{10, 12, 60001, 255}, {11, 12, 60002, 254}})}}));
  ASSERT_TRUE(fixtures::WriteMrg(dir.Real("rol/Sce.mrg"), {{"7002", fixtures::BuildRolScene("7100", 2)}}));
  f.FBattleKind = 3;
  f.FMapId = 7002;
  scene.LoadPreparedMap(TDZ::RolEntryName(7002));
  EXPECT_EQ(f.FPlacements[0].Byte, 255);
  EXPECT_EQ(f.Cell(10, 12)->NpcNumber, 0) << "side 255 places no NPC";
  EXPECT_EQ(f.Cell(11, 12)->NpcNumber, 60002);
  EXPECT_EQ(f.Cell(11, 12)->NpcSide, 254);
  // Units are made from the grid's cells and not from the placement table. The refused record
  // therefore leaves no gap, and NPC 60002 takes slot 0.
  f.SetUpNpcUnits();
  EXPECT_EQ(f.FNpcs[0].CharId, 60002);
  EXPECT_EQ(f.FNpcs[0].Side, 254);
  EXPECT_EQ(f.FNpcs[1].CharId, 0);
  EXPECT_EQ(f.FMaxSide, 254);
}

TEST_F(BattleField, AMissingEntryOrABadSceneEntryLeavesTheTables) {
  Scenes({});
  // Only the scene archive is written, so the talk, placement and limit entries are missing
  // altogether while the scene entry is present but bad. One call covers both cases.
  ASSERT_TRUE(fixtures::WriteMrg(dir.Real("rol/Sce.mrg"), {{"7003", fixtures::BuildRolScene("12345678901", 0)}}));
  // Values from before the load; finding them afterwards shows that the tables were not cleared on
  // the way to the refusal.
  f.FTalkTable[0] = {7, 8};
  f.FMapWidth = 123;
  scene.LoadPreparedMap("7003");
  EXPECT_EQ(f.FTalkTable[0].Speaker, 7);
  EXPECT_EQ(f.FMapWidth, 123) << "an eleven-character scene name is refused";
  EXPECT_EQ(f.FLimitFlag, 0);
}

TEST_F(BattleField, SiegesLoadTheirGroundByStage) {
  const auto ground = SceneWithArea(0, 0, 0, 700, 500, 10, [](int, int) { return Cell4(1, 0, 0, 1); });
  Scenes({{"g11305", fixtures::BuildSceneRecord(ground)},
          {"g12305", fixtures::BuildSceneRecord(ground)},
          {"g42005", fixtures::BuildSceneRecord(ground)}});
  // In these rows the hundreds digit of the map is the stage and the last two digits are the
  // variant: 10305 gives stage 3 and variant 5, 42205 gives stage 2 and variant 5. The scene names
  // follow no single pattern, so each row spells its own.
  const struct {
    int32_t Map;
    const char* Scene;
    int32_t Stage, Side;
  } cases[] = {{10305, "g11305", 3, 0}, {12305, "g12305", 3, 2}, {42205, "g42005", 2, 2}};
  // The battle object is shared by the rows, so each build must overwrite what the one before it
  // left.
  for (const auto& c : cases) {
    f.FBattleKind = 4;
    scene.BuildBattleGrid(c.Map);
    EXPECT_EQ(scenes->FSceneName, c.Scene) << c.Map;
    EXPECT_EQ(f.FSubMode, c.Stage) << c.Map;
    EXPECT_EQ(f.FFrontAxis, c.Side) << c.Map;
    EXPECT_EQ(f.FSiegeVariant, 5) << c.Map;
    EXPECT_EQ(f.FMapHeight, 600) << c.Map;
  }
}

TEST_F(BattleField, AKindFiveBattleSwapsTheSidesWhereTheCellRuleHolds) {
  // Area cell (y, x): the start cells (20, 56) and (93, 70) are on the zone lines, (50,
  // 50) is not; (20, 60) is on a line where no side may start.
  Scenes({{"9606", fixtures::BuildSceneRecord(SceneWithArea(0, 0, 0, 1900, 1900, 120, [](int a, int b) {
             // The callback gets the area's indices (a, b), and the terrain is transposed, so b =
             // 20 with a = 56 becomes FTerrain[20][56]. Every start cell begins with side 1, so a
             // 2 or a 0 below is the work of the kind's rule.
             const bool start = (b == 20 && (a == 56 || a == 60)) || (b == 93 && a == 70) || (b == 50 && a == 50);
             return Cell4(1, start ? 1 : 0, 0, 1);
           }))}});
  f.FBattleKind = 5;
  scene.BuildBattleGrid(9606);
  // The group is the map number without its last two digits: 9606 / 100 = 96.
  EXPECT_EQ(f.FWarMapGroup, 96);
  EXPECT_EQ(f.FTerrain[20][56].DeploySide, 2);
  EXPECT_EQ(f.FTerrain[93][70].DeploySide, 2);
  EXPECT_EQ(f.FTerrain[50][50].DeploySide, 1) << "off the zone lines the side stays";
  EXPECT_EQ(f.FTerrain[20][60].DeploySide, 0);
  EXPECT_EQ(f.FTerrain[20][56].EscapeCell, 1) << "the zone line's gate cells";
  EXPECT_EQ(f.FTerrain[20][70].EscapeCell, 0);
}

TEST_F(BattleField, AFourThousandPixelMapStopsAtTheGridsEnd) {
  // The area's 3916 pixels and the margin of 100 make 4016, and 4016 / 16 = 251. The last index
  // must be held at kGridMax, or the build would write past the arrays.
  Scenes({{"7300", fixtures::BuildSceneRecord(SceneWithArea(0, 0, 0, 3916, 3916, 251, [](int, int) {
             return Cell4(1, 0, 0, 1);
           }))}});
  f.FBattleKind = 7;
  scene.BuildBattleGrid(730000);
  EXPECT_EQ(f.FMapHeight, 4016);
  EXPECT_EQ(f.FGridLast, TDZ_Fight::kGridMax);
  EXPECT_EQ(f.FTerrain[250][250].Open, 1);
  // The row and the column each add 16 pixels to the height, so cell (250, 250) lies 16 * (250 +
  // 250) below the origin.
  EXPECT_EQ(f.Cell(250, 250)->PixelY, f.FGridOriginY + 16 * 500);
}

TEST_F(BattleField, TheDemoTrialGroundPutsEachCampOnItsStartCells) {
  Scenes({{"6111", fixtures::BuildSceneRecord(fixtures::DemoTrialFieldRecord())}});
  f.FBattleKind = 7;
  f.FMapId = 611100;
  f.FPlayerCount = 1;
  f.FPlayers[0].Used = 1;
  f.FPlayers[0].Side = 1;
  // PrepareBattleField acts only when both flags are set; with one of them missing it returns and
  // keeps the request.
  scene.FSetupRequested = scene.FUnitsArrived = 1;
  scene.PrepareBattleField();
  EXPECT_EQ(f.FMapHeight, fixtures::kDemoTrialHeight + 100);
  EXPECT_EQ(f.FGridLast, (fixtures::kDemoTrialHeight + 100) / 16);
  EXPECT_EQ(f.FTerrain[47][45].DeploySide, 1);
  EXPECT_EQ(f.FTerrain[59][62].DeploySide, 2);
  EXPECT_EQ(f.FTerrain[10][10].Open, 1);
  const Human& own = f.FPlayers[0];
  EXPECT_EQ(own.Placed, 1);
  // The grid is indexed row first, so Y comes before X. The check accepts any start cell of side
  // 1, not one fixed position.
  EXPECT_EQ(f.FTerrain[own.Y][own.X].DeploySide, 1) << int(own.Y) << "," << int(own.X);
}

TEST_F(BattleField, AShipBattlesObjectsStandOnTheFootOfTheirPictures) {
  // The ground has step cost 1 throughout, so the 99 found later under the object must come from
  // the object.
  auto spec = SceneWithArea(0, 0, 0, 1200, 1200, 80, [](int, int) { return Cell4(1, 0, 0, 1); });
  fixtures::TSceneElementSpec object, tree;
  object.Key = "mc202";
  object.FrameWidth = 112;
  object.FrameHeight = 95;
  object.X = 600;
  object.Y = 500;
  tree.Key = "tree7";
  tree.FrameWidth = tree.FrameHeight = 40;
  // The tree is the counterexample: its type 7 is below 100, so it still counts towards
  // FObjectCount but is marked as not present.
  spec.Layers[1] = {object, tree};  // layer 3
  Scenes({{"9903", fixtures::BuildSceneRecord(spec)}});
  f.FBattleKind = 8;
  f.FMapId = 990300;
  f.FPlayerCount = 1;
  f.FPlayers[0].Used = 1;
  f.FPlayers[0].Side = 1;
  scene.FSetupRequested = scene.FUnitsArrived = 1;
  scene.PrepareBattleField();
  ASSERT_EQ(f.FObjectCount, 2);
  const ObjectRd& o = f.FObjects[0];
  EXPECT_EQ(o.Present, 1);
  EXPECT_EQ(o.Kind, 202);
  // The reference point lies (width - 12) / 2 across and 15 above the picture's foot.
  EXPECT_EQ(o.PixelX, 50);
  EXPECT_EQ(o.PixelY, 80);
  // The object stands at (600, 500), so its reference point is (600 + 50, 500 + 80) = (650, 580),
  // and the chosen corner cell has to contain that pixel.
  EXPECT_TRUE(TDZCells::IsPixelInCell(o.CornerY, o.CornerX, 650, 580, f.FViewX, f.FViewY, f.FMapWidth, f.FMapHeight))
      << o.CornerY << "," << o.CornerX;
  EXPECT_EQ(f.FTerrain[o.CornerY][o.CornerX].StepCost, 99);
  EXPECT_EQ(f.FObjects[1].Present, 0) << "a type below 100 is no object";
}

TEST_F(BattleField, TheDemoShipGroundPutsEachObjectOnItsCell) {
  Scenes({{"9901", fixtures::BuildSceneRecord(fixtures::DemoShipFieldRecord())}});
  f.FBattleKind = 8;
  f.FMapId = fixtures::kDemoShipMap;
  f.FPlayerCount = 1;
  f.FPlayers[0].Used = 1;
  f.FPlayers[0].Side = 1;
  scene.FSetupRequested = scene.FUnitsArrived = 1;
  scene.PrepareBattleField();
  const auto& objects = fixtures::DemoShipObjects();
  ASSERT_EQ(f.FObjectCount, static_cast<int32_t>(objects.size()));
  // Objects keep the order of the fixture's list, so index i means the same object on both sides.
  for (size_t i = 0; i < objects.size(); ++i) {
    const ObjectRd& o = f.FObjects[i];
    EXPECT_EQ(o.Present, 1) << objects[i].Key;
    EXPECT_EQ(o.Kind, objects[i].Type) << objects[i].Key;
    EXPECT_EQ(o.Id, fixtures::DemoShipObjectId(static_cast<int>(i))) << objects[i].Key;
    EXPECT_EQ(o.CornerY, objects[i].Row) << objects[i].Key;
    EXPECT_EQ(o.CornerX, objects[i].Column) << objects[i].Key;
  }
}

TEST_F(BattleField, KindsZeroTwoAndSixteenBuildNoGridAndTheFlagsClear) {
  Scenes({});
  for (uint8_t kind : {0, 2, 16}) {
    f.FBattleKind = kind;
    // Zero before the call and zero after it means that no grid was built, since a build sets the
    // height.
    f.FMapHeight = 0;
    scene.FSetupRequested = scene.FUnitsArrived = 1;
    scene.PrepareBattleField();
    EXPECT_EQ(scene.FSetupRequested, 0);
    EXPECT_EQ(scene.FUnitsArrived, 0);
    EXPECT_EQ(f.FMapHeight, 0) << int(kind);
  }
  // The opposite case: a request whose units have not arrived must survive the call, or the field
  // would never be set up.
  scene.FSetupRequested = 1;
  scene.FUnitsArrived = 0;
  scene.PrepareBattleField();
  EXPECT_EQ(scene.FSetupRequested, 1) << "it waits for the units";
}

TEST_F(BattleField, ASectDuelOfTwoHuashanCharactersTalksBothMastersThenTheClosingLine) {
  Twb_ManManager men;
  Twb_Player ownRecord(kFieldOwnId);
  ownRecord.FSectId = 15;
  Twb_Man* own = men.GetByIndex(men.AddMan(kFieldOwnId));
  // The manager's figure borrows a record on this test's stack. The pointer is taken back before
  // the end, so the manager is not destroyed while still holding it.
  own->FPlayer = &ownRecord;
  men.FOwnMan = own;
  wb_ManManager = &men;
  // The NPC table is shared by the whole program, so the changed record is kept here and put back
  // straight after the call.
  const NpcRecord saved = NpcTable[5];
  NpcTable[5].Byte82 = 15;
  f.FBattleKind = 6;
  f.FPlayerCount = 1;
  f.FPlayers[0] = Human{};
  f.FPlayers[0].Used = 1;
  f.FPlayers[0].Id = kFieldOwnId;
  f.FPlayers[0].Side = 1;
  f.FNpcCount = 1;
  f.FNpcs[0].Used = 1;
  // An NPC's unit id is its number above 100,000,000, so 100,015,001 stands for NPC 15001, the
  // master of sect 15.
  f.FNpcs[0].Id = 100'000'000 + 15001;
  f.FNpcs[0].Side = 2;
  f.FNpcs[0].CharIndex = 5;
  scene.BuildOpeningTalk();
  NpcTable[5] = saved;
  wb_ManManager = nullptr;
  own->FPlayer = nullptr;
  // The index counts in the combined list: the one player is unit 0, so the first NPC is unit 1.
  EXPECT_EQ(f.FOpponentUnit, 1);
  // Both fighters belong to sect 15, so the same master speaks the same line twice. Speaker -1 has
  // the closing line, and the empty pair shows that nothing follows it.
  const std::vector<std::pair<int32_t, int32_t>> expected = {{15001, 42226}, {15001, 42226}, {-1, 42234}, {0, 0}};
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(std::make_pair(f.FTalkTable[i].Speaker, f.FTalkTable[i].Text), expected[i]) << i;
}

TEST(BattleSects, MastersLinesAndNames) {
  // The master's number cannot be computed from the sect: 10 gives 10002 but 37 gives 37001. An
  // unknown sect such as 38 gives 0.
  EXPECT_EQ(TDZ::SectMasterNpc(10), 10002);
  EXPECT_EQ(TDZ::SectMasterNpc(37), 37001) << "past 32,767: the talk table holds it";
  EXPECT_EQ(TDZ::SectMasterNpc(38), 0);
  // The second argument picks a different line for the same sect: 42224 with true and 42212 with
  // false. Sect 9 has no line and gives 0.
  EXPECT_EQ(TDZ::DuelLine(11, true), 42224);
  EXPECT_EQ(TDZ::DuelLine(11, false), 42212);
  EXPECT_EQ(TDZ::DuelLine(26, false), 42218);
  EXPECT_EQ(TDZ::DuelLine(52, false), 42224);
  EXPECT_EQ(TDZ::DuelLine(9, true), 0);
  EXPECT_EQ(TDZ::SectName(15), "华山派");
  EXPECT_EQ(TDZ::SectName(56), "");
}

TEST_F(BattleField, EntryPointsOnTheLowWarMapsAreWholeTiles) {
  Twb_MenuHandler menu;
  wb_MenuHandler = &menu;
  menu.TargetMap = 9603;
  // The point is random, so 500 draws are checked against bounds instead of one value.
  for (int i = 0; i < 500; ++i) {
    int32_t x = 0, y = 0;
    scene.RandomEntryPoint(2, x, y);
    ASSERT_EQ(x % 48, 0);
    ASSERT_EQ(y % 48, 0);
    ASSERT_GE(x, 7 * 48);  // 150 pixels before the conversion
    ASSERT_LE(x, 34 * 48);  // 699
    // The conversion maps units of 20 pixels to tiles of 48, so the exact x is lost and only its
    // unit is known. The lower bound for y uses the unit's first pixel, the upper its last. For x
    // = 336, tile 7, the unit starts at 140: the tile row must be at least (1185 - 3) / 20 - 1 =
    // 58 and at most (1264 + 3) / 20 = 63.
    const int32_t before = x / 48 * 20;  // the 20-pixel unit's start
    ASSERT_GE(y / 48, (1185 + (before - 150) / 3) / 20 - 1);
    ASSERT_LE(y / 48, (1264 + (before + 19 - 150) / 3) / 20);
  }
  wb_MenuHandler = savedMenu;
}

TEST_F(BattleField, WarEntriesAskOnlyOnTheWarMapsAndCarryTheTablesValues) {
  Twb_MenuHandler menu;
  wb_MenuHandler = &menu;
  // A map that is not a war map comes first: the call must neither change the scene nor send a
  // message.
  menu.TargetMap = 9614;
  scene.EnterWarThirdSide();
  EXPECT_TRUE(links.Changes.empty());
  EXPECT_TRUE(Sent().empty());
  menu.TargetMap = 9605;
  scene.EnterWarThirdSide();
  ASSERT_EQ(links.Changes.size(), 1u);
  EXPECT_EQ(links.Changes[0].Map, 9605);
  EXPECT_EQ(links.Changes[0].Dir, 7);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_GE(sent[0].size(), 19u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 0x30);
  EXPECT_EQ(sender_test::ToHex(sent[0].substr(5, 6)), "01 01 01 05 00 06");
  // The number is sent low byte first: 85 25 00 00 is 0x2585 = 9605.
  EXPECT_EQ(sender_test::ToHex(sent[0].substr(11, 4)), "85 25 00 00") << "the war map";
  wb_MenuHandler = savedMenu;
}

TEST_F(BattleField, TheAttackersTokensOpenTheConferenceWindowInsteadOfTheRequest) {
  TLentItemRecords items{1};
  items.Define(48038, 20);
  items.Define(48039, 20);
  TModuleSession world;
  // This test opens a session of its own, so the scene change is answered here as well. Otherwise
  // the check that links.Changes is empty could pass without listening in the right place.
  const TEventAnswer<TFarChangeAsked> far(world.Modules, [this](TFarChangeAsked& e) { links.Note(e); });
  struct TPage {
    int32_t Rows, Mode;
    bool OverPopUp;
    bool operator==(const TPage&) const = default;
  };
  std::vector<TPage> pages;
  const TEventAnswer<TConferenceAsked> conference(world.Modules, [&](TConferenceAsked& e) {
    pages.push_back({e.Rows, e.Mode, e.OverPopUp});
  });
  Twb_MenuHandler menu;
  wb_MenuHandler = &menu;
  menu.TargetMap = 9606;
  // No battle is running while the attacker asks to enter.
  wb_DZ_Fight = nullptr;
  ASSERT_TRUE(role.AddBagItem(48038, 0, 0, 1));
  ASSERT_TRUE(role.AddBagItem(48038, 0, 0, 1));
  scene.EnterWarAsAttacker();
  // The token pages replace whatever conference page is up.
  EXPECT_EQ(pages, (std::vector<TPage>{{2, 12, true}}));
  EXPECT_TRUE(links.Changes.empty());
  EXPECT_TRUE(Sent().empty()) << "no battle request";
  ASSERT_TRUE(role.AddBagItem(48039, 0, 0, 1));
  scene.EnterWarAsAttacker();
  EXPECT_EQ(pages, (std::vector<TPage>{{2, 12, true}, {3, 11, true}}));
  wb_MenuHandler = savedMenu;
}

TEST_F(BattleField, TrialFightsGoToMap6111AndAskForBattleMap611100) {
  scene.StartTrialFight();
  scene.StartTrialFight2();
  ASSERT_EQ(links.Changes.size(), 2u);
  for (const auto& c : links.Changes) {
    // The scene map is the battle map without its last two digits: 611100 / 100 = 6111.
    EXPECT_EQ(c.Map, 6111);
    EXPECT_TRUE(c.X >= 820 && c.X <= 1019) << c.X;
    EXPECT_TRUE(c.Y >= 2600 && c.Y <= 2799) << c.Y;
  }
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  // The last four bytes are the battle map, low byte first: 0x0009531C = 611100. The second
  // fight's message differs in the sixth byte shown, 06 in place of 08.
  EXPECT_EQ(sender_test::ToHex(sent[0].substr(5, 10)), "01 01 01 07 00 08 1C 53 09 00");
  EXPECT_EQ(sender_test::ToHex(sent[1].substr(5, 6)), "01 01 01 07 00 06");
}

TEST_F(BattleField, WithMemoryShortNoEntryAsks) {
  // 1000 bytes is far below the guard's limit of 4,000,000. Map 9605 would otherwise be accepted,
  // so the silence below comes from the memory guard.
  SetAvailableMemoryProbe([]() -> uint64_t { return 1000; });
  wb_DZ_Fight = nullptr;  // a running battle's memory is taken
  scene.StartTrialFight();
  Twb_MenuHandler menu;
  wb_MenuHandler = &menu;
  menu.TargetMap = 9605;
  scene.EnterWarSecondSide();
  wb_MenuHandler = savedMenu;
  EXPECT_TRUE(links.Changes.empty());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BattleField, TheMercenaryRefreshChangesTheFirstOwnNpcOnly) {
  f.FPlayers[0].Id = kFieldOwnId;
  f.FNpcCount = 3;
  for (int i = 0; i < 3; ++i) {
    // Slot 0 has the right owner but is not in use, while slots 1 and 2 match in full. The refresh
    // must therefore skip 0, change 1 and stop before 2.
    f.FNpcs[i].Used = i != 0;
    f.FNpcs[i].OwnerId = kFieldOwnId;
    // Each row of the table gets its own value, 10 + i, at one byte that the mode computes and one
    // that it leaves alone. For slot 1, byte 0 goes from 11 to 2 while byte 20 arrives as 11.
    f.FAiParamTable[i][0] = static_cast<uint8_t>(10 + i);
    f.FAiParamTable[i][20] = static_cast<uint8_t>(10 + i);
  }
  scene.RefreshMercenary(6);
  EXPECT_EQ(f.FNpcs[0].FollowMode, 0) << "not present";
  EXPECT_EQ(f.FNpcs[1].FollowMode, 6);
  EXPECT_EQ(f.FNpcs[1].AiParams[0], 2) << "the block computed again: mode 6 sees 2 cells";
  EXPECT_EQ(f.FNpcs[1].AiParams[20], 11) << "a spare byte as it was";
  EXPECT_EQ(f.FNpcs[2].AiParams[0], 0) << "not copied";
  EXPECT_EQ(f.FNpcs[2].FollowMode, 0) << "only the first match";
  wb_DZ_Fight = nullptr;
  scene.RefreshMercenary(7);  // no battle: nothing
}

}  // namespace
