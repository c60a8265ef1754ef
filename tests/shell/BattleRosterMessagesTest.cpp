// The battle's roster (221), start (198), turn values (213) and unit values (222..225,
// 231, 245) on the game stage of the scenario's character (id 10001).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleState.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/KImage.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/FileLog.h"
#include "support/TestLogs.h"
#include "fixtures/BattleRosterWriter.h"
#include "hud/ControlForm.h"
#include "shell/handlers/BattleMessages.h"
#include "shell/stage/StageCtrl.h"
#include "support/TempFolder.h"
#include "WorldStageFixture.h"

namespace {

using namespace fixtures;

// Sends the roster, start, turn and unit value messages and compares the filled units with the
// payload, the map's characters and the NPC table. Handlers work on globals: wb_DZ_Fight for the
// battle, wb_DZ for the scene, wb_Role1 for the own character, so the fixture sets the first two
// after the world stage is up and clears them before it goes down. Tests that build further
// battles must point wb_DZ_Fight back at the fixture's own. Table records, role lists and session
// values changed by a test are restored in its body.
struct BattleRoster : WorldStage {
  std::unique_ptr<TDZ_Fight> fight = std::make_unique<TDZ_Fight>();
  TDZ_Fight& f = *fight;
  TDZ scene;
  void SetUp() override {
    WorldStage::SetUp();
    InstallBattleCases();
    wb_DZ_Fight = fight.get();
    wb_DZ = &scene;
    wb_Role1->FBattleFlag = 0;
  }
  void TearDown() override {
    wb_DZ_Fight = nullptr;
    wb_DZ = nullptr;
    WorldStage::TearDown();
  }
  // The error log of one test, in a folder of its own.
  struct TLogCapture {
    // Declared as a member so that the folder is entered before the constructor body creates the
    // logs, and left only after the destructor has freed them.
    TTempFolder dir{TTempFolder::Enter{}};
    TLogCapture() { CreateTestLogs(); }
    ~TLogCapture() { FreeLogs(); }
    // Counts line ends, so a test can take the number before and after a message and compare the
    // difference.
    static size_t Lines() {
      const std::string log = Slurp(wb_ErrorLog->FileName());
      return static_cast<size_t>(std::count(log.begin(), log.end(), '\n'));
    }
  };
  // The last argument is the size of one entry in bytes. 12 carries a two-byte status field, 11 a
  // one-byte one, and 10 is too short to be used.
  void Roster(uint8_t side, const std::vector<TRosterEntrySpec>& entries, int size = 12) {
    HandleBattleMessage(221, WriteRoster(side, entries, size));
  }
};

// Status bits: 1: 16, 3: 512, 4: 8, 14: 32768, 21: 1 (one bit each).
constexpr uint16_t kBits = 16 | 512 | 8 | 32768 | 1;

// The second roster cuts the status field to its low byte: the bits add up to 33305, whose low
// byte is 25, or 16 + 8 + 1. Statuses 3 and 14 need the upper byte and are lost.
TEST_F(BattleRoster, PlayersTakeTheirStatusBitsAndTheOwnUnitNone) {
  AddOther(20002);
  AddOther(20003);
  Roster(2, {{worldstage::kOwn, 700, 5, kBits}, {20002, 300, 6, kBits}});
  Roster(2, {{20003, 200, 7, kBits}}, 11);
  const Human& own = f.FPlayers[0];
  EXPECT_EQ(own.Id, worldstage::kOwn);
  EXPECT_EQ(own.Life, 700);
  EXPECT_EQ(own.LifeMax, 0) << "no life maximum for the own unit";
  EXPECT_EQ(own.Status[1], 0) << "no status bits for the own unit";
  EXPECT_EQ(own.ObjectIndex, 5);
  EXPECT_EQ(own.Side, 2);
  EXPECT_EQ(own.Name.Str(), "Hero");

  const Human& wide = f.FPlayers[1];
  EXPECT_EQ(wide.Id, 20002);
  EXPECT_EQ(wide.Life, 300);
  EXPECT_EQ(wide.LifeMax, 300);
  const int set12[] = {1, 3, 4, 14};
  for (int k : set12) EXPECT_EQ(wide.Status[k], 1) << k;
  EXPECT_EQ(wide.Status[21], 0) << "the map character's status byte 0 is copied over the bit";
  EXPECT_EQ(wide.Status[2], 0);
  const Human& narrow = f.FPlayers[2];
  EXPECT_EQ(narrow.Id, 20003);
  EXPECT_EQ(narrow.Status[1], 1);
  EXPECT_EQ(narrow.Status[4], 1);
  EXPECT_EQ(narrow.Status[3], 0) << "a one-byte field has no bit above 128";
  EXPECT_EQ(narrow.Status[14], 0);
  EXPECT_EQ(f.FMaxSide, 2);
  // The arrival mark is set on the scene and not on the battle, unlike the flags below.
  EXPECT_EQ(scene.FUnitsArrived, 1);
  EXPECT_EQ(f.FCheckEnd, 1);
  EXPECT_EQ(f.FTerrainChanged, 1);
  // Two rosters, one list: the second message adds its player behind the first two and does not
  // start over.
  EXPECT_EQ(f.FPlayerCount, 3);
}

TEST_F(BattleRoster, MapStatusesZeroAndOneAreCopiedOthersKept) {
  // The character has to be on the map before the roster comes, because its statuses are copied
  // while the entry is read.
  Twb_Man* other = AddOther(20002);
  other->FStatusShown[22] = 1;
  other->FStatusShown[23] = 0;
  other->FStatusShown[24] = 7;
  Roster(1, {{20002, 10, 0, 1 | 4 | 8}});  // statuses 21, 23, 24 from the bits
  const Human& u = f.FPlayers[1];
  EXPECT_EQ(u.Status[21], 0) << "the map's 0 is copied over the bit";
  EXPECT_EQ(u.Status[22], 1) << "the map's 1 is copied";
  EXPECT_EQ(u.Status[23], 0);
  EXPECT_EQ(u.Status[24], 1) << "another map value keeps the bit's";
}

// None of these ids has a character on the map. 30002 passes slot 1 and takes the free slot 2,
// though slot 3 holds its id already; 30001 finds itself in slot 1; 30003 passes 1 to 3 and gets
// 4. The search stops at the first slot that is free or matches.
TEST_F(BattleRoster, AMissingPlayerHasIndexZeroAndNoLifeAndSlotsAreSearchedInOrder) {
  f.FPlayers[1].Used = 1;
  f.FPlayers[1].Id = 30001;
  f.FPlayers[3].Used = 1;
  f.FPlayers[3].Id = 30002;
  Roster(1, {{30002, 50, 0, 0}, {30001, 60, 0, 0}, {30003, 70, 0, 0}});
  EXPECT_EQ(f.FPlayers[2].Id, 30002) << "a free slot before the slot holding the id";
  EXPECT_EQ(f.FPlayers[1].Id, 30001);
  EXPECT_EQ(f.FPlayers[4].Id, 30003);
  EXPECT_EQ(f.FPlayers[4].CharIndex, 0);
  // The entry says 70, but without a map character the life is not taken over.
  EXPECT_EQ(f.FPlayers[4].Life, 0);
  EXPECT_EQ(f.FPlayers[1].Life, 0);
}

TEST_F(BattleRoster, NpcEntriesFromTheTableAndAUsedSlotIsKept) {
  const uint16_t saved = NpcIndexMap[60236];
  const NpcRecord savedRecord = NpcTable[9];
  // An NPC's number leads to its record in two steps, number to index and index to record, so both
  // tables are prepared here and restored at the end.
  NpcIndexMap[60236] = 9;
  NpcTable[9].Word25 = 321;
  NpcTable[9].Dword37 = 4000;
  // The body is read by its digits: 2 would choose the footprint and 3 becomes BodyUnit.
  NpcTable[9].Byte54 = 23;
  ASSERT_NE(wb_ControlForm, nullptr);
  // The pair is owner and life maximum. It is found by the owner and not by its place in the list,
  // and it wins over the table's 4000.
  wb_ControlForm->FMercenaryLives[4] = {777, 6500};
  f.FNpcs[2].Used = 1;
  f.FNpcs[2].Id = 5;
  // Set before the roster arrives, because the entry itself does not carry an owner.
  f.FNpcs[1].OwnerId = 777;
  Roster(3, {{NpcUnitId(1, 60236), 900, 0, 2}, {NpcUnitId(2, 41), 10, 0, 0}});
  const Human& n = f.FNpcs[1];
  EXPECT_EQ(n.Used, 1);
  EXPECT_EQ(n.CharId, 60236);
  EXPECT_EQ(n.CharIndex, 9);
  EXPECT_EQ(n.Figure, 321);
  EXPECT_EQ(n.LifeMax, 6500) << "the mercenary's life maximum of its owner";
  EXPECT_EQ(n.Body, 23);
  EXPECT_EQ(n.Footprint, 0) << "footprint 2 of the body has no cells of its own";
  EXPECT_EQ(n.BodyUnit, 3);
  EXPECT_EQ(n.Life, 900);
  // The entry's status field of 2 sets status 9.
  EXPECT_EQ(n.Status[9], 1);
  EXPECT_EQ(n.Side, 3);
  EXPECT_EQ(f.FNpcs[2].Id, 5) << "a used NPC slot keeps its unit";
  EXPECT_EQ(f.FMaxSide, 3);
  NpcIndexMap[60236] = saved;
  NpcTable[9] = savedRecord;
}

// Every NPC of the roster takes the cells of its footprint: the giants 50001..50005
// a fixed 22 by 22 block whatever their body, bodies 3, 4, 5, 8 and 9 their blocks,
// and any other body none at all.
TEST_F(BattleRoster, NpcEntriesTakeTheFootprintOfTheirBody) {
  // A and B count the cells beyond the first: 21 and 21 make the 22 by 22 block, and 0 and 7 one
  // by eight. Elsewhere the tens digit of the body picks the footprint and the units digit is
  // BodyUnit; 43 gives footprint 4 and unit 3.
  struct TCase {
    int32_t Number;
    uint8_t Body;
    uint8_t Footprint, A, B, BodyUnit;
  };
  // Numbers 49999 and 50006 stand just outside the giants' range and follow their bodies. The
  // giant with body 91 shows that the number wins: footprint 4 and unit 2 where the digits would
  // give 9 and 1.
  const TCase cases[] = {
      {50001, 33, 4, 21, 21, 2}, {50003, 91, 4, 21, 21, 2}, {50005, 12, 4, 21, 21, 2}, {50006, 33, 3, 2, 2, 3},
      {49999, 43, 4, 1, 1, 3},   {41, 33, 3, 2, 2, 3},      {42, 44, 4, 1, 1, 4},      {43, 55, 5, 2, 1, 5},
      {44, 81, 8, 0, 7, 1},      {45, 92, 9, 0, 2, 2},      {46, 27, 0, 0, 0, 7},      {47, 61, 0, 0, 0, 1},
  };
  std::vector<std::pair<size_t, uint16_t>> savedIndices;
  std::vector<std::pair<size_t, NpcRecord>> savedRecords;
  std::vector<TRosterEntrySpec> entries;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const TCase& c = cases[i];
    // Each case gets a record of its own from 20 upward, so one roster can carry all of them at
    // once.
    const size_t number = static_cast<size_t>(c.Number), index = 20 + i;
    savedIndices.emplace_back(number, NpcIndexMap[number]);
    savedRecords.emplace_back(index, NpcTable[index]);
    NpcIndexMap[number] = static_cast<uint16_t>(index);
    NpcTable[index] = NpcRecord{};
    NpcTable[index].Byte54 = c.Body;
    entries.push_back({NpcUnitId(static_cast<int32_t>(i), c.Number), 100, 0, 0});
  }
  Roster(2, entries);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const TCase& c = cases[i];
    const Human& n = f.FNpcs[i];
    // The loop uses EXPECT only: an ASSERT would leave the test here and skip the restoring below.
    SCOPED_TRACE(testing::Message() << "NPC " << c.Number << " body " << int(c.Body));
    EXPECT_EQ(n.CharId, c.Number);
    EXPECT_EQ(n.Footprint, c.Footprint);
    EXPECT_EQ(n.FootprintA, c.A);
    EXPECT_EQ(n.FootprintB, c.B);
    EXPECT_EQ(n.BodyUnit, c.BodyUnit);
  }
  for (auto& [n, i] : savedIndices) NpcIndexMap[n] = i;
  for (auto& [i, r] : savedRecords) NpcTable[i] = r;
}

