// The contest message's invitations and timed events as a player meets them, the
// whole client on the headless host against the local game server in this process:
// the arena steward's replies bring the smith's duel invitation in a countdown box,
// whose OK answers the server (and the duel starts), a ring offer and a summons that
// the player answers in the shared box, the horse race with its resting notice, a
// sprint and the leaders, and a feeding report of the holy beast. The contest's master
// of ceremonies tells the story prologue of kind 17, read page by page with the next
// button into the conference's task prompt, takes the player into a contest battle
// whose event values reach the units, and hands over the check-in code and pass.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleRoster.h"
#include "battle/DZ_Fight.h"
#include "battle/BattleTimers.h"
#include "engine/pictures/Rgb565.h"
#include "features/contests/OzmBonus.h"
#include "features/contests/qor_Pop_5.h"
#include "features/orgs/Ozm_NpcTalk.h"
#include "features/orgs/PrologueScenes.h"
#include "fixtures/demo/contests/ContestsDemo.h"
#include "shell/FrameShot.h"
#include "shell/TextProbe.h"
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
#include "world/Role.h"
#include "features/orgs/OrgsState.h"
#include "features/contests/ContestsState.h"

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

// The prologue of kind 17: each page is drawn under the title's place with its
// speaker's name; the next button turns it; after the fifth the task prompt of mode 3
// opens and the dialogue is gone. The prompt's first row takes the challenge up.
TEST_F(ArenaStewardRoad, APrologueIsReadPageByPageIntoTheTaskPrompt) {
  ASSERT_TRUE(ChooseReply("比武司仪", 0, -96));
  ASSERT_TRUE(Until([] { return SessionSlot(&TOrgsState::wb_NpcTalk) != nullptr; }));
  ASSERT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FKind, 17);
  const std::vector<std::string> pages = ProloguePages(17);
  const std::string own = wb_Role1->GetName();
  const std::string names[] = {"掌门", "师兄", own, "掌门", own};
  for (size_t page = 0; page < pages.size(); ++page) {
    SCOPED_TRACE(page);
    ASSERT_NE(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
    // The button's pressed picture lasts a quarter of a second.
    Frames(15);
    const int32_t left = SessionSlot(&TOrgsState::wb_NpcTalk)->Left, top = SessionSlot(&TOrgsState::wb_NpcTalk)->Top;
    EXPECT_TRUE(ProbeText(left + 203, top + 248, pages[page], rgb565::kWhite).Shown());
    EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FSpeakerName, names[page]);
    EXPECT_TRUE(ProbeText(SessionSlot(&TOrgsState::wb_NpcTalk)->FNameX, SessionSlot(&TOrgsState::wb_NpcTalk)->FNameY, names[page], rgb565::kWhite).Shown());
    if (page == 0) MaybeSaveFrameOf(host.FrontBuffer());
    ClickOn(SessionSlot(&TOrgsState::wb_NpcTalk)->FNextButton);
  }
  ASSERT_TRUE(Until([] { return SessionSlot(&TOrgsState::wb_NpcTalk) == nullptr && SessionSlot(&TContestsState::wb_Pop5) != nullptr; }));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5)->FSub, 3);
  EXPECT_GT(SessionSlot(&TContestsState::wb_Pop5)->FRemaining, 170);
  EXPECT_FALSE(Seen(std::string("\x9B\x1C\x02\x01", 4))) << "read in time: no timeout";
  EXPECT_EQ(logs.Text(), "");
}

// The contest battle: two seconds in, the own unit's burst runs, the walker carries the
// picked-out marker and the title, the item timers carry the own name, and the
// statuses the server set at the start are gone.
TEST_F(ArenaStewardRoad, TheContestBattleTakesTheEventValues) {
  ASSERT_TRUE(ChooseReply("比武司仪", 1, -96));
  ASSERT_TRUE(Until([] { return wb_DZ_Fight != nullptr && wb_DZ_Fight->FPlayers[0].Placed; }));
  TDZ_Fight& f = *wb_DZ_Fight;
  ASSERT_TRUE(Until([&] { return f.FTimers[4] != nullptr; }, 400));
  const std::string own = wb_Role1->GetName();
  EXPECT_EQ(f.FTimers[4]->Caption, own);
  ASSERT_NE(f.FTimers[5], nullptr);
  EXPECT_EQ(f.FTimers[5]->Caption, own);
  const TUnitRef walker = FindAmongPlayers(f, 20001);
  ASSERT_TRUE(walker);
  EXPECT_EQ(walker.Unit->MarkerIndex, 6);
  EXPECT_EQ(walker.Unit->TitleText.Str(), "无敌");
  const TUnitRef self = FindAmongPlayers(f, static_cast<int32_t>(wb_Role1->FId));
  ASSERT_TRUE(self);
  EXPECT_TRUE(self.Unit->EffectAOn != 0 || self.Unit->EffectFrameA > 21) << "the burst started at frame 21";
  for (int16_t status : wb_Role1->FStatus) EXPECT_EQ(status, 0);
  EXPECT_EQ(logs.Text(), "");
}

// The check-in: the bonus form's check-in page shows the code and the pass in red
// beside their blue labels; its close button ends it.
TEST_F(ArenaStewardRoad, TheCheckInShowsTheCodeAndThePass) {
  ASSERT_TRUE(ChooseReply("比武司仪", 2, -96));
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_Bonus) != nullptr && SessionSlot(&TContestsState::wb_Bonus)->Visible; }));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Bonus)->Mode(), 3);
  Frames(2);
  const int32_t left = SessionSlot(&TContestsState::wb_Bonus)->Left, top = SessionSlot(&TContestsState::wb_Bonus)->Top;
  constexpr uint16_t kBlue = 0x001F, kRed = 0xF800;
  EXPECT_TRUE(ProbeText(left + 15, top + 50, "报到代码：", kBlue).Shown());
  EXPECT_TRUE(ProbeText(left + 95, top + 50, fixtures::DemoCheckInCode, kRed).Shown());
  EXPECT_TRUE(ProbeText(left + 15, top + 80, "通关密语：", kBlue).Shown());
  EXPECT_TRUE(ProbeText(left + 95, top + 80, fixtures::DemoCheckInPass, kRed).Shown());
  Click(left + 170 + 8, top + 10 + 8);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_Bonus) == nullptr; }, 30));
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
