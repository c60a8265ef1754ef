// The martial-arts conference as a player meets it, the whole client on the headless
// host against the local game server in this process: the contest host's replies open
// the conference pop-up, whose hero boards open the query window of a group and ask a
// group's history; the query window's entries bring the schedule and the top eight;
// the sect contest window of the player's school brings her results; the sign-up
// reply shows the contest account until OK and puts her in the contest, where the
// barred commands and the drop are refused, and the prize reply opens the prize form,
// where a rank dragged away is refused until it is filled again; the ceremony
// master's prize exchange opens the pop-up on the three boards' prizes, whose row asks
// for them.
#include <gtest/gtest.h>

#include <string>

#include "shell/ErrorLogCapture.h"
#include "shell/FrameText.h"
#include "features/contests/FactionRaceForm.h"
#include "features/contests/JoinRaceForm.h"
#include "features/contests/PrizeForm.h"
#include "features/contests/WugonRaceForm.h"
#include "features/contests/qor_Pop_5.h"
#include "hud/TalkForm.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "ui/FixedLabel.h"
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "ui/FixedLabel.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/Role.h"
#include "features/contests/ContestsState.h"

namespace {

struct ContestsRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ToLoginWindow();
    Login("contests", "contests1");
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
  int SeenRequest(const std::string& Bytes) const {
    int n = 0;
    for (const TSeenRequest& r : server->Seen()) n += r.Message == Bytes;
    return n;
  }
  // The contest host's question, answered with its reply Reply.
  void AskTheHost(int Reply) {
    ASSERT_TRUE(ChooseReply("比武大会总管", Reply, -96));
  }
  // A click on entry Entry of a contest query window.
  void ClickEntry(const TContestQueryForm& w, int32_t Entry, int32_t MenuY) {
    Click(w.Left + 64, w.Top + MenuY + 20 * Entry + 8);
  }
  void Answer(const std::string& Text) {
    ClearField();
    Type(Text);
    ClickOn(wb_TextInputForm->OKButton);
  }
  // A press on a slot, the mouse carried to another and let go there.
  void Drag(const Twb_GrBasic* From, const Twb_GrBasic* To) {
    const TPoint a = From->ScreenOrigin(), b = To->ScreenOrigin();
    MoveTo(a.X + 10, a.Y + 10);
    Push(THostEventKind::MouseDown, a.X + 10, a.Y + 10);
    Frames(2);
    MoveTo(b.X + 10, b.Y + 10);
    Frames(2);
    Push(THostEventKind::MouseUp, b.X + 10, b.Y + 10);
    Frames(2);
  }
};

