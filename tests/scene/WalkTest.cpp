// Walking: facing, legs on a manual frame clock, the own character's path search and
// legs, reachability and the leap range.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "WorldFixture.h"
#include "engine/util/FindPath.h"
#include "engine/util/FrameClock.h"
#include "scene/Fep_Draw.h"
#include "world/Group.h"
#include "world/Role.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "world/session/GameEvents.h"

namespace {

struct TFacing {
  int Px, Py, Qx, Qy;
  uint8_t Dir;
};

TEST(WalkFacing, TableOnIntegerPoints) {
  const TFacing cases[] = {
      {0, 0, 10, 0, 6},    // right
      {0, 0, 0, -10, 0},   // up
      {0, 0, 10, -10, 7},  // up-right
      {0, 0, 0, 0, 4},     // no move
      {0, 0, -10, 0, 2},   // left
      {0, 0, 0, 10, 4},    // down
      {0, 0, -10, -10, 1}, {0, 0, -10, 10, 3}, {0, 0, 10, 10, 5},
      {5, 5, 105, 47, 5},  // dy just above 0.41421 dx: down-right
      {5, 5, 105, 46, 6},  // just below the sector line: right
  };
  for (const TFacing& c : cases)
    EXPECT_EQ(Twb_Man::DirectionTo(c.Px, c.Py, c.Qx, c.Qy), c.Dir) << c.Qx << "," << c.Qy;
}

class WalkWorld : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    FSavedClock = wb_NowTime;
    wb_NowTime = 10'000;
  }
  void TearDown() override {
    wb_ManPath = nullptr;
    wb_ManSmallPath = nullptr;
    wb_Draw = nullptr;
    wb_Role1 = nullptr;
    wb_NowTime = FSavedClock;
    WorldFixture::TearDown();
  }
  // An open tile map of 20 x 20 tiles (60 x 60 cells) with the characters' finder.
  void OpenMap() {
    FMapDraw = std::make_unique<TFep_Draw>();
    FMapDraw->FWidth = FMapDraw->FHeight = 20;
    wb_Draw = FMapDraw.get();
    FFinder.SetSize(51, 39);
    FFinder.SetMaxSteps(360);
    wb_ManPath = &FFinder;
  }
  void Block(int32_t col, int32_t row) { FMapDraw->SetBlocked(col * 16, row * 16, true); }
  // Ticks the world every 20 ms until the own character stands with no legs left.
  void WalkOut(Twb_Man* own, int limit = 2000) {
    for (int i = 0; i < limit && (own->FAction != 0 || FMans->FLegIndex >= 1); ++i) {
      wb_NowTime += 20;
      own->Tick();
      FMans->StartNextLeg();
    }
  }

  uint32_t FSavedClock = 0;
  std::vector<std::pair<int32_t, int32_t>> FReports, FStops;
  // The stage's side of the walk: the reports and the stops it gets.
  TModuleSession FWorld;
  TEventAnswer<TWalkReported> FReported{FWorld.Modules, [this](TWalkReported& e) { FReports.emplace_back(e.X, e.Y); }};
  TEventAnswer<TWalkStopped> FStopped{FWorld.Modules, [this](TWalkStopped& e) { FStops.emplace_back(e.X, e.Y); }};
  std::unique_ptr<TFep_Draw> FMapDraw;
  Twb_FindPath FFinder;
};

TEST_F(WalkWorld, LegTimingAtSpeedAndWithSlowGroupMember) {
  Twb_Man* m = Add(7, 0, 0);
  m->WalkTo(130, 0);
  wb_NowTime += 980;
  m->Tick();
  EXPECT_EQ(m->FAction, 1);
  EXPECT_EQ(m->FX, 128);
  wb_NowTime += 20;
  m->Tick();
  EXPECT_EQ(m->FX, 130);
  EXPECT_EQ(m->FAction, 0);

  // The group walks at its slowest member's 200: the same leg takes 1,300 ms.
  Twb_Man* slow = Add(8, 0, 0);
  slow->FSpeed = 200;
  Twb_Group group;
  group.FId = m->FId;
  group.FCount = 1;
  group.FMemberIds[0] = slow->FId;
  m->FGroup = &group;
  m->SetX(0);
  m->WalkTo(130, 0);
  wb_NowTime += 1280;
  m->Tick();
  EXPECT_EQ(m->FAction, 1);
  EXPECT_EQ(m->FX, 128);
  wb_NowTime += 20;
  m->Tick();
  EXPECT_EQ(m->FX, 130);
  EXPECT_EQ(m->FAction, 0);
  m->FGroup = nullptr;
}

