// The guided battle as the running client meets it, against the local game server in
// this process: an attack asking for battle kind 3 on the demo's prepared map brings
// that battle, whose two placed NPCs stand in the foes' camp; the map's two hints
// show in the talk window one after the other with the control panel away, then the
// panel comes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "fixtures/DemoGuidedBattle.h"
#include "hud/ControlForm.h"
#include "net/requests/FightRequests.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "world/ManManager.h"

namespace {

using GuidedBattle = TDemoServerClient;

TEST_F(GuidedBattle, TheTwoHintsShowInTurnWithThePanelAwayThenThePanelComesBack) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  // What the talk window draws: its frame and the texts of its line (y 500).
  std::vector<std::string> drawn;
  wb_DZ->FOverlaySink = [&](const std::string& What, int32_t, int32_t Y, int32_t) {
    if (What == "TalkWin1" || Y == 500) drawn.push_back(What);
  };
  SendAttack(*wb_MsgSender, 10001, 0, 1, 1, 0, 3, 0, 0, fixtures::DemoGuidedMap, 7, 0, 0);
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FSceneKind == 2 && wb_DZ_Fight; }));
  TDZ_Fight& f = *wb_DZ_Fight;
  EXPECT_EQ(f.FBattleKind, 3);
  EXPECT_EQ(f.FMapId, static_cast<int32_t>(fixtures::DemoGuidedMap));

  ASSERT_TRUE(Until([&] { return wb_DZ->FTalkShown != 0; }));
  EXPECT_EQ(f.FTalkIndex, 0);
  ASSERT_NE(wb_ControlForm, nullptr);
  Frames(2);
  EXPECT_FALSE(wb_ControlForm->Visible) << "the panel is away while hints show";
  // The foes came from the map's placements, made in the grid's order.
  int placed = 0;
  for (int i = 0; i < 2; ++i) {
    const Human& u = f.FNpcs[i];
    EXPECT_EQ(u.CharId, fixtures::DemoGuidedNpcs[i]);
    placed += u.Placed;
  }
  EXPECT_EQ(placed, 2);
  const auto shown = [&](const char* Text) {
    for (const std::string& d : drawn)
      if (d == Text) return true;
    return false;
  };
  EXPECT_TRUE(shown("TalkWin1"));
  EXPECT_TRUE(shown(fixtures::DemoGuidedHintTexts[0]));
  EXPECT_FALSE(shown(fixtures::DemoGuidedHintTexts[1]));

  ASSERT_TRUE(Until([&] { return f.FTalkIndex == 1; }));
  Frames(2);
  EXPECT_TRUE(shown(fixtures::DemoGuidedHintTexts[1]));
  EXPECT_EQ(wb_DZ->FTalkShown, 1);

  ASSERT_TRUE(Until([&] { return wb_DZ->FTalkShown == 0; }));
  Frames(2);
  EXPECT_TRUE(wb_ControlForm->Visible) << "the hints are over";
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 2) << "the battle goes on until the server ends it";
  wb_DZ->FOverlaySink = nullptr;
}

}  // namespace
