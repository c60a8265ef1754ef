// The battle's set-up: the command table and its button files, the arts each command
// lists, the own and NPC units, the layout and view, the deployment on the start
// cells, the terrain objects of kind 4 and the fixed obstacles.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "battle/BattleRoster.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "engine/Folders.h"
#include "fixtures/ButtonFileWriter.h"
#include "fixtures/TableBytes.h"
#include "net/Commute.h"
#include "platform/Application.h"
#include "platform/HostNull.h"
#include "support/FreshFight.h"
#include "support/SettingsAnswers.h"
#include "support/TempFolder.h"
#include "world/Editions.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"
#include "support/ModuleSession.h"
#include "support/EventAnswer.h"
#include "world/RoleSettings.h"

namespace {

// The own character's id. It appears in the name of the button file and in that file's record 0,
// which tells whether the file belongs to this character.
constexpr int32_t kSetupOwnId = 4321;

// Each pair becomes 8 bytes, X and then Y as 32-bit numbers, so record n begins at byte 8 * n. The
// tests cut and patch files by that offset.
std::string Records(const fixtures::TButtonRecords& Pairs) { return fixtures::BuildButtonFile(Pairs); }

// A layout whose record n is (1000 + n, 2000 + n), record 0 naming Owner.
std::string Layout(int32_t Owner, int Count = TDZ_Fight::kCommands) {
  std::string out = Records({{Owner, 0}});
  for (int n = 1; n < Count; ++n) out += Records({{1000 + n, 2000 + n}});
  return out;
}

int32_t Le32(const std::string& S, size_t At) { return static_cast<int32_t>(fixtures::GetU32(S, At)); }

// Gives each test a fresh fight, an own character, a temporary client folder and a scene with a
// repeatable random table, and hangs them on the globals that the battle code reads. Tests fill
// the role, the terrain or the button files, call one set-up step or the whole of SetUpBattle, and
// read the fight's fields. Those that need further managers install them on their own and take
// them away again.
struct FightSetup : ::testing::Test {
  THostNull host;
  TApplication app;
  TTempFolder dir;
  Twb_Role role;
  TDZ scene;
  std::unique_ptr<TDZ_Fight> fight = std::make_unique<TDZ_Fight>();
  // Bound once to the object the pointer holds. To start over, tests renew the fight in place with
  // RenewFight; putting another object into the pointer would leave this reference dangling.
  TDZ_Fight& f = *fight;
  // Taken while the fixture is built, before SetUp points the folder at the temporary one.
  std::string savedFolder = wb_DataFolder;
  uint8_t repeatOption = 0;
  // The settings' repeat option (69).
  TModuleSession settings;
  // The answer reads repeatOption at the moment it is asked, so a test can change the option
  // between two calls. Every other option answers 0. It uses settings.Modules and therefore has to
  // be declared after settings.
  TOptionAnswer options{settings.Modules, [this](int i) { return i == 69 ? repeatOption : uint8_t{0}; }};

