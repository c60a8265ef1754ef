// The contest message's invitations and timed events as a player meets them, the
// whole client on the headless host against the local game server in this process:
// the arena steward's replies bring the smith's duel invitation in a countdown box,
// whose OK answers the server (and the duel starts), a ring offer and a summons that
// the player answers in the shared box, the horse race with its resting notice, a
// sprint and the leaders, and a feeding report of the holy beast.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleRoster.h"
#include "hud/NoteForm.h"
#include "hud/TalkForm.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/ErrorLogCapture.h"
#include "ui/Button.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_OKCancelForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"

namespace {

std::string Le32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}

struct ArenaStewardRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ToLoginWindow();
    Login("arena", "arena1");
    ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0; }));
    Frames(5);
  }
  bool Noticed(const std::string& Text) const {
    if (!wb_NoteForm) return false;
    for (const auto& m : wb_NoteForm->FMessages)
      if (m.Text == Text) return true;
    return false;
  }
  bool Seen(const std::string& Bytes) const {
    for (const TSeenRequest& r : server->Seen())
      if (r.Message == Bytes) return true;
    return false;
  }
  // The steward's question, answered with its reply Reply.
  void AskTheSteward(int Reply) {
    ASSERT_TRUE(ChooseReply("擂台管事", Reply, -96));
  }
};

TEST_F(ArenaStewardRoad, InvitationsAreAnsweredAndTheRaceAndFeedingAreTold) {
  const std::string smith = Le32(20002);
  // The duel: the countdown box names the smith; its OK accepts and the duel starts.
  AskTheSteward(0);
  ASSERT_TRUE(Until([] { return wb_OzmOKCancelForm->Visible; }));
  EXPECT_EQ(wb_OzmOKCancelForm->Prompt, "铁匠邀请你单人切磋");
  ClickOn(wb_OzmOKCancelForm->OKButton);
  ASSERT_TRUE(Until([&] { return Seen(std::string("\x9B\x15", 2) + smith + '\x01'); }));
  ASSERT_TRUE(Until([&] { return Noticed("开战"); }));
  // The ring offer, accepted with the ring the offer put on the cursor.
  AskTheSteward(1);
  ASSERT_TRUE(Until([] { return wb_OKCancelForm->Visible; }));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "『铁匠』询问你是否愿意接受他的对戒");
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([&] { return Seen(std::string("\x9B\x34", 2) + smith + "\x01\x05\x5A"); }));
  // The summons, refused.
  Frames(20);
  AskTheSteward(2);
  ASSERT_TRUE(Until([] { return wb_OKCancelForm->Visible; }));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "是否愿意接受『铁匠』的召唤");
  ClickOn(wb_OKCancelForm->CancelButton);
  ASSERT_TRUE(Until([&] { return Seen(std::string("\x9B\x36", 2) + smith + '\x02'); }));
  // The race and the feeding.
  Frames(20);
  AskTheSteward(3);
  ASSERT_TRUE(Until([&] { return Noticed("您目前排名第一"); }));
  EXPECT_TRUE(Noticed("马匹正在休息中..下次开启时间为: 2026/3/7 , 09:05:00"));
  EXPECT_TRUE(Noticed("展红绫加速冲刺"));
  EXPECT_TRUE(Noticed(std::string("赛马目前领先名次: 1.展红绫 2.") + TeamHero(2).Name + " 3.铁匠"));
  AskTheSteward(4);
  ASSERT_TRUE(Until([&] { return Noticed("圣兽累计喂养值:56000"); }));
  EXPECT_TRUE(Noticed("此次贡献喂养值:120"));
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
