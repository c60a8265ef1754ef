// The movement and reach fields, the path search and the walk: the battle object's
// routines against the step-by-step oracle on random fields, and the cases callers
// lean on.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BattleGrids.h"
#include "FightPathOracle.h"
#include "battle/DZ_Fight.h"
#include "engine/util/ErrorLines.h"

namespace {

// Two battle objects given the same grid: one runs the routines, the other the oracle.
struct FightPaths : ::testing::Test {
  std::unique_ptr<TDZ_Fight> ours = std::make_unique<TDZ_Fight>();
  std::unique_ptr<TDZ_Fight> theirs = std::make_unique<TDZ_Fight>();
  TDZ_Fight& f = *ours;
  TDZ_Fight& o = *theirs;

  template <class Write>
  void Both(Write&& write) {
    write(f);
    write(o);
  }
  // Every field the routines write, on every cell of the grid and the row and column
  // beyond it.
  void ExpectSameCells(const std::string& what) {
    for (int r = -1; r <= f.FGridLast + 1; ++r)
      for (int c = -1; c <= f.FGridLast + 1; ++c) {
        const CellRd &a = *f.Cell(r, c), &b = *o.Cell(r, c);
        ASSERT_EQ(a.MoveDist, b.MoveDist) << what << " MoveDist at " << r << "," << c;
        ASSERT_EQ(a.ReachDist, b.ReachDist) << what << " ReachDist at " << r << "," << c;
        ASSERT_EQ(a.PresenceTotal, b.PresenceTotal) << what << " PresenceTotal at " << r << "," << c;
        ASSERT_EQ(a.PresenceOthers, b.PresenceOthers) << what << " PresenceOthers at " << r << "," << c;
      }
  }
  // The waypoints 0..PathCount of a unit (the last one the target) and its cursor.
  static void ExpectPath(const Human& u, std::vector<Human::TWaypoint> want, int cursor) {
    ASSERT_EQ(u.PathCount + 1, static_cast<int>(want.size()));
    EXPECT_EQ(u.PathCursor, cursor);
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(u.Path[i].Y, want[i].Y) << "waypoint " << i;
      EXPECT_EQ(u.Path[i].X, want[i].X) << "waypoint " << i;
    }
  }
  void ExpectSamePath(const Human& a, const Human& b, const std::string& what) {
    ASSERT_EQ(a.PathCount, b.PathCount) << what;
    ASSERT_EQ(a.PathCursor, b.PathCursor) << what;
    for (int i = 0; i < 8; ++i) {
      ASSERT_EQ(a.Path[i].Y, b.Path[i].Y) << what << " waypoint " << i;
      ASSERT_EQ(a.Path[i].X, b.Path[i].X) << what << " waypoint " << i;
    }
  }
};

TEST_F(FightPaths, FieldsEqualTheOracleOnRandomFields) {
  struct Case {
    const char* name;
    int last;
    int wallPercent;
    std::vector<int> radii;
  };
  std::vector<int> small;
  for (int r = 0; r <= 30; ++r) small.push_back(r);
  const Case cases[] = {
      {"open 28 x 28, radii 0..30", 27, 0, small},
      {"walls 28 x 28, radii 0..30", 27, 20, small},
      {"walls 40 x 40, radius 250", 39, 15, {250}},
  };
  std::mt19937 rng(127);
  for (const Case& k : cases) {
    for (const int radius : k.radii) {
      const uint32_t seed = rng();
      grids::TRandomSpec spec;
      spec.Last = k.last;
      spec.WallPercent = k.wallPercent;
      Both([&](TDZ_Fight& x) { grids::RandomField(x, seed, spec); });
      std::uniform_int_distribution<int> at(0, k.last);
      const auto y = static_cast<uint8_t>(at(rng)), x = static_cast<uint8_t>(at(rng));
      const auto side = static_cast<uint8_t>(1 + rng() % 3);
      const auto r = static_cast<uint8_t>(radius);
      const std::string what = std::string(k.name) + " radius " + std::to_string(radius) + " at " +
                               std::to_string(y) + "," + std::to_string(x);
      // Weighted with the radius given (kind 19), leap with the own leap range.
      Both([&](TDZ_Fight& z) { z.FBattleKind = 19; });
      f.MarkReachableCells(y, x, side, r, 0);
      oracle::MarkReachableCells(o, y, x, side, r, 0);
      ASSERT_NO_FATAL_FAILURE(ExpectSameCells(what + " weighted"));
      // A standing cell on that field for an NPC with the same radius.
      Both([&](TDZ_Fight& z) {
        z.FNpcs[0].Y = y;
        z.FNpcs[0].X = x;
        z.FNpcs[0].MoveRadius = r;
      });
      uint8_t ours[2], theirs[2];
      f.FindOpenCell(0, ours[0], ours[1]);
      oracle::FindOpenCell(o, 0, theirs[0], theirs[1]);
      ASSERT_EQ(ours[0], theirs[0]) << what;
      ASSERT_EQ(ours[1], theirs[1]) << what;
      Both([&](TDZ_Fight& z) { z.FPlayers[0].LeapRange = r; });
      f.MarkReachableCells(y, x, side, 0, 1);
      oracle::MarkReachableCells(o, y, x, side, 0, 1);
      ASSERT_NO_FATAL_FAILURE(ExpectSameCells(what + " leap"));
      for (const int shape : {0, 3}) {
        f.MarkAttackReach(y, x, side, r, shape);
        oracle::MarkAttackReach(o, y, x, side, r, shape);
        ASSERT_NO_FATAL_FAILURE(ExpectSameCells(what + " attack shape " + std::to_string(shape)));
      }
      f.MarkStepReach(y, x, r);
      oracle::MarkStepReach(o, y, x, r);
      ASSERT_NO_FATAL_FAILURE(ExpectSameCells(what + " steps"));
    }
  }
}

