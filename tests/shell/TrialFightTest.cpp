// The summit envoy's trial fight as the running client meets it, against the local
// game server in this process: the offer (event effect 47) with the summit token in the
// demo bag changes to map 6111 and asks for battle map 611100, and the battle's first
// frames build its field from the demo's trial ground, whose limits give the battle
// its all-gone rule (every foe gone wins); the server's battle entry makes it a fight
// to the fall (the first end rule set) that the own unit's fall loses.
#include <gtest/gtest.h>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "fixtures/DemoGame.h"
#include "fixtures/DemoTrialField.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneLinks.h"
#include "shell/DemoServerClient.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace {

// While the summit battle does not run, the envoy lets a token holder straight in.
struct TrialFight : TDemoServerClient {
  void AdjustScenario(TScenario& s) override { s.SummitOn = false; }
};

TEST_F(TrialFight, TheSummitOfferStartsTheTrialFightOnTheDemoTrialGround) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  scene_links::OfferSummitFight(fixtures::DemoSummitNpc);
  EXPECT_EQ(wb_SceneCtrl->FFightPending, 1);
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FSceneKind == 2 && wb_DZ_Fight; }));
  EXPECT_EQ(wb_ManManager->FOwnMan->GetMapNo(), 6111) << "the scene change went first";
  EXPECT_EQ(wb_DZ_Fight->FBattleKind, 3) << "the trial ground's prepared battle map";
  EXPECT_EQ(wb_DZ_Fight->FMapId, 611100);
  ASSERT_TRUE(Until([&] { return wb_DZ->FSetupRequested == 0 && wb_DZ_Fight->FMapHeight != 0; }));
  EXPECT_EQ(wb_DZ_Fight->FMapHeight, 1600);
  EXPECT_EQ(wb_DZ_Fight->FGridLast, 100);
  const Human& own = wb_DZ_Fight->FPlayers[0];
  EXPECT_EQ(own.Placed, 1);
  EXPECT_EQ(wb_DZ_Fight->FTerrain[own.Y][own.X].DeploySide, 1);
  EXPECT_EQ(wb_DZ_Fight->FAllGoneRule, 1);
  EXPECT_EQ(wb_DZ_Fight->FDecided, 0);
  EXPECT_EQ(wb_DZ_Fight->FEndRules[0].OnOwnDown, 1) << "the entry's first flag";
  EXPECT_EQ(wb_DZ_Fight->FSetup.Opponent, fixtures::kDemoTrialFoeNpc);
}

}  // namespace
