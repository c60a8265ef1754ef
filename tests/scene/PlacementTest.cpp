// The map view's placement grid on a tile map: the ring order, the reservation of
// cells for group members, the nudge off blocked cells, and the layout tests.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "SquareLayout.h"
#include "WorldFixture.h"
#include "scene/Fep_Draw.h"

namespace {

class Placement : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    FMapDraw = std::make_unique<TFep_Draw>();
    FMapDraw->FWidth = FMapDraw->FHeight = 40;  // 120 x 120 cells
    wb_Draw = FMapDraw.get();
    FScene->FSceneKind = 0;
  }
  void TearDown() override {
    wb_Draw = nullptr;
    WorldFixture::TearDown();
  }
  void Block(int32_t col, int32_t row) { FMapDraw->SetBlocked(col * 16, row * 16, true); }
  std::unique_ptr<TFep_Draw> FMapDraw;
};

// The ring of distance 1 around cell (30, 30) in the order it is searched.
const std::pair<int32_t, int32_t> kRing1[8] = {{29, 29}, {30, 29}, {29, 30}, {29, 31},
                                               {31, 31}, {30, 31}, {31, 30}, {31, 29}};

TEST_F(Placement, RingCellsAreTriedTopLeftBottomRightAndTheOffsetInTheCellStays) {
  for (int i = 0; i < 8; ++i) {
    int32_t x = 30 * 16 + 5, y = 30 * 16 + 7;  // a free cell: still moved to ring 1
    ASSERT_TRUE(FMap->PlaceFollowerNear(x, y, 3));
    EXPECT_EQ(std::make_pair(x / 16, y / 16), kRing1[i]) << i;
    EXPECT_EQ(x % 16, 5);
    EXPECT_EQ(y % 16, 7);
    Block(kRing1[i].first, kRing1[i].second);
  }
  // Ring 1 full: ring 2 starts at its top-left corner.
  int32_t x = 30 * 16, y = 30 * 16;
  ASSERT_TRUE(FMap->PlaceFollowerNear(x, y, 3));
  EXPECT_EQ(std::make_pair(x / 16, y / 16), std::make_pair(28, 28));
  // Not within one ring: the point stays and the answer is false.
  x = 30 * 16, y = 30 * 16;
  EXPECT_FALSE(FMap->PlaceFollowerNear(x, y, 1));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(30 * 16, 30 * 16));
}

TEST_F(Placement, CharactersOnTheOwnMapTakeTheirCells) {
  AddOwn(1, 29 * 16 + 3, 29 * 16 + 3)->SetMapNo(1000);
  Add(2, 30 * 16, 29 * 16)->SetMapNo(1000);
  Add(3, 29 * 16, 30 * 16)->SetMapNo(2000);  // another map: no obstacle
  int32_t x = 30 * 16, y = 30 * 16;
  ASSERT_TRUE(FMap->PlaceFollowerNear(x, y, 2));
  EXPECT_EQ(std::make_pair(x / 16, y / 16), std::make_pair(29, 30));
}

TEST_F(Placement, GroupMembersKeepAFreePointAndTwoOnOnePointGetTwoCells) {
  AddOwn(1, 30 * 16 + 8, 30 * 16 + 8)->SetMapNo(1000);
  FMap->BuildPlacementGridAroundOwn();
  EXPECT_EQ(FMap->FGridOriginColumn, -20);
  EXPECT_EQ(FMap->FGrid[50][50], 0);  // the own figure is not an obstacle here
  std::set<std::pair<int32_t, int32_t>> cells;
  for (int i = 0; i < 3; ++i) {
    int32_t x = 32 * 16 + 2, y = 30 * 16 + 2;
    FMap->ReserveCellNear(x, y, 5);
    EXPECT_TRUE(cells.emplace(x / 16, y / 16).second) << i;
    if (i == 0) {
      EXPECT_EQ(std::make_pair(x, y), std::make_pair(32 * 16 + 2, 30 * 16 + 2));
    }
  }
  EXPECT_EQ(FMap->FGrid[52][50], Twb_MapCtrl::kGridReserved);
}

TEST_F(Placement, OtherSceneKindsHaveNoGrid) {
  FScene->FSceneKind = 3;
  int32_t x = 100, y = 200;
  EXPECT_TRUE(FMap->PlaceNear(x, y, 5));
  EXPECT_TRUE(FMap->PlaceFollowerNear(x, y, 5));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(100, 200));
}

