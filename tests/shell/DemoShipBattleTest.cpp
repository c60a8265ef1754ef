// The demo's ship battle as the running client plays it: the local server's battle of
// kind 8 sets up the four multi-cell objects of the ship ground from the scene's
// elements, the battle field draws them, and the fallen watchtower is drawn no more.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "world/ManManager.h"

namespace {

struct DemoShipBattle : TDemoServerClient {
  // The server's scheduled events on, none but the ship battle.
  void AdjustScenario(TScenario& s) override {
    DropScheduledEvents(s);
    s.ScheduledEvents = true;
    s.Ships.After = 2;
  }
};

TEST_F(DemoShipBattle, TheObjectsStandOnTheGroundAndTheFallenTowerIsGone) {
  ToLoginWindow();
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
  ASSERT_TRUE(Until([&] { return wb_DZ_Fight && wb_DZ_Fight->FBattleKind == 8; }, 500));
  ASSERT_TRUE(Until([&] { return wb_DZ_Fight->FObjectCount == 4 && wb_DZ_Fight->FObjects[0].Side == 2; }));
  std::set<int32_t> drawn;
  wb_DZ->FGridTrace = [&](const char* What, int32_t Value, int32_t, int32_t, const std::string&) {
    if (std::string(What) == "element") drawn.insert(Value);
  };
  Frames(10);
  EXPECT_EQ(drawn, (std::set<int32_t>{201, 202, 203, 205}));
  const TDZ_Fight& f = *wb_DZ_Fight;
  EXPECT_EQ(f.FObjects[1].Side, 1) << "the crates are the own side's";
  EXPECT_EQ(f.FTerrain[f.FObjects[0].CornerY][f.FObjects[0].CornerX].StepCost, 99);
  // Twelve seconds in the watchtower falls: its cell opens and it is drawn no more.
  ASSERT_TRUE(Until([&] { return f.FObjects[0].State == 2; }, 700));
  drawn.clear();
  Frames(10);
  wb_DZ->FGridTrace = nullptr;
  EXPECT_EQ(drawn, (std::set<int32_t>{202, 203, 205}));
  EXPECT_EQ(f.FTerrain[f.FObjects[0].CornerY][f.FObjects[0].CornerX].StepCost, 1);
}

}  // namespace
