// Children following their parents: another's child walks beside its parent's goal;
// the own child's three path routines on a fixture tile map, element scene and house.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "ChildWorld.h"
#include "engine/util/FindDiamondPath.h"
#include "engine/util/FindPath.h"
#include "scene/Fep_Draw.h"
#include "scene/SC_SceneHandle.h"

namespace {

class ChildFollow : public ChildWorld {
 protected:
  void SetUp() override {
    ChildWorld::SetUp();
    FOwn = AddOwn(kOwnId, 200, 200);
    FChild = FChildren->GetByIndex(FChildren->AddChild(kOwnChild));
    ASSERT_EQ(FChildren->FOwnChild, FChild);
  }
  void TearDown() override {
    wb_KidPath = nullptr;
    wb_KidSmallPath = nullptr;
    wb_KidDiamondPath = nullptr;
    wb_Draw = nullptr;
    wb_SceneHandle = nullptr;
    FMap->FLayout = nullptr;
    ChildWorld::TearDown();
  }
  // An open tile map of 20 x 20 tiles (60 x 60 cells) with the children's finder.
  void OpenTileMap() {
    FScene->FSceneKind = 0;
    FTiles = std::make_unique<TFep_Draw>();
    FTiles->FWidth = FTiles->FHeight = 20;
    wb_Draw = FTiles.get();
    FFinder.SetSize(51, 39);
    FFinder.SetMaxSteps(360);
    wb_KidPath = &FFinder;
  }
  void Block(int32_t col, int32_t row) { FTiles->SetBlocked(col * 16, row * 16, true); }
  // Ticks every 20 ms until the own child stands with no turn left.
  void WalkOut() {
    for (int i = 0; i < 3000 && (FChild->FAction != 0 || FChildren->FWalkStep >= 1); ++i) {
      wb_NowTime += 20;
      FChildren->Tick();
    }
  }