// The oracle's plain ring walk (the benchmarks' reference) gives what its literal
// sweeps give, on open and walled fields, weighted and leaping, and for the steps.
TEST_F(FightPaths, TheOraclesNeighbourRingsEqualItsSweeps) {
  std::mt19937 rng(313);
  for (const int walls : {0, 25})
    for (int radius = 0; radius <= 16; ++radius) {
      const uint32_t seed = rng();
      grids::TRandomSpec spec;
      spec.Last = 30;
      spec.WallPercent = walls;
      Both([&](TDZ_Fight& z) {
        grids::RandomField(z, seed, spec);
        z.FBattleKind = 19;
        z.FPlayers[0].LeapRange = static_cast<uint8_t>(radius);
      });
      const auto y = static_cast<uint8_t>(rng() % 31), x = static_cast<uint8_t>(rng() % 31);
      const auto side = static_cast<uint8_t>(1 + rng() % 3);
      const auto r = static_cast<uint8_t>(radius);
      const std::string what = "walls " + std::to_string(walls) + " radius " + std::to_string(radius);
      for (const uint8_t leap : {uint8_t{0}, uint8_t{1}}) {
        oracle::gNeighbourRings = true;
        oracle::MarkReachableCells(f, y, x, side, r, leap);
        oracle::gNeighbourRings = false;
        oracle::MarkReachableCells(o, y, x, side, r, leap);
        ASSERT_NO_FATAL_FAILURE(ExpectSameCells(what + (leap ? " leap" : " weighted")));
      }
      oracle::gNeighbourRings = true;
      oracle::MarkStepReach(f, y, x, r);
      oracle::gNeighbourRings = false;
      oracle::MarkStepReach(o, y, x, r);
      ASSERT_NO_FATAL_FAILURE(ExpectSameCells(what + " steps"));
    }
}

