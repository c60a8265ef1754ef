// Players and NPCs joining a running battle (219, 220, 233, 234), placed (227) and
// leaving (230), and the NPC updates (247, 248), on the game stage of the scenario's
// character (id 10001).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "engine/tables/NpcTable.h"
#include "engine/tables/ShortString.h"
#include "engine/util/FileLog.h"
#include "support/TestLogs.h"
#include "engine/util/NotBuilt.h"
#include "fixtures/BattleActionWriter.h"
#include "fixtures/BattleJoinWriter.h"
#include "fixtures/BattleRosterWriter.h"
#include "hud/NoteForm.h"
#include "platform/SysUtils.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/handlers/BattleMessages.h"
#include "support/TempFolder.h"
#include "world/Car.h"
#include "world/Horse.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "WorldStageFixture.h"

namespace {

using namespace fixtures;

// Feeds hand-written message bodies to HandleBattleMessage and checks what each leaves in the unit
// slots, the cells' presence counts, the battle's flags and the error log. The BattleJoins fixture
// builds a small fight, publishes it through the global pointers the handler works on, and undoes
// its changes to the global NPC tables at the end. A case seeds definitions and slots first, then
// sends its messages, then reads slots by number. Because one fight serves a whole test, cases
// that loop must reset the slots and any flag they check before each round.
constexpr int32_t kGuard = 38179;

struct BattleJoins : WorldStage {
  std::unique_ptr<TDZ_Fight> fight = std::make_unique<TDZ_Fight>();
  // Bound to the object that fight owns, so fight has to stay declared above it: members are
  // initialized in the order of their declaration.
  TDZ_Fight& f = *fight;
  TDZ scene;
  // Old contents of the global NPC tables, each with its position. Define fills both lists and
  // TearDown writes them back, as the tables outlive the test.
  std::vector<std::pair<size_t, NpcRecord>> savedRecords;
  std::vector<std::pair<size_t, uint16_t>> savedIndices;
  // Builds an open field of 21 by 21 cells. The base stage comes up first, and the global pointers
  // are set before a test can send a message.
  void SetUp() override {
    WorldStage::SetUp();
    InstallBattleCases();
    wb_DZ_Fight = fight.get();
    wb_DZ = &scene;
    // The index of the last row and column, not their number: the loops below run from 0 to 20
    // inclusive.
    f.FGridLast = 20;
    for (int32_t y = 0; y <= 20; ++y)
      for (int32_t x = 0; x <= 20; ++x) {
        f.FTerrain[y][x].Open = 1;
        // The field is a diamond: a step in x goes right and down, a step in y left and down. Cell
        // (4, 5) gets PixelX 100 + 160 - 128 = 132 and PixelY 200 + 80 + 64 = 344. Expected
        // drawing positions further down rest on these values.
        f.Cell(y, x)->PixelX = 100 + 32 * x - 32 * y;
        f.Cell(y, x)->PixelY = 200 + 16 * x + 16 * y;
      }
    // Slot 0 is a real slot, so an absent link must be -1; a zero would point at the own unit or
    // the first NPC.
    for (Human* list : {f.FPlayers, f.FNpcs})
      for (int32_t i = 0; i < TDZ_Fight::kUnits; ++i) list[i].GuardSlot = list[i].OwnerSlot = list[i].CartSlot = -1;
  }
  void TearDown() override {
    for (auto& [i, r] : savedRecords) NpcTable[i] = r;
    for (auto& [n, i] : savedIndices) NpcIndexMap[n] = i;
    // The fight and scene are members and live until the fixture is destroyed; clearing the
    // pointers first keeps the base teardown from reaching them through the globals.
    wb_DZ_Fight = nullptr;
    wb_DZ = nullptr;
    WorldStage::TearDown();
  }
  // NPC number Number gets definition Index: life 3000 of 5000, body 43 (footprint 4).
  NpcRecord& Define(int32_t Number, size_t Index, const char* Name = "蛇") {
    // Both old values are saved before anything is overwritten, since TearDown can put back only
    // what is recorded here.
    savedIndices.emplace_back(static_cast<size_t>(Number), NpcIndexMap[static_cast<size_t>(Number)]);
    savedRecords.emplace_back(Index, NpcTable[Index]);
    NpcIndexMap[static_cast<size_t>(Number)] = static_cast<uint16_t>(Index);
    NpcRecord& r = NpcTable[Index];
    // Starts from an empty record, so nothing of the table's former entry shows through in fields
    // that are not set below.
    r = NpcRecord{};
    r.Id = static_cast<uint16_t>(Number);
    SetShortStr(r.Name, Name);
    r.Word25 = 500;
    r.Dword29 = 3000;
    r.Dword37 = 5000;
    r.Byte54 = 43;
    return r;
  }
  // Seats a player directly, without a message. It also adds the unit's presence to its cell and
  // recounts, so that later messages find the slot, the cell and the counts in agreement. The unit
  // has life 100 and is not down.
  Human& Player(int32_t Slot, int32_t Id, uint8_t Side, uint8_t Y, uint8_t X) {
    Human& p = f.FPlayers[Slot];
    p.Used = 1;
    p.Id = p.CharId = Id;
    p.Side = Side;
    p.Y = Y;
    p.X = X;
    p.Life = 100;
    f.AddUnitPresence(1, Y, X, Side, 0);
    f.RecountUnits();
    return p;
  }
  // What a cell holds for one side. One standing unit shows as 99 in these tests, and 0 means that
  // none is counted there.
  uint16_t Presence(int32_t Y, int32_t X, uint8_t Side) { return f.Cell(Y, X)->SidePresence[Side]; }
  // Gives a test its own log files for as long as the object lives. The folder is a member, so it
  // exists before the constructor body creates the logs, and it goes only after the destructor
  // body has freed them.
  struct TLogCapture {
    TTempFolder dir{TTempFolder::Enter{}};
    TLogCapture() { CreateTestLogs(); }
    ~TLogCapture() { FreeLogs(); }
    // Reads the log through the global log object, so it has to be called while a capture is
    // alive.
    static std::string Text() { return Slurp(wb_ErrorLog->FileName()); }
  };
};

// ---- 219 ----

TEST_F(BattleJoins, JoiningPlayersTakeFreeSlotsWithoutACellAndByEntrySize) {
  // One entry size with the status it should yield. The same bits are written each time; only the
  // width of the field changes.
  struct TCase {
    int Size;
    uint16_t Bits;
    int16_t Status14;  // bit 32768: only a two-byte field carries it
  };
  // 32768 | 16 is 0x8010. In a 12-byte entry only the low byte 0x10 gets through, which sets
  // Status[1]; from 13 bytes on the high byte arrives too and sets Status[14]. Size 20 shows that
  // surplus bytes are passed over.
  for (const TCase c : {TCase{12, 32768 | 16, 0}, TCase{13, 32768 | 16, 1}, TCase{20, 32768 | 16, 1}}) {
    SCOPED_TRACE(c.Size);
    for (Human& p : f.FPlayers) p = Human{};
    AddOther(20002);
    // Slots 0 and 2 are taken, so the gap at slot 1 is the first free one; a join that appended
    // after the last used slot would land in 3.
    f.FPlayers[0].Used = 1;
    f.FPlayers[2].Used = 1;
    HandleBattleMessage(219, WriteJoiningPlayers({{NpcUnitId(3, 41), 2, 10, 0, 0}, {20002, 2, 400, 7, c.Bits}}, c.Size));
    const Human& u = f.FPlayers[1];
    EXPECT_EQ(u.Id, 20002) << "the first free slot; the NPC id is ignored";
    EXPECT_EQ(f.FNpcs[3].Used, 0);
    EXPECT_EQ(u.Life, 400);
    EXPECT_EQ(u.LifeMax, 400);
    EXPECT_EQ(u.ObjectIndex, 7);
    EXPECT_EQ(u.Watching, 2);
    EXPECT_EQ(u.Y + u.X + u.PixelX + u.DrawY, 0);
    EXPECT_EQ(u.Status[1], 1);
    EXPECT_EQ(u.Status[14], c.Status14);
    EXPECT_EQ(u.ListIndex, 1);
    EXPECT_EQ(u.Down, 0);
    EXPECT_EQ(f.FRosterChanged, 1);
    EXPECT_EQ(f.FMaxSide, 2);
  }
}

TEST_F(BattleJoins, APlayerNotOnTheMapJoinsDownWithTheFirstMapCharactersLook) {
  // The character at index 0 stands in when an id has no character on the map. Nothing adds 30001
  // here, so the unit borrows this one's name and figure, but the life of 500 sent with it is not
  // taken.
  const Twb_Man* first = wb_ManManager->GetByIndex(0);
  ASSERT_NE(first, nullptr);
  HandleBattleMessage(219, WriteJoiningPlayers({{30001, 1, 500, 0, 0}}));
  const Human& u = f.FPlayers[0];
  EXPECT_EQ(u.Id, 30001) << "slot 0 is searched as well";
  EXPECT_EQ(u.CharIndex, 0);
  EXPECT_EQ(u.Life, 0);
  EXPECT_EQ(u.Down, 1);
  EXPECT_EQ(u.Name.Str(), first->GetName());
  EXPECT_EQ(u.Figure, first->GetFigure());
}

// The life maximum of a joining player: the own character's is the role's, another's
// its life; one not on the map has none of its own and never gets 0, whatever the
// first map character's would be.
TEST_F(BattleJoins, JoiningPlayersTakeTheirLifeMaximumAndNeverZero) {
  wb_Role1->FVitalityMax = 5000;
  AddOther(20002);
  // Slot is where the unit should land: 219 searches from slot 0, while 220 keeps slot 0 for the
  // own character and seats others from slot 1.
  struct TCase {
    int Code;
    uint8_t Kind;
    int32_t Id;
    int32_t Life;
    int32_t Slot;
    int32_t Expected;
  };
  const TCase cases[] = {
      {219, 1, worldstage::kOwn, 300, 0, 5000},  // the role's maximum
      {219, 1, worldstage::kOwn, 6000, 0, 6000}, // raised to the life
      {219, 1, 20002, 400, 0, 400},              // no maximum told: the life
      {219, 1, 30001, 500, 0, 1},                // not on the map: life 0, maximum 1
      {220, 1, 20002, 700, 1, 700},
      {220, 1, 30001, 800, 1, 1},
      {220, 12, 30001, 800, 1, 800},  // kind 12 keeps the life of a missing player
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Code << " kind " << int(c.Kind) << " id " << c.Id << " life " << c.Life);
    // Without the reset the previous case's unit would still hold its slot, and the next one would
    // be seated further on.
    for (Human& p : f.FPlayers) p = Human{};
    // Has to be set before the message, as the handler reads it while applying the entry: the same
    // missing player ends with maximum 1 in kind 1 and 800 in kind 12.
    f.FBattleKind = c.Kind;
    // The 21-byte roster entry ends before the life maximum override, so the expected value must
    // come from the life or the fallback.
    if (c.Code == 219)
      HandleBattleMessage(219, WriteJoiningPlayers({{c.Id, 1, c.Life, 0, 0}}));
    else
      HandleBattleMessage(220, WriteCellRoster({{c.Id, 1, 4, 5, 3, c.Life, 0, 0, 0, 0, 0, 0}}, 21));
    const Human& u = f.FPlayers[c.Slot];
    // Stops here if the unit was seated elsewhere, since the maximum of another slot would say
    // nothing.
    ASSERT_EQ(u.Id, c.Id);
    EXPECT_EQ(u.LifeMax, c.Expected);
  }
}