TEST_F(BattleRoster, ABadNpcEntryLeavesItsSlotFreeAndEndsTheMessage) {
  const uint16_t saved = NpcIndexMap[41];
  // An index the handler refuses, which makes this number the bad entry in the middle of the
  // roster.
  NpcIndexMap[41] = 10'001;
  ASSERT_EQ(wb_ErrorLog, nullptr);
  TLogCapture log;
  Roster(1, {{NpcUnitId(0, 42), 10, 0, 0}, {NpcUnitId(4, 41), 10, 0, 0}, {NpcUnitId(5, 42), 10, 0, 0}});
  EXPECT_EQ(f.FNpcs[0].Used, 1);
  EXPECT_EQ(f.FNpcs[4].Used, 0);
  // The id is cleared too, so no half-filled unit is left in the slot.
  EXPECT_EQ(f.FNpcs[4].Id, 0);
  EXPECT_EQ(f.FNpcs[5].Used, 0) << "the message ends at the bad entry";
  NpcIndexMap[41] = saved;
  Roster(1, {{NpcUnitId(6, 42), 10, 3200, 0}});
  EXPECT_EQ(f.FNpcs[6].Used, 0) << "map object 3200";
  // One line for each of the two refused messages, however many entries were lost with them.
  EXPECT_EQ(log.Lines(), 2u);
}