TEST_F(FightPaths, PathsEqualTheOracleOnRandomFieldsStairsAndAMaze) {
  std::mt19937 rng(1127);
  // How the searches ended: stuck, still stepping at seven waypoints, arrived.
  int stuck = 0, cut = 0, arrived = 0;
  for (int round = 0; round < 60; ++round) {
    const uint32_t seed = rng();
    grids::TRandomSpec spec;
    spec.Last = 24;
    spec.WallPercent = round % 3 == 0 ? 35 : 15;
    spec.Costs = round % 2 == 0 ? std::vector<uint8_t>{1} : std::vector<uint8_t>{1, 1, 2, 5, 30, 99};
    const bool stairs = round % 5 == 3;
    if (round % 5 == 4) {
      Both([&](TDZ_Fight& z) { grids::Maze(z, spec.Last); });
    } else if (stairs) {
      Both([&](TDZ_Fight& z) { grids::Staircase(z, spec.Last); });
    } else {
      Both([&](TDZ_Fight& z) { grids::RandomField(z, seed, spec); });
    }
    std::uniform_int_distribution<int> at(0, spec.Last), along(0, spec.Last - 1);
    const uint8_t list = round % 2 == 0 ? 1 : 2;
    const int slot = static_cast<int>(rng() % 250);
    for (int walk = 0; walk < 6; ++walk) {
      auto my = static_cast<uint8_t>(at(rng)), mx = static_cast<uint8_t>(at(rng));
      auto gy = static_cast<uint8_t>(at(rng)), gx = static_cast<uint8_t>(at(rng));
      if (stairs) {  // both ends on the stairs
        mx = static_cast<uint8_t>(along(rng));
        my = static_cast<uint8_t>(mx + rng() % 2);
        gx = static_cast<uint8_t>(along(rng));
        gy = static_cast<uint8_t>(gx + rng() % 2);
      }
      const auto radius = static_cast<uint8_t>(rng() % 40);
      const uint8_t kind = walk % 2 == 0 ? 19 : 7;
      Both([&](TDZ_Fight& z) {
        z.FBattleKind = kind;
        Human& u = list == 1 ? z.FPlayers[slot] : z.FNpcs[slot];
        u.Side = 1;
        u.MoveRadius = radius;
        u.PathCursor = 6;  // a search that does not arrive keeps it
      });
      f.MarkReachableCells(my, mx, 1, radius, 0);
      oracle::MarkReachableCells(o, my, mx, 1, radius, 0);
      const uint8_t a = f.FindBattlePath(0, gy, gx, my, mx, list, slot);
      const uint8_t b = oracle::FindBattlePath(o, 0, gy, gx, my, mx, list, slot);
      const std::string what = "round " + std::to_string(round) + " walk " + std::to_string(walk);
      ASSERT_EQ(a, b) << what;
      (a == 0 ? stuck : a <= 4 ? cut : arrived) += 1;
      ASSERT_NO_FATAL_FAILURE(ExpectSamePath(list == 1 ? f.FPlayers[slot] : f.FNpcs[slot],
                                             list == 1 ? o.FPlayers[slot] : o.FNpcs[slot], what));
      ASSERT_NO_FATAL_FAILURE(ExpectSameCells(what));
    }
  }
  EXPECT_GT(stuck, 10);
  EXPECT_GT(cut, 3);
  EXPECT_GT(arrived, 10);
}

TEST_F(FightPaths, TheMoveFieldOnAnOpenField) {
  grids::OpenField(f, 20);
  f.FBattleKind = 19;
  f.MarkReachableCells(10, 10, 1, 3, 0);
  EXPECT_EQ(f.Cell(10, 10)->MoveDist, 99) << "the origin ends unreachable";
  EXPECT_EQ(f.Cell(10, 11)->MoveDist, 1);
  EXPECT_EQ(f.Cell(12, 11)->MoveDist, 3);
  EXPECT_EQ(f.Cell(13, 13)->MoveDist, 99) << "the square's corner lies beyond the last ring";
  EXPECT_EQ(f.Cell(10, 14)->MoveDist, 0) << "outside the square nothing is written";
  // Radius 0 covers the origin alone; radius 1 its square, by the first sweep only.
  f.MarkReachableCells(10, 10, 1, 0, 0);
  EXPECT_EQ(f.Cell(10, 10)->MoveDist, 99);
  EXPECT_EQ(f.Cell(11, 11)->MoveDist, 2) << "left as the flood before wrote it";
  f.MarkReachableCells(10, 10, 1, 1, 0);
  EXPECT_EQ(f.Cell(11, 10)->MoveDist, 1);
  EXPECT_EQ(f.Cell(11, 11)->MoveDist, 99);
  f.FBattleKind = 7;
  f.MarkReachableCells(10, 10, 1, 3, 0);
  EXPECT_EQ(f.Cell(10, 13)->MoveDist, 3);
  EXPECT_EQ(f.Cell(20, 17)->MoveDist, 99) << "outside battle kind 19 the radius is 13";
  EXPECT_EQ(f.Cell(19, 14)->MoveDist, 13);
  // The flood stops at the grid's last index.
  f.MarkReachableCells(19, 19, 1, 0, 0);
  EXPECT_EQ(f.Cell(21, 19)->MoveDist, 0);
}