TEST_F(BattleJoins, JoiningEntriesTooShortOrNoneAreDroppedWithALogLine) {
  TLogCapture log;
  // One byte below the smallest size that is accepted, 12 for message 219; the 220 line below does
  // the same with 19 against 20.
  HandleBattleMessage(219, WriteJoiningPlayers({{20002, 1, 5, 0, 0}}, 11));
  HandleBattleMessage(219, std::string(1, '\0') + std::string(12, '\x01'));
  HandleBattleMessage(220, WriteCellRoster({{20002, 1, 2, 2, 0, 5}}, 19));
  // The two leading zero bytes announce no entries, although the 40 bytes behind them would fill
  // two entries of 20. What the header says decides, not the length of the rest.
  HandleBattleMessage(220, std::string(2, '\0') + std::string(40, '\x01'));
  EXPECT_EQ(f.FPlayers[0].Used + f.FPlayers[1].Used, 0);
  EXPECT_EQ(f.FRosterChanged, 0);
  const std::string text = TLogCapture::Text();
  EXPECT_NE(text.find("battle message 219: entries of 11 bytes"), std::string::npos) << text;
  EXPECT_NE(text.find("battle message 220: entries of 19 bytes"), std::string::npos) << text;
  EXPECT_NE(text.find("battle message 220: a message without entries"), std::string::npos) << text;
}

