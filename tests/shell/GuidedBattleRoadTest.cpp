// The guided battle as the running client meets it, against the local game server in
// this process: the old smith's fourth reply (讨教几招) asks for his sparring, a battle
// of kind 3 on the demo's prepared map, whose two placed NPCs stand in the foes' camp;
// the map's two hints show in the talk window one after the other with the control
// panel away, then the panel comes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "fixtures/DemoBattleFoes.h"
#include "fixtures/DemoGuidedBattle.h"
#include "hud/ControlForm.h"
#include "hud/TalkForm.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "hud/HudState.h"

namespace {

struct GuidedBattle : TDemoServerClient {
  // The attack requests the server saw.
  std::vector<std::string> AttacksSeen() const {
    std::vector<std::string> out;
    for (const TSeenRequest& r : server->Seen())
      if (r.Name == "SendAttack") out.push_back(r.Message);
    return out;
  }
};

TEST_F(GuidedBattle, TheTwoHintsShowInTurnWithThePanelAwayThenThePanelComesBack) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  // What the talk window draws: its frame and the texts of its line (y 500).
  std::vector<std::string> drawn;
  wb_DZ->FOverlaySink = [&](const std::string& What, int32_t, int32_t Y, int32_t) {
    if (What == "TalkWin1" || Y == 500) drawn.push_back(What);
  };
  // The smith's greeting, its page button, then his question's fourth reply.
  const Twb_NPC* smith = wb_NPCManager->GetByIndex(wb_NPCManager->FindByCode(fixtures::DemoSmithNpc));
  ASSERT_NE(smith, nullptr);
  ASSERT_TRUE(ClickNpc(*smith));
  ASSERT_TRUE(Until([&] { return SessionSlot(&THudState::wb_TalkForm)->Visible; }));
  ClickOn(SessionSlot(&THudState::wb_TalkForm)->FUpperPageButton);
  ASSERT_TRUE(Until([&] { return SessionSlot(&THudState::wb_TalkForm)->Visible && SessionSlot(&THudState::wb_TalkForm)->FHasReplies; }));
  ASSERT_EQ(SessionSlot(&THudState::wb_TalkForm)->FReplies[3], "讨教几招");
  const TRect r = SessionSlot(&THudState::wb_TalkForm)->FReplyRects[3];
  Click(r.Left + 4, r.Top + 4);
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
  // The battle was asked for once, by the sparring: kind 3 (byte 8) on map 80200 (from
  // byte 11).
  const std::vector<std::string> attacks = AttacksSeen();
  ASSERT_EQ(attacks.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(attacks[0][8]), 3);
  EXPECT_EQ(static_cast<uint8_t>(attacks[0][11]) | static_cast<uint8_t>(attacks[0][12]) << 8 |
                static_cast<uint8_t>(attacks[0][13]) << 16,
            static_cast<int>(fixtures::DemoGuidedMap));
}

}  // namespace