  void SetUp() override {
    SetHost(&host);
    wb_DataFolder = dir.Client();
    role.SetId(kSetupOwnId);
    wb_Role1 = &role;
    // The fixed seed fills the table with the same bytes in every run, so placements that draw
    // from it can be repeated.
    std::mt19937 random(7);
    for (uint8_t& b : scene.FRandomTable) b = static_cast<uint8_t>(random());
    wb_DZ = &scene;
    // A placeholder file makes the folder exist, so that LoadCommandButtons can write the
    // character's file into it.
    dir.Put("prlfile/.keep");
  }
  // The globals point at members of the fixture and must be cleared before those are destroyed;
  // the data folder goes back to what it was.
  void TearDown() override {
    wb_DZ = nullptr;
    wb_Role1 = nullptr;
    wb_DataFolder = savedFolder;
    SetHost(nullptr);
  }
  std::string OwnFile() const { return "prlfile/Btn" + std::to_string(kSetupOwnId) + ".prl"; }
  TableStructure& C(int n) { return f.FCommands[n]; }
  // Makes a start cell, row first. The side is stored unchecked, which the test with the bad side
  // byte relies on.
  void Open(int Y, int X, uint8_t Side) {
    f.FTerrain[Y][X].Open = 1;
    f.FTerrain[Y][X].DeploySide = Side;
  }
};

// The character has no file yet. Button.dat is read first and BtDefine.dat over it, then the
// defaults fill what BtDefine.dat lacks: with 30 records it ends at command 29, and commands 30 to
// 34 get their built-in places even though Button.dat had records for them.
TEST_F(FightSetup, TheFirstBattleTakesTheShippedLayoutAndWritesTheCharactersFile) {
  dir.Put("FightDat/Button.dat", Layout(99));
  dir.Put("FightDat/BtDefine.dat", Layout(7, 30));  // commands 30..34 left to the defaults
  f.LoadCommandButtons();
  EXPECT_EQ(C(0).ButtonX, 7) << "BtDefine.dat was read after Button.dat's record 0";
  EXPECT_EQ(C(5).ButtonX, 1005);
  EXPECT_EQ(C(29).ButtonY, 2029);
  EXPECT_EQ(C(30).ButtonX, 50);
  EXPECT_EQ(C(33).ButtonX, 182);
  EXPECT_EQ(C(33).ButtonY, 15);
  EXPECT_EQ(C(34).ButtonX, 700);
  EXPECT_EQ(C(34).ButtonY, 370);
  ASSERT_TRUE(dir.Exists(OwnFile()));
  const std::string written = dir.Get(OwnFile());
  // 35 records of 8 bytes, commands 0 to 34.
  ASSERT_EQ(written.size(), 280u);
  EXPECT_EQ(Le32(written, 0), kSetupOwnId) << "record 0 names the character";
  EXPECT_EQ(Le32(written, 8 * 5), 1005);
  EXPECT_EQ(Le32(written, 8 * 34), 700);

  // The next battle takes the whole layout from the character's own file.
  dir.Put("FightDat/BtDefine.dat", Layout(7).replace(8 * 5, 4, std::string("\x01\0\0\0", 4)));
  // Bytes 40 to 47 are record 5. Only that record is exchanged, so 555 can come from nowhere but
  // the character's file, while BtDefine.dat now offers 1 for the same button.
  dir.Put(OwnFile(), written.substr(0, 40) + Records({{555, 666}}) + written.substr(48));
  auto next = std::make_unique<TDZ_Fight>();
  next->LoadCommandButtons();
  EXPECT_EQ(next->FCommands[5].ButtonX, 555);
  EXPECT_EQ(next->FCommands[34].ButtonX, 700);
  EXPECT_TRUE(host.MessageBoxes().empty());
}

// Record 0 holds another id, so the file does not count as this character's. BtDefine.dat is still
// applied, as the preset 9 at command 22 shows by becoming 1022, and the foreign file stays byte
// for byte as it was.
TEST_F(FightSetup, AnotherCharactersFileGivesRecordZeroOnlyAndIsNotRewritten) {
  const std::string foreign = Layout(kSetupOwnId + 1);
  dir.Put(OwnFile(), foreign);
  dir.Put("FightDat/BtDefine.dat", Layout(7));
  f.FCommands[22].ButtonX = 9;  // BtDefine.dat overrides what came before
  f.LoadCommandButtons();
  EXPECT_EQ(C(3).ButtonX, 1003);
  EXPECT_EQ(C(22).ButtonX, 1022);
  EXPECT_EQ(dir.Get(OwnFile()), foreign);
}

TEST_F(FightSetup, BoostButtonsAtZeroGetTheirRowAndABadDefinitionFileSaysSo) {
  std::string define = Layout(7);
  // Clears X alone; Y keeps its 2022 to 2025. An X of 0 is enough to have both coordinates
  // replaced, giving X 30, 70, 110 and 150 at Y 400.
  for (int n = 22; n <= 25; ++n) define.replace(static_cast<size_t>(8 * n), 4, std::string(4, '\0'));
  dir.Put("FightDat/BtDefine.dat", define);
  f.LoadCommandButtons();
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(C(22 + k).ButtonX, 30 + 40 * k);
    EXPECT_EQ(C(22 + k).ButtonY, 400);
  }
  // Command 26 ends at this place although the file gave it 1026 and 2026.
  EXPECT_EQ(C(26).ButtonX, 15);
  EXPECT_EQ(C(26).ButtonY, 440);
  EXPECT_TRUE(host.MessageBoxes().empty());

  // Two faults: one record more than there are commands, and three stray bytes after ten whole
  // records. Both give a single message and keep the records read up to then.
  for (const std::string& bad : {Layout(7) + Records({{1, 2}}), Layout(7, 10) + "abc"}) {
    auto other = std::make_unique<TDZ_Fight>();
    dir.Put("FightDat/BtDefine.dat", bad);
    // The first load wrote a valid file for this character, which would supply the whole layout. A
    // record 0 of 1 makes it foreign, so that BtDefine.dat is read again.
    dir.Put(OwnFile(), Records({{1, 1}}));  // another character's
    const size_t shown = host.MessageBoxes().size();
    other->LoadCommandButtons();
    ASSERT_EQ(host.MessageBoxes().size(), shown + 1);
    EXPECT_EQ(host.MessageBoxes().back().Text, "BtDefine.dat Error");
    EXPECT_EQ(other->FCommands[9].ButtonX, 1009) << "the records before the fault stay";
  }
}

