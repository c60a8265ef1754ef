// The siege of the demo's ground 9606 as the running client meets it, against the
// local game server in this process: the ground's layout becomes the battle's siege
// modules, the server's module messages wear them down, the client's towers fire at
// the attackers (the client runs the NPCs) and the map change back ends the battle.
#include <gtest/gtest.h>

#include "battle/DZ_Fight.h"
#include "fixtures/DemoSiegeGround.h"
#include "scene/Fep_KBuildingNPC.h"
#include "scene/Fep_KDraw.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "world/ManManager.h"

namespace {

struct DemoSiege : TDemoServerClient {
  // The server's scheduled events on, none but the siege.
  void AdjustScenario(TScenario& s) override {
    DropScheduledEvents(s);
    s.ScheduledEvents = true;
    s.Siege.After = 0;
    s.Siege.Headquarters = 1;
  }
};

TEST_F(DemoSiege, TheGroundsLayoutBecomesTheSiegeModulesAndItsTowersFire) {
  using namespace fixtures;
  ToLoginWindow();
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl && wb_SceneCtrl->FMapNo == kDemoSiegeMap; }, 200));
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 6) << "the headquarters ground";
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FSceneKind == 2 && wb_DZ_Fight; }, 200));
  TDZ_Fight& f = *wb_DZ_Fight;
  EXPECT_EQ(f.FBattleKind, 5);
  EXPECT_EQ(f.FMapId, kDemoSiegeMap);
  ASSERT_TRUE(Until([&] { return f.FModuleCount > 0; }, 100)) << "the modules come with the battle field";
  const ModuleRd& gate = f.FModules[kSiegeGate];
  const ModuleRd& towerA = f.FModules[kSiegeTowerA];
  const ModuleRd& towerB = f.FModules[kSiegeTowerB];
  EXPECT_EQ(gate.Model, 45020);
  EXPECT_EQ(towerA.Model, 45025);
  EXPECT_EQ(f.FModules[kSiegeFlag].Model, 46001);
  EXPECT_EQ(f.FTerrain[80][101].StepCost, 99) << "the gate's cells: no NPC record gives them a cost";
  EXPECT_EQ(f.FKeyModulesLeft, 2) << "the two towers";

  // 240: the defenders' side, the second tower worn, the first wall down.
  ASSERT_TRUE(Until([&] { return towerB.Hits == 20; }, 100));
  EXPECT_EQ(towerB.Side, 2);
  EXPECT_EQ(f.FModules[kSiegeFirstWall].State, 2);
  EXPECT_EQ(f.FTerrain[82][95].StepCost, 1) << "its cell opens";
  // 241 and 242: the gate is the key module; the first tower badly damaged, the flag
  // taken but standing.
  ASSERT_TRUE(Until([&] { return towerA.Hits == 8; }, 200));
  EXPECT_EQ(f.FKeyModule, kSiegeGate);
  EXPECT_EQ(wb_KDraw->Layouts().Slot(0)[kSiegeTowerA].State, 4);
  EXPECT_NE(f.FModules[kSiegeFlag].State, 2);
  EXPECT_EQ(f.FModules[kSiegeFirstWall + 1].State, 2);
  // The towers pick the attackers by chance and report their shots, which come back.
  EXPECT_EQ(f.FPlayers[0].Y, 74) << "the attackers' fixed start, in both towers' reach";
  EXPECT_EQ(f.FPlayers[0].X, 101);
  ASSERT_TRUE(Until([&] { return Logged("): announced"); }, 600));

  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FSceneKind != 2; }, 1300));
  EXPECT_EQ(wb_DZ_Fight, nullptr);
}

}  // namespace