TEST_F(BattleRoster, ShortEntriesAreDroppedAndEveryCutIsSafe) {
  ASSERT_EQ(wb_ErrorLog, nullptr);
  TLogCapture log;
  Roster(1, {{20002, 10, 0, 0}}, 10);
  EXPECT_EQ(f.FPlayers[1].Used, 0);
  EXPECT_EQ(f.FCheckEnd, 0);
  EXPECT_EQ(log.Lines(), 1u);
  const std::string whole = WriteRoster(2, {{worldstage::kOwn, 1, 0, 3}, {NpcUnitId(0, 42), 2, 0, 3}, {20009, 3, 0, 3}});
  for (size_t n = 0; n <= whole.size(); ++n) {
    auto fresh = std::make_unique<TDZ_Fight>();
    // Each cut gets a new battle, so units from a longer cut cannot hide a failure. That battle is
    // gone at the end of its pass, which is why the global is set back after the loop.
    wb_DZ_Fight = fresh.get();
    const size_t mark = log.Lines();
    HandleBattleMessage(221, whole.substr(0, n));
    EXPECT_LE(log.Lines() - mark, 1u) << n;
  }
  wb_DZ_Fight = fight.get();
}

// Message 198 has no payload and acts on slot 0 only while that slot holds the own character.
// Speed becomes 1 each time it applies; the release and the cleared action come only in the second
// setup, with kind 15 and the role's flag.
TEST_F(BattleRoster, StartValuesOfTheOwnUnit) {
  f.FPlayers[0].Id = 555;
  f.FPlayers[0].Speed = 9;
  HandleBattleMessage(198, "");
  EXPECT_EQ(f.FPlayers[0].Speed, 9) << "slot 0 holds another character";
  f.FPlayers[0].Id = worldstage::kOwn;
  f.FPlayers[0].Action = 4;
  f.FBattleKind = 7;
  HandleBattleMessage(198, "");
  EXPECT_EQ(f.FPlayers[0].Speed, 1);
  EXPECT_EQ(f.FPlayers[0].Released, 0);
  EXPECT_EQ(f.FPlayers[0].Action, 4);
  wb_Role1->FBattleEntryMark1 = 1;  // the role's battle flag
  f.FBattleKind = 15;
  HandleBattleMessage(198, "");
  EXPECT_EQ(f.FPlayers[0].Released, 1);
  EXPECT_EQ(f.FPlayers[0].Action, 0);
}