// The lists are samples: a command in neither of them is not checked for that kind and map.
TEST_F(FightSetup, TheTableNamesAndOffersCommandsByKindAndMap) {
  struct Case {
    uint8_t kind;
    int32_t map;
    std::initializer_list<int> on, off;
  };
  const Case cases[] = {
      {7, 611100, {1, 2, 3, 4, 10, 12, 17}, {8, 11, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 34}},
      {26, 1, {34}, {8, 11, 21, 22, 26}},
      {13, 9601, {1, 2, 3, 4, 6}, {5, 7, 8, 10, 11, 21, 27}},
      {13, 136, {1, 2, 3, 10}, {4, 5, 6, 7, 22, 28}},
      {15, 9601, {1, 2, 3, 4, 10}, {5, 6, 9, 11, 21, 27}},
      {25, 1, {1, 2, 3, 7}, {4, 5, 6}},
  };
  for (const Case& c : cases) {
    f.FBattleKind = c.kind;
    f.FMapId = c.map;
    // The table is built again on the same fight without a reset, so InitCommandTable has to set
    // Enabled both ways. Command 10, for instance, is off on map 9601 of kind 13 and must come
    // back on for map 136.
    f.InitCommandTable();
    for (int n : c.on) EXPECT_EQ(C(n).Enabled, 1) << int(c.kind) << " " << c.map << " command " << n;
    for (int n : c.off) EXPECT_EQ(C(n).Enabled, 0) << int(c.kind) << " " << c.map << " command " << n;
  }
  f.FBattleKind = 7;
  f.InitCommandTable();
  EXPECT_EQ(C(2).Name.Str(), std::string("一般攻击(A)"));
  EXPECT_EQ(C(28).Name.Str(), std::string("『 人斩数 』"));
  EXPECT_EQ(C(30).Name.Str(), std::string("跌(Z)"));
  EXPECT_TRUE(C(26).Name.Empty());
  // Kind 15 renames commands 2 to 4 in the table that was just filled for kind 7.
  f.FBattleKind = 15;
  f.InitCommandTable();
  EXPECT_EQ(C(2).Name.Str(), std::string("撞击城墙(A)"));
  EXPECT_EQ(C(3).Name.Str(), std::string("放置炸弹(S)"));
  EXPECT_EQ(C(4).Name.Str(), std::string("引爆(T)"));
}

// On the contest map of kind 14 the contest's own commands wait; while the stage's
// contest flag is set every command does, and the flag means nothing elsewhere.
TEST_F(FightSetup, TheContestFlagWithholdsEveryCommandOnTheContestMap) {
  bool contest = false;
  TModuleSession world;
  // Answers the question about the running contest for as long as this object lives. It holds
  // contest by reference, so setting the variable before InitCommandTable is enough to change the
  // answer.
  const TEventAnswer<TContestRunningAsked> flag(world.Modules, [&](TContestRunningAsked& e) { e.Running = contest; });
  const struct {
    bool flag;
    int32_t map;
    std::initializer_list<int> on, off;
  } cases[] = {
      {false, 211400, {1, 14}, {2, 13, 15, 21, 27}},
      {true, 211400, {}, {1, 2, 9, 14, 20}},
      {true, 211200, {1, 2, 3, 14}, {}},
  };
  f.FBattleKind = 14;
  for (const auto& c : cases) {
    contest = c.flag;
    f.FMapId = c.map;
    f.InitCommandTable();
    for (int n : c.on) EXPECT_EQ(C(n).Enabled, 1) << c.flag << " " << c.map << " command " << n;
    for (int n : c.off) EXPECT_EQ(C(n).Enabled, 0) << c.flag << " " << c.map << " command " << n;
  }
}

// Art 1203 sits in slots 3 and 11 but is listed once, with the level 77 found among the learnt
// arts. Commands 17 and 21 have fixed counts that do not follow from the slots.
TEST_F(FightSetup, TheListsTakeEachArtOnceAndKeepTheirFixedCounts) {
  role.FArtCount = 2;
  role.FArts[0] = {0, 77, 0, 1203};
  role.FArts[1] = {0, 55, 0, 1501};
  role.FEquip[5].Item = 15905;     // slot 3's own weapon; of no kind, so slot 11 is taken too
  role.FArtSlots[3] = 1203;
  role.FArtSlots[11] = 1203;
  role.FArtSlots[5] = 1501;
  role.FArtSlots[12] = 999;  // slots 12 and 13 list nothing
  f.RebuildCommandList();
  // Stops the test here on a wrong count, since the next lines read entry 1.
  ASSERT_EQ(C(3).EntryCount, 1);
  EXPECT_EQ(C(3).Entries[1].ArtId, 1203);
  EXPECT_EQ(C(3).Entries[1].Level, 77);
  EXPECT_EQ(C(17).EntryCount, 7);
  EXPECT_EQ(C(21).EntryCount, 10);
  EXPECT_EQ(f.FCommandsRebuilt, 1);
  // The count of command 17 depends on the character's id: 1069 gets nine entries instead of
  // seven.
  role.SetId(1069);
  f.RebuildCommandList();
  EXPECT_EQ(C(17).EntryCount, 9);
}

