// The region groups of map numbers, and the change request to the pending map: near
// within the own region, through the stage to another.
#include <gtest/gtest.h>

#include <vector>

#include "engine/util/FrameClock.h"
#include "scene/SceneCtrl.h"
#include "world/Role.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "world/session/GameEvents.h"
#include "world/WorldState.h"

namespace {

TEST(SceneRegion, GroupsOfMapNumbers) {
  struct Case {
    int32_t A, B;
    bool Same;
  };
  const Case cases[] = {{9603, 9712, true}, {1, 10150, true},  {2, 3, false},    {8, 2850, true},
                        {20, 47, true},     {20, 21, false},   {9101, 9102, false}, {9501, 9517, false},
                        {9001, 9005, true}, {9005, 9006, false}, {4311, 4600, true}, {4310, 4311, false},
                        {15, 16, false},    {9211, 9212, false}, {9851, 9852, false}, {100, 99, true}};
  for (const Case& c : cases) EXPECT_EQ(Twb_SceneCtrl::IsSameRegion(c.A, c.B), c.Same) << c.A << " " << c.B;
  EXPECT_EQ(Twb_SceneCtrl::GetRegionGroup(9517), 237);
  EXPECT_EQ(Twb_SceneCtrl::GetRegionGroup(9160), 360);
  EXPECT_EQ(Twb_SceneCtrl::GetRegionGroup(9860), 460);
  EXPECT_EQ(Twb_SceneCtrl::GetRegionGroup(9106), 216);
}

struct FarLinks {
  std::vector<int32_t> Maps;
  TModuleSession Session;
  const TEventAnswer<TFarChangeAsked> Far{Session.Modules, [this](TFarChangeAsked& e) { Maps.push_back(e.Map); }};
};

TEST(SceneRegion, AChangeToAnotherRegionGoesThroughTheStage) {
  FarLinks links;
  Twb_SceneCtrl scene;
  scene.FMapNo = 1000;
  scene.FPendingMap = 2000;
  wb_NowTime += 1000;
  scene.RechangeScene();
  EXPECT_EQ(links.Maps, std::vector<int32_t>{2000});
  EXPECT_EQ(scene.FChangeRequestTime, wb_NowTime);
  scene.FPendingMap = 1050;  // the same region: the near change, not the stage's
  scene.RechangeScene();
  EXPECT_EQ(links.Maps.size(), 1u);
}

struct ExitLinks {
  int Exits = 0;
  TModuleSession Session;
  const TEventAnswer<TGameExitAsked> Exit{Session.Modules, [this](TGameExitAsked&) { ++Exits; }};
};

TEST(SceneEnter, Maps1800And1801EndTheGameOfAnyoneButAGameMasterAndTheHomeAreaIsMarked) {
  ExitLinks links;
  Twb_SceneCtrl scene;
  scene.EnterScene(1800);
  EXPECT_EQ(links.Exits, 1);
  EXPECT_EQ(scene.FMapNo, 1800);  // the entry still runs
  SessionValue(&TWorldState::wb_GMFlag) = 1;
  scene.EnterScene(1801);
  EXPECT_EQ(links.Exits, 1);
  SessionValue(&TWorldState::wb_GMFlag) = 0;
  scene.EnterScene(21005);
  EXPECT_EQ(scene.FInHomeArea, 1);
  scene.EnterScene(23005);
  EXPECT_EQ(scene.FInHomeArea, 0);
}

// The race course alone shows the own marker, its line-up standing, and loads the
// marker pictures; leaving it for any other map puts both off and loads nothing.
TEST(SceneEnter, TheRaceCourseAloneShowsTheMarkerAndLoadsItsPictures) {
  Twb_Role role;
  Twb_Role* saved = wb_Role1;
  wb_Role1 = &role;
  Twb_SceneCtrl scene;
  role.FLineupFlag = 1;
  scene.EnterScene(1000);
  EXPECT_EQ(role.FMarkerFlag, 0);
  EXPECT_EQ(role.FLineupFlag, 0);
  for (const auto& p : role.FAspectPics) EXPECT_FALSE(p);
  role.FLineupFlag = 1;
  scene.EnterScene(6457);
  EXPECT_EQ(role.FMarkerFlag, 1);
  EXPECT_EQ(role.FLineupFlag, 0);
  EXPECT_EQ(role.FRaceCheckpoint, 1);
  // Pictures the data folder lacks stay empty ones, not looked for again.
  for (const auto& p : role.FAspectPics) EXPECT_TRUE(p);
  scene.EnterScene(1305);
  EXPECT_EQ(role.FMarkerFlag, 0);
  EXPECT_EQ(role.FLineupFlag, 0);
  wb_Role1 = saved;
}

}  // namespace
