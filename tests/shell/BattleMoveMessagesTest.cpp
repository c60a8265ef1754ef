// The unit moves of a running battle (211 player units, 212 NPC units): the presence
// moves, a path is built from the old cell, the unit turns and sets out; a 211 checks
// the own unit's cell and moves the stance counters.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "battle/BattleGrids.h"
#include "battle/DZ_Fight.h"
#include "battle/FightPathOracle.h"
#include "fixtures/BattleMoveWriter.h"
#include "fixtures/BattleRosterWriter.h"
#include "support/OwnSender.h"
#include "shell/handlers/BattleMessages.h"
#include "world/SceneState.h"

namespace {

using namespace fixtures;

// Feeds single 211 and 212 payloads to HandleBattleMessage and checks what they leave in a
// TDZ_Fight: unit fields, cell presence, path and stance counters. The handler finds its battle
// through the global wb_DZ_Fight, so each fixture points it at its own fight before the first
// message. The plain fixture covers the movement itself, with one test running an oracle on a
// second, equal battle. The later fixture adds an own character, a sender and a scene, and covers
// the checks on slot 0's cell, whose results are sent bytes, notes or an end code.
struct BattleMoves : ::testing::Test {
  std::unique_ptr<TDZ_Fight> fight = std::make_unique<TDZ_Fight>();
  // Bound to the object that the member above owns, so it has to stay declared after it: members
  // are initialised in declaration order.
  TDZ_Fight& f = *fight;
  void SetUp() override {
    InstallBattleCases();
    wb_DZ_Fight = fight.get();
    grids::OpenField(f, 20);
    f.FBattleKind = 7;
    f.TrackMaxSide(2);
    f.FPlayerCount = 3;
    f.FUnitCount = 50;
  }
  void TearDown() override { wb_DZ_Fight = nullptr; }
  // Puts a unit on a cell as an earlier message would have left it. Row goes to Y and column to X.
  // The footprint is read from the unit as it stands, so a test that wants another shape must set
  // it before this call.
  Human& Place(Human& u, int32_t id, uint8_t side, uint8_t row, uint8_t column) {
    u.Used = 1;
    u.Id = id;
    u.Side = side;
    u.Y = row;
    u.X = column;
    // Nonzero on purpose: a move resets the gauge, the act flag and the queued command to 0, and a
    // reset shows only against other starting values. Facing 3 is the old direction that the turn
    // starts from.
    u.Gauge = 20;
    u.ActFlag = 1;
    u.QueuedCommand = 4;
    u.Facing = 3;
    f.AddUnitPresence(1, row, column, side, u.Footprint);
    return u;
  }
  // The cell pointer is used without a null check, so row and column must lie on the grid.
  uint16_t Presence(int row, int column, int side) { return f.Cell(row, column)->SidePresence[side]; }
};

// Walks four columns along row 10. Distance 1 at (10, 11) tells where the flood began: from column
// 10 that cell is one step away, from the goal in column 14 it would be three.
TEST_F(BattleMoves, AnNpcWalksItsPathToTheNewCell) {
  // The first argument is the slot: a unit built with 2 has to sit in FNpcs[2], or the message
  // does not find it.
  const int32_t id = NpcUnitId(2, 77);
  Human& u = Place(f.FNpcs[2], id, 2, 10, 10);
  HandleBattleMessage(212, WriteUnitMove(id, 10, 14));
  EXPECT_EQ(u.Y, 10);
  EXPECT_EQ(u.X, 14);
  // The unit's presence is 99 on its own cell and 1 on the neighbour. The old cell is four columns
  // off, beyond the reach of both marks, so a plain 0 proves the removal.
  EXPECT_EQ(Presence(10, 10, 2), 0);
  EXPECT_EQ(Presence(10, 14, 2), 99);
  EXPECT_EQ(Presence(10, 15, 2), 1);
  // A clear line: goal, goal, the old cell, walked from the old cell.
  EXPECT_EQ(u.PathCursor, 2);
  // Waypoints are stored backwards, goal first, so cursor 2 stands on the old cell in Path[2] and
  // the walk counts down to Path[0]. Only X is compared, as both ends share row 10.
  EXPECT_EQ(u.Path[0].X, 14);
  EXPECT_EQ(u.Path[2].X, 10);
  const CellRd &to = *f.Cell(10, 14), &from = *f.Cell(10, 10);
  // The arguments are the new cell, the old cell and then the facing before the move, 3 from
  // Place. The expected value comes from the same function, so this pins which points are passed
  // and not the formula.
  EXPECT_EQ(u.Facing, TDZ_Fight::DirectionTo(to.PixelX, to.PixelY, from.PixelX, from.PixelY, 3));
  // The draw position is taken from the new cell at once, shifted by 81 and 91 pixels and by the
  // view's corner; it does not wait for the walk.
  EXPECT_EQ(u.DrawX, to.PixelX - 81 - f.FViewX);
  EXPECT_EQ(u.DrawY, to.PixelY - 91 - f.FViewY);
  EXPECT_EQ(u.Gauge, 0);
  EXPECT_EQ(u.Action, 1);
  EXPECT_EQ(u.ActFlag, 0);
  EXPECT_EQ(u.QueuedCommand, 0);
  // A 212 raises the NPC flag and leaves the roster flag alone; the next test shows the reverse
  // for 211.
  EXPECT_EQ(f.FNpcsMoved, 1);
  EXPECT_EQ(f.FRosterChanged, 0);
  // The flood was made from the old cell.
  EXPECT_EQ(f.Cell(10, 11)->MoveDist, 1);
}

// Slot 0 is skipped completely, without even a roster flag. For slot 1 the gauge depends on
// whether the cell changes, while the act flag is cleared in both cases.
TEST_F(BattleMoves, APlayerUnitMovesTheOwnUnitNever) {
  Human& own = Place(f.FPlayers[0], 5001, 1, 3, 3);
  Human& u = Place(f.FPlayers[1], 5002, 1, 12, 12);
  HandleBattleMessage(211, WriteUnitMove(5001, 4, 4));
  EXPECT_EQ(own.Y, 3) << "slot 0 is never moved by the message";
  EXPECT_EQ(f.FRosterChanged, 0);
  // The same cell again: the gauge stays, the path and presence are rebuilt.
  HandleBattleMessage(211, WriteUnitMove(5002, 12, 12));
  EXPECT_EQ(u.Gauge, 20);
  // Exactly 99, as after a single placement: the old presence was taken off before the new one was
  // added, even though both are the same cell.
  EXPECT_EQ(Presence(12, 12, 1), 99);
  EXPECT_EQ(u.ActFlag, 0);
  // Only the column changes, 12 to 9, and that is enough to empty the gauge.
  HandleBattleMessage(211, WriteUnitMove(5002, 12, 9));
  EXPECT_EQ(u.X, 9);
  EXPECT_EQ(u.Gauge, 0);
  EXPECT_EQ(Presence(12, 12, 1), 0);
  EXPECT_EQ(f.FRosterChanged, 1);
  EXPECT_EQ(f.FNpcsMoved, 0);
}

// The length alone decides between walk and leap, and it must match exactly: a leap payload with
// one more byte, eight in all, is treated as a walk.
TEST_F(BattleMoves, OnlyASevenBytePayloadLeaps) {
  const int32_t id = NpcUnitId(0, 9);
  Human& u = Place(f.FNpcs[0], id, 2, 5, 5);
  struct Case {
    std::string payload;
    bool leaps;
  };
  // The cases share one unit and build on each other: it walks to (5, 8), leaps to (8, 8) and then
  // walks to (8, 5), so their order matters.
  const Case cases[] = {
      {WriteUnitMove(id, 5, 8), false},
      {WriteUnitLeap(id, 8, 8, 2), true},
      {WriteUnitLeap(id, 8, 5, 3) + std::string(1, '\0'), false},
  };
  for (const Case& k : cases) {
    // Values that no case here produces, so an untouched field can be told from one that was
    // written. They are set again for each case because the leap overwrites them.
    u.LeapMode = 9;
    u.LeapLength = -1;
    // The leap is measured from this previous draw position and not from the old cell.
    u.PrevDrawX = 100;
    u.PrevDrawY = 40;
    HandleBattleMessage(212, k.payload);
    EXPECT_EQ(u.LeapMode, k.leaps ? 2 : 9) << k.payload.size();
    if (!k.leaps) {
      EXPECT_EQ(u.LeapLength, -1) << k.payload.size();
      continue;
    }
    // A leap has no waypoints to walk down, so the cursor is already at 0, where a clear walk
    // starts at 2.
    EXPECT_EQ(u.PathCursor, 0);
    const double dx = u.DrawX - 100, dy = u.DrawY - 40;
    // The straight distance in pixels, rounded to the nearest whole number: a shift of 30 and 40
    // would give 50.
    EXPECT_EQ(u.LeapLength, std::lround(std::sqrt(dx * dx + dy * dy)));
  }
}

TEST_F(BattleMoves, UnknownUnitsAndCellsBeyondTheGrid) {
  const int32_t id = NpcUnitId(4, 12);
  Human& u = Place(f.FNpcs[4], id, 2, 6, 6);
  // Right slot, wrong number: slot 4 holds number 12, so the full id has to match and not just the
  // slot. The next two ids are a negative and a very large one.
  HandleBattleMessage(212, WriteUnitMove(NpcUnitId(4, 13), 7, 7));
  HandleBattleMessage(212, WriteUnitMove(-5, 7, 7));
  HandleBattleMessage(212, WriteUnitMove(2'000'000'000, 7, 7));
  EXPECT_EQ(u.Y, 6) << "no unit of that id";
  EXPECT_EQ(Presence(6, 6, 2), 99);
  // A new cell past the grid ends the move before anything changes: the unit keeps
  // its presence on the old cell.
  HandleBattleMessage(212, WriteUnitMove(id, 251, 7));
  EXPECT_EQ(u.Y, 6);
  EXPECT_EQ(Presence(6, 6, 2), 99);
  EXPECT_EQ(u.ActFlag, 1);
  f.FPlayers[1] = {};
  Place(f.FPlayers[1], 5005, 1, 8, 8);
  // Here only the column is off the grid and the row is valid, the opposite of the NPC case above,
  // so both coordinates are covered.
  HandleBattleMessage(211, WriteUnitMove(5005, 3, 255));
  EXPECT_EQ(Presence(8, 8, 1), 99);
  EXPECT_EQ(f.FRosterChanged, 0);
  // A cut payload moves nothing.
  HandleBattleMessage(212, WriteUnitMove(id, 7, 7).substr(0, 5));
  EXPECT_EQ(u.Y, 6);
}

// Both battles start from the same seed and the same units. One gets the messages; on the other
// the test performs the steps itself through the oracle. Path and cells are compared after each
// message, so the first difference is reported with its message number.
TEST_F(BattleMoves, BurstsOfMovesFloodAndSearchAsTheOracleDoes) {
  std::unique_ptr<TDZ_Fight> theirs = std::make_unique<TDZ_Fight>();
  TDZ_Fight& o = *theirs;
  std::mt19937 rng(128);
  grids::TRandomSpec spec;
  spec.Last = 30;
  spec.Costs = {1, 1, 2, 5, 99};
  for (TDZ_Fight* z : {&f, &o}) {
    grids::RandomField(*z, 1280, spec);
    z->FBattleKind = 19;  // the unit's own radius floods
    z->FPlayerCount = 6;
    z->FUnitCount = 6;
    z->FNpcCount = 6;
  }
  // Both bounds are included, so a goal can be any row or column from 0 to 30 and never leaves the
  // grid.
  std::uniform_int_distribution<int> at(0, spec.Last);
  // Starts at 1 because a 211 does not move slot 0, and the two battles would part at once.
  for (int slot = 1; slot < 6; ++slot)
    for (TDZ_Fight* z : {&f, &o}) {
      Human& p = z->FPlayers[slot];
      // Player radii grow with the slot, 7, 10, 13, 16, 19, while those of the NPCs shrink, 18
      // down to 10, so the floods differ in size.
      p.Used = 1, p.Id = 7000 + slot, p.Side = 1, p.MoveRadius = static_cast<uint8_t>(4 + 3 * slot);
      Human& n = z->FNpcs[slot];
      n.Used = 1, n.Id = NpcUnitId(slot, 50 + slot), n.Side = 2, n.MoveRadius = static_cast<uint8_t>(20 - 2 * slot);
      n.Footprint = static_cast<uint8_t>(slot % 2 == 0 ? 3 : 0);
      // Players stand on one diagonal and NPCs on the other. In slot 3 both land on (15, 15), so
      // two sides share a cell from the start.
      p.Y = p.X = static_cast<uint8_t>(5 * slot);
      n.Y = static_cast<uint8_t>(5 * slot), n.X = static_cast<uint8_t>(30 - 5 * slot);
      z->AddUnitPresence(1, p.Y, p.X, p.Side, 0);
      z->AddUnitPresence(1, n.Y, n.X, n.Side, n.Footprint);
    }
  for (int message = 0; message < 60; ++message) {
    const bool npc = message % 2 == 1;
    // Gives pairs of messages to one slot: 0 and 1 go to player 1 and NPC 1, 2 and 3 to slot 2,
    // and message 10 is back at slot 1. In 60 messages each of the ten units moves six times.
    const int slot = 1 + message / 2 % 5;
    const auto gy = static_cast<uint8_t>(at(rng)), gx = static_cast<uint8_t>(at(rng));
    Human& u = npc ? f.FNpcs[slot] : f.FPlayers[slot];
    Human& w = npc ? o.FNpcs[slot] : o.FPlayers[slot];
    const uint8_t shape = npc ? w.Footprint : 0;
    HandleBattleMessage(npc ? 212 : 211, WriteUnitMove(u.Id, gy, gx));
    // The order is the rule under test: flood from the old cell while the unit still counts there,
    // take its presence off, search the path, then add it at the goal. Y and X may change only
    // after the search, since the first three steps need the old cell.
    oracle::MarkReachableCells(o, w.Y, w.X, w.Side, w.MoveRadius, 0);
    o.RemoveUnitPresence(1, w.Y, w.X, w.Side, shape);
    oracle::FindBattlePath(o, 0, gy, gx, w.Y, w.X, npc ? 2 : 1, slot);
    w.Y = gy;
    w.X = gx;
    o.AddUnitPresence(1, gy, gx, w.Side, shape);
    const std::string what = "message " + std::to_string(message);
    // ASSERT and not EXPECT: one difference would carry into all later messages and bury the first
    // one.
    ASSERT_EQ(u.PathCount, w.PathCount) << what;
    ASSERT_EQ(u.PathCursor, w.PathCursor) << what;
    // PathCount is the index of the last waypoint, so the loop includes it.
    for (int i = 0; i <= u.PathCount; ++i) {
      ASSERT_EQ(u.Path[i].Y, w.Path[i].Y) << what << " waypoint " << i;
      ASSERT_EQ(u.Path[i].X, w.Path[i].X) << what << " waypoint " << i;
    }
    for (int r = 0; r <= spec.Last; ++r)
      for (int c = 0; c <= spec.Last; ++c) {
        const CellRd &a = *f.Cell(r, c), &b = *o.Cell(r, c);
        ASSERT_EQ(a.MoveDist, b.MoveDist) << what << " at " << r << "," << c;
        ASSERT_EQ(a.SidePresence[1], b.SidePresence[1]) << what << " at " << r << "," << c;
        ASSERT_EQ(a.SidePresence[2], b.SidePresence[2]) << what << " at " << r << "," << c;
      }
  }
}

// The stance is read out of FormationState: 412801 / 100 is 4128, less 4126 gives stance 2, whose
// counter is StanceCount[1], one below the stance number.
TEST_F(BattleMoves, TheStanceCountersFollowAUnitInAStance) {
  Place(f.FPlayers[0], 5001, 1, 3, 3);
  Human& u = Place(f.FPlayers[1], 5002, 1, 12, 12);
  // Stance 2; the cells it raised, by (X, Y).
  u.FormationState = (4126 + 2) * 100 + 1;
  const uint8_t cells[5][2] = {{12, 11}, {12, 13}, {11, 12}, {13, 12}, {12, 12}};
  for (int j = 0; j < 5; ++j) {
    u.FormationCells[j][0] = cells[j][0];
    u.FormationCells[j][1] = cells[j][1];
    // The list holds (X, Y) but Cell takes (row, column), hence the swapped indices. The fifth
    // cell starts at 0 to show that lowering stops there; the other four go from 2 to 1.
    f.Cell(cells[j][1], cells[j][0])->StanceCount[1] = j == 4 ? 0 : 2;
  }
  // The counter of stance 1 on a cell the unit also raised, to catch a lowering that hits the
  // wrong stance.
  f.Cell(11, 12)->StanceCount[0] = 5;
  HandleBattleMessage(211, WriteUnitMove(5002, 12, 14));
  EXPECT_EQ(u.X, 14);
  // Lowered (never below 0), then the stance is entered around the new cell, which
  // raises (X 12, Y 12) again among its five.
  for (int j = 0; j < 5; ++j) EXPECT_EQ(f.Cell(cells[j][1], cells[j][0])->StanceCount[1], 1) << j;
  EXPECT_EQ(f.Cell(12, 14)->StanceCount[1], 1);
  // The recorded cells now belong to the new place: X 16 is two columns right of the unit's column
  // 14. The next move will lower these and not the old five.
  EXPECT_EQ(u.FormationCells[4][0], 16);
  EXPECT_EQ(f.Cell(11, 12)->StanceCount[0], 5) << "other stances keep theirs";
  // A stance number out of range lowers nothing; a unit of the other side keeps its.
  u.FormationState = (4126 + 5) * 100 + 1;
  HandleBattleMessage(211, WriteUnitMove(5002, 12, 15));
  EXPECT_EQ(f.Cell(11, 12)->StanceCount[1], 1);
  u.FormationState = (4126 + 2) * 100 + 1;
  // The own unit in slot 0 is on side 1, so this one change makes the unit a stranger to it.
  u.Side = 2;
  HandleBattleMessage(211, WriteUnitMove(5002, 12, 16));
  EXPECT_EQ(f.Cell(11, 12)->StanceCount[1], 1);
}

// The own unit's cell checks of message 211 run with the game's own character, the
// connection, the request builder and the message log in place.
struct TSceneOnMap : TSceneState {
  // Empty overrides keep the scene silent and block no action; the tests use the scene only for
  // its map number.
  void ForgetObject(const TObject*) override {}
  bool IsActionBlockedHere(int32_t) override { return false; }
  void ShowTextFirework(int32_t, int32_t, const std::string&) override {}
  void PrepareFight(int32_t&, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t) override {}
};

struct BattleMoveChecks : GameStateFixture {
  std::unique_ptr<TDZ_Fight> fight = std::make_unique<TDZ_Fight>();
  TDZ_Fight& f = *fight;
  TOwnSender sender;
  TSceneOnMap scene;
  static constexpr int32_t kOwn = 10001;
  void SetUp() override {
    GameStateFixture::SetUp();
    InstallBattleCases();
    // The same id goes into the character here and into slot 0's CharId below; their match is what
    // makes the unit count as the own character's.
    own.FId = kOwn;
    wb_MsgSender = sender.get();
    wb_SceneState = &scene;
    wb_DZ_Fight = fight.get();
    grids::OpenField(f, 250);
    f.TrackMaxSide(3);
    f.FPlayerCount = 2;
    f.FUnitCount = 2;
    Human& p = f.FPlayers[0];
    p.Used = 1, p.Id = kOwn, p.CharId = kOwn;
    p.Name.Set("甲");
    Human& q = f.FPlayers[1];
    // The unit that the messages name. It moves about freely while slot 0, whose cell is checked,
    // stays where each case puts it.
    q.Used = 1, q.Id = 5002, q.Side = 1, q.Y = 20, q.X = 20;
    notes.FMessages.clear();
    // Called only to throw away what the setup sent, so the first case starts with an empty list.
    Sent();
  }
  void TearDown() override {
    wb_SceneState = nullptr;
    wb_MsgSender = nullptr;
    GameStateFixture::TearDown();
  }
  // Returns the notes and empties the list, so each case sees its own only. The closing semicolon
  // keeps two notes from reading as one.
  std::string Notes() {
    std::string out;
    for (const auto& m : notes.FMessages) out += m.Text + ";";
    notes.FMessages.clear();
    return out;
  }
  std::string AllSent() {
    std::string out;
    for (const std::string& m : Sent()) out += m + ";";
    return out;
  }
};

// Map number, battle kind, battle map, side and cell must all fit before anything happens. The own
// character then sends a request and writes no note; another character in slot 0 sends nothing and
// leaves a note with its name.
TEST_F(BattleMoveChecks, ExitsAndEscapeLinesOfTheOwnUnitsCell) {
  struct Case {
    const char* name;
    uint16_t map;
    uint8_t kind;
    int32_t battleMap;
    uint8_t side, y, x;
    bool own;
    std::string sent, note;
  } cases[] = {
      {"supply-yard exit, side 1", 1750, 7, 0, 1, 117, 113, true, std::string("\x31\x1C\x05;", 4), ""},
      {"side 2 on map 1751", 1751, 7, 0, 2, 38, 67, true, std::string("\x31\x1C\x05;", 4), ""},
      {"side 4", 1750, 7, 0, 4, 70, 54, true, std::string("\x31\x1C\x05;", 4), ""},
      {"side 1 on side 2's exit", 1750, 7, 0, 1, 38, 67, true, "", ""},
      {"another map", 1752, 7, 0, 1, 117, 113, true, "", ""},
      {"not the own character", 1750, 7, 0, 1, 117, 113, false, "", "甲传送至补给场;"},
      {"escape line, side 1", 1, 13, 9601, 1, 85, 61, true, std::string("\x9B\x1B;", 3), ""},
      {"escape line end, side 2", 1, 13, 9601, 2, 27, 70, true, std::string("\x9B\x1B;", 3), ""},
      {"past the line's end", 1, 13, 9601, 2, 27, 71, true, "", ""},
      {"another zone map", 1, 13, 9602, 1, 85, 65, true, "", ""},
      {"escape, not the own character", 1, 13, 9601, 1, 85, 66, false, "", "甲逃离战场;"},
      {"both at once", 1750, 13, 9601, 1, 117, 113, false, "", "甲传送至补给场;"},
  };
  for (const Case& k : cases) {
    scene.FMapNo = k.map;
    f.FBattleKind = k.kind;
    f.FMapId = k.battleMap;
    Human& p = f.FPlayers[0];
    p.Side = k.side, p.Y = k.y, p.X = k.x;
    // Only CharId changes; Id stays 10001, so the checks must go by the character and not by the
    // unit's id.
    p.CharId = k.own ? kOwn : 777;
    // The checks run whichever unit the message names, even none.
    HandleBattleMessage(211, WriteUnitMove(k.own ? 5002 : 99999, 21, 21));
    EXPECT_EQ(AllSent(), k.sent) << k.name;
    EXPECT_EQ(Notes(), k.note) << k.name;
    EXPECT_EQ(p.Y, k.y) << k.name;
  }
  // Both checks fire for one message when the own unit stands on both.
  scene.FMapNo = 1750;
  // Kind and both map numbers now suit both checks, and the cell decides: row 85, column 61 gives
  // the escape note alone.
  f.FBattleKind = 13;
  f.FMapId = 9601;
  Human& p = f.FPlayers[0];
  p.Side = 1, p.Y = 85, p.X = 61, p.CharId = 777;
  HandleBattleMessage(211, WriteUnitMove(5002, 22, 22));
  EXPECT_EQ(Notes(), "甲逃离战场;");
}

// The goals are crossed: side 1 must stand on cell A while holding item B, side 2 on cell B while
// holding item A. Side 3 has no goal, even on cell A with item B.
TEST_F(BattleMoveChecks, TheRaceGoalSendsItsMessageAndSetsTheEndCode) {
  f.FBattleKind = 11;
  f.FRandIndex = 57;
  f.FItemCellA[0] = 30, f.FItemCellA[1] = 40;  // X, Y
  f.FItemCellB[0] = 50, f.FItemCellB[1] = 60;
  f.FItemUnitA = 4444;
  f.FItemUnitB = kOwn;
  Human& p = f.FPlayers[0];
  struct Case {
    const char* name;
    uint8_t side, y, x;
    int32_t unitB;
    bool goal;
  } cases[] = {
      {"side 1 on cell A with item B", 1, 40, 30, kOwn, true},
      {"side 1 on cell A without item B", 1, 40, 30, 4444, false},
      {"side 1 on cell B", 1, 60, 50, kOwn, false},
      {"side 2 on cell B without item A", 2, 60, 50, kOwn, false},
      {"side 3 on cell A", 3, 40, 30, kOwn, false},
  };
  for (const Case& k : cases) {
    f.FEndCode = f.FEndCodeKeyed = 0;
    f.FItemUnitB = k.unitB;
    p.Side = k.side, p.Y = k.y, p.X = k.x;
    HandleBattleMessage(211, WriteUnitMove(5002, 21, 21));
    EXPECT_EQ(AllSent(), k.goal ? std::string("\x9B\x11;", 3) : "") << k.name;
    EXPECT_EQ(f.FEndCode, k.goal ? 11 : 0) << k.name;
    // Worked through: 57 + 10001 is 10058, modulo 200 gives 58, and 58 xor 11 is 49. Whoever sets
    // FEndCode has to set this keyed copy with it.
    EXPECT_EQ(f.FEndCodeKeyed, k.goal ? ((57 + kOwn) % 200) ^ 11 : 0) << k.name;
  }
  // Side 2 reaches its goal with item A's unit id.
  f.FItemUnitA = kOwn;
  p.Side = 2, p.Y = 60, p.X = 50;
  HandleBattleMessage(211, WriteUnitMove(5002, 22, 22));
  EXPECT_EQ(f.FEndCode, 11);
  EXPECT_EQ(AllSent(), std::string("\x9B\x11;", 3));
  // Another character's unit never reaches it.
  f.FEndCode = 0;
  // Cell, side and item stay as in the passing case above, so the changed character alone stops
  // the message and the end code.
  p.CharId = 4444;
  HandleBattleMessage(211, WriteUnitMove(5002, 23, 23));
  EXPECT_EQ(f.FEndCode, 0);
  EXPECT_EQ(AllSent(), "");
}

}  // namespace