TEST_F(FightPaths, OtherSidesBlockAndTheOwnSideDoesNot) {
  grids::OpenField(f, 20);
  f.TrackMaxSide(2);
  f.AddUnitPresence(1, 10, 12, 2, 0);  // a foe two cells east
  f.AddUnitPresence(1, 8, 10, 1, 0);   // a friend two cells north
  f.MarkReachableCells(10, 10, 1, 0, 0);
  EXPECT_GE(f.Cell(10, 12)->MoveDist, 99) << "the foe's cell";
  EXPECT_EQ(f.Cell(10, 11)->MoveDist, 2) << "next to the foe: its weight of 1";
  EXPECT_EQ(f.Cell(8, 10)->MoveDist, 2) << "the friend's cell stays open to its side";
  EXPECT_EQ(f.Cell(10, 12)->PresenceTotal, 99);
  EXPECT_EQ(f.Cell(10, 12)->PresenceOthers, 99);
  // The way east past the foe goes round it: the straight line is not clear, and
  // the descent turns off the row.
  f.FPlayers[3].Side = 1;
  const uint8_t state = f.FindBattlePath(0, 10, 14, 10, 10, 1, 3);
  const Human& u = f.FPlayers[3];
  EXPECT_GE(state, 5) << "arrived";
  bool offTheRow = false;
  for (int i = 0; i <= u.PathCount; ++i) offTheRow = offTheRow || u.Path[i].Y != 10;
  EXPECT_TRUE(offTheRow);
}

// A unit of a side past the last one handed to the paths directly, as no message
// would hand it: the cells keep no count for that side, so its own presence goes
// nowhere and every other side weighs against it; nothing past the counts is read or
// written, and the error log is told once.
TEST_F(FightPaths, ASidePastTheLastHasNoCountsAndIsToldOnce) {
  ForgetSidePastTheLastTold();
  grids::OpenField(f, 20);
  f.TrackMaxSide(2);
  f.AddUnitPresence(1, 10, 12, 2, 0);  // a unit of side 2 two cells east
  const uint64_t lines = ErrorLinesWritten();
  f.TrackMaxSide(255);
  f.AddUnitPresence(1, 10, 10, 255, 0);
  f.MarkReachableCells(10, 10, 255, 0, 0);
  f.SumCellPresence(10, 12, 255);
  const CellRd& foe = *f.Cell(10, 12);
  EXPECT_EQ(foe.PresenceTotal, 99);
  EXPECT_EQ(foe.PresenceOthers, 99) << "side 2 weighs against side 255";
  EXPECT_EQ(foe.SidePresence[255], 0);
  EXPECT_EQ(f.Cell(10, 10)->SidePresence[255], 0) << "its own presence is nowhere";
  EXPECT_EQ(f.Cell(10, 11)->PresenceTotal, 1) << "only side 2's neighbour weight";
  EXPECT_EQ(f.Cell(10, 11)->MoveDist, 2);
  EXPECT_EQ(ErrorLinesWritten() - lines, 1u);
  // The next battle tells again.
  ForgetSidePastTheLastTold();
  f.SumCellPresence(10, 12, 255);
  EXPECT_EQ(ErrorLinesWritten() - lines, 2u);
}

