// The per-frame unit update: the walk step and the arrival, the leap's height, the own
// unit's move and arrival, the idle NPCs' turns and facing, and the display counters,
// frame by frame on a manual clock.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleGrids.h"
#include "battle/DZ_Fight.h"
#include "battle/FightAi.h"
#include "engine/util/NotBuilt.h"
#include "net/Commute.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace {

// Drives a TDZ_Fight through direct calls to its update methods, with a manual clock and a sink
// for not-built reports put in place of the global ones for each test. Stand puts a unit at rest
// on its cell, with equal pixel and draw positions. A walk begins when the cell and draw position
// jump ahead, the pixels stay behind and ActFlag drops to 0. The walk tests then run updates until
// ActFlag is 1 again or a frame limit is reached. Display counters go by updates, not by elapsed
// time, so their test leaves the clock alone.
struct FightUpdate : ::testing::Test {
  TManualClock clock;
  std::unique_ptr<TDZ_Fight> fight;
  std::vector<std::string> reached;
  TNotBuiltSink savedSink;

  void SetUp() override {
    SetClock(&clock);
    fight = std::make_unique<TDZ_Fight>();
    grids::OpenField(*fight, 40);
    fight->TrackMaxSide(2);
    fight->FBattleKind = 7;
    savedSink = SetNotBuiltSink([this](const std::string& what) { reached.push_back(what); });
  }
  void TearDown() override {
    // The sink's lambda holds a pointer to this fixture, so the earlier sink goes back before the
    // fixture dies. The clock is a member too, and is taken out only after the fight is destroyed.
    SetNotBuiltSink(savedSink);
    fight.reset();
    SetClock(nullptr);
  }
  TDZ_Fight& f() { return *fight; }
  int Reached(const std::string& prefix) const {
    int n = 0;
    for (const std::string& w : reached) n += w.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
  // A standing unit on its cell's screen position.
  Human& Stand(Human& u, int id, int side, int row, int column, int npc = 0) {
    u.Used = 1;
    u.Id = id;
    u.CharId = npc;
    u.Side = static_cast<uint8_t>(side);
    u.Y = static_cast<uint8_t>(row);
    u.X = static_cast<uint8_t>(column);
    u.ActFlag = 1;
    u.PixelX = u.DrawX = CellX(row, column);
    u.PixelY = u.DrawY = CellY(row, column);
    u.Path[0] = {u.Y, u.X, 0};
    f().AddUnitPresence(1, row, column, u.Side, 0);
    return u;
  }
  // Worked out from the view origin at the time of the call: a cell at pixel 500 with FViewX 100
  // gives 500 - 81 - 100 = 319. A stored result does not follow a later change of the view.
  int CellX(int row, int column) { return f().Cell(row, column)->PixelX - 81 - f().FViewX; }
  int CellY(int row, int column) { return f().Cell(row, column)->PixelY - 91 - f().FViewY; }
  // Sends unit U of List off to (Row, Column) the way the move messages do.
  void SetOff(Human& u, uint8_t list, int slot, int row, int column) {
    // Both calls read the old cell as the start, so they come before Y and X are overwritten.
    // PixelX and PixelY are left alone: their gap to DrawX and DrawY is the walk itself.
    f().MarkReachableCells(u.Y, u.X, u.Side, 13, 0);
    f().FindBattlePath(0, static_cast<uint8_t>(row), static_cast<uint8_t>(column), u.Y, u.X, list, slot);
    u.Y = static_cast<uint8_t>(row);
    u.X = static_cast<uint8_t>(column);
    u.DrawX = CellX(row, column);
    u.DrawY = CellY(row, column);
    u.ActFlag = 0;
    u.Action = 1;
  }
};

// The faster axis takes 9 pixels and the other its share: 100 and 20 to go give 9 and 9 * 20 / 100
// = 1.8, rounded to 2. Leftward and upward steps are taken in full even when less is left, so 5
// becomes -4; a rightward or downward step that would overshoot is dropped, so -5 stays.
TEST_F(FightUpdate, AWalkStepMovesNinePixelsOnTheFasterAxisAndNeverPassesRightOrDown) {
  struct Case {
    const char* name;
    int offX, offY;  // position less waypoint
    int wantX, wantY;
  } cases[] = {
      {"5 right of it: 9 left, 4 past", 5, 0, -4, 0},
      {"5 left of it: no move on that axis", -5, 0, -5, 0},
      {"5 below it: 9 up", 0, 5, 0, -4},
      {"5 above it: no move", 0, -5, 0, -5},
      {"a diagonal: 9 on each axis", -30, -30, -21, -21},
      {"100 left and 20 above: 9 and 2", -100, -20, -91, -18},
      {"on it: no move", 0, 0, 0, 0},
  };
  Human& u = f().FNpcs[3];
  for (const Case& k : cases) {
    u.WalkTargetX = 500;
    u.WalkTargetY = 300;
    u.PixelX = 500 + k.offX;
    u.PixelY = 300 + k.offY;
    f().StepWalk(2, 3);
    EXPECT_EQ(u.PixelX - 500, k.wantX) << k.name;
    EXPECT_EQ(u.PixelY - 300, k.wantY) << k.name;
  }
  u.PixelX = 0;
  f().StepWalk(3, 3);
  f().StepWalk(2, 250);
  EXPECT_EQ(u.PixelX, 0) << "no such list or slot";
}

TEST_F(FightUpdate, ArrivalWithinTenPixelsOnBothAxes) {
  // One step of 9 on each axis brings the unit to 10 (or 11) pixels off its cell.
  for (const int off : {19, 20}) {
    Human& u = Stand(f().FNpcs[0], 100'000'001, 2, 10, 10, 1);
    f().FNpcCount = 1;
    u.ActFlag = 0;
    u.Action = 1;
    u.LeapMode = 2;
    u.PixelX += off;
    u.PixelY += off;
    f().FNpcsMoved = 0;
    f().UpdateNpcWalks();
    const bool arrives = off == 19;
    EXPECT_EQ(u.ActFlag, arrives ? 1 : 0) << off;
    EXPECT_EQ(f().FNpcsMoved, arrives ? 1 : 0) << off;
    if (!arrives) continue;
    EXPECT_EQ(u.PixelX, u.DrawX) << "snapped onto the cell";
    EXPECT_EQ(u.PixelY, u.DrawY);
    EXPECT_EQ(u.PrevDrawX, u.DrawX);
    EXPECT_EQ(u.LeapMode, 0);
    EXPECT_EQ(u.Action, 0);
  }
}

TEST_F(FightUpdate, AnNpcWalksFrameByFrameToItsCellAndTheFlagsClearAtTheEnd) {
  f().FNpcCount = 1;
  Human& u = Stand(f().FNpcs[0], 100'000'001, 2, 10, 10, 1);
  SetOff(u, 2, 0, 10, 14);
  const int goalX = u.DrawX, goalY = u.DrawY;
  int frames = 0;
  while (u.ActFlag == 0 && frames < 100) {
    const int x = u.PixelX, y = u.PixelY;
    // Both flags are raised before each update, so a zero afterwards shows that UpdateUnits itself
    // cleared them.
    f().FNpcsMoved = 1;
    f().FCheckEnd = 1;
    f().UpdateUnits();
    clock.Advance(25);
    ++frames;
    EXPECT_EQ(f().FNpcsMoved + f().FCheckEnd + f().FRosterChanged + f().FMergeNeeded, 0) << "frame " << frames;
    // The arrival frame takes its step and then snaps over as much as 10 more pixels, so the
    // limits below hold only for frames that are still walking.
    if (u.ActFlag != 0) break;
    EXPECT_LE(u.PixelX - x, 9) << "frame " << frames;
    EXPECT_LE(u.PixelY - y, 9) << "frame " << frames;
    EXPECT_LE(u.PixelX, goalX) << "never past the goal to the right";
    EXPECT_LE(u.PixelY, goalY) << "never past the goal downward";
  }
  // 192 pixels right and 64 down at 9 pixels a frame on the faster axis.
  EXPECT_GE(frames, 20);
  // Arrival counts from 10 pixels off, which leaves 192 - 10 = 182 to walk: 182 / 9 = 20.2, so 21
  // full steps.
  EXPECT_LE(frames, 23);
  EXPECT_EQ(u.PixelX, goalX);
  EXPECT_EQ(u.PixelY, goalY);
  EXPECT_EQ(f().FUnits[f().FPlayerCount].PixelX, goalX) << "the merged list follows";
  // The end was looked at, but within the battle's first five seconds nothing is found.
  EXPECT_EQ(f().FEndCode, 0);
}

// The height depends on the distance left out of a LeapLength of 200. Mode 1 starts and ends at
// 130 and reaches 228 halfway; mode 2 ends at 150 and is at -10 halfway; mode 3 gives 170 halfway
// and half of that, 85, with 50 left.
TEST_F(FightUpdate, ALeapPeaksHalfwayBeforeItsShaping) {
  struct Case {
    uint8_t mode;
    int left;  // distance still to go
    int height;
  } cases[] = {
      {3, 100, 170}, {1, 100, 228}, {2, 100, -10}, {1, 200, 130}, {1, 0, 130}, {2, 0, 150}, {3, 50, 85},
  };
  Human& u = f().FPlayers[1];
  for (const Case& k : cases) {
    u.LeapMode = k.mode;
    u.LeapLength = 200;
    u.PixelX = 300;
    u.PixelY = 200;
    u.DrawX = 300 + k.left;
    u.DrawY = 200;
    f().UpdateLeapHeight(1, 1);
    EXPECT_EQ(u.LeapHeight, k.height) << int{k.mode} << " " << k.left;
    EXPECT_EQ(u.LeapLeft, k.left);
  }
  u.LeapMode = 0;
  u.LeapHeight = 77;
  f().UpdateLeapHeight(1, 1);
  EXPECT_EQ(u.LeapHeight, 77) << "no leap, no height";
}

TEST_F(FightUpdate, TheOwnUnitMovesOnlyWhenStandingAndReportsItsArrivalOnTheWarField) {
  Twb_Commute commute;
  Twb_Commute* saved = wb_Commute;
  wb_Commute = &commute;
  f().FPlayerCount = 1;
  Human& own = Stand(f().FPlayers[0], 10001, 1, 5, 5);
  // The cell, the previous column and the side's presence change at once, before any frame has
  // run; only the pixels lag behind.
  f().MoveOwnUnitTo(5, 8);
  EXPECT_EQ(own.X, 8);
  EXPECT_EQ(own.PrevX, 5);
  EXPECT_EQ(own.ActFlag, 0);
  EXPECT_EQ(f().FRosterChanged, 1);
  EXPECT_EQ(f().Cell(5, 5)->SidePresence[1], 0);
  EXPECT_EQ(f().Cell(5, 8)->SidePresence[1], 99);
  f().MoveOwnUnitTo(9, 9);
  EXPECT_EQ(own.X, 8) << "nothing while it walks";
  EXPECT_EQ(own.Y, 5);

  own.Path[0] = {5, 8, 0};
  own.PathCursor = 0;
  f().FBattleKind = 19;
  f().FRosterChanged = 0;
  int frames = 0;
  while (own.ActFlag == 0 && frames++ < 60) {
    const int x = own.PixelX;
    f().UpdatePlayerWalks();
    // The view shifts against the unit: a step of 9 to the right gives -9. The arrival frame is
    // left out because its snap is no ordinary step.
    if (own.ActFlag == 0) {
      EXPECT_EQ(f().FFollow[0], x - own.PixelX) << "the view follows the walk";
    }
  }
  ASSERT_EQ(own.ActFlag, 1);
  EXPECT_EQ(f().FRosterChanged, 1);
  EXPECT_EQ(f().FCheckEnd, 0) << "no end check on the war field";
  ASSERT_EQ(commute.FNormalQueue.size(), 1u);
  // The length is spelled out because the message contains zero bytes; built from the bare
  // literal, the string would end after three bytes.
  EXPECT_EQ(commute.FNormalQueue.front(), std::string("\xD1\x0C\x05\x00\x08\x00", 6));
  // Elsewhere the arrival asks for the end check and sends nothing.
  f().FBattleKind = 7;
  f().MoveOwnUnitTo(5, 6);
  own.Path[0] = {5, 6, 0};
  for (int i = 0; i < 60 && own.ActFlag == 0; ++i) f().UpdatePlayerWalks();
  EXPECT_EQ(f().FCheckEnd, 1);
  EXPECT_EQ(commute.FNormalQueue.size(), 1u);
  wb_Commute = saved;
}

TEST_F(FightUpdate, IdleNpcsGetTheirTurnsThroughTheRandomGate) {
  // Units that always act (NPC 60991 in battle kind 29) with a full gauge and no foe:
  // every turn ends in a wander, which for a unit of move radius 0 is a step on the
  // spot that leaves the gauge at 43; the gauges count the turns.
  f().FNpcHost = 1;
  f().FBattleKind = 29;
  SetRandSeed(128);
  const auto ready = [&](int slot, int row, int column) {
    Human& u = Stand(f().FNpcs[slot], 100'000'000 + slot * 100'000 + 60991, 2, row, column, 60991);
    u.Gauge = 100;
    u.TargetUnit = -1;
    u.MoveRadius = 0;
    std::memcpy(u.AiParams, ai_param::kDefaults, ai_param::kComputed);
  };
  // One frame of the update with every unit standing and ready: a bit per unit that
  // had its turn.
  const auto frame = [&](int npcs) {
    // The gauge is the sign of a turn: 43 after one, 100 otherwise. Without the refill, a 43 from
    // an earlier frame would be counted again.
    for (int i = 0; i < npcs; ++i) {
      f().FNpcs[i].Gauge = 100;
      f().FNpcs[i].ActFlag = 1;
    }
    f().UpdateNpcWalks();
    uint64_t got = 0;
    // Slots 64 apart share a bit, so the mask tells units apart only up to 64 of them. With 200,
    // slots 0, 64, 128 and 192 all fall on bit 0, which is why the turn count below reads the
    // gauges itself.
    for (int i = 0; i < npcs; ++i)
      if (f().FNpcs[i].Gauge == 43) got |= uint64_t{1} << (i % 64);
    return got;
  };
  const auto turns = [&](int npcs, int frames) {
    f().FNpcCount = static_cast<uint16_t>(npcs);
    for (int i = 0; i < npcs; ++i) ready(i, i % 40, i / 40);
    f().MergeUnitLists();
    int n = 0;
    for (int i = 0; i < frames; ++i) {
      frame(npcs);
      for (int k = 0; k < npcs; ++k) n += f().FNpcs[k].Gauge == 43 ? 1 : 0;
    }
    return n;
  };
  EXPECT_EQ(turns(40, 10), 400) << "40 or fewer: every unit every frame";
  // 200 units over 50 frames are 10,000 chances; one in five is 2,000, and the bounds leave 300 on
  // either side.
  const int many = turns(200, 50);
  EXPECT_GT(many, 1700) << "about one frame in five at 200";
  EXPECT_LT(many, 2300);

  // Which of ten units get turns in 30 frames (seeded): a bit per slot.
  struct Case {
    const char* name;
    std::function<void(TDZ_Fight&, Human&)> set;
    // 0x3FF is all ten slots, 0x3EF all but bit 4, and 0x0F slots 0 to 3: there the pass stopped
    // at slot 4 and the later units got nothing.
    int want;
  } cases[] = {
      {"plain", [](TDZ_Fight&, Human&) {}, 0x3FF},
      {"no host", [](TDZ_Fight& F, Human&) { F.FNpcHost = 0; }, 0},
      {"an id viewer", [](TDZ_Fight& F, Human&) { F.FIdViewer = 1; }, 0},
      {"the phase started", [](TDZ_Fight& F, Human&) { F.FPhaseStarted = 1; }, 0},
      {"the panel hidden", [](TDZ_Fight& F, Human&) { F.FPanelHidden = 1; }, 0},
      {"slot 4 paralysed", [](TDZ_Fight&, Human& U) { U.Status[3] = 1; }, 0x3EF},
      {"slot 4 fainted", [](TDZ_Fight&, Human& U) { U.Status[9] = 2; }, 0x3EF},
      {"slot 4 a fixed piece", [](TDZ_Fight& F, Human& U) { F.FBattleKind = 7, U.CharId = 44011; }, 0x3EF},
      {"slot 4 a fallen mercenary", [](TDZ_Fight& F, Human& U) { F.FBattleKind = 7, U.CharId = 60237, U.Life = 1; }, 0x3EF},
      {"slot 4 a mercenary", [](TDZ_Fight& F, Human& U) { F.FBattleKind = 7, U.CharId = 60237, U.Life = 2; }, 0x3FF},
      {"slot 4 down", [](TDZ_Fight&, Human& U) { U.Down = 1; }, 0x3EF},
      {"a war-field hold in slot 4 ends the pass", [](TDZ_Fight& F, Human& U) { F.FBattleKind = 19, U.WarHold2 = 1; }, 0x0F},
      {"a hold outside the war field", [](TDZ_Fight&, Human& U) { U.WarHold1 = 1; }, 0x3FF},
  };
  for (const Case& k : cases) {
    // The setters change flags of the fight itself, so each case gets a new one. The seed is set
    // again too, so no case depends on the random draws before it.
    fight = std::make_unique<TDZ_Fight>();
    grids::OpenField(f(), 20);
    f().FNpcHost = 1;
    f().FBattleKind = 29;
    f().FNpcCount = 10;
    for (int i = 0; i < 10; ++i) ready(i, 3, i);
    k.set(f(), f().FNpcs[4]);
    f().MergeUnitLists();
    SetRandSeed(7);
    uint64_t got = 0;
    for (int i = 0; i < 30; ++i) got |= frame(10);
    EXPECT_EQ(got, static_cast<uint64_t>(k.want)) << k.name;
  }
}

TEST_F(FightUpdate, AnIdleNpcFacesTheNearestFoeWithinTenCells) {
  f().FNpcHost = 1;
  f().FBattleKind = 29;  // only NPC 60991 acts, always
  f().FPlayerCount = 3;
  f().FNpcCount = 2;
  Stand(f().FPlayers[0], 1, 1, 10, 18);              // 8 away
  const Human& near = Stand(f().FPlayers[1], 2, 1, 13, 10);  // 3 away
  Stand(f().FPlayers[2], 3, 1, 10, 25);              // 15 away
  Human& u = Stand(f().FNpcs[0], 100'000'001, 2, 10, 10, 60991);
  Stand(f().FNpcs[1], 100'100'001, 2, 10, 11, 60991);  // the own side, nearest
  u.TargetMode = 1;
  u.TargetUnit = -1;
  const uint8_t toNear = static_cast<uint8_t>(TDZ_Fight::DirectionTo(near.PixelX, near.PixelY, u.PixelX, u.PixelY, 0));
  // 5 is the facing set before each call and read as "did not turn"; were the foe in that very
  // direction, a turn could not be told from none.
  ASSERT_NE(toNear, 5);
  struct Case {
    const char* name;
    std::function<void()> set;
    bool turns;
  } cases[] = {
      {"too early after the start", [] {}, false},
      {"after 1.5 s", [&] { clock.Advance(1600); }, true},
      {"not the host", [&] { f().FNpcHost = 0; }, false},
      {"a guard", [&] { u.CharId = 38179; }, false},
      {"moving", [&] { u.Action = 1; }, false},
      {"hurt", [&] { u.HurtTicks = 2; }, false},
      {"no target mode", [&] { u.TargetMode = 0; }, false},
      {"not the one unit that acts in kind 29", [&] { u.CharId = 60990; }, false},
  };
  // The order matters: the clock advanced by the second case is not turned back, so each later
  // refusal is due to its own condition and not to the early start.
  for (const Case& k : cases) {
    k.set();
    f().MergeUnitLists();
    u.Facing = 5;
    f().FaceNearestFoe(0);
    EXPECT_EQ(u.Facing, k.turns ? toNear : 5) << k.name;
    f().FNpcHost = 1;
    u.CharId = 60991;
    u.Action = u.HurtTicks = 0;
    u.TargetMode = 1;
    f().FBattleKind = 29;
  }
  // Without a target mode it faces the unit it aims at, however far; with one, a
  // strictly nearer foe takes that unit's place.
  const Human& far = f().FUnits[2];
  u.TargetMode = 0;
  // Index 2 of the merged list is the third player, 15 cells off and so beyond the ten-cell
  // search.
  u.TargetUnit = 2;
  u.Facing = 5;
  f().FaceNearestFoe(0);
  EXPECT_EQ(u.Facing, TDZ_Fight::DirectionTo(far.PixelX, far.PixelY, u.PixelX, u.PixelY, 5));
  u.TargetMode = 2;
  u.TargetUnit = 0;
  u.Facing = 5;
  f().FaceNearestFoe(0);
  EXPECT_EQ(u.Facing, toNear);
}

TEST_F(FightUpdate, DisplayCountersRunTheirLengthsAndEndTheirDisplays) {
  f().FPlayerCount = 1;
  f().FNpcCount = 1;
  Human& p = Stand(f().FPlayers[0], 1, 1, 3, 3);
  Human& n = Stand(f().FNpcs[0], 100'000'001, 2, 5, 5, 1);
  const auto run = [&](int updates) {
    for (int i = 0; i < updates; ++i) f().UpdateUnits();
  };

  // A display counter starts at 1 and goes up by one an update: 34 updates make 35, and the 35th
  // update ends the display, zeroing the counter and emptying the text.
  n.MissOn = 1;
  n.MissY = 100;
  n.MissText.Set("miss");
  run(34);
  EXPECT_EQ(n.MissOn, 35);
  EXPECT_FALSE(n.MissText.Empty());
  run(1);
  EXPECT_EQ(n.MissY, 95) << "rises 22, falls 21, rises 9, falls 5";
  EXPECT_EQ(n.MissOn, 0);
  EXPECT_TRUE(n.MissText.Empty());

  p.ArtOn = 1;
  p.ArtY = 0;
  p.ArtText.Set("art");
  run(53);
  EXPECT_EQ(p.ArtOn, 54);
  EXPECT_EQ(p.ArtY, -5) << "it stays still after its hop";
  run(1);
  EXPECT_EQ(p.ArtOn, 0);
  EXPECT_TRUE(p.ArtText.Empty());

  // The life-change trail: a down unit keeps it running with zeros.
  n.DeltaTicks = 1;
  n.EffectD = 3;
  n.LifeDelta = -30;
  // Each update shifts the trail by one, stores LifeDelta at index 0 and then zeroes it.
  run(1);
  EXPECT_EQ(n.Trail[0], -30);
  EXPECT_EQ(n.LifeDelta, 0);
  n.Down = 1;
  n.LifeDelta = -5;
  run(1);
  EXPECT_EQ(n.Trail[0], 0);
  EXPECT_EQ(n.Trail[1], -30);
  run(26);
  EXPECT_EQ(n.DeltaTicks, 29);
  EXPECT_EQ(n.EffectD, 3);
  run(1);
  EXPECT_EQ(n.DeltaTicks, 0);
  EXPECT_EQ(n.EffectD, 0);
  // 1 + 1 + 26 + 1 = 29 updates: the first stored -30 at index 0 and the other 28 pushed it to
  // index 28.
  EXPECT_EQ(n.Trail[28], -30);

  // The repeat ticker runs only while its kind and value are set, from 0 on.
  p.RepeatKind = 0;
  p.RepeatValue = 5;
  p.RepeatFrame = 7;
  run(40);
  EXPECT_EQ(p.RepeatFrame, 7);
  p.RepeatKind = 2;
  p.RepeatFrame = 0;
  p.RepeatNumber = 12;
  run(29);
  EXPECT_EQ(p.RepeatFrame, 29);
  EXPECT_EQ(p.RepeatNumber, 12);
  run(1);
  EXPECT_EQ(p.RepeatFrame, 0);
  EXPECT_EQ(p.RepeatNumber, 0);

  p.LoopMode = 6;
  p.LoopFrame = 5;
  run(3);
  EXPECT_EQ(p.LoopFrame, 5) << "mode 6 holds the count";
  // The mode is still 6, yet a count of 40 goes back to 0: the hold does not cover the end of the
  // loop.
  p.LoopFrame = 40;
  run(1);
  EXPECT_EQ(p.LoopFrame, 0);

  p.TalkFrame = 1;
  p.TalkText.Set("talk");
  p.StrikeOn = 1;
  p.StrikeY = 50;
  p.StrikeText.Set("strike");
  run(28);
  EXPECT_FALSE(p.TalkText.Empty());
  run(1);
  EXPECT_EQ(p.TalkFrame, 0);
  EXPECT_TRUE(p.TalkText.Empty());
  // 28 + 1 + 6 = 35 updates in all, the same length as the miss label.
  run(6);
  EXPECT_EQ(p.StrikeOn, 0);
  EXPECT_TRUE(p.StrikeText.Empty());
  EXPECT_EQ(p.StrikeY, 50) << "the strike label does not hop";
}

}  // namespace
