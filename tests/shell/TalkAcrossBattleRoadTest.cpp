// A battle that the server starts while the player talks with an NPC, as the running
// client meets it against the local game server: the talk is left by the battle, and
// back on the map the NPC answers a click again (the talk's effect and its
// "dialogue open" mark do not outlive it).
#include <gtest/gtest.h>

#include "hud/HudState.h"
#include "hud/TalkForm.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "world/NPC.h"
#include "world/NPCManager.h"

namespace {

struct TalkAcrossBattleRoad : TDemoServerClient {
  // Only the guided battle, soon after the entry.
  void AdjustScenario(TScenario& s) override {
    s.ScheduledEvents = true;
    DropScheduledEvents(s);
    s.ScheduledEvents = true;
    s.Guided.After = 12;
  }
};

TEST_F(TalkAcrossBattleRoad, TheSmithAnswersAgainAfterABattleCutHisTalk) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  Twb_TalkForm& box = *SessionSlot(&THudState::wb_TalkForm);
  const Twb_NPC* smith = wb_NPCManager->GetByIndex(wb_NPCManager->FindByCode(2));
  ASSERT_NE(smith, nullptr);
  ASSERT_TRUE(ClickNpc(*smith));
  ASSERT_TRUE(Until([&] { return box.Visible; }));
  // The battle comes while his greeting is open, and hands the map back.
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FSceneKind == 2; }, 1500));
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FSceneKind == 0; }, 3000));
  Frames(100);
  ASSERT_FALSE(box.Visible);
  smith = wb_NPCManager->GetByIndex(wb_NPCManager->FindByCode(2));
  ASSERT_NE(smith, nullptr);
  ASSERT_TRUE(ClickNpc(*smith));
  EXPECT_TRUE(Until([&] { return box.Visible; }));
  EXPECT_EQ(box.Page(1), "客官留步，看看小店的兵器吧。");
}

}  // namespace