// In the cases an art is allowed when its hundreds equal the sect, as 1901 for sect 19, and barred
// when they differ. Sect 7 is the exception shown: it may use 1001.
TEST_F(FightSetup, TheSectContestBarsOtherGroups) {
  struct Case {
    uint16_t sect;
    int32_t art;
    bool barred;
  };
  const Case cases[] = {{19, 1901, false}, {19, 1001, true}, {19, 3600, true}, {12, 1001, true}, {12, 1201, false},
                        {15, 1201, true},  {26, 2601, false}, {32, 3201, false}, {7, 1001, false}};
  f.FBattleKind = 10;
  // The function takes the art first and the sect second, the reverse of the order in the cases.
  for (const Case& c : cases) EXPECT_EQ(f.IsArtBarred(c.art, c.sect), c.barred) << c.sect << " " << c.art;
  f.FBattleKind = 7;
  EXPECT_FALSE(f.IsArtBarred(1001, 19)) << "outside the sect contest nothing is barred";
}

// The signature art goes to the entry at the list's count. Command 3 lists nothing here, so that
// is entry 0; command 21 has ten entries, so it is entry 10.
TEST_F(FightSetup, TheHeroKindsListTheSignatureArtAndBadClassesSkipIt) {
  f.FBattleKind = 11;
  f.FPlayers[0].Class = 3;
  f.RebuildCommandList();
  EXPECT_EQ(C(3).Entries[0].ArtId, 3867) << "an empty list's entry 0";
  EXPECT_EQ(C(21).Entries[10].ArtId, 3867);
  EXPECT_EQ(C(21).Entries[10].Level, 100);
  f.FBattleKind = 13;
  f.FPlayers[0].Class = 24;  // past the kind-13 roster
  // The first half left 3867 here. Without clearing it, the last check could not tell a skipped
  // art from an old one.
  f.FCommands[3].Entries[0] = {};
  f.RebuildCommandList();
  EXPECT_EQ(C(3).Entries[0].ArtId, 0);
}

// Kind 7 takes both values from the character. Kind 11 with class 0 still takes the life, 700, but
// a fixed power of 1000; with a class that has its own values, both are fixed. The current
// vitality counts, not the maximum of 900.
TEST_F(FightSetup, TheOwnUnitTakesItsValuesByKind) {
  role.FVitality = 700;
  role.FVitalityMax = 900;
  role.FInnerForce = 55;
  role.FStatus[4] = 3;
  struct Case {
    uint8_t kind;
    uint8_t cls;
    int32_t life, power;
  };
  const Case cases[] = {{7, 0, 700, 55},   {15, 0, 1000, 1000}, {11, 5, 40000, 1000}, {11, 28, 12000, 1000},
                        {11, 0, 700, 1000}, {13, 22, 90000, 1500}, {13, 10, 15000, 2000}};
  for (const Case& c : cases) {
    // Cleared before each case so that a value left by the last one cannot pass for a copied one.
    f.FPlayers[0] = {};
    f.FBattleKind = c.kind;
    f.FPlayers[0].Class = c.cls;
    f.SetUpOwnUnit();
    const Human& o = f.FPlayers[0];
    EXPECT_EQ(o.Id, kSetupOwnId);
    EXPECT_EQ(o.Life, c.life) << int(c.kind) << " " << int(c.cls);
    EXPECT_EQ(o.InnerPower, c.power) << int(c.kind) << " " << int(c.cls);
    EXPECT_EQ(o.Status[4], 3);
  }
  f.FPlayers[0] = {};
  // The unit keeps the id it had, 88, and passes it on to CharId. Its status 9 is wiped, yet the
  // character's 3 is not copied in its place.
  f.FPlayers[0].Id = 88;
  f.FPlayers[0].Status[4] = 9;
  f.FBattleKind = 19;
  f.SetUpOwnUnit();
  EXPECT_EQ(f.FPlayers[0].CharId, 88) << "kind 19 copies nothing of the character";
  EXPECT_EQ(f.FPlayers[0].Status[4], 0);
  EXPECT_EQ(f.FPlayers[0].Life, 0);
}

