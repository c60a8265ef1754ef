#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "hud/NoteForm.h"
#include "engine/util/WireBytes.h"
#include "features/martial/MartialLink.h"
#include "scene/SceneLinks.h"
#include "hud/NoteForm2.h"
#include "world/session/GameEvents.h"
#include "net/Commute.h"
#include "net/requests/MsgSender.h"
#include "hud/InpowerForm.h"
#include "hud/SysButton.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/TextFile.h"
#include "scene/SceneCtrl.h"
#include "scene/SmallGame.h"
#include "engine/util/FileLog.h"
#include "support/TestLogs.h"
#include "shell/login/LoginForm.h"
#include "shell/NewInfoForm.h"
#include "shell/SysForm.h"
#include "features/trade/Fep_Mail.h"
#include "features/trade/Fep_Store.h"
#include "features/contests/ShowMap.h"
#include "support/TempFolder.h"
#include "ui/DragButton.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "world/session/GameSession.h"
#include "StageFixture.h"
#include "shell/stage/StageCtrl.h"
#include "features/trade/TradeState.h"
#include "features/contests/ContestsState.h"
#include "hud/HudState.h"
#include "shell/ShellState.h"
#include "scene/SceneStayState.h"

namespace {

int CountOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}
}  // namespace

TEST_F(StageFixture, IntroGivesWayToTheLoginOnAKeyUnlessInputIsBlocked) {
  ASSERT_EQ(Ctrl().FStage, 0);
  uint16_t key = 'A';

  Ctrl().FInputBlocked = true;
  Full().RouteKeyDown(key, 0);
  EXPECT_EQ(Ctrl().FStage, 0);

  Ctrl().FInputBlocked = false;
  Full().RouteMouseDown(TMouseButton::mbLeft, 0, 10, 10);
  EXPECT_EQ(Ctrl().FStage, 1);
  EXPECT_EQ(Ctrl().FNextStage, 2);
  ASSERT_NE(wb_MsgSender, nullptr);
  ASSERT_NE(wb_LoginForm, nullptr);
  EXPECT_TRUE(wb_LoginForm->Visible);
  EXPECT_TRUE(wb_MenuHandler->OnStack(wb_LoginForm));
}

TEST_F(StageFixture, FrameReadyFromTickUntilTheNextStageChange) {
  EXPECT_FALSE(Ctrl().FFrameReady);
  Ctrl().Tick();
  EXPECT_TRUE(Ctrl().FFrameReady);
  GoTo(1);
  EXPECT_FALSE(Ctrl().FFrameReady);
}

TEST_F(StageFixture, AFaultLosesOnlyItsOwnMessageAndIsLoggedOnce) {
  TTempFolder tmp{TTempFolder::Enter{}};
  TManualClock clock(EncodeDateTime(2024, 3, 1, 10, 0, 0));
  SetClock(&clock);
  CreateTestLogs();
  wb_Commute->FUseSecondSocket = true;  // after a server transfer
  Ctrl().FInputBlocked = true;

  Receive(137, std::string("\x01\x0A\x00", 3));               // online seed cut short
  Receive(137, std::string("\x01\x0A\x00\x00\x00", 5));       // 10 units
  Receive(49, "");                                            // world loaded
  TickAt(kStart + 20);

  EXPECT_TRUE(wb_Commute->FRecvCodes.empty());
  EXPECT_TRUE(wb_Commute->FRecvPayloads.empty());
  EXPECT_EQ(Ctrl().FOnlineUnits, 10u);
  EXPECT_TRUE(Ctrl().FOnlineCounting);
  EXPECT_FALSE(Ctrl().FInputBlocked);
  EXPECT_TRUE(wb_Commute->FSecondServerReady);

  const std::string errors = Slurp(wb_ErrorLog->FileName());
  FreeLogs();
  SetClock(nullptr);
  EXPECT_EQ(CountOf(errors, "\r\n"), 1) << errors;
  EXPECT_EQ(CountOf(errors, "server message 137: "), 1) << errors;
}