TEST_F(WalkWorld, EvenPointsUntilArrivalAndNeverBack) {
  Twb_Man* m = Add(7, 0, 0);
  m->WalkTo(15, 0);
  for (int t = 0; t < 200 && m->FAction == 1; ++t) {
    wb_NowTime += 1;
    m->Tick();
    if (m->FAction == 1) {
      EXPECT_EQ((m->FX + m->FY) % 2, 0) << "x " << m->FX;
    }
    EXPECT_LE(m->FX, 15);
  }
  EXPECT_EQ(m->FX, 15);
  EXPECT_EQ(m->FAction, 0);

  m->SetX(100);
  m->WalkTo(50, 0);
  int32_t last = 100;
  for (int t = 0; t < 100 && m->FAction == 1; ++t) {
    wb_NowTime += 7;
    m->Tick();
    EXPECT_LE(m->FX, last);
    EXPECT_GE(m->FX, 50);
    last = m->FX;
  }
  EXPECT_EQ(m->FX, 50);
}

TEST_F(WalkWorld, FarLegIsJumpedNotWalked) {
  Twb_Man* m = Add(7, 100, 100);
  m->WalkTo(3100, 100);
  wb_NowTime += 20;
  m->Tick();
  EXPECT_EQ(m->FX, 3100);
  EXPECT_EQ(m->FAction, 0);
}

TEST_F(WalkWorld, RebaseKeepsTheFigureWhereItIs) {
  Twb_Man* m = Add(7, 0, 0);
  m->WalkTo(260, 0);
  wb_NowTime += 500;  // 65 pixels on
  m->Tick();
  const int32_t at = m->FX;
  m->RebaseWalkTiming();
  m->Tick();
  EXPECT_EQ(m->FX, at);
  wb_NowTime += 1000;
  m->Tick();
  EXPECT_NEAR(m->FX, at + 130, 1);
}

TEST_F(WalkWorld, LeapOfGroundLength100LastsAbout1040Ms) {
  Twb_Man* m = Add(7, 0, 0);
  m->StartLeap(0, 0, 100, 0);
  ASSERT_EQ(m->FAction, 4);
  uint32_t lasted = 0;
  for (; lasted < 3000 && m->FAction == 4; lasted += 10) {
    wb_NowTime += 10;
    m->Tick();
  }
  EXPECT_NEAR(static_cast<int>(lasted), 1040, 15);
  EXPECT_EQ(m->FX, 100);
  EXPECT_EQ(m->FY, 0);

  // No ground to fly over: it lands at once instead of dividing by zero.
  m->SetX(50);
  m->StartLeap(20, 20, 20, 20);
  EXPECT_EQ(m->FAction, 0);
  EXPECT_EQ(m->FX, 20);
}

TEST_F(WalkWorld, OtherCharacterStopsOutsideWalls) {
  OpenMap();
  Block(10, 0);
  Twb_Man* own = AddOwn(1, 400, 400);
  (void)own;
  Twb_Man* other = Add(7, 8 * 16, 8);
  other->WalkTo(14 * 16, 8);  // through the wall cell, to a free goal
  for (int i = 0; i < 200 && other->FAction == 1; ++i) {
    wb_NowTime += 20;
    other->Tick();
  }
  EXPECT_EQ(other->FX, 14 * 16);
  EXPECT_TRUE(FStops.empty());  // only the own character reports a stop
}

TEST_F(WalkWorld, GoalBehindAWallWalksAroundInLegs) {
  OpenMap();
  // A wall across column 10 from row 0 to row 8, so the way goes round its end.
  for (int r = 0; r <= 8; ++r) Block(10, r);
  Twb_Man* own = AddOwn(1, 5 * 16 + 8, 4 * 16 + 8);
  const int32_t goalX = 15 * 16 + 3, goalY = 4 * 16 + 5;
  FMans->WalkToOnTileMap(goalX, goalY);
  ASSERT_EQ(FMans->FLegIndex, 1);
  ASSERT_EQ(FReports.size(), 1u);
  // The first leg ends at the centre of the first turn cell.
  const TPoint turn = FFinder.Path[FFinder.Turns[1]];
  EXPECT_EQ(FReports[0], std::make_pair(turn.X * 16 + 8, turn.Y * 16 + 8));
  EXPECT_EQ(own->FGoalX, turn.X * 16 + 8);
  WalkOut(own);
  EXPECT_EQ(own->FX, goalX);
  EXPECT_EQ(own->FY, goalY);
  EXPECT_EQ(FMans->FLegIndex, -1);
  EXPECT_GE(FReports.size(), 2u);
  EXPECT_NE(FReports.front(), FReports.back());
  EXPECT_EQ(FReports.back(), std::make_pair(goalX, goalY));
  // No leg crossed the wall: every reported leg end is left of it or below its end.
  for (const auto& [x, y] : FReports) EXPECT_TRUE(x / 16 != 10 || y / 16 > 8) << x << "," << y;
}

TEST_F(WalkWorld, StraightGoalAndOwnCellWalkStraight) {
  OpenMap();
  Twb_Man* own = AddOwn(1, 40, 40);
  FMans->WalkToOnTileMap(300, 41);
  EXPECT_EQ(FMans->FLegIndex, -1);
  ASSERT_EQ(FReports.size(), 1u);
  EXPECT_EQ(FReports[0], std::make_pair(300, 41));
  EXPECT_EQ(own->FGoalX, 300);
  FMans->WalkToOnTileMap(45, 43);  // the cell it stands on
  EXPECT_EQ(FReports.back(), std::make_pair(45, 43));
}