TEST_F(Placement, ThePointOnABlockedCellMovesToTheNearestFreeCentre) {
  Block(10, 10);
  int32_t x = 10 * 16 + 3, y = 10 * 16 + 3;
  FMap->NudgeOffBlocked(x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(11 * 16 + 8, 10 * 16 + 8));
  // Right and up blocked too: left.
  Block(11, 10);
  Block(10, 9);
  x = 10 * 16 + 3, y = 10 * 16 + 3;
  FMap->NudgeOffBlocked(x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(9 * 16 + 8, 10 * 16 + 8));
  // A free cell: nothing moves.
  x = 20 * 16 + 1, y = 20 * 16 + 1;
  FMap->NudgeOffBlocked(x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(20 * 16 + 1, 20 * 16 + 1));
}


// A stop never leaves the own figure on a blocked cell: on the tile map it moves to the
// nearest free centre, in a house layout to a free neighbour cell; the point reported
// is the one it stands on. Others, and the own figure aboard a ship, stop where they are.
TEST_F(Placement, TheOwnFigureStopsOnAStandingPoint) {
  TSquareLayout layout;
  layout.Blocked.insert({10, 10});
  Block(10, 10);
  struct {
    const char* what;
    uint8_t kind;
    bool own, aboard;
    std::pair<int32_t, int32_t> at;
  } cases[] = {
      {"own, tile map", 0, true, false, {11 * 16 + 8, 10 * 16 + 8}},
      {"own, house layout", 8, true, false, {11 * 16, 10 * 16}},
      {"own, battle scene", 2, true, false, {10 * 16 + 3, 10 * 16 + 3}},
      {"own aboard a ship", 0, true, true, {10 * 16 + 3, 10 * 16 + 3}},
      {"another figure", 0, false, false, {10 * 16 + 3, 10 * 16 + 3}},
  };
  int32_t id = 1;
  for (const auto& c : cases) {
    FScene->FSceneKind = c.kind;
    FMap->FLayout = c.kind == 8 ? &layout : nullptr;
    Twb_Man* m = c.own ? AddOwn(id, 10 * 16 + 3, 10 * 16 + 3) : Add(id, 10 * 16 + 3, 10 * 16 + 3);
    ++id;
    ASSERT_NE(m, nullptr);
    m->FOnShipId = c.aboard ? m->FId : 0;
    m->WalkTo(30 * 16, 10 * 16);
    m->StopMoving();
    EXPECT_EQ(std::make_pair(m->GetX(), m->GetY()), c.at) << c.what;
    EXPECT_EQ(m->FAction, 0) << c.what;
  }
  FMap->FLayout = nullptr;
}

TEST_F(Placement, LayoutFollowersAndReach) {
  TSquareLayout layout;
  FMap->FLayout = &layout;
  // Six cells away: false, nothing moves.
  int32_t x = 16 * 16, y = 10 * 16;
  EXPECT_FALSE(FMap->KeepNearInLayout(x, y, 10 * 16, 10 * 16));
  EXPECT_EQ(x, 16 * 16);
  // Five cells on open ground: the flood reaches it, it stays.
  x = 15 * 16;
  EXPECT_TRUE(FMap->KeepNearInLayout(x, y, 10 * 16, 10 * 16));
  EXPECT_EQ(x, 15 * 16);
  // A wall across the window between them: the follower moves next to the reached side.
  for (int32_t r = -20; r < 40; ++r) layout.Blocked.insert({13, r});
  x = 15 * 16;
  EXPECT_TRUE(FMap->KeepNearInLayout(x, y, 10 * 16, 10 * 16));
  EXPECT_EQ(x, 15 * 16 + 48 * -3);
  EXPECT_EQ(y, 10 * 16 - 48 * -3);

  EXPECT_FALSE(FMap->CanReachInLayout(10, 10, 15, 10));
  layout.Blocked.erase({13, 20});  // a gap far down the wall
  EXPECT_TRUE(FMap->CanReachInLayout(10, 10, 15, 10));
  EXPECT_FALSE(FMap->CanReachInLayout(10, 10, 40, 10));  // 30 apart
  EXPECT_TRUE(FMap->CanReachInLayout(7, 7, 7, 7));

  layout.Blocked.insert({3, 3});
  layout.Blocked.insert({4, 3});
  int32_t px = 3 * 16 + 5, py = 3 * 16 + 5;
  FMap->NudgeOffBlockedInLayout(px, py);
  EXPECT_EQ(std::make_pair(px, py), std::make_pair(3 * 16, 2 * 16));
  FMap->FLayout = nullptr;
}

}  // namespace