TEST_F(StageFixture, LoginGivesUpAfterMoreThanFiftySecondsWithoutAnswer) {
  struct {
    uint8_t stage;
    uint32_t waited;
    bool givesUp;
  } const cases[] = {{1, 50'000, false}, {1, 50'001, true}, {2, 90'000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << int(c.stage) << " after " << c.waited);
    TearDown();
    SetUp();
    GoTo(1);
    if (c.stage != 1) GoTo(c.stage);
    Ctrl().FAccount = "player";
    Ctrl().FPassword = "secret";
    Ctrl().FConnecting = true;
    Ctrl().FConnectStart = kStart + 100;
    TickAt(kStart + 100 + c.waited);
    EXPECT_EQ(Ctrl().FAccount != "player", c.givesUp);
    EXPECT_EQ(Ctrl().FPassword != "secret", c.givesUp);
    // The player is told before the game ends.
    wb_MenuHandler->ProcessQueues();
    EXPECT_EQ(wb_MessageForm->Visible, c.givesUp);
    if (c.givesUp) { EXPECT_EQ(wb_MessageForm->Caption, "网路传输中断，游戏即将结束"); }
  }
}

// Every online-time rule reads the one count the server's hunter clock gives, in units
// of 75 seconds: 25 hours are 1200 of them. The 5-second units the server seeds (137)
// are its own count to report back and open no gate.
TEST_F(StageFixture, EveryOnlineTimeRuleReadsTheServersCountIn75SecondUnits) {
  GoTo(3);
  ASSERT_NE(wb_GameSession, nullptr);
  Ctrl().DispatchServerMessage(137, std::string("\x01", 1) + IntToBytes(200'000));
  for (const uint32_t units : {1199u, 1200u}) {
    Ctrl().DispatchServerMessage(51, IntToBytes(34'561) + IntToBytes(units));
    EXPECT_EQ(scene_links::OnlineUnits(), units);
    EXPECT_EQ(OnlineLong(), units >= 1200) << units << " units: the 25 hours of the long-service rewards";
    EXPECT_EQ(MartialOnlineHours(), units >= 1200 ? 25 : 24) << units;
    EXPECT_EQ(Twb_SysForm::OnlineTimeText(scene_links::OnlineUnits()),
              units >= 1200 ? "累计上线时间：25小时0分" : "累计上线时间：24小时58分");
  }
  EXPECT_EQ(Ctrl().FOnlineUnits, 200'000u) << "the seeded count stays the server's own";
}

TEST_F(StageFixture, OnlineTimeCountsWholeUnitsAndKeepsTheRest) {
  Ctrl().FOnlineCounting = true;
  Ctrl().FOnlineUnits = 7;
  Ctrl().FOnlineStamp = kStart;
  TickAt(kStart + 12'345);
  EXPECT_EQ(Ctrl().FOnlineUnits, 9u);
  EXPECT_EQ(Ctrl().FOnlineStamp, kStart + 10'000);  // 2,345 ms behind now

  // A stamp ahead of the clock is pulled back without counting.
  Ctrl().FOnlineStamp = kStart + 99'000;
  TickAt(kStart + 20'000);
  EXPECT_EQ(Ctrl().FOnlineUnits, 9u);
  EXPECT_EQ(Ctrl().FOnlineStamp, kStart + 20'000);

  // Nothing is counted before the server seeds the time.
  Ctrl().FOnlineCounting = false;
  TickAt(kStart + 90'000);
  EXPECT_EQ(Ctrl().FOnlineUnits, 9u);
}

TEST_F(StageFixture, RestRemindersAfterFiftyMinutesThenHourly) {
  GoTo(3);
  ASSERT_NE(wb_NoteForm, nullptr);
  const auto& lines = wb_NoteForm->FChatLines;
  TickAt(kStart + 3'000'000);
  EXPECT_TRUE(lines.empty());
  TickAt(kStart + 3'000'001);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Text, "系统讯息: 坐在电脑前已一个小时了，该起来活动活动吧！");
  EXPECT_EQ(lines[0].Channel, 12);
  EXPECT_TRUE(lines[0].LinkCheck);
  EXPECT_EQ(lines[0].Speaker, -1);
  TickAt(kStart + 6'600'000);
  EXPECT_EQ(lines.size(), 1u);
  TickAt(kStart + 6'600'001);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].Text, "系统讯息: 你已经玩了两个钟头的游戏罗！记得让眼睛休息个十分钟吧");

  // The sixth and every later reminder repeat the last text.
  for (uint32_t n = 2; n < 7; ++n) TickAt(kStart + n * 3'600'000 + 3'000'001);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(Ctrl().FRestReminders, 7);
  EXPECT_EQ(lines[5].Text, "系统讯息: 明天再继续玩吧，我好想睡觉喔.....");
  EXPECT_EQ(lines[6].Text, lines[5].Text);
}

TEST_F(StageFixture, GameStageEnteredAgainAfterATransferKeepsOneOfEachWindow) {
  GoTo(1);
  GoTo(3);
  Twb_MsgSender* const builder = wb_MsgSender;
  Twb_NoteForm2* const secondLog = wb_NoteForm2;
  ASSERT_NE(builder, nullptr);
  ASSERT_NE(wb_SceneCtrl, nullptr);
  ASSERT_NE(SessionSlot(&TContestsState::wb_ShowMap), nullptr);
  const size_t windows = wb_MenuHandler->FormList.Entries.size();

  wb_Commute->FUseSecondSocket = true;
  GoTo(3);
  EXPECT_EQ(Ctrl().FStage, 3);
  EXPECT_EQ(wb_MsgSender, builder);
  EXPECT_EQ(wb_NoteForm2, secondLog);
  EXPECT_NE(wb_SceneCtrl, nullptr);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_ShowMap), nullptr);  // not made again in transfer mode
  auto& stack = wb_MenuHandler->FormList.Entries;
  EXPECT_EQ(stack.size(), windows - 1);
  for (auto* w : stack) EXPECT_EQ(std::count(stack.begin(), stack.end(), w), 1);
  EXPECT_EQ(std::count(stack.begin(), stack.end(), wb_SysButtons[0]), 1);

  // Leaving for the exit stage frees the builder and the scene.
  GoTo(4);
  EXPECT_EQ(wb_MsgSender, nullptr);
  EXPECT_EQ(wb_SceneCtrl, nullptr);
  EXPECT_EQ(wb_NoteForm, nullptr);
}

TEST_F(StageFixture, AGuestOnAnotherServerEntersTheGameWithoutTheMainButtons) {
  GoTo(1);
  wb_Commute->FGuestServer = 1;
  GoTo(3);
  for (const Twb_SysButton* b : wb_SysButtons) EXPECT_EQ(b, nullptr);
  EXPECT_NE(wb_MoneyButtons[0], nullptr) << "only the main buttons stay away";
}

TEST_F(StageFixture, TheGameStageOwnsItsObjectsUntilTheGameIsLeft) {
  GoTo(1);
  GoTo(3);
  ASSERT_NE(SessionSlot(&TTradeState::wb_Store), nullptr);
  ASSERT_NE(wb_MailList, nullptr);
  ASSERT_NE(wb_MailRead, nullptr);
  // The newcomer guide is one window, whichever way it is opened.
  ASSERT_NE(SessionSlot(&TShellState::wb_SysForm), nullptr);
  SessionSlot(&TShellState::wb_SysForm)->ShowNewInfo();
  Twb_NewInfoForm* const guide = SessionSlot(&TShellState::wb_NewInfoForm);
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(RaiseGameEvent(TNewcomerGuideAsked{}));
  EXPECT_EQ(SessionSlot(&TShellState::wb_NewInfoForm), guide);
  auto& stack = wb_MenuHandler->FormList.Entries;
  EXPECT_EQ(std::count(stack.begin(), stack.end(), guide), 1);
  // The inner-force window, made by the world's session at its first opening and kept
  // on the stack.
  ASSERT_NE(wb_GameSession, nullptr);
  Twb_InpowerForm* const inpower = &wb_GameSession->Open(&THudState::wb_InpowerForm);
  EXPECT_EQ(std::count(stack.begin(), stack.end(), inpower), 1);
  // A dice table the player sits at when the game ends.
  Ctrl().DispatchServerMessage(154, std::string("\x01", 1));
  ASSERT_NE(SessionSlot(&TSceneStayState::wb_DiceHandle), nullptr);
  // Leaving the game frees the kept windows and the shop, which is the world's trade
  // state's; the mail objects go with the controller (the leak check sees anything
  // left behind).
  GoTo(4);
  EXPECT_EQ(SessionSlot(&TShellState::wb_NewInfoForm), nullptr);
  EXPECT_EQ(SessionSlot(&THudState::wb_InpowerForm), nullptr);
  EXPECT_EQ(SessionSlot(&TSceneStayState::wb_DiceHandle), nullptr);
  EXPECT_EQ(std::count(stack.begin(), stack.end(), guide), 0);
  EXPECT_EQ(wb_GameSession, nullptr);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_Store), nullptr);
  EXPECT_NE(wb_MailList, nullptr);
  EXPECT_NE(wb_MailRead, nullptr);
  ForgetStageCtrl();
  FCtrl.reset();
  EXPECT_EQ(wb_MailList, nullptr);
  EXPECT_EQ(wb_MailRead, nullptr);
}

TEST_F(StageFixture, OnlineTimeIsSeededByTheServerAndReportedOnRequest) {
  GoTo(1);  // the request builder lives from the login on
  ASSERT_NE(wb_MsgSender, nullptr);
  Ctrl().DispatchServerMessage(137, std::string("\x01\x07\x00\x00\x00", 5));
  EXPECT_TRUE(Ctrl().FOnlineCounting);
  EXPECT_EQ(Ctrl().FOnlineStamp, kStart);
  wb_NowTime = kStart + 12'345;
  Full().CountOnlineTime();

  wb_Commute->FNormalQueue.clear();
  Ctrl().DispatchServerMessage(137, std::string("\x02", 1));
  ASSERT_EQ(wb_Commute->FNormalQueue.size(), 1u);
  EXPECT_EQ(wb_Commute->FNormalQueue.back(), std::string("\x1A\x09\x00\x00\x00", 5));

  // Any other kind asks for nothing.
  Ctrl().DispatchServerMessage(137, std::string("\x03", 1));
  EXPECT_EQ(wb_Commute->FNormalQueue.size(), 1u);
}

TEST_F(StageFixture, TheHunterClockCarriesTheServersPlayTime) {
  Ctrl().DispatchServerMessage(51, std::string("\x10\x00\x00\x00\x30\x01\x00\x00", 8));
  EXPECT_EQ(Ctrl().FServerPlayTime, 0x130u);
  // Cut short: a fault that loses the message, nothing read past its end.
  EXPECT_THROW(Ctrl().DispatchServerMessage(51, std::string("\x10\x00\x00\x00\x31\x01\x00", 7)),
               std::out_of_range);
  EXPECT_EQ(Ctrl().FServerPlayTime, 0x130u);
}