TEST_F(WalkWorld, BlockedGoalWalksToTheLastFreeCellOfTheStraightLine) {
  OpenMap();
  Block(12, 2);
  AddOwn(1, 5 * 16 + 8, 2 * 16 + 8);
  FMans->WalkToOnTileMap(12 * 16 + 4, 2 * 16 + 4);
  ASSERT_EQ(FReports.size(), 1u);
  EXPECT_EQ(FReports[0], std::make_pair(11 * 16 + 8, 2 * 16 + 8));
}

TEST_F(WalkWorld, OwnCharacterOutsideTheWindowWalksStraight) {
  OpenMap();
  FMap->FViewX = 0;
  AddOwn(1, 900, 40);  // column 56: beyond the 51 columns from the view origin
  FMans->WalkToOnTileMap(100, 40);
  ASSERT_EQ(FReports.size(), 1u);
  EXPECT_EQ(FReports[0], std::make_pair(100, 40));
}

TEST_F(WalkWorld, CanReachFindsOpenAndRefusesEnclosedAndFar) {
  OpenMap();
  Twb_Man* own = AddOwn(1, 5 * 16, 20 * 16);
  Twb_Man* near = Add(2, 20 * 16, 22 * 16);
  EXPECT_TRUE(FMans->CanReach(2));
  EXPECT_TRUE(FMans->CanReachMan(near));
  // Walled in on all eight sides.
  for (int c = 19; c <= 21; ++c)
    for (int r = 21; r <= 23; ++r)
      if (c != 20 || r != 22) Block(c, r);
  EXPECT_FALSE(FMans->CanReach(2));
  EXPECT_FALSE(FMans->CanReachMan(near));
  // The same cell is always in reach.
  Add(3, own->FX + 2, own->FY + 2);
  EXPECT_TRUE(FMans->CanReach(3));
  // 44 columns away is too far; 43 is not.
  Add(4, own->FX + 44 * 16, own->FY);
  EXPECT_FALSE(FMans->CanReach(4));
  Add(5, own->FX + 43 * 16, own->FY);
  EXPECT_TRUE(FMans->CanReach(5));
  EXPECT_FALSE(FMans->CanReach(99));  // absent
  FScene->FSceneKind = 2;             // battle
  EXPECT_FALSE(FMans->CanReach(5));
}

TEST_F(WalkWorld, LeapRangeBandsAndLeap) {
  EXPECT_EQ(Twb_ManManager::LeapRangeOf(0, 30), 0);
  EXPECT_EQ(Twb_ManManager::LeapRangeOf(0, 31), 2);
  EXPECT_EQ(Twb_ManManager::LeapRangeOf(5, 100), 15);
  EXPECT_EQ(Twb_ManManager::LeapRangeOf(4, 601), 0);
  EXPECT_EQ(Twb_ManManager::LeapRangeOf(6, 100), 0);

  OpenMap();
  Twb_Role role;
  wb_Role1 = &role;
  AddOwn(1, 10 * 16, 10 * 16);
  role.FLeapLevel = 31;
  FMans->FLeapArmed = 1;
  FMans->DrawLeapArea(0, 0);
  EXPECT_EQ(FMans->FLeapRange, 4);
  FMans->FLeapRange = 0;
  role.FEquip[2].Item = 45307;
  FMans->DrawLeapArea(0, 0);
  EXPECT_EQ(FMans->FLeapRange, 12);
  EXPECT_EQ(FMans->FLeapArmed, 1);
  // Too low a skill without the items: disarmed.
  role.FEquip[2].Item = 0;
  role.FLeapLevel = 30;
  FMans->FLeapRange = 0;
  FMans->DrawLeapArea(0, 0);
  EXPECT_EQ(FMans->FLeapRange, 0);
  EXPECT_EQ(FMans->FLeapArmed, 0);
  // A leap beyond the range disarms and forgets the range.
  FMans->FLeapArmed = 1;
  FMans->FLeapRange = 12;
  FMans->LeapTo(10 * 16 + 13 * 16, 10 * 16);
  EXPECT_EQ(FMans->FLeapArmed, 0);
  EXPECT_EQ(FMans->FLeapRange, 0);
  wb_Role1 = nullptr;
}

TEST_F(WalkWorld, OwnStopDropsLegsAndReportsTheStop) {
  Twb_Man* own = AddOwn(1, 10, 10);
  own->WalkTo(200, 10);
  FMans->FLegIndex = 2;
  wb_NowTime += 100;
  own->Tick();
  own->StopMoving();
  EXPECT_EQ(own->FAction, 0);
  EXPECT_EQ(FMans->FLegIndex, -1);
  ASSERT_EQ(FStops.size(), 1u);
  EXPECT_EQ(FStops[0], std::make_pair(own->FX, own->FY));
}

}  // namespace