  Twb_Man* FOwn = nullptr;
  TOzm_ChildMan* FChild = nullptr;
  std::unique_ptr<TFep_Draw> FTiles;
  Twb_FindPath FFinder;
};

TEST_F(ChildFollow, AnotherCharactersChildWalksBesideTheGoalUnlessItWorks) {
  FChildren->ApplyMapRecord(MapRecord(MapSpec(20001, 0, 100, 100)));
  FChildren->ApplyMapRecord(MapRecord(MapSpec(20002, 4, 100, 100)));
  FChildren->FollowParent(20001 + 30'000'000, 400, 300, 6);
  FChildren->FollowParent(20002 + 30'000'000, 400, 300, 6);
  const TOzm_ChildMan* follows = Child(20001 + 30'000'000);
  EXPECT_EQ(follows->FAction, 1);
  EXPECT_EQ(follows->FTargetX, 400);  // no walk test in this scene: the goal itself
  EXPECT_EQ(follows->FTargetY, 300);
  EXPECT_EQ(Child(20002 + 30'000'000)->FAction, 0);
  // A character's walk takes its child along.
  Twb_Man* parent = Add(20001, 100, 100);
  parent->FHasChild = 1;
  parent->WalkTo(700, 100);
  EXPECT_EQ(follows->FTargetX, 700);
}

TEST_F(ChildFollow, OnTheTileMapAGoalInTheChildsOwnCellIsWalkedWithoutASearch) {
  OpenTileMap();
  FChild->PlaceAt(5 * 16 + 3, 2 * 16 + 3, 4);
  FFinder.PathCount = 77;  // a search would reset it
  FChildren->FWalkStep = 5;
  FChildren->WalkOwnChildTo(5 * 16 + 12, 2 * 16 + 14);
  EXPECT_EQ(FFinder.PathCount, 77);
  EXPECT_EQ(FChildren->FWalkStep, -1);
  EXPECT_EQ(FChild->FTargetX, 5 * 16 + 12);
  EXPECT_EQ(FChild->FTargetY, 2 * 16 + 14);
}

TEST_F(ChildFollow, ABlockedGoalEndsAtTheCentreOfTheLastFreeStraightCell) {
  OpenTileMap();
  Block(8, 2);
  FChild->PlaceAt(5 * 16 + 8, 2 * 16 + 8, 4);
  FChildren->WalkOwnChildTo(8 * 16 + 4, 2 * 16 + 4);
  EXPECT_EQ(FChild->FTargetX, 7 * 16 + 8);  // cells 5, 6 and 7 are free: the third
  EXPECT_EQ(FChild->FTargetY, 2 * 16 + 8);
  EXPECT_EQ(FChildren->FWalkStep, -1);
  // With fewer than two free cells nothing moves.
  Block(6, 2);
  FChild->PlaceAt(5 * 16 + 8, 2 * 16 + 8, 4);
  FChildren->WalkOwnChildTo(8 * 16 + 4, 2 * 16 + 4);
  EXPECT_EQ(FChild->FAction, 0);
}

TEST_F(ChildFollow, AWallIsWalkedAroundTurnByTurnToTheGoal) {
  OpenTileMap();
  for (int32_t row = 0; row <= 12; ++row) Block(10, row);
  FChild->PlaceAt(5 * 16 + 8, 5 * 16 + 8, 4);
  FChildren->WalkOwnChildTo(15 * 16 + 8, 5 * 16 + 8);
  EXPECT_EQ(FChildren->FWalkStep, 1);
  EXPECT_EQ(FChildren->FWalkGoalX, 15 * 16 + 8);
  WalkOut();
  EXPECT_EQ(FChild->GetX(), 15 * 16 + 8);
  EXPECT_EQ(FChild->GetY(), 5 * 16 + 8);
  EXPECT_EQ(FChildren->FWalkStep, -1);
}

TEST_F(ChildFollow, TheOwnCharactersWalkTakesItsChildToAFreeSpotNearTheGoal) {
  OpenTileMap();
  FOwn->FHasChild = 1;
  FChild->PlaceAt(200, 200, 4);
  FOwn->WalkTo(400, 300);
  EXPECT_EQ(FChild->FAction, 1);
  const int32_t dx = FChild->FTargetX - 400, dy = FChild->FTargetY - 300;
  EXPECT_NEAR(dx * dx + dy * dy, 60 * 60, 60 * 40);  // on the ring around the goal
  // A working child stays where it is.
  FChild->PlaceAt(200, 200, 4);
  FChild->FState = 4;
  FOwn->WalkTo(500, 300);
  EXPECT_EQ(FChild->FAction, 0);
}

TEST_F(ChildFollow, InAnElementSceneTheChildWalksOnItsSecondPosition) {
  FScene->FSceneKind = 1;
  auto scene = std::make_unique<TSC_SceneHandle>();
  scene->FRows = scene->FCols = 60;
  for (auto& row : scene->FWalkGrid) row.fill(0);
  for (int32_t row = 0; row <= 10; ++row) scene->FWalkGrid[static_cast<size_t>(row)][10] = 1;
  wb_SceneHandle = scene.get();
  Twb_FindPath small;
  small.SetSize(41, 31);
  small.SetMaxSteps(288);
  wb_KidSmallPath = &small;
  FChild->FDeckX = 5 * 20 + 10;
  FChild->FDeckY = 4 * 20 + 10;
  FChildren->WalkOwnChildInScene(14 * 20 + 10, 4 * 20 + 10);
  EXPECT_EQ(FChild->FAction, 1);
  EXPECT_EQ(FChild->FStartX, 5 * 20 + 10);  // from the second position
  EXPECT_EQ(FChildren->FWalkStep, 1);
  const TPoint turn = small.Path[small.Turns[1]];
  EXPECT_EQ(FChild->FTargetX, turn.X * 20 + 10);
  // A blocked goal with one free cell on the straight line: nothing moves.
  FChild->SetAction(0, 0, 100, 8);
  FChild->FDeckX = 9 * 20 + 10;
  FChildren->FWalkStep = -1;
  FChildren->WalkOwnChildInScene(10 * 20 + 10, 4 * 20 + 10);
  EXPECT_EQ(FChild->FAction, 0);
}

// A house of square cells of 32 pixels (cell = pixel div 32), with blocked cells.
class TSquareLayout : public Twb_MapCtrl::ILayoutCells {
 public:
  void PixelToCell(int32_t X, int32_t Y, int32_t& C1, int32_t& C2) const override {
    C1 = Y / 32;
    C2 = X / 32;
  }
  void CellToPixel(int32_t C1, int32_t C2, int32_t& X, int32_t& Y) const override {
    X = C2 * 32 + 16;
    Y = C1 * 32 + 16;
  }
  bool IsBlockedCell(int32_t C1, int32_t C2) const override {
    return C1 < 0 || C2 < 0 || C1 >= 40 || C2 >= 40 || Blocked.count({C1, C2}) != 0;
  }
  std::set<std::pair<int32_t, int32_t>> Blocked;
};

class ChildHouse : public ChildFollow {
 protected:
  void SetUp() override {
    ChildFollow::SetUp();
    FScene->FSceneKind = 8;
    FMap->FLayout = &FLayout;
    FMap->FViewX = 0;
    FMap->FViewY = 0;
    FDiamond.SetSize(28, 28);
    FDiamond.SetMaxSteps(224);
    wb_KidDiamondPath = &FDiamond;
  }
  TSquareLayout FLayout;
  Twb_FindDiamondPath FDiamond;
};

TEST_F(ChildHouse, AVisibleGoalIsTheOnlyWaypoint) {
  FChild->PlaceAt(2 * 32 + 16, 12 * 32 + 16, 4);
  FChildren->WalkOwnChildInBuilding(8 * 32 + 16, 12 * 32 + 16);
  ASSERT_EQ(FChildren->FWaypoints.size(), 1u);
  EXPECT_EQ(FChildren->FWaypoints[0], std::make_pair(8 * 32 + 16, 12 * 32 + 16));
  EXPECT_EQ(FChildren->FWalkStep, -1);
  EXPECT_EQ(FChild->FTargetX, 8 * 32 + 16);
}

TEST_F(ChildHouse, AWallGivesWaypointsThatEndOnTheGoal) {
  for (int32_t r = 5; r <= 14; ++r) FLayout.Blocked.insert({r, 5});
  FChild->PlaceAt(2 * 32 + 16, 12 * 32 + 16, 4);
  const int32_t gx = 8 * 32 + 16, gy = 12 * 32 + 16;
  FChildren->WalkOwnChildInBuilding(gx, gy);
  ASSERT_GE(FChildren->FWaypoints.size(), 2u);
  EXPECT_EQ(FChildren->FWaypoints.back(), std::make_pair(gx, gy));
  EXPECT_EQ(FChildren->FWalkStep, 1);
  WalkOut();
  EXPECT_EQ(FChild->GetX(), gx);
  EXPECT_EQ(FChild->GetY(), gy);
  // Walled in: as far as the straight line is free (6-pixel steps toward the wall).
  for (int32_t r = 0; r < 40; ++r) FLayout.Blocked.insert({r, 5});
  FChild->PlaceAt(2 * 32 + 16, 12 * 32 + 16, 4);
  FChildren->WalkOwnChildInBuilding(gx, gy);
  ASSERT_EQ(FChildren->FWaypoints.size(), 1u);
  EXPECT_EQ(FChildren->FWaypoints[0].first, 2 * 32 + 16 + 13 * 6);  // the last step before x 160
  EXPECT_EQ(FChildren->FWalkStep, -1);
}

}  // namespace