// ---- 220 ----

TEST_F(BattleJoins, CellRosterEntrySizesDecideTheStatusWidthAndTheOverride) {
  // The expected outcome for one entry size; the entry itself is the same in every round.
  struct TCase {
    int Size;
    int16_t Status14;
    int32_t LifeMax;
  };
  // The sizes sit on both sides of each boundary. At 20 the status field has one byte, at 21 it
  // has two; the override needs five more, so 25 is still one byte short and leaves the maximum at
  // the life of 300, while 26 brings 9000.
  for (const TCase c : {TCase{20, 0, 300}, TCase{21, 1, 300}, TCase{25, 1, 300}, TCase{26, 1, 9000}}) {
    SCOPED_TRACE(c.Size);
    for (Human& p : f.FPlayers) p = Human{};
    AddOther(20002);
    TCellEntrySpec e{20002, 1, 4, 5, 3, 300, 0, 32768 | 16, 0, 77, 1, 9000};
    HandleBattleMessage(220, WriteCellRoster({e}, c.Size));
    const Human& u = f.FPlayers[1];
    EXPECT_EQ(u.Id, 20002);
    EXPECT_EQ(u.Status[1], 1);
    EXPECT_EQ(u.Status[14], c.Status14);
    EXPECT_EQ(u.LifeMax, c.LifeMax);
    EXPECT_EQ(u.OwnerId, 77);
    EXPECT_EQ(u.Facing, 3);
    // The drawing position is the cell's pixel less a fixed offset. For cell (4, 5) that is 132 -
    // 81 = 51 across and 344 - 91 = 253 down.
    EXPECT_EQ(u.PixelX, f.Cell(4, 5)->PixelX - 81);
    EXPECT_EQ(u.DrawY, f.Cell(4, 5)->PixelY - 91);
  }
  EXPECT_EQ(scene.FUnitsArrived, 1);
}

TEST_F(BattleJoins, TheOwnEntryFillsSlotZeroWithoutLifeMaximumStatusesOrPresence) {
  Human& own = f.FPlayers[0];
  // Slot 0 starts out with a foreign id, which shows that the own entry goes there without a
  // search or a comparison of ids.
  own.Used = 1;
  own.Id = 999;
  // Differs from both the life 800 and the override 9000 in the entry, so a maximum written from
  // either source would be noticed.
  own.LifeMax = 123;
  own.GuardSlot = 4;
  // The link in GuardSlot and this number are enough to count as a guard here; the NPC slot is not
  // even marked used.
  f.FNpcs[4].CharId = kGuard;
  HandleBattleMessage(220, WriteCellRoster({{worldstage::kOwn, 1, 6, 7, 2, 800, 3, 0xFFFF, 0, 55, 1, 9000}}));
  EXPECT_EQ(own.Id, worldstage::kOwn);
  EXPECT_EQ(own.Life, 800);
  EXPECT_EQ(own.LifeMax, 123) << "no life maximum and no override for the own unit";
  // The entry carries 0xFFFF, every status bit set, and still none is applied to the own unit.
  EXPECT_EQ(own.Status[1], 0);
  EXPECT_EQ(own.Watching, 1) << "the own guard makes the own unit a watcher";
  EXPECT_EQ(own.Y, 6);
  EXPECT_EQ(Presence(6, 7, 1), 0);
  EXPECT_LT(own.ListIndex, 250);
  EXPECT_EQ(f.FPlayers[1].Used, 0);
}