TEST_F(FightPaths, SumsStopAt65535) {
  grids::OpenField(f, 10);
  f.FBattleKind = 19;
  f.TrackMaxSide(2);
  f.Cell(5, 6)->SidePresence[2] = 65'500;
  f.Cell(5, 6)->SidePresence[0] = 200;
  f.Cell(5, 7)->SidePresence[2] = 65'000;
  f.MarkReachableCells(5, 5, 1, 3, 0);
  EXPECT_EQ(f.Cell(5, 6)->PresenceTotal, 65'535);
  EXPECT_EQ(f.Cell(5, 6)->MoveDist, 65'535);
  // Its only way in is the saturated cell: its sum stays at the top, not wrapped.
  grids::SetCell(f, 4, 7, false);
  grids::SetCell(f, 6, 7, false);
  grids::SetCell(f, 5, 8, false);
  f.MarkReachableCells(5, 5, 1, 3, 0);
  EXPECT_EQ(f.Cell(5, 7)->MoveDist, 65'535);
}

TEST_F(FightPaths, AttackReachKeepsClosedCellsAndCutsCornersOnTheMainDiagonalOnly) {
  grids::OpenField(f, 20);
  grids::SetCell(f, 12, 12, false);
  f.Cell(12, 12)->ReachDist = 1234;
  for (int r = 8; r <= 12; ++r)
    for (int c = 8; c <= 12; ++c) f.FTerrain[r][c].StepCost = r == 10 || c == 10 ? 1 : 5;
  f.MarkAttackReach(10, 10, 1, 4, 0);
  EXPECT_EQ(f.Cell(12, 12)->ReachDist, 1234) << "a closed cell keeps the value of an earlier flood";
  EXPECT_EQ(f.Cell(10, 10)->ReachDist, 99);
  // Off the origin's row and column the cells cost 5: (11, 11) and (9, 11) take the
  // neighbour at 1 on the origin's row or column.
  EXPECT_EQ(f.Cell(11, 11)->ReachDist, 6);
  EXPECT_EQ(f.Cell(9, 11)->ReachDist, 6);
  grids::SetCell(f, 12, 12, true, 5);
  f.MarkAttackReach(10, 10, 1, 4, 0);
  EXPECT_EQ(f.Cell(12, 12)->ReachDist, 11) << "(11, 11) plus its own 5, over the diagonal (12 round it)";
  EXPECT_EQ(f.Cell(8, 12)->ReachDist, 12) << "the other diagonal has no shortcut from (9, 11)";
  // Shape 3 doubles the radius.
  f.Cell(10, 14)->ReachDist = 0;
  f.MarkAttackReach(10, 10, 1, 2, 0);
  EXPECT_EQ(f.Cell(10, 14)->ReachDist, 0);
  f.MarkAttackReach(10, 10, 1, 2, 3);
  EXPECT_EQ(f.Cell(10, 14)->ReachDist, 4);
  f.FBattleKind = 5;  // the siege kinds ask for own modules next to the origin
  f.MarkAttackReach(10, 10, 1, 2, 0);
  EXPECT_EQ(f.Cell(10, 11)->ReachDist, 1);
}

TEST_F(FightPaths, StepReachCountsSteps) {
  grids::OpenField(f, 20);
  f.FTerrain[10][12].StepCost = 30;
  grids::SetCell(f, 9, 11, false);
  grids::SetCell(f, 11, 11, false);
  grids::SetCell(f, 10, 11, false);
  f.MarkStepReach(10, 10, 4);
  EXPECT_GE(f.Cell(10, 12)->ReachDist, 99) << "walled off within the radius";
  EXPECT_EQ(f.Cell(8, 11)->ReachDist, 3) << "costs do not count";
  EXPECT_EQ(f.Cell(12, 12)->ReachDist, 4);
}

TEST_F(FightPaths, FindOpenCell) {
  grids::OpenField(f, 20);
  f.FBattleKind = 19;
  Human& n = f.FNpcs[4];
  n.Y = 10;
  n.X = 10;
  n.MoveRadius = 2;
  f.MarkReachableCells(10, 10, 1, 6, 0);
  uint8_t y = 0, x = 0;
  f.FindOpenCell(4, y, x);
  // The lowest values (1) whose eight neighbours are all below 99: not next to the
  // origin (99), so none of value 1; of value 2 the last in sweep order.
  EXPECT_EQ(y, 12);
  EXPECT_EQ(x, 10);
  n.MoveRadius = 1;
  for (int r = 9; r <= 11; ++r)
    for (int c = 9; c <= 11; ++c) grids::SetCell(f, r, c, false);
  f.FindOpenCell(4, y, x);
  EXPECT_EQ(y, 0) << "no open cell";
  EXPECT_EQ(x, 0);
  n.Y = 40;
  n.MoveRadius = 3;
  f.FindOpenCell(4, y, x);
  EXPECT_EQ(y, 0) << "no row of the square lies on the grid";
  EXPECT_EQ(x, 0);
}

TEST_F(FightPaths, AStraightLineAndANeighbourGoalArriveAtOnce) {
  grids::OpenField(f, 20);
  f.FBattleKind = 7;
  Human& u = f.FPlayers[2];
  u.Side = 1;
  u.PathCursor = 5;
  f.MarkReachableCells(10, 10, 1, 0, 0);
  EXPECT_EQ(f.FindBattlePath(0, 10, 16, 10, 10, 1, 2), 5);
  ExpectPath(u, {{10, 16, 0}, {10, 16, 0}, {10, 10, 0}}, 2);
  // The line through a blocked cell fails.
  f.FTerrain[10][11].StepCost = 99;
  f.MarkReachableCells(10, 10, 1, 0, 0);
  uint8_t y = 0, x = 0;
  EXPECT_FALSE(f.IsLineClear(10, 13, 10, 10, y, x));
  // A goal next to the mover whose line is not clear (the view moved since the cells
  // were laid out, so the probes fall on closed cells): the search arrives at once.
  for (int r = 7; r <= 14; ++r)
    for (int c = 7; c <= 13; ++c) grids::SetCell(f, r, c, (r == 10 || r == 11) && c == 10);
  f.MarkReachableCells(10, 10, 1, 0, 0);
  f.FViewX = 300;
  EXPECT_FALSE(f.IsLineClear(11, 10, 10, 10, y, x));
  EXPECT_EQ(f.FindBattlePath(0, 11, 10, 10, 10, 1, 2), 8);
  ExpectPath(u, {{11, 10, 0}, {11, 10, 0}, {10, 10, 0}}, 2);
}

TEST_F(FightPaths, AStaircaseStopsAtSevenWaypointsAndAWalledGoalIsNotReached) {
  // Only a staircase from (0, 0) to (12, 12) is open: a corner at every cell.
  grids::LayOut(f, 30);
  for (int r = 0; r <= 12; ++r)
    for (int c = 0; c <= 12; ++c)
      if (r == c || r == c + 1) grids::SetCell(f, r, c, true);
  f.FBattleKind = 19;
  Human& u = f.FNpcs[7];
  u.Side = 2;
  u.MoveRadius = 30;
  u.PathCursor = 3;
  f.MarkReachableCells(0, 0, 2, 30, 0);
  const uint8_t state = f.FindBattlePath(0, 12, 12, 0, 0, 2, 7);
  EXPECT_TRUE(state >= 1 && state <= 4) << "stopped while still stepping: " << int{state};
  EXPECT_EQ(u.PathCount, 7);
  EXPECT_EQ(u.PathCursor, 3) << "left as it was";
  EXPECT_EQ(u.Path[1].Y, 12) << "the first corner";
  EXPECT_EQ(u.Path[1].X, 11);
  // A closed ring around the goal.
  grids::OpenField(f, 30);
  for (int r = 4; r <= 8; ++r)
    for (int c = 4; c <= 8; ++c)
      if (r == 4 || r == 8 || c == 4 || c == 8) grids::SetCell(f, r, c, false);
  u.MoveRadius = 250;
  f.MarkReachableCells(20, 20, 2, 250, 0);
  EXPECT_EQ(f.FindBattlePath(0, 6, 6, 20, 20, 2, 7), 0);
  EXPECT_EQ(u.PathCount, 1);
  EXPECT_EQ(u.Path[0].Y, 6);
  EXPECT_EQ(u.PathCursor, 3);
}

TEST_F(FightPaths, TheDescentPrefersItsEntryDirection) {
  // One step of a search under way from (5, 5) at 40, the neighbours given; the goal
  // lies far off, so the search ends stuck on the neighbour it stepped to.
  struct Case {
    uint8_t entry;
    int east, west, south, north;  // MoveDist of (5, 6), (5, 4), (6, 5), (4, 5)
    int wantY, wantX;              // the cell it stepped to
  };
  const Case cases[] = {
      {3, 30, 30, 50, 30, 5, 6},   // south does not lead down: east before west
      {3, 30, 30, 30, 30, 6, 5},   // south kept
      {4, 30, 30, 30, 30, 4, 5},   // north kept
      {4, 50, 30, 30, 50, 5, 4},   // then east, west, south
      {2, 30, 30, 30, 30, 5, 4},   // west kept
      {1, 50, 30, 30, 30, 5, 4},   // then west, south, north
      {1, 50, 50, 50, 99, 5, 5},   // 99 is never a step: stuck where it stands
  };
  for (const Case& k : cases) {
    grids::OpenField(f, 10);
    for (int r = 0; r <= 10; ++r)
      for (int c = 0; c <= 10; ++c) f.Cell(r, c)->MoveDist = 50;
    f.Cell(5, 5)->MoveDist = 40;
    f.Cell(5, 6)->MoveDist = static_cast<uint16_t>(k.east);
    f.Cell(5, 4)->MoveDist = static_cast<uint16_t>(k.west);
    f.Cell(6, 5)->MoveDist = static_cast<uint16_t>(k.south);
    f.Cell(4, 5)->MoveDist = static_cast<uint16_t>(k.north);
    Human& u = f.FPlayers[1];
    u.PathCount = 1;
    EXPECT_EQ(f.FindBattlePath(k.entry, 5, 5, 9, 9, 1, 1), 0);
    const Human::TWaypoint& last = u.Path[u.PathCount - 1];
    EXPECT_EQ(last.Y, k.wantY) << "entry " << int{k.entry} << " east " << k.east;
    EXPECT_EQ(last.X, k.wantX) << "entry " << int{k.entry} << " east " << k.east;
  }
  // Arrival comes before any step; arriving across the entry direction keeps the
  // cell it arrived from as a corner.
  Human& u = f.FPlayers[1];
  u.PathCount = 1;
  u.Path[0] = {1, 1, 0};
  EXPECT_EQ(f.FindBattlePath(2, 5, 5, 5, 6, 1, 1), 5);
  ExpectPath(u, {{1, 1, 0}, {5, 5, 0}, {5, 6, 0}}, 2);
}

TEST_F(FightPaths, TheWalkFollowsTheWaypointsAndStopsAtAClosedOne) {
  grids::OpenField(f, 20);
  f.FViewX = 5;
  f.FViewY = -3;
  Human& u = f.FNpcs[1];
  u.Y = 10;
  u.X = 10;
  u.Path[0] = {10, 14, 0};
  u.Path[1] = {10, 12, 0};
  u.Path[2] = {10, 10, 0};
  u.PathCursor = 2;
  const CellRd& here = *f.Cell(10, 10);
  u.PixelX = here.PixelX - 81 - f.FViewX + 10;
  u.PixelY = here.PixelY - 91 - f.FViewY - 10;
  u.Facing = 4;
  f.AdvanceOnPath(2, 1);
  EXPECT_EQ(u.WalkTargetX, here.PixelX - 81 - f.FViewX);
  EXPECT_EQ(u.PathCursor, 1) << "within 10 pixels: on to the next waypoint";
  EXPECT_EQ(u.Facing, TDZ_Fight::DirectionTo(f.Cell(10, 12)->PixelX, f.Cell(10, 12)->PixelY, here.PixelX,
                                             here.PixelY, 4));
  f.AdvanceOnPath(2, 1);
  EXPECT_EQ(u.PathCursor, 1) << "too far: only the walk target moves";
  EXPECT_EQ(u.WalkTargetY, f.Cell(10, 12)->PixelY - 91 - f.FViewY);
  grids::SetCell(f, 10, 12, false);
  f.AdvanceOnPath(2, 1);
  EXPECT_EQ(u.PathCursor, 0) << "a closed waypoint stops the unit";
  EXPECT_EQ(u.Path[0].X, 10);
  EXPECT_EQ(u.WalkTargetX, here.PixelX - 81 - f.FViewX);
}

TEST_F(FightPaths, StepInDirection) {
  grids::OpenField(f, 20);
  grids::SetCell(f, 6, 6, false);
  grids::SetCell(f, 0, 1, false);
  struct Case {
    uint8_t facing, y, x, wantY, wantX;
    const char* name;
  };
  const Case cases[] = {
      {0, 5, 5, 4, 4, "closed in front: the step behind"},
      {1, 5, 5, 5, 6, "east"},
      {3, 5, 5, 4, 5, "north"},
      {7, 5, 5, 6, 5, "south"},
      {4, 1, 1, 0, 0, "north-west"},
      {4, 0, 0, 0, 0, "clamped at 0 onto itself"},
      {2, 20, 20, 21, 19, "beyond the map's last index the cell is closed: the step behind"},
      {1, 0, 0, 0, 0, "closed in front and the step behind off the grid: kept"},
      {0, 250, 250, 249, 249, "past the grid's end: the step behind"},
      {9, 5, 5, 5, 5, "no such facing"},
  };
  for (const Case& k : cases) {
    uint8_t y = k.y, x = k.x;
    f.StepInDirection(k.facing, y, x);
    EXPECT_EQ(y, k.wantY) << k.name;
    EXPECT_EQ(x, k.wantX) << k.name;
  }
}

}  // namespace
