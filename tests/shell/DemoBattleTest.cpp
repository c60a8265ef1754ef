// The demo battle as the running client meets it, against the local game server in
// this process: an attack request takes the own character into the battle view, and
// the server's map change ten seconds later brings it back to the map.
#include <gtest/gtest.h>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "net/requests/FightRequests.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace {

using DemoBattle = TDemoServerClient;

TEST_F(DemoBattle, AnAttackEntersTheBattleViewAndTheMapChangeLeavesIt) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  const uint16_t map = wb_ManManager->FOwnMan->GetMapNo();
  const uint8_t kind = wb_SceneCtrl->FSceneKind;
  SendAttack(*wb_MsgSender, 10001, 20001, 1, 1, 0, 3, 0, 0, 0, 0, 0, 0);
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FSceneKind == 2; }));
  ASSERT_NE(wb_DZ_Fight, nullptr);
  EXPECT_EQ(wb_DZ->FRequest.BattleNo, 1);
  EXPECT_EQ(wb_DZ->FRequest.Kind, 7);
  EXPECT_EQ(wb_DZ_Fight->FMapId, 611100);
  EXPECT_EQ(wb_DZ_Fight->FUnitCap, 50);
  Frames(100);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 2) << "the battle runs until the server ends it";
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FSceneKind != 2; }, 600));
  EXPECT_EQ(wb_DZ_Fight, nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, kind);
  EXPECT_EQ(wb_ManManager->FOwnMan->GetMapNo(), map);
}

}  // namespace