TEST_F(BattleRoster, TurnValuesOfPlayersByBattleKind) {
  struct Case {
    const char* name;
    uint8_t kind;
    uint8_t kindRole;
    int32_t speed, radius, lifeMax;
  };
  // The message offers speed 30 and radius 5 in each case, so any other number comes from the rule
  // named. The roles are entered for all cases alike; hero 13 counts in kind 11 and hero 22 in
  // kind 13, and the plain case ignores both.
  const Case cases[] = {
      {"plain", 7, 0, 30, 5, 0},          {"kind 5 role 1", 5, 1, 45, 6, 0}, {"kind 5 role 3", 5, 3, 30, 5, 0},
      {"kind 11 hero 13", 11, 0, 20, 6, 0}, {"kind 15", 15, 0, 20, 4, 1000}, {"kind 13 hero 22", 13, 0, 20, 6, 90000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto fresh = std::make_unique<TDZ_Fight>();
    TDZ_Fight& g = *fresh;
    wb_DZ_Fight = fresh.get();
    g.FBattleKind = c.kind;
    g.FPlayers[1].Used = 1;
    g.FPlayers[1].Id = 20002;
    g.FPlayers[1].KindRole = c.kindRole;
    g.FUnitCount = 2;
    wb_SceneCtrl->FTeamRoles[3] = {20002, 13};
    wb_SceneCtrl->FEminentRoles[7] = {20002, 22, 0, 9};
    HandleBattleMessage(213, WriteTurnValues({{20002, 30, 5}}));
    const Human& u = g.FPlayers[1];
    EXPECT_EQ(u.Speed, c.speed);
    EXPECT_EQ(u.MoveRadius, c.radius);
    EXPECT_EQ(u.LifeMax, c.lifeMax);
    // ASSERT because the pointers are followed below.
    ASSERT_NE(u.PictureObj, nullptr);
    ASSERT_NE(u.GunTimer, nullptr);
    EXPECT_EQ(u.GunTimer->FDuration, 5);
    const TKImage* picture = u.PictureObj;
    const KTime* gun = u.GunTimer;
    // The same message again: only the timers are replaced, so a pointer to a timer must not be
    // kept across turns.
    HandleBattleMessage(213, WriteTurnValues({{20002, 30, 5}}));
    EXPECT_EQ(u.PictureObj, picture) << "the picture holder is made once";
    EXPECT_NE(u.GunTimer, gun) << "fresh timers each time";
  }
  wb_SceneCtrl->FTeamRoles = {};
  wb_SceneCtrl->FEminentRoles = {};
  wb_DZ_Fight = fight.get();
}

TEST_F(BattleRoster, TurnValuesUnderTheSectSkillAndTheHalvedMove) {
  Human& own = f.FPlayers[0];
  own.Used = 1;
  own.Id = own.CharId = worldstage::kOwn;
  f.FUnitCount = 1;
  wb_Role1->FSectSkillHold = 1;
  HandleBattleMessage(213, WriteTurnValues({{worldstage::kOwn, 33, 7}}));
  // While the skill holds, the unit gets speed 1 and the real 33 is set aside in the role.
  EXPECT_EQ(own.Speed, 1);
  EXPECT_EQ(wb_Role1->FHeldSpeed, 33);
  wb_Role1->FSectSkillHold = 0;
  SessionValue(&TBattleState::FMoveHalved) = 1;
  HandleBattleMessage(213, WriteTurnValues({{worldstage::kOwn, 33, 7}}));
  // Half of 7 in whole numbers is 3; the full value is kept apart because 3 cannot be doubled back
  // to 7.
  EXPECT_EQ(own.MoveRadius, 3);
  EXPECT_EQ(SessionValue(&TBattleState::FSavedMove), 7);
  // The flag lives in the session and not in this fixture, so it is put back to 0 by hand.
  SessionValue(&TBattleState::FMoveHalved) = 0;
}

TEST_F(BattleRoster, TurnValuesOfNpcs) {
  struct Case {
    uint8_t kind;
    int32_t number;
    int32_t speed, radius, attack, lifeMax;
  };
  // NPC 60991 appears twice: in kind 29 its speed drops from 30 to 24, in kind 7 it does not, so
  // the kind decides with the number. In kind 13 the attack range follows the final radius, 6 with
  // 6 and 5 with 5.
  const Case cases[] = {{29, 60991, 24, 5, 0, 0},    {14, 60720, 1, 5, 0, 0}, {15, 44005, 30, 5, 0, 100000},
                        {13, 58130, 30, 6, 6, 0},    {13, 58090, 30, 5, 5, 0}, {7, 60991, 30, 5, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    auto fresh = std::make_unique<TDZ_Fight>();
    TDZ_Fight& g = *fresh;
    wb_DZ_Fight = fresh.get();
    g.FBattleKind = c.kind;
    Human& n = g.FNpcs[2];
    n.Used = 1;
    n.Id = NpcUnitId(2, c.number);
    n.CharId = c.number;
    g.FUnitCount = 1;
    HandleBattleMessage(213, WriteTurnValues({{n.Id, 30, 5}}));
    EXPECT_EQ(n.Speed, c.speed);
    EXPECT_EQ(n.MoveRadius, c.radius);
    EXPECT_EQ(n.AttackRange, c.attack);
    EXPECT_EQ(n.LifeMax, c.lifeMax);
  }
  // In battle kind 3 on maps 19002 and 19003 the unit's fighting starts again while the
  // scene's activity switch is 0, which the server's event message sets.
  for (const auto& [map, on] : {std::pair{19002, 0}, std::pair{19003, 0}, std::pair{19004, 0}, std::pair{19002, 1}}) {
    wb_DZ->SetActivitySwitch(static_cast<uint8_t>(on));
    auto fresh = std::make_unique<TDZ_Fight>();
    TDZ_Fight& g = *fresh;
    wb_DZ_Fight = fresh.get();
    g.FBattleKind = 3;
    g.FMapId = map;
    Human& n = g.FNpcs[2];
    n.Used = 1;
    n.Id = NpcUnitId(2, 41);
    n.CharId = 41;
    g.FUnitCount = 1;
    HandleBattleMessage(213, WriteTurnValues({{n.Id, 30, 5}}));
    EXPECT_EQ(n.AiParams[0], map == 19004 || on ? 0 : 20) << map << " switch " << on << ": the default sight";
  }
  wb_DZ->SetActivitySwitch(0);
  wb_DZ_Fight = fight.get();
}

TEST_F(BattleRoster, StatusValuesAndTheGuardRule) {
  Human& own = f.FPlayers[0];
  own.Used = 1;
  own.Id = worldstage::kOwn;
  // The side to be restored must differ from the present one, 3 against 1, or the change would not
  // show. Slot 4 holds the guard that the own unit points to.
  own.Side = 3;
  own.SavedSide = 1;
  own.GuardSlot = 4;
  f.FNpcs[4].CharId = 38179;
  f.FPlayers[1].Used = 1;
  f.FPlayers[1].Id = 20002;
  f.FNpcs[6].Used = 1;
  f.FNpcs[6].Id = NpcUnitId(6, 41);
  f.FUnitCount = 2;
  f.FAutoOn = 1;
  HandleBattleMessage(225, WriteStatusValues({{worldstage::kOwn, 4, 5}, {20002, 10, 0}}));
  EXPECT_EQ(own.Status[4], 5);
  // A status of the own unit is written twice, to the battle's unit and to the role.
  EXPECT_EQ(wb_Role1->FStatus[4], 5);
  EXPECT_EQ(own.Side, 1) << "another player's status 10 ending restores the own side";
  EXPECT_EQ(f.FAutoOn, 0);
  EXPECT_EQ(f.FStatusChanged, 1);
  // Lowered by the test, since the handler only raises it; otherwise the kind 9 check would see
  // the flag of the first message.
  f.FStatusChanged = 0;
  f.FBattleKind = 9;
  HandleBattleMessage(225, WriteStatusValues({{f.FNpcs[6].Id, 3, -2}}));
  EXPECT_EQ(f.FNpcs[6].Status[3], 0);
  EXPECT_EQ(f.FStatusChanged, 0) << "kind 9 changes nothing";
  f.FBattleKind = 7;
  HandleBattleMessage(225, WriteStatusValues({{f.FNpcs[6].Id, 3, -2}}));
  // The same message that kind 9 ignored now takes effect, and the value keeps its sign.
  EXPECT_EQ(f.FNpcs[6].Status[3], -2);
  ASSERT_EQ(wb_ErrorLog, nullptr);
  TLogCapture log;
  // The second entry is valid in itself and is lost only because it follows the bad one.
  HandleBattleMessage(225, WriteStatusValues({{20002, 28, 1}, {20002, 2, 1}}));
  EXPECT_EQ(f.FPlayers[1].Status[2], 0) << "status 28 ends the message";
  EXPECT_EQ(log.Lines(), 1u);
}

TEST_F(BattleRoster, SingleUnitValues) {
  f.FPlayers[0].Used = 1;
  f.FPlayers[0].Id = worldstage::kOwn;
  f.FNpcs[3].Used = 1;
  f.FNpcs[3].Id = NpcUnitId(3, 41);
  f.FUnitCount = 1;
  f.FPlayerCount = 1;
  const std::string own = worldstage::U32(worldstage::kOwn);
  HandleBattleMessage(222, own + "\x07");
  EXPECT_EQ(f.FPlayers[0].QueuedCommand, 7);
  HandleBattleMessage(223, "ignored");
  // 223 reads no payload and names no unit; it fills the gauge of slot 0.
  EXPECT_EQ(f.FPlayers[0].Gauge, 43);
  HandleBattleMessage(224, own + worldstage::U32(12345) + worldstage::U32(NpcUnitId(3, 42)) + worldstage::U32(9));
  EXPECT_EQ(f.FPlayers[0].MessageValue, 12345);
  EXPECT_EQ(f.FNpcs[3].MessageValue, 0) << "the slot holds another id";
  // Pairs of unit id and facing. The last byte is too short for another pair and is left over
  // without harm to the two before it.
  HandleBattleMessage(231, own + "\x05" + worldstage::U32(NpcUnitId(3, 41)) + "\x02" + "\x01");
  EXPECT_EQ(f.FPlayers[0].Facing, 5);
  EXPECT_EQ(f.FNpcs[3].Facing, 2);
  HandleBattleMessage(245, own);
  EXPECT_EQ(f.FPlayers[0].HoldsTally, 1);
}

TEST_F(BattleRoster, TheBattleSceneRunsTheBattlesFrame) {
  const uint8_t kind = wb_SceneCtrl->FSceneKind;
  wb_SceneCtrl->FSceneKind = 2;
  wb_SceneCtrl->FAwaitingPlacement = 0;
  wb_SceneCtrl->FSceneWaiting = 0;
  // The timer's counter is compared with its own start value, because frames may have run before
  // the scene kind was changed.
  const int32_t before = f.FTimers[2]->Counter;
  TickAt(wb_NowTime + 30);
  TickAt(wb_NowTime + 30);
  // Put back before the check, so the stage is in order whatever the result.
  wb_SceneCtrl->FSceneKind = kind;
  EXPECT_GE(f.FTimers[2]->Counter, before + 2);
}

}  // namespace