TEST_F(BattleJoins, AWatchByteSetsTheCellToTheCornerAndAnotherPlayersGuardClearsIt) {
  AddOther(20002);
  // The same guard link has opposite effects: in the test above it makes the own unit a watcher,
  // here it ends the watching of another player.
  f.FPlayers[1].GuardSlot = 4;
  f.FNpcs[4].CharId = kGuard;
  // Slot 1 is free but keeps its guard link from an earlier unit.
  HandleBattleMessage(220, WriteCellRoster({{worldstage::kOwn, 1, 6, 7, 0, 800, 0, 0, 1, 0}, {20002, 2, 8, 9, 0, 300, 0, 0, 2, 0}}));
  EXPECT_EQ(f.FPlayers[0].Watching, 1);
  EXPECT_EQ(f.FPlayers[0].Y + f.FPlayers[0].X, 0);
  const Human& other = f.FPlayers[1];
  EXPECT_EQ(other.Y + other.X, 0);
  EXPECT_EQ(other.Watching, 0) << "a guard turns another player's watching off";
  // The presence follows the corner the unit was moved to, not the cell (8, 9) named in its entry.
  EXPECT_EQ(Presence(0, 0, 2), 99);
}

TEST_F(BattleJoins, OtherPlayersTakeTheRoleBattlesLivesAndStandOnTheirCells) {
  AddOther(20002);
  AddOther(20003);
  // The role is found by the character id, not by position: entry 3 names 20002 as class 5. Player
  // 20003 has no entry in this list and so keeps the 700 sent for it.
  wb_SceneCtrl->FTeamRoles[3] = {20002, 5};
  // The kind selects which role list counts: kind 11 reads the team roles, and kind 13 further
  // down the eminent ones.
  f.FBattleKind = 11;
  HandleBattleMessage(220, WriteCellRoster({{20002, 1, 2, 2, 0, 300}, {20003, 1, 3, 3, 0, 700}, {30009, 2, 4, 4, 0, 600}}));
  EXPECT_EQ(f.FPlayers[1].Class, 5);
  EXPECT_EQ(f.FPlayers[1].Life, 40'000);
  EXPECT_EQ(f.FPlayers[1].LifeMax, 40'000);
  EXPECT_EQ(f.FPlayers[2].Life, 700) << "hero 0 keeps the entry's life";
  EXPECT_EQ(f.FPlayers[2].InnerPower, 1'000);
  EXPECT_EQ(Presence(2, 2, 1), 99);
  EXPECT_EQ(f.FPlayers[3].Life, 0) << "a missing player has no life outside kind 12";
  EXPECT_EQ(f.FPlayers[3].Down, 1);
  EXPECT_EQ(Presence(4, 4, 2), 0);

  for (Human& p : f.FPlayers) p = Human{};
  f.FBattleKind = 12;
  HandleBattleMessage(220, WriteCellRoster({{30009, 2, 4, 4, 0, 600}}));
  EXPECT_EQ(f.FPlayers[1].Life, 600) << "kind 12 keeps a missing player's life";

  for (Human& p : f.FPlayers) p = Human{};
  f.FBattleKind = 13;
  // Character 20003 with class 22 and tag 9. The class brings a maximum of 90,000 in place of the
  // 700 in the entry.
  wb_SceneCtrl->FEminentRoles[7] = {20003, 22, 0, 9};
  HandleBattleMessage(220, WriteCellRoster({{20003, 1, 3, 3, 0, 700}}));
  EXPECT_EQ(f.FPlayers[1].Class, 22);
  EXPECT_EQ(f.FPlayers[1].LifeMax, 90'000);
  EXPECT_EQ(f.FPlayers[1].EminentTag, 9);
}

TEST_F(BattleJoins, NpcEntriesSkipUsedSlotsAndTakeTheirDefinitionGroupNameAndFighting) {
  Define(60236, 9);
  Define(41, 10, "Wolf");
  // Facing 255 in the first entry is no direction but a request for the own unit's facing, so slot
  // 0 gets a value that can be recognised.
  f.FPlayers[0].Facing = 6;
  f.FNpcs[2].Used = 1;
  f.FNpcs[2].Id = 7;
  // Gives group entries to slots 0 to 2 only. Slot 1 takes its name from here; slot 3 lies past
  // the end and falls back to the definition's name, Wolf.
  f.FSetup.Npcs.resize(3);
  f.FSetup.Npcs[1].Name = "Pack leader";
  // Marks the first and a spare byte of slot 1's row, to tell the bytes that get rewritten (42
  // becomes 20) from those that are carried over.
  f.FAiParamTable[1][0] = 42;
  f.FAiParamTable[1][30] = 42;
  // An NPC's unit id contains its slot, so the first entry goes to slot 1 and the third to slot 3;
  // there is no search for a free slot as with players. The third has life 0 and must arrive down.
  HandleBattleMessage(220, WriteCellRoster({{NpcUnitId(1, 60236), 2, 5, 5, 255, 900, 0, 2, 0, 0, 1, 7000},
                                            {NpcUnitId(2, 41), 2, 6, 6, 1, 10},
                                            {NpcUnitId(3, 41), 2, 7, 7, 1, 0}}));
  const Human& n = f.FNpcs[1];
  EXPECT_EQ(n.CharId, 60236);
  EXPECT_EQ(n.ArrivedFree, 1);
  EXPECT_EQ(n.Facing, 6) << "the own unit's facing";
  EXPECT_EQ(n.LifeMax, 7000);
  EXPECT_EQ(n.Footprint, 4);
  EXPECT_EQ(n.Name.Str(), "Pack leader");
  EXPECT_EQ(n.AiParams[0], 20) << "arrived free: the mercenary keeps the default sight";
  EXPECT_EQ(n.AiParams[5], 0) << "and holds no action";
  EXPECT_EQ(n.AiParams[30], 42) << "a spare byte as it was";
  EXPECT_EQ(Presence(5, 5, 2), 99);
  EXPECT_EQ(f.FNpcs[2].Id, 7) << "a used slot is never refreshed";
  EXPECT_EQ(f.FNpcs[3].Name.Str(), "Wolf");
  EXPECT_EQ(f.FNpcs[3].Down, 1);
  EXPECT_EQ(Presence(7, 7, 2), 0);
  // The count is the highest used slot plus one, not the number of NPCs: slots 1, 2 and 3 are in
  // use, which gives 4.
  EXPECT_EQ(f.FNpcCount, 4);
}

// ---- 227 ----

TEST_F(BattleJoins, APlacedUnitMovesItsPresenceAndADownOneLeavesNone) {
  Human& p = Player(1, 20002, 1, 2, 2);
  HandleBattleMessage(227, WriteUnitPlaced(20002, 3, 4, 5));
  EXPECT_EQ(Presence(2, 2, 1), 0);
  EXPECT_EQ(Presence(3, 4, 1), 99);
  EXPECT_EQ(p.Facing, 5);
  EXPECT_EQ(p.DrawX, f.Cell(3, 4)->PixelX - 81);
  // Being down affects only the adding. The presence left at (3, 4) while the unit still stood has
  // to be removed all the same, or the cell would stay occupied.
  p.Down = 1;
  HandleBattleMessage(227, WriteUnitPlaced(20002, 6, 6, 0));
  EXPECT_EQ(Presence(3, 4, 1), 0) << "the old presence goes";
  EXPECT_EQ(Presence(6, 6, 1), 0) << "a down unit adds none";
  EXPECT_EQ(p.Y, 6);
}

TEST_F(BattleJoins, APlacementOffTheGridKeepsTheOldPresence) {
  Player(1, 20002, 1, 2, 2);
  // Row 251 lies past the last row, 20. The placement must be refused before the old presence is
  // taken away, otherwise the unit would keep its cell without being counted on it.
  HandleBattleMessage(227, WriteUnitPlaced(20002, 251, 4, 5));
  EXPECT_EQ(Presence(2, 2, 1), 99);
  EXPECT_EQ(f.FPlayers[1].Y, 2);
  EXPECT_EQ(f.FRosterChanged, 0);
}

TEST_F(BattleJoins, TheOwnUnitPlacedInKind20CentresTheView) {
  // The unit goes from (2, 2) to (3, 3), whose pixel is (100, 296) by the fixture's formula.
  Player(0, worldstage::kOwn, 1, 2, 2);
  f.FBattleKind = 20;
  HandleBattleMessage(227, WriteUnitPlaced(worldstage::kOwn, 3, 3, 0));
  EXPECT_EQ(f.FCentre[0], 3508);
  EXPECT_EQ(f.FCentre[1], 92);
  EXPECT_EQ(f.FViewX, -1400);
}

// ---- 230 ----

TEST_F(BattleJoins, TheOwnUnitLeavingWithAFifthByteStaysAWatcher) {
  Human& own = Player(0, worldstage::kOwn, 1, 4, 4);
  own.Life = 0;
  own.Down = 1;
  // Set to something other than 0, so that the clearing by the message can be seen.
  f.FEndCode = 11;
  f.FRandIndex = 7;
  HandleBattleMessage(230, WriteUnitLeaves(worldstage::kOwn, true));
  EXPECT_EQ(own.Used, 1);
  EXPECT_EQ(own.Watching, 1);
  EXPECT_EQ(own.Side, 0);
  EXPECT_EQ(own.Y + own.X, 0);
  EXPECT_EQ(f.FOwnGone, 0);
  EXPECT_EQ(f.FStage, 6);
  EXPECT_EQ(f.FEndCode, 0);
  // The keyed code of 0 is the random index plus the own id, modulo 200: (7 + 10001) % 200 = 8.
  EXPECT_EQ(f.FEndCodeKeyed, (7 + worldstage::kOwn) % 200);
  EXPECT_EQ(Presence(4, 4, 1), 99) << "the presence is taken from side 0, not the old side";
  ASSERT_NE(scene.FOwnUnitCopy, nullptr);
  // The copy still has side 1 while the unit itself is on side 0, so it must be taken before the
  // unit is turned into a watcher.
  EXPECT_EQ(scene.FOwnUnitCopy->Side, 1);
  // The mark holds the cell where the unit lay, so it too has to be written before the coordinates
  // are set to 0.
  EXPECT_EQ(f.FDownMarks[0][0], 4);
  EXPECT_EQ(f.FEndNow, 1);
}

// The counterpart of the case above: the slot is freed instead of kept, and the presence is taken
// from the side the unit was on.
TEST_F(BattleJoins, TheOwnUnitLeavingWithoutTheFifthByteIsGone) {
  Human& own = Player(0, worldstage::kOwn, 1, 4, 4);
  HandleBattleMessage(230, WriteUnitLeaves(worldstage::kOwn, false));
  EXPECT_EQ(own.Used, 0);
  EXPECT_EQ(f.FOwnGone, 1);
  EXPECT_EQ(Presence(4, 4, 1), 0);
  EXPECT_EQ(f.FPlayerCount, 50) << "no unit left: the default count";
}

// A watcher leaving the battles of kinds 6, 10, 18 and 32 sees the map again at once:
// its scene kind, the view on the own character and the horse beside it.
TEST_F(BattleJoins, AWatcherLeavingSomeBattleKindsGetsTheMapSceneBack) {
  wb_Role1->FId = worldstage::kOwn;
  wb_Role1->FHorseKind = 2;
  Twb_Man& man = *wb_ManManager->FOwnMan;
  ASSERT_NE(wb_MapCtrl, nullptr);
  // Leaves room around the character at (2400, 2000), so that the view can lie 400 to its left and
  // 300 above it, at (2000, 1700), without meeting an edge of the map.
  wb_MapCtrl->SetMapSize(4800, 4800);
  // Kinds 7 and 5 are the counter-cases: the unit becomes a watcher there too, but scene kind,
  // view and horse stay as they were.
  for (const auto& [kind, restored] : {std::pair{6, true}, {10, true}, {18, true}, {32, true}, {7, false}, {5, false}}) {
    SCOPED_TRACE(kind);
    for (Human& p : f.FPlayers) p = Human{};
    f.FBattleKind = static_cast<uint8_t>(kind);
    // A round leaves stage 6 behind, and in the restoring kinds a horse and a moved view as well.
    // All of it is put back, or a later round could pass on what an earlier one did.
    f.FStage = 0;
    wb_SceneCtrl->FSceneKind = 2;
    man.RemoveHorse();
    man.PlaceAt(2400, 2000, 4);
    wb_MapCtrl->FViewX = wb_MapCtrl->FViewY = 0;
    Player(0, worldstage::kOwn, 1, 4, 4);
    HandleBattleMessage(230, WriteUnitLeaves(worldstage::kOwn, true));
    ASSERT_EQ(f.FStage, 6);
    EXPECT_EQ(wb_SceneCtrl->FSceneKind, restored ? Twb_SceneCtrl::SceneKindOfMap(1000, true) : 2);
    EXPECT_EQ(man.FHorse != nullptr, restored);
    EXPECT_EQ(wb_MapCtrl->FViewX, restored ? 2000 : 0);
    EXPECT_EQ(wb_MapCtrl->FViewY, restored ? 1700 : 0);
  }
}

TEST_F(BattleJoins, TheLeavingGuardHandsItsCellAndGaugeToTheOwnUnit) {
  Human& own = Player(0, worldstage::kOwn, 1, 4, 4);
  own.Watching = 1;
  // The link is set from both ends, here and in the guard's OwnerSlot, as a guard brought in by
  // messages would have it.
  own.GuardSlot = 3;
  Human& g = f.FNpcs[3];
  g.Used = 1;
  g.Id = NpcUnitId(3, kGuard);
  g.CharId = kGuard;
  g.OwnerId = worldstage::kOwn;
  g.OwnerSlot = 0;
  g.Side = 1;
  g.Y = 9;
  g.X = 8;
  g.Gauge = 30;
  g.Facing = 2;
  // The guard's fields were written by hand, so the counts must be brought up to date before the
  // message.
  f.RecountUnits();
  HandleBattleMessage(230, WriteUnitLeaves(g.Id, false));
  EXPECT_EQ(g.Used, 0);
  EXPECT_EQ(own.Y, 9);
  EXPECT_EQ(own.X, 8);
  EXPECT_EQ(own.Gauge, 30);
  EXPECT_EQ(own.Facing, 2);
  EXPECT_EQ(own.Watching, 0);
  EXPECT_EQ(own.GuardSlot, -1);
  EXPECT_EQ(Presence(9, 8, 1), 99);
  EXPECT_EQ(g.Y + g.X + g.DrawX, 0);
}

// ---- 233 ----

TEST_F(BattleJoins, ACutNpcArrivalLeavesTheSlotUntouched) {
  Define(40243, 11);
  Player(0, worldstage::kOwn, 1, 4, 4);
  TLogCapture log;
  // An arrival without an owner; its first 14 bytes are enough, as the last step of this test
  // shows.
  const std::string whole = WriteNpcArrival({NpcUnitId(5, 40243), 2, 3, 3, 1, 20, 4, 0, 0});
  for (size_t n = 0; n < 14; ++n) {
    HandleBattleMessage(233, whole.substr(0, n));
    EXPECT_EQ(f.FNpcs[5].Used, 0) << n;
  }
  // With number 40117 and an owner the message has to carry the life as well, so 17 bytes are too
  // few although 14 do for the NPC above.
  const std::string horse = WriteNpcArrival({NpcUnitId(6, 40117), 2, 3, 3, 1, 20, 4, worldstage::kOwn, 50});
  HandleBattleMessage(233, horse.substr(0, 17));
  EXPECT_EQ(f.FNpcs[6].Used, 0) << "a horse needs its life";
  HandleBattleMessage(233, WriteNpcArrival({NpcUnitId(7, 70000), 2, 3, 3, 1, 20, 4, 0, 0}));
  HandleBattleMessage(220, WriteCellRoster({{NpcUnitId(7, 70000), 2, 3, 3, 1, 20}}));
  EXPECT_EQ(f.FNpcs[7].Used, 0) << "an NPC number past the index map";
  // The same bytes at the first sufficient length are accepted, which proves that the shorter ones
  // failed for their length and not for the slot or the definition.
  HandleBattleMessage(233, whole.substr(0, 14));
  EXPECT_EQ(f.FNpcs[5].Used, 1);
}

TEST_F(BattleJoins, TheSnakeKingArrivesWithItsNoticeAndShowAndTakesADeploymentCell) {
  Define(40243, 11, "万毒蛇王");
  Player(0, worldstage::kOwn, 1, 4, 4);
  f.FBattleKind = 7;
  // The arrival names cell (0, 0), and the NPC is put on a deployment cell of its side instead.
  // Two are offered, to fix the order of the search.
  f.FTerrain[3][5].DeploySide = 2;
  f.FTerrain[2][9].DeploySide = 2;
  std::vector<std::string> notBuilt;
  const TNotBuiltSink saved = SetNotBuiltSink([&](const std::string& What) { notBuilt.push_back(What); });
  HandleBattleMessage(233, WriteNpcArrival({NpcUnitId(5, 40243), 2, 0, 0, 1, 20, 4, 0, 0}));
  // Put back before the first ASSERT, which may leave the test early: the sink refers to the local
  // list and must not outlive it.
  SetNotBuiltSink(saved);
  const Human& n = f.FNpcs[5];
  EXPECT_EQ(n.Name.Str(), "万毒蛇王");
  // The life comes from the definition made above; the message has none for this NPC. Speed 20 and
  // radius 4 below are the message's own.
  EXPECT_EQ(n.Life, 3000);
  EXPECT_EQ(n.Y, 2) << "rows outer: (2, 9) before (3, 5)";
  EXPECT_EQ(n.X, 9);
  EXPECT_EQ(n.Speed, 20);
  EXPECT_EQ(n.MoveRadius, 4);
  EXPECT_EQ(f.FSnakeShow, 1);
  EXPECT_EQ(f.FRosterChanged, 1);
  EXPECT_EQ(f.FNpcCount, 6);
  ASSERT_NE(wb_NoteForm, nullptr);
  // The new cell goes out as command 227, whose body is built (its bytes are the
  // battle requests' test): no stand-in is reported for it.
  const bool reported = std::any_of(notBuilt.begin(), notBuilt.end(),
                                    [](const std::string& w) { return w.find("(mode 1, param 5)") != std::string::npos; });
  EXPECT_FALSE(reported);
}

TEST_F(BattleJoins, KindThirteenNpcsTakeTheirLifeAndTheLastFallenFoesName) {
  f.FBattleKind = 13;
  struct TCase {
    int32_t Number;
    int32_t Life;
  };
  int32_t slot = 0;
  for (const TCase c : {TCase{58128, 90'000}, TCase{58129, 90'000}, TCase{58130, 70'000}, TCase{58135, 50'000}}) {
    // Each number gets a table position of its own, 20 to 23, so no definition replaces one made
    // in an earlier round.
    Define(c.Number, 20 + static_cast<size_t>(slot));
    HandleBattleMessage(233, WriteNpcArrival({NpcUnitId(slot, c.Number), 2, 3, 3, 1, 20, 4, 0, 0}));
    EXPECT_EQ(f.FNpcs[slot].LifeMax, c.Life) << c.Number;
    // The message says 4, so the 6 comes from the battle kind, as does the life in place of the
    // definition's 5000.
    EXPECT_EQ(f.FNpcs[slot].MoveRadius, 6);
    EXPECT_EQ(f.FNpcs[slot].AttackRange, 7);
    ++slot;
  }
  // The kept name applies when the arriving number matches. The definition still carries the
  // default name, so the expected one can only come from here.
  f.FAddNpc.NpcNumber = 58130;
  f.FAddNpc.Name = "旧敌";
  HandleBattleMessage(233, WriteNpcArrival({NpcUnitId(9, 58130), 2, 3, 3, 1, 20, 4, 0, 0}));
  EXPECT_EQ(f.FNpcs[9].Name.Str(), "旧敌");
}

// ---- 234, 247, 248 ----

TEST_F(BattleJoins, TheOwnCartJoinsOnItsOwnersSideNearItAndNeedsAnOwner) {
  Define(47037, 12, "镖车");
  Human& own = Player(0, worldstage::kOwn, 3, 4, 4);
  own.Facing = 1;
  f.FBattleKind = 7;
  // The only deployment cell on the field, so the cart's position has just one possible answer.
  f.FTerrain[6][6].DeploySide = 2;
  TLogCapture log;
  HandleBattleMessage(234, WriteCartArrival({NpcUnitId(2, 47037), 30, 3, 4242, 7, 200, 1}));
  EXPECT_EQ(f.FNpcs[2].Used, 0) << "no owner among the players";
  HandleBattleMessage(234, WriteCartArrival({NpcUnitId(2, 47037), 30, 3, worldstage::kOwn, 7, 200, 1}).substr(0, 16));
  EXPECT_EQ(f.FNpcs[2].Used, 0);
  HandleBattleMessage(234, WriteCartArrival({NpcUnitId(2, 47037), 30, 3, worldstage::kOwn, 7, 200, 1}));
  const Human& c = f.FNpcs[2];
  EXPECT_EQ(c.Used, 1);
  // Level 7 gives 7 * 50 + 100 = 450. The maximum follows from the level, while the life of 200 is
  // taken as sent.
  EXPECT_EQ(c.LifeMax, 7 * 50 + 100);
  EXPECT_EQ(c.Life, 200);
  EXPECT_EQ(c.Side, 3);
  EXPECT_EQ(c.Y, 6) << "side 3 deploys on side 2's cells";
  EXPECT_EQ(c.OwnerSlot, 0);
  EXPECT_EQ(own.CartSlot, 2);
  // From the owner's cell at pixel (100, 328) to the cart's at (100, 392), straight down the
  // screen; the last argument is the owner's facing.
  EXPECT_EQ(c.Facing, TDZ_Fight::DirectionTo(f.Cell(4, 4)->PixelX, f.Cell(4, 4)->PixelY, f.Cell(6, 6)->PixelX,
                                             f.Cell(6, 6)->PixelY, 1));
  EXPECT_EQ(c.Name.Str(), "镖车") << "no cart object: the definition's name";

  // The second entry names an empty slot and must not create a cart there. For the first, level 10
  // gives 10 * 50 + 100 = 600.
  HandleBattleMessage(248, WriteCartValues({{NpcUnitId(2, 47037), 10, 4}, {NpcUnitId(3, 47037), 50, 5}}));
  EXPECT_EQ(c.LifeMax, 600);
  EXPECT_EQ(c.FollowMode, 4);
  EXPECT_EQ(f.FNpcs[3].Used, 0);
  EXPECT_EQ(c.AiParams[5], 1) << "mode 4 holds";
  // Cleared by hand, so that the 1 found after the next message must have been written by it. That
  // message has the right slot but another number, and so does not match the cart's id.
  f.FNpcs[2].AiParams[5] = 0;
  HandleBattleMessage(247, WriteFollowMode(NpcUnitId(2, 1), 6));
  EXPECT_EQ(c.FollowMode, 4) << "another id leaves the mode";
  EXPECT_EQ(c.AiParams[5], 1) << "the fighting restarts anyway";
  HandleBattleMessage(247, WriteFollowMode(NpcUnitId(2, 47037), 6));
  EXPECT_EQ(c.FollowMode, 6);
  EXPECT_EQ(c.AiParams[0], 2) << "mode 6 sees 2 cells";
}

// ---- sides past the last, wherever a unit's side enters ----

// Side 254 is the last a cell counts; 255 is refused with its log line where the
// message brings it, and what the message applied before it stands. The accepted
// unit then moves over the grid, whose sums run up to the highest side.
TEST_F(BattleJoins, ASidePastTheLastIsRefusedWhereItEntersAndWhatCameBeforeStands) {
  Define(40243, 11);
  // One message code with its accepted and its refused unit. Payloads is a list because 221 and
  // 233 bring one side per message, so two messages are needed there.
  struct TCase {
    uint8_t Code;
    std::vector<std::string> Payloads;
    bool Npc;
    int32_t Accepted, Refused;  // slots
    bool Present;               // both players stand in slots 1 and 2 beforehand (side 1)
  };
  // The accepted unit comes first in each case. That order is what shows that a refusal leaves
  // earlier work in place.
  const TCase cases[] = {
      {214, {WriteUnitSides({{20002, 254}, {20003, 255}})}, false, 1, 2, true},
      {219, {WriteJoiningPlayers({{20002, 254, 400, 0, 0}, {20003, 255, 400, 0, 0}})}, false, 1, 2, false},
      {220, {WriteCellRoster({{20002, 254, 2, 2, 0, 300}, {20003, 255, 3, 3, 0, 700}})}, false, 1, 2, false},
      {221, {WriteRoster(254, {{20002, 300}}), WriteRoster(255, {{20003, 700}})}, false, 1, 2, false},
      {233,
       {WriteNpcArrival({NpcUnitId(5, 40243), 254, 3, 3, 1, 20, 4, 0, 0}),
        WriteNpcArrival({NpcUnitId(6, 40243), 255, 4, 4, 1, 20, 4, 0, 0})},
       true, 5, 6, false},
  };
  for (const TCase& c : cases) {
    // Cast because a uint8_t would be printed as a character, not as a number.
    SCOPED_TRACE(static_cast<int>(c.Code));
    for (Human* list : {f.FPlayers, f.FNpcs})
      for (int32_t i = 0; i < TDZ_Fight::kUnits; ++i) {
        list[i] = Human{};
        list[i].GuardSlot = list[i].OwnerSlot = list[i].CartSlot = -1;
      }
    // Would otherwise still be 254 from the previous case and hide a message that fails to raise
    // it.
    f.FMaxSide = 0;
    AddOther(20002);
    AddOther(20003);
    Player(0, worldstage::kOwn, 1, 4, 4);
    // Message 214 changes the sides of units already in the battle, so both must be seated first;
    // the other codes bring the units in themselves.
    if (c.Present) {
      Player(1, 20002, 1, 2, 2);
      Player(2, 20003, 1, 3, 3);
    }
    // A new log for each round, so that a line from an earlier code cannot satisfy the search
    // below.
    TLogCapture log;
    for (const std::string& payload : c.Payloads) HandleBattleMessage(c.Code, payload);
    Human* list = c.Npc ? f.FNpcs : f.FPlayers;
    const Human& accepted = list[c.Accepted];
    EXPECT_EQ(accepted.Used, 1);
    EXPECT_EQ(accepted.Side, 254);
    EXPECT_EQ(f.FMaxSide, 254);
    const Human& refused = list[c.Refused];
    // A refused newcomer leaves its slot empty, whereas a refused change of side leaves the unit
    // in the battle on side 1.
    EXPECT_EQ(refused.Used, c.Present ? 1 : 0);
    EXPECT_EQ(refused.Side, c.Present ? 1 : 0);
    const std::string text = TLogCapture::Text();
    EXPECT_NE(text.find(Format("battle message %d: the side 255 is past the last side 254", c.Code)), std::string::npos)
        << text;
    f.RecountUnits();
    // No expectation follows these calls: the check is that they run through with 254 as the
    // highest side.
    f.MarkReachableCells(accepted.Y, accepted.X, accepted.Side, 13, 0);
    f.SumCellPresence(accepted.Y, accepted.X, accepted.Side);
  }
}

}  // namespace