TEST_F(ContestsRoad, TheConferenceOpensAGroupsQueryWindowAndItsAnswersFillIt) {
  AskTheHost(0);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_Pop5) != nullptr && SessionSlot(&TContestsState::wb_Pop5)->Visible && SessionSlot(&TContestsState::wb_Pop5)->FSub == 1; }));
  const Tqor_Pop_5& pop = *SessionSlot(&TContestsState::wb_Pop5);
  // The third hero board: the juniors' group.
  Click(pop.Left + 30, pop.Top + 45 + 50 + 6);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_WugonRaceForm) != nullptr && SessionSlot(&TContestsState::wb_WugonRaceForm)->Visible; }));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5), nullptr);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WugonRaceForm)->FGroup, 3);
  ClickEntry(*SessionSlot(&TContestsState::wb_WugonRaceForm), 0, 80);
  ASSERT_TRUE(Until([] { return !SessionSlot(&TContestsState::wb_WugonRaceForm)->FLines.empty(); }));
  EXPECT_EQ(SeenRequest(std::string("\x9B\x03\x03\x01", 4)), 1);
  ASSERT_EQ(SessionSlot(&TContestsState::wb_WugonRaceForm)->FLines.size(), 5u);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WugonRaceForm)->FLines[1], "对手 燕南天");
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WugonRaceForm)->FLines[4], "已无赛程");
  ClickEntry(*SessionSlot(&TContestsState::wb_WugonRaceForm), 3, 80);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_WugonRaceForm)->FLines.size() == 9; }));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WugonRaceForm)->FLines[0], "前八强名单");
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(ContestsRoad, ThePastHeroesAskTheHistoryAndAnEditionTooLateIsRefused) {
  AskTheHost(1);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_Pop5) != nullptr && SessionSlot(&TContestsState::wb_Pop5)->Visible && SessionSlot(&TContestsState::wb_Pop5)->FSub == 0; }));
  Click(SessionSlot(&TContestsState::wb_Pop5)->Left + 30, SessionSlot(&TContestsState::wb_Pop5)->Top + 45 + 25 + 6);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_WugonHistoryForm) != nullptr && SessionSlot(&TContestsState::wb_WugonHistoryForm)->Visible; }));
  EXPECT_EQ(SeenRequest(std::string("\x9B\x04\x00\x00\x02", 5)), 1);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WugonHistoryForm)->FLines.size(), 5u);
  ClickEntry(*SessionSlot(&TContestsState::wb_WugonHistoryForm), 0, 80);
  ASSERT_TRUE(Until([] { return wb_TextInputForm->Visible && wb_TextInputForm->Prompt == "请输入查询届数"; }));
  Answer("5");
  ASSERT_TRUE(Until([&] { return Noticed("欲查询届数尚未举办"); }));
  EXPECT_EQ(SeenRequest(std::string("\x9B\x04\x05\x00\x02", 5)), 1);
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(ContestsRoad, ThePrizeExchangeShowsTheThreeBoardsAndAsksForTheOneChosen) {
  ASSERT_TRUE(ChooseReply("比武司仪", 3, -96));
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_Pop5) != nullptr && SessionSlot(&TContestsState::wb_Pop5)->Visible && SessionSlot(&TContestsState::wb_Pop5)->FSub == 2; }));
  const Tqor_Pop_5& pop = *SessionSlot(&TContestsState::wb_Pop5);
  MoveTo(2, 300);
  Frames(2);
  const std::vector<uint16_t>& frame = host.FrontBuffer();
  EXPECT_TRUE(ProbeText(frame, pop.Left + 60, pop.Top + 20, "兑换武林盟主奖项", 0x001F).Shown());
  const char* rows[3] = {"兑换《武林盟主》奖项", "兑换《武林霸主》奖项", "兑换《武林少主》奖项"};
  for (int r = 0; r < 3; ++r) EXPECT_TRUE(ProbeText(frame, pop.Left + 18, pop.Top + 45 + 25 * r, rows[r], 0x0841).Shown()) << r;
  // The second board: the overlords'.
  Click(pop.Left + 30, pop.Top + 45 + 25 + 6);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_Pop5) == nullptr; }));
  EXPECT_EQ(SeenRequest(std::string("\x9B\x05\x02", 3)), 1);
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(ContestsRoad, TheSectContestWindowOfHerSchoolBringsHerResults) {
  AskTheHost(2);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_FactionRaceForm) != nullptr && SessionSlot(&TContestsState::wb_FactionRaceForm)->Visible; }));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_FactionRaceForm)->FSchool, 12);
  ClickEntry(*SessionSlot(&TContestsState::wb_FactionRaceForm), 0, 110);
  ASSERT_TRUE(Until([] { return !SessionSlot(&TContestsState::wb_FactionRaceForm)->FLines.empty(); }));
  EXPECT_EQ(SeenRequest(std::string("\x9B\x07\x0C\x00\x01", 5)), 1);
  ClickEntry(*SessionSlot(&TContestsState::wb_FactionRaceForm), 2, 110);
  ASSERT_TRUE(Until([] { return wb_TextInputForm->Visible && wb_TextInputForm->Prompt == "请输入玩家姓名"; }));
  Answer("Yan");
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_FactionRaceForm)->FLines.size() == 3; }));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_FactionRaceForm)->FLines[1], "选手 Yan");
  EXPECT_EQ(SessionSlot(&TContestsState::wb_FactionRaceForm)->FLines[2], "  5 胜 1 负");
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(ContestsRoad, TheSignUpShowsTheAccountUntilOk) {
  AskTheHost(4);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_JoinRaceForm) != nullptr && SessionSlot(&TContestsState::wb_JoinRaceForm)->Visible; }));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_JoinRaceForm)->FAccount->Caption, "WL00012345");
  EXPECT_EQ(SessionSlot(&TContestsState::wb_JoinRaceForm)->FPassword->Caption, "pass88    ");
  EXPECT_EQ(wb_MenuHandler->ModalOwner, SessionSlot(&TContestsState::wb_JoinRaceForm));
  const TPoint o = SessionSlot(&TContestsState::wb_JoinRaceForm)->GetClientOrigin();
  Click(o.X + 64 + 24, o.Y + 100 + 10);
  ASSERT_TRUE(Until([] { return !SessionSlot(&TContestsState::wb_JoinRaceForm)->Visible; }));
  EXPECT_EQ(wb_MenuHandler->ModalOwner, nullptr);
  EXPECT_EQ(logs.Text(), "");
}