// On the server the connection was transferred to, the own unit and the players taken
// from the map carry their server tag (its first 5 bytes, the main form's region flags
// set) and a blank before the name, the whole cut to 20 bytes; elsewhere the bare name,
// cut alike.
TEST_F(FightSetup, OnTheSecondServerBattleNamesCarryTheServerTag) {
  // The edition flags and the connection are shared by the whole program, so they are saved here
  // and put back at the end.
  const TEditions savedEditions = Editions();
  Editions() = {true, true, false, false};
  Twb_Commute connection;
  Twb_Commute* const savedCommute = wb_Commute;
  wb_Commute = &connection;
  Twb_PlayerManager players;
  wb_PlayerManager = &players;
  Twb_ManManager men;
  wb_ManManager = &men;
  // The own unit's name comes from the own figure on the map, so that figure has to exist before
  // SetUpOwnUnit.
  men.FOwnMan = men.GetByIndex(men.AddMan(kSetupOwnId));
  const int32_t otherIndex = men.AddMan(77);
  struct Case {
    bool second;
    std::string tag, name, shown;
  };
  const Case cases[] = {
      {false, "TD1abcdef", "张三", "张三"},
      {true, "TD1abcdef", "张三", "TD1ab 张三"},
      {true, "S1", "Lee", "S1 Lee"},
      // A name of the longest a character has (16 bytes) fits alone; tagged, the whole
      // is cut.
      {false, "TD1", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
      {true, "TD1abcdef", "ABCDEFGHIJKLMNOP", "TD1ab ABCDEFGHIJKLMN"},
  };
  for (const Case& c : cases) {
    connection.FUseSecondSocket = c.second;
    // Both figures get the same name and tag, so one expected text serves the own unit and the
    // other player. For the longest name, 5 bytes of tag and the blank leave 14 of the 20 bytes,
    // and the last two letters fall away.
    for (Twb_Man* man : {men.FOwnMan, men.GetByIndex(otherIndex)}) {
      man->SetName(c.name);
      man->FServerTag = c.tag;
    }
    f.FPlayers[0] = {};
    f.FBattleKind = 7;
    f.SetUpOwnUnit();
    EXPECT_EQ(f.FPlayers[0].Name.Str(), c.shown) << "own unit, " << c.name << (c.second ? " on the second server" : "");
    Human player{};
    FillFromMapCharacter(player, otherIndex);
    EXPECT_EQ(player.Name.Str(), c.shown) << "a player, " << c.name << (c.second ? " on the second server" : "");
  }
  // The managers are locals and must be off the globals before they are destroyed. The checks
  // above are all EXPECT, so a failed one does not skip this.
  wb_ManManager = nullptr;
  wb_PlayerManager = nullptr;
  wb_Commute = savedCommute;
  Editions() = savedEditions;
}

// A row's last number is how many units it makes. The rows with a count of 0 or character 0 make
// none and use up no number: the ids are 100000000 + 100000 * unit + character, so the Bandit is
// unit 2 and gets 100200013.
TEST_F(FightSetup, GroupRowsMakeNumberedUnitsAndStartModeOneMakesNonePresent) {
  f.FSetup.Npcs = {{0, 11, 0, "", 0, 2}, {0, 12, 0, "", 0, 0}, {0, 0, 0, "", 0, 3}, {0, 13, 0, "Bandit", 0, 1}};
  f.FSetup.NpcCount = 4;
  f.FSetup.NpcTotal = 9;
  // The set-up asks for nine, but the total is held to the five start cells opened for side 2.
  f.FBattleKind = 4;
  f.FGridLast = 40;
  for (int x = 1; x <= 5; ++x) Open(17, x, 2);
  f.SetUpBattle();
  EXPECT_EQ(f.FNpcs[0].Id, 100000011);
  EXPECT_EQ(f.FNpcs[1].Id, 100100011);
  EXPECT_EQ(f.FNpcs[2].Id, 100200013);
  EXPECT_EQ(f.FNpcs[2].Name.Str(), "Bandit");
  EXPECT_EQ(f.FNpcTotal, 5) << "five side-2 start cells hold five units";
  EXPECT_EQ(f.FNpcs[0].Used, 1);
  EXPECT_EQ(f.FNpcs[0].Side, 2);

  RenewFight(f);
  f.FSetup.Npcs = {{0, 11, 0, "", 0, 2}};
  f.FSetup.NpcCount = 1;
  f.FSetup.NpcTotal = 2;
  // With start mode 1 the units are still numbered, as the id shows, but they are not marked as
  // used and the total is 0.
  f.FSetup.Sides[0].StartMode = 1;
  f.FBattleKind = 4;
  f.SetUpBattle();
  EXPECT_EQ(f.FNpcTotal, 0);
  EXPECT_EQ(f.FNpcs[0].Id, 100000011);
  EXPECT_EQ(f.FNpcs[0].Used, 0);
}

// In a headquarters battle the server's roster with cells puts the units on their cells
// before the field is laid out: after the set-up each stands where its cell is, and the
// own unit has no walk to make (which the view would follow off the field).
TEST_F(FightSetup, UnitsOnCellsBeforeTheLayoutStandOnTheirCellsAfterIt) {
  f.FBattleKind = 11;
  f.FMapWidth = 4200;
  f.FMapHeight = 2200;
  Human& own = f.FPlayers[0];
  own.Used = 1;
  own.Y = 93;
  own.X = 60;
  // At this moment the cells have no positions yet, so the pixels found here are provisional;
  // SetUpBattle has to work them out again after laying out the field.
  f.PlaceUnitPixels(own);
  Human& foe = f.FNpcs[0];
  foe.Used = 1;
  foe.Id = 100000001;
  foe.CharId = 1;
  foe.Side = 1;
  foe.Y = 87;
  foe.X = 55;
  f.PlaceUnitPixels(foe);
  f.SetUpBattle();
  for (const Human* u : {&own, &foe}) {
    const CellRd& c = *f.Cell(u->Y, u->X);
    EXPECT_EQ(u->PixelX, c.PixelX - 81 - f.FViewX) << u->Id;
    EXPECT_EQ(u->PixelY, c.PixelY - 91 - f.FViewY) << u->Id;
    // The previous drawing position must equal the present one, since a difference would be a walk
    // still to be made.
    EXPECT_EQ(u->PrevDrawX, u->PixelX) << u->Id;
    EXPECT_EQ(u->PrevDrawY, u->PixelY) << u->Id;
  }
  // 2100 - 96 + 48 * -33 - 81 = 339. The formula has no view offset, so the view stands at 0
  // across.
  EXPECT_EQ(own.PixelX, 4200 / 2 - 96 + 48 * (60 - 93) - 81);
}

TEST_F(FightSetup, AFinishedActionRemembersTheSelectionWhenTheOptionIsOn) {
  TableStructure& s = f.FCmdState;
  // Sets up a selection at level 2 and finishes the action. The state is cleared first, so with
  // the option off the zeros show that nothing was saved, not that an old save was removed.
  const auto finish = [&](uint8_t option) {
    repeatOption = option;
    s = {};
    s.Level = 2;
    s.Selection[0] = 3;
    s.Selection[1] = 4;
    f.FPlayers[0].Gauge = 50;
    f.FinishAction(true);
  };
  finish(1);
  EXPECT_EQ(s.SavedLevel, 2);
  EXPECT_EQ(s.SavedCommand, 3);
  EXPECT_EQ(s.SavedEntry, 4);
  EXPECT_EQ(s.ReselectLast, 1);
  // The finish clears the selection, so it must be copied to the saved fields before that.
  EXPECT_EQ(s.Selection[0], 0);
  EXPECT_EQ(f.FPlayers[0].Gauge, 0);
  finish(0);
  EXPECT_EQ(s.SavedCommand, 0);
  EXPECT_EQ(s.ReselectLast, 0);
}

// Cell (0, 0) lies at 2000 / 2 - 96 = 904 across. X and Y steps shift by 48 in opposite
// directions, so equal indexes such as (100, 100) return to 904.
TEST_F(FightSetup, TheLayoutPlacesTheDiamondAndHoldsToTheGrid) {
  f.FMapWidth = 2000;
  f.FMapHeight = 1600;
  f.LayoutCells();
  EXPECT_EQ(f.FGridLast, 100);
  EXPECT_EQ(f.Cell(0, 0)->LayoutX, 904);
  EXPECT_EQ(f.Cell(0, 0)->LayoutY, -800);
  EXPECT_EQ(f.Cell(100, 100)->PixelX, 904);
  EXPECT_EQ(f.Cell(100, 100)->PixelY, 2400);
  EXPECT_EQ(f.Cell(0, 1)->LayoutX - f.Cell(0, 0)->LayoutX, 48) << "a step along X goes right";
  EXPECT_EQ(f.Cell(1, 0)->LayoutX - f.Cell(0, 0)->LayoutX, -48);
  EXPECT_EQ(f.Cell(101, 0)->LayoutY, 0) << "past the last index nothing is laid out";
  // The last index fits the height divided by 16: 1600 gives 100. It is held at 250, so 4016,
  // which would give 251, and 8000 stay there.
  EXPECT_EQ(TDZ_Fight::GridLastForHeight(4015), 250);
  EXPECT_EQ(TDZ_Fight::GridLastForHeight(4016), 250);
  EXPECT_EQ(TDZ_Fight::GridLastForHeight(8000), 250);
}

// The upper limit of the view depends on the kind. Kind 7 holds it at 0, while kind 4 allows 200:
// ten frames of 30 would reach 300 and stop there.
TEST_F(FightSetup, TheViewScrollsAtTheEdgesAndKeepsTheMapOnScreen) {
  f.FMapWidth = 1600;
  f.FMapHeight = 1200;
  f.FMouseX = 0;
  f.FMouseY = 300;
  f.FBattleKind = 7;
  f.ScrollView();
  EXPECT_EQ(f.FViewX, 0);
  f.FBattleKind = 4;
  for (int i = 0; i < 10; ++i) f.ScrollView();
  EXPECT_EQ(f.FViewX, 200) << "kind 4 goes right by 30 a frame up to 200";
  f.FMapWidth = 600;
  f.FViewX = -50;
  // The pointer is away from the edges now, so edge scrolling plays no part in the remaining
  // checks.
  f.FMouseX = 400;
  f.ScrollView();
  EXPECT_EQ(f.FViewX, 200) << "a narrow map gets 800 - width";
  f.FMapWidth = 1600;
  f.FViewX = 0;
  f.FFollow[0] = 40;
  f.ScrollView();
  EXPECT_EQ(f.FViewX, 40);
  f.FBattleKind = 7;
  // Set again rather than left to what the frame before made of it.
  f.FFollow[0] = 40;
  f.ScrollView();
  EXPECT_EQ(f.FViewX, 0) << "a follow past the edge is held by the clamp";
}

TEST_F(FightSetup, TheOwnUnitStartsOnItsKindsFixedCell) {
  // A height of 3200 gives rows up to 200, so that row 162, the start of side 2, is laid out.
  f.FMapWidth = f.FMapHeight = 3200;
  f.LayoutCells();
  f.FBattleKind = 5;
  f.FMapId = 9610;
  for (uint8_t side : {1, 2}) {
    f.FPlayers[0] = {};
    f.FPlayers[0].Side = side;
    // The cell follows from kind, map and side: X 102, Y 74 for side 1 and X 105, Y 162 for side
    // 2.
    f.PlaceOwnUnit(0, 0, 100, 100);
    EXPECT_EQ(f.FPlayers[0].X, side == 1 ? 102 : 105);
    EXPECT_EQ(f.FPlayers[0].Y, side == 1 ? 74 : 162);
    EXPECT_EQ(f.FPlayers[0].Placed, 1);
    EXPECT_EQ(f.FPlayers[0].DrawX, f.Cell(f.FPlayers[0].Y, f.FPlayers[0].X)->PixelX - 81);
  }
}

TEST_F(FightSetup, PlayersTakeStartCellsByTheirListPositionWithinTheCapacity) {
  // Camp 1 has six start cells, camp 2 nine: both hold six. With more cells than a
  // zone battle's ten, its capacity is ten whatever the map holds.
  struct Case {
    uint8_t kind;
    int32_t map;
    int camp1, camp2;
    uint8_t listIndex;
    int column;
  };
  // The smaller camp sets the capacity, and the list position wraps round it. With 6 and 9 cells,
  // position 7 gives 7 mod 6 = 1; on map 9601 twelve cells are cut to ten, so position 11 gives 1
  // as well.
  const Case cases[] = {{12, 100, 6, 9, 3, 3},  {12, 100, 6, 9, 7, 1},    {12, 100, 12, 12, 11, 11},
                        {12, 9601, 12, 12, 11, 1}, {12, 9601, 12, 12, 3, 3}};
  for (const Case& c : cases) {
    RenewFight(f);
    f.FBattleKind = c.kind;
    f.FMapId = c.map;
    f.FMapWidth = f.FMapHeight = 1600;
    f.LayoutCells();
    // Cells are opened from column 0 without gaps, so the expected column equals the number of the
    // start cell.
    for (int x = 0; x < c.camp1; ++x) Open(10, x, 1);
    for (int x = 0; x < c.camp2; ++x) Open(30, x, 2);
    Human& o = f.FPlayers[0];
    o.Used = 1;
    o.Side = 1;
    o.ListIndex = c.listIndex;
    // The units are counted before they are deployed, here and in the other deployment tests.
    f.RecountUnits();
    f.DeployUnits();
    EXPECT_EQ(o.Placed, 1);
    EXPECT_EQ(o.Y, 10) << int(c.kind) << " " << c.map << " " << int(c.listIndex);
    EXPECT_EQ(o.X, c.column) << int(c.kind) << " " << c.map << " " << int(c.listIndex);
  }
}

TEST_F(FightSetup, KindNineFoesStepIntoTheFieldAlikeOnEveryClient) {
  // Prepares any fight in the same way and returns the foe's cell. Two separate objects with the
  // same random index stand for two clients, which must agree without exchanging the result.
  const auto deploy = [&](TDZ_Fight& F, int32_t RandIndex) {
    F.FBattleKind = 9;
    F.FFrontAxis = 1;
    F.FRandIndex = RandIndex;
    F.FMapWidth = F.FMapHeight = 1600;
    F.LayoutCells();
    Open(17, 30, 2);
    // Open writes to the fixture's own fight, so the cell is copied into the one being prepared.
    // For the fixture's fight this changes nothing.
    F.FTerrain[17][30] = f.FTerrain[17][30];
    F.FPlayers[0].Used = 1;
    F.FPlayers[0].Side = 1;
    Human& u = F.FNpcs[0];
    u.Used = 1;
    u.Side = 2;
    u.CharId = 321;
    u.Life = 10;
    // The total counts in the placing though one unit is present: column 30 + (7 - 9) / 2 = 29.
    // The row is the start cell's 17 plus 3 to 6, depending on the random index.
    F.FNpcTotal = 9;
    F.RecountUnits();
    F.DeployUnits();
    return std::pair<int, int>{u.Y, u.X};
  };
  for (int32_t index : {0, 5, 77, 200}) {
    RenewFight(f);
    auto other = std::make_unique<TDZ_Fight>();
    const auto a = deploy(f, index);
    const auto b = deploy(*other, index);
    EXPECT_EQ(a, b);
    EXPECT_GE(a.first, 20);
    EXPECT_LE(a.first, 23);
    EXPECT_EQ(a.second, 29) << "nine units: half of 7 - 9 is -1";
  }
}

// Of three open cells the first is full and the second has a side byte of 7, so the unit must pass
// over both and take column 7.
TEST_F(FightSetup, AFullCellAndABadSideByteAreSkipped) {
  f.FBattleKind = 1;
  f.FMapWidth = f.FMapHeight = 800;
  f.LayoutCells();
  Open(5, 5, 2);
  Open(5, 6, 7);  // not a side
  Open(5, 7, 2);
  // A presence of 99 for side 2 fills the cell for that side.
  f.Cell(5, 5)->SidePresence[2] = 99;
  Human& u = f.FNpcs[0];
  u.Used = 1;
  u.Side = 2;
  u.Life = 5;
  f.FNpcTotal = 1;
  f.RecountUnits();
  f.DeployUnits();
  EXPECT_EQ(u.Placed, 1);
  EXPECT_EQ(u.X, 7);
}

TEST_F(FightSetup, TerrainObjectsAreTheSameForOneRandomIndexAndSpareStartCells) {
  // Prepares an open field of 49 by 49 cells with one start cell at row 20, column 24, which lies
  // inside the area where objects may fall.
  const auto field = [](TDZ_Fight& F, int32_t Index, int32_t SubMode) {
    F.FBattleKind = 4;
    F.FFrontAxis = 0;
    F.FSubMode = SubMode;
    F.FRandIndex = Index;
    F.FGridLast = 48;
    for (int y = 0; y <= 48; ++y)
      for (int x = 0; x <= 48; ++x) F.FTerrain[y][x] = {1, 0, 0, 1};
    F.FTerrain[20][24].DeploySide = 1;
    F.PlaceTerrainObjects();
  };
  int placed = 0;
  for (int32_t index : {3, 90}) {
    RenewFight(f);
    auto other = std::make_unique<TDZ_Fight>();
    field(f, index, 0);
    field(*other, index, 0);
    for (int y = 0; y <= 48; ++y)
      for (int x = 0; x <= 48; ++x) {
        const uint8_t type = f.Cell(y, x)->ObjectType;
        ASSERT_EQ(type, other->Cell(y, x)->ObjectType) << y << " " << x;
        // The step cost has to match as well as the object: with a different cost, two clients
        // would disagree about where a unit can walk.
        ASSERT_EQ(f.FTerrain[y][x].StepCost, other->FTerrain[y][x].StepCost);
        if (type == 0) continue;
        ++placed;
        EXPECT_TRUE(x >= 19 && x <= 29 && (y == 19 || y == 20 || y == 21 || y == 28)) << y << " " << x;
        // Type 1 slows a step to a cost of 2; the other types block the cell with 99.
        EXPECT_EQ(f.FTerrain[y][x].StepCost, type == 1 ? 2 : 99);
      }
    EXPECT_EQ(f.Cell(20, 24)->ObjectType, 0) << "a start cell keeps clear";
  }
  // Without this the checks in the loop would also pass on a field where nothing had been placed.
  EXPECT_GT(placed, 0);
  RenewFight(f);
  // Index 3 again, now with sub mode 3, which must leave the whole field free of objects.
  field(f, 3, 3);
  for (int y = 0; y <= 48; ++y)
    for (int x = 0; x <= 48; ++x) ASSERT_EQ(f.Cell(y, x)->ObjectType, 0);
  EXPECT_TRUE(f.IsDeploymentCell(5, 5));
}

// Kind and map decide together: within kind 13 map 9603 has 39 blocked cells and map 9606 none.
// The test compares the number of cells with a step cost of 99, not their positions.
TEST_F(FightSetup, FixedObstaclesBlockTheirMapsCells) {
  struct Case {
    uint8_t kind;
    int32_t map;
    int blocked;
  };
  const Case cases[] = {{13, 9603, 39}, {13, 9606, 0}, {20, 1, 36}, {14, 1713400, 23}, {14, 1713401, 0}};
  for (const Case& c : cases) {
    RenewFight(f);
    f.FBattleKind = c.kind;
    f.FMapId = c.map;
    // Set by hand because no layout is made here; it matches the range scanned below.
    f.FGridLast = 100;
    f.BlockFixedCells();
    int count = 0;
    for (int y = 0; y <= 100; ++y)
      for (int x = 0; x <= 100; ++x) count += f.FTerrain[y][x].StepCost == 99;
    EXPECT_EQ(count, c.blocked) << int(c.kind) << " " << c.map;
  }
}

}  // namespace