// The sign-up puts her in the contest: from then on the commands a contest bars are
// refused with their notice, and an item dragged out of the bag onto the map stays.
TEST_F(ContestsRoad, OnceSignedUpTheContestRefusesTheBarredCommandsAndKeepsTheBag) {
  constexpr const char* kBarred = "比赛中无法使用本指令";
  EXPECT_FALSE(Noticed(kBarred));
  AskTheHost(4);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_JoinRaceForm) != nullptr && SessionSlot(&TContestsState::wb_JoinRaceForm)->Visible; }));
  const TPoint o = SessionSlot(&TContestsState::wb_JoinRaceForm)->GetClientOrigin();
  Click(o.X + 64 + 24, o.Y + 100 + 10);
  ASSERT_TRUE(Until([] { return !SessionSlot(&TContestsState::wb_JoinRaceForm)->Visible; }));
  ASSERT_TRUE(Until([&] { return Logged("the contest runs"); }));
  struct TCase {
    int32_t Command;
    const char* What;
  };
  for (const TCase& c : {TCase{8002, "the auction"}, TCase{8004, "the safe trade"}}) {
    wb_NoteForm->FMessages.clear();
    ASSERT_NO_FATAL_FAILURE(RunCommand(c.Command));
    EXPECT_TRUE(Until([&] { return Noticed(kBarred); }, 20)) << c.What;
    if (wb_CommandForm->Visible) ClickOn(wb_SysButtons[3]);
    Frames(2);
  }
  // Off the placed object beside the host, on which nothing is ever dropped.
  Twb_Man& own = *wb_ManManager->FOwnMan;
  for (int guard = 0; guard < 20 && SessionSlot(&TWorldState::wb_ItemNpcManager)->HasObjectAt(own.GetX(), own.GetY()); ++guard)
    own.PlaceAt(own.GetX(), own.GetY() + 24, own.FDir);
  ASSERT_FALSE(SessionSlot(&TWorldState::wb_ItemNpcManager)->HasObjectAt(own.GetX(), own.GetY()));
  const TOzm_GridImage* cell = BagCell(28062, 2);
  ASSERT_NE(cell, nullptr);
  const TPoint from = cell->ScreenOrigin();
  // An open spot of the map, clear of the windows and of the figures.
  constexpr int kMapX = 700, kMapY = 150;
  DragAcross(from.X + cell->Width / 2, from.Y + cell->Height / 2, kMapX, kMapY);
  EXPECT_TRUE(Until([&] { return Noticed("比赛中无法丢弃物品"); }, 30));
  Frames(10);
  ASSERT_NE(BagCell(28062, 2), nullptr) << "the medicine stays in the bag";
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(ContestsRoad, APrizeDraggedOffItsRankIsRefusedUntilTheRankIsFilledAgain) {
  AskTheHost(5);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_PrizeForm) != nullptr && SessionSlot(&TContestsState::wb_PrizeForm)->Visible; }));
  Twb_PrizeForm& f = *SessionSlot(&TContestsState::wb_PrizeForm);
  EXPECT_EQ(f.FRanks[0]->FItem, 12170u);
  Drag(f.FRanks[2], f.PoolSlot(0, 2));
  EXPECT_EQ(f.FRanks[2]->FItem, 0u);
  EXPECT_EQ(f.PoolSlot(0, 2)->FItem, 12172u);
  Click(f.Left + 102 + 40, f.Top + 337 + 15);
  EXPECT_TRUE(Noticed("请设定前三顺位奖品"));
  EXPECT_TRUE(f.Visible);
  Drag(f.PoolSlot(1, 0), f.FRanks[2]);
  EXPECT_EQ(f.FRanks[2]->FItem, 15114u);
  Click(f.Left + 102 + 40, f.Top + 337 + 15);
  ASSERT_TRUE(Until([&] { return !f.Visible; }));
  std::string ranks("\x9B\x06", 2);
  for (uint16_t item : {12170, 11173, 15114}) ranks += std::string{char(item & 0xFF), char(item >> 8)};
  EXPECT_EQ(SeenRequest(ranks), 1);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
