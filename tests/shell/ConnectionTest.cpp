// The stage controller on a real connection to the loopback test server: the login
// that goes out once the socket stands, the socket's errors and disconnections that
// end the game through the shared box, the server transfer that shows none, the
// automatic exit and the resume record that an exit keeps or wipes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/util/FileLog.h"
#include "support/TestLogs.h"
#include "net/Commute.h"
#include "net/KeySchedule.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/HostNull.h"
#include "shell/MainForm.h"
#include "shell/login/LoginForm.h"
#include "world/GameSet.h"
#include "support/LoopbackPeer.h"
#include "support/TempFolder.h"
#include "ui/MessageForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "StageFixture.h"
#include "shell/stage/StageCtrl.h"

namespace {

const std::string kErrorText = "网路传输错误，游戏即将结束";
const std::string kBrokenText = "网路传输中断，游戏即将结束";

// The login stage on a connection to the test server, with the logs in a folder of
// the test's own.
struct Connection : StageFixture {
  TManualClock clock;
  THostNull host;
  std::unique_ptr<TTempFolder> folder;
  std::unique_ptr<TApplication> app;
  std::unique_ptr<TLoopbackPeer> peer;
  Twb_KeySchedule savedKeys;

  void SetUp() override {
    SetClock(&clock);
    SetHost(&host);
    folder = std::make_unique<TTempFolder>(TTempFolder::Enter{});
    CreateTestLogs();
    savedKeys = wb_KeySchedule;
    wb_KeySchedule = Twb_KeySchedule();
    app = std::make_unique<TApplication>();
    StageFixture::SetUp();
    peer = std::make_unique<TLoopbackPeer>();
    GoTo(1);
    Ctrl().FServerAddress = TLoopbackPeer::kAddress;
    Ctrl().FServerPort = static_cast<uint32_t>(peer->Port());
  }
  void TearDown() override {
    StageFixture::TearDown();
    peer.reset();
    app.reset();
    wb_KeySchedule = savedKeys;
    FreeLogs();
    folder.reset();
    SetHost(nullptr);
    SetClock(nullptr);
  }

  bool Pump(const std::function<bool()>& done) {
    for (int i = 0; i < 1000 && !done(); ++i) app->ProcessMessages();
    return done();
  }
  // The first attempt of the login window, up to the connected socket.
  void Login(const std::string& account = "Demo", const std::string& password = "demo1") {
    Ctrl().ConnectAndLogin(account, password);
    ASSERT_TRUE(peer->Accept());
    ASSERT_TRUE(Pump([] { return wb_Commute->FConnected; }));
  }
  // The server's first frame and a session seed: both sides keyed alike.
  void Key() {
    peer->SendBlock(TLoopbackPeer::HandshakeLongFrame(1, "ok"));
    peer->SendSeed(TLoopbackPeer::Bytes({0x21, 0x43, 0x65, 0x87}));
    ASSERT_TRUE(Pump([] { return wb_Commute->FRecvCodes.size() == 2; }));
  }
  void Frame() { TickAt(wb_NowTime + 200); }
  // The requests the server has read so far (after a frame's send pump).
  std::vector<std::string> Received(size_t atLeast) {
    for (int i = 0; i < 20 && peer->Requests().size() < atLeast; ++i) {
      Frame();
      peer->Collect(50);
    }
    EXPECT_GE(peer->Requests().size(), atLeast);
    return peer->Messages();
  }
  // The shared box once this frame's window queues ran.
  bool BoxShown() {
    wb_MenuHandler->ProcessQueues();
    return wb_MessageForm->Visible;
  }
  void PressOK() {
    wb_MessageForm->OK();
    wb_MenuHandler->ProcessQueues();
  }
  // Fires the error event of the socket in use as the socket would; the code the
  // handler leaves.
  int SocketError(TErrorEvent kind) {
    TClientSocket& s = wb_Commute->SocketInUse();
    int code = 10054;
    s.OnError(s, kind, code);
    return code;
  }
  static std::string LogText() { return Slurp(wb_Log->FileName()); }
  static std::string ErrorLogText() { return Slurp(wb_ErrorLog->FileName()); }
  bool CredentialsWiped() const { return FCtrl->FAccount == "ytrgbfvedc" && FCtrl->FPassword == "qzmxwncbev"; }
  void SaveResume(const std::string& account, const std::string& scrambledPassword) {
    auto put = [this](size_t at, const std::string& text) {
      FCtrl->FResume[at] = static_cast<uint8_t>(text.size());
      std::copy(text.begin(), text.end(), FCtrl->FResume.begin() + static_cast<std::ptrdiff_t>(at) + 1);
    };
    put(TStageContext::kResumeAccount, account);
    put(TStageContext::kResumePassword, scrambledPassword);
  }
};

TEST_F(Connection, TheLoginGoesOutOnceTheSocketStandsAndNothingQueuedBeforeGoesWithIt) {
  wb_Commute->SendMsg(std::string("\x7F\x01", 2));  // queued while nothing stood
  ASSERT_NO_FATAL_FAILURE(Login("De mo", "Demo1"));
  EXPECT_FALSE(Ctrl().FConnecting);

  const std::vector<std::string> got = Received(1);
  ASSERT_EQ(got.size(), 1u);
  // 01 00, then the account and the password without blanks, lower-cased.
  EXPECT_EQ(got[0].substr(0, 2), std::string("\x01\x00", 2));
  EXPECT_NE(got[0].find(std::string("\x04\x00", 2) + "demo"), std::string::npos);
  EXPECT_NE(got[0].find(std::string("\x05\x00", 2) + "demo1"), std::string::npos);

  // A later attempt on the open connection sends at once and waits again.
  Ctrl().ResendLogin("other", "secret");
  EXPECT_TRUE(Ctrl().FConnecting);
  const std::vector<std::string> again = Received(2);
  ASSERT_EQ(again.size(), 2u);
  EXPECT_NE(again[1].find("other"), std::string::npos);
}

TEST_F(Connection, TheFiftyFirstSendOrReceiveErrorEndsTheGameThroughItsBox) {
  ASSERT_NO_FATAL_FAILURE(Login());
  // Connect errors never count.
  EXPECT_EQ(SocketError(TErrorEvent::eeConnect), 0);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(SocketError(i % 2 ? TErrorEvent::eeSend : TErrorEvent::eeReceive), 0);
  EXPECT_EQ(Ctrl().FSocketErrors, 50);
  EXPECT_FALSE(BoxShown());

  EXPECT_EQ(SocketError(TErrorEvent::eeReceive), 0);
  EXPECT_TRUE(BoxShown());
  EXPECT_NE(LogText().find(kErrorText), std::string::npos);
  EXPECT_FALSE(CredentialsWiped());  // the game ends only with OK

  PressOK();
  EXPECT_FALSE(wb_MessageForm->Visible);
  EXPECT_TRUE(CredentialsWiped());
  EXPECT_FALSE(wb_Commute->FConnected);
  EXPECT_TRUE(Pump([&] {
    peer->Collect();
    return peer->ClientClosed();
  }));
}

// A server that takes the connection and then says nothing: the login window waits a
// bounded time on the frame clock, then says so and lets the player try again on a new
// connection; a server that speaks within that time is waited for no further.
TEST_F(Connection, ASilentServerIsGivenUpAfterTheWaitAndTheNextOkConnectsAnew) {
  ASSERT_NE(wb_LoginForm, nullptr);
  wb_LoginForm->FBusy = 1;  // as its OK leaves it
  wb_LoginForm->FAttempts = 1;
  ASSERT_NO_FATAL_FAILURE(Login());
  EXPECT_TRUE(Ctrl().FAwaitingLogin);
  const uint32_t sent = wb_NowTime;
  TickAt(sent + Twb_StageCtrl::kLoginAnswerWaitMs);
  EXPECT_FALSE(BoxShown());
  EXPECT_TRUE(wb_Commute->FConnected);

  TickAt(sent + Twb_StageCtrl::kLoginAnswerWaitMs + 20);
  ASSERT_TRUE(BoxShown());
  EXPECT_EQ(wb_MessageForm->Caption, "服务器没有回应，请稍后再试");
  EXPECT_NE(Slurp(wb_ErrorLog->FileName()).find("did not answer the login within 15 s"), std::string::npos);
  EXPECT_FALSE(wb_Commute->FConnected);
  EXPECT_FALSE(Ctrl().FAwaitingLogin);
  EXPECT_FALSE(CredentialsWiped());  // the game goes on: only this attempt ended
  EXPECT_TRUE(Pump([&] {
    peer->Collect();
    return peer->ClientClosed();
  }));
  PressOK();
  EXPECT_EQ(wb_LoginForm->FBusy, 0);
  EXPECT_EQ(wb_LoginForm->FAttempts, 0);  // the next OK connects, not resends
  ASSERT_NO_FATAL_FAILURE(Login());
}

TEST_F(Connection, AServerThatSpeaksWithinTheWaitIsNotGivenUp) {
  ASSERT_NO_FATAL_FAILURE(Login());
  ASSERT_NO_FATAL_FAILURE(Key());
  TickAt(wb_NowTime + 20);
  EXPECT_FALSE(Ctrl().FAwaitingLogin);
  TickAt(wb_NowTime + 2 * Twb_StageCtrl::kLoginAnswerWaitMs);
  EXPECT_FALSE(BoxShown());
  EXPECT_TRUE(wb_Commute->FConnected);
}

TEST_F(Connection, AResetConnectionShowsTheBrokenBox) {
  ASSERT_NO_FATAL_FAILURE(Login());
  peer->ResetClient();
  EXPECT_TRUE(Pump([&] { return BoxShown(); }));
  EXPECT_NE(LogText().find(kBrokenText), std::string::npos);
  EXPECT_EQ(Ctrl().FSocketErrors, 0);
}

TEST_F(Connection, AnUnannouncedDisconnectionShowsTheConnectionLostBox) {
  ASSERT_NO_FATAL_FAILURE(Login());
  const std::string errors = ErrorLogText();
  peer->CloseClient();
  EXPECT_TRUE(Pump([&] { return BoxShown(); }));
  EXPECT_EQ(wb_MessageForm->Caption, kBrokenText);
  EXPECT_FALSE(wb_Commute->FConnected);
  EXPECT_NE(LogText().find("closed the connection"), std::string::npos);
  EXPECT_NE(LogText().find(kBrokenText), std::string::npos);
  EXPECT_EQ(ErrorLogText(), errors);
  PressOK();
  EXPECT_TRUE(CredentialsWiped());
}

// The player's own leave closes the connection: the game ends at once, without the
// box of a broken connection, and the log says he left, not that something broke.
TEST_F(Connection, TheLeavesOwnDisconnectionEndsTheGameWithoutTheBrokenBox) {
  ASSERT_NO_FATAL_FAILURE(Login());
  const std::string errors = ErrorLogText();
  Ctrl().FLeaving = true;
  wb_Commute->Disconnect();
  EXPECT_FALSE(wb_Commute->FConnected);
  EXPECT_FALSE(BoxShown());
  EXPECT_TRUE(CredentialsWiped());
  EXPECT_NE(LogText().find("the player left the game"), std::string::npos);
  EXPECT_EQ(LogText().find(kBrokenText), std::string::npos);
  EXPECT_EQ(ErrorLogText(), errors);
}

TEST_F(Connection, ADisconnectionDuringAServerTransferShowsNoBoxAndKeepsTheConnectedFlag) {
  TForm1 form;
  form.FTransferTarget = 2;  // the transfer message named server 2
  ASSERT_NO_FATAL_FAILURE(Login());
  peer->CloseClient();
  EXPECT_TRUE(Pump([] { return wb_Commute->FTransferPending; }));
  EXPECT_FALSE(BoxShown());
  EXPECT_TRUE(wb_Commute->FConnected);
  EXPECT_EQ(LogText().find(kBrokenText), std::string::npos);
}

TEST_F(Connection, TheMainFormClosingTheConnectionShowsNoBox) {
  TForm1 form;
  ASSERT_NO_FATAL_FAILURE(Login());
  form.FClosingConnected = true;  // as the form's destruction does before it disconnects
  wb_Commute->Disconnect();
  EXPECT_FALSE(wb_Commute->FConnected);
  EXPECT_FALSE(BoxShown());
}

// Which disconnections end the game with which box, or with none.
TEST_F(Connection, DisconnectionsByTransferTargetArrivalKickAndStage) {
  struct TCase {
    const char* name;
    uint32_t target;
    bool arrived;
    bool kicked;
    uint8_t stage;
    bool transfer;
    const std::string* box;  // null: none
  } const cases[] = {
      {"no target", 0, false, false, 1, false, &kBrokenText},
      {"the no-target value", 384'679, false, false, 1, false, &kBrokenText},
      {"a transfer", 5, false, false, 3, true, nullptr},
      {"after the arrival", 5, true, false, 3, false, &kBrokenText},
      {"kicked at the login", 0, false, true, 1, false, &kBrokenText},
      {"kicked in the creation", 0, false, true, 2, false, &kBrokenText},
      {"kicked in the game", 0, false, true, 3, false, nullptr},
  };
  TForm1 form;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    form.FTransferTarget = c.target;
    wb_Commute->FSecondServerReady = c.arrived;
    wb_Commute->FTransferPending = false;
    wb_Commute->FConnected = true;
    Ctrl().FKickedByServer = c.kicked;
    Ctrl().FStage = c.stage;
    Full().OnDisconnected();
    EXPECT_EQ(wb_Commute->FTransferPending, c.transfer);
    EXPECT_EQ(wb_Commute->FConnected, c.transfer);
    EXPECT_EQ(BoxShown(), c.box != nullptr);
    if (c.box) {
      EXPECT_NE(LogText().find(*c.box), std::string::npos);
    }
    Ctrl().FStage = 1;
  }
}

TEST_F(Connection, TheAutomaticExitEndsTheGameSilentlyOnceAndKeepsTheResumeRecord) {
  Twb_GameSet settings;
  wb_GameSet = &settings;
  SaveResume("demo", DescrambleSavedPassword("DEMO1"));  // the reconnect option is on
  int snapshots = 0;
  Full().FResumeRecorder = [&](Twb_StageCtrl& c) {
    ++snapshots;
    c.FResume[TStageContext::kResumeKind] = 7;  // an activity in progress
    return true;
  };
  ASSERT_NO_FATAL_FAILURE(Login());
  peer->ResetClient();
  EXPECT_TRUE(Pump([&] { return Ctrl().FAutoExitStarted; }));
  EXPECT_FALSE(BoxShown());
  EXPECT_FALSE(CredentialsWiped());
  EXPECT_EQ(Ctrl().ResumeText(TStageContext::kResumeAccount, 16), "demo");
  EXPECT_EQ(snapshots, 2);  // whether it applies, whether the record is kept

  // Once only: the next failure shows its box.
  EXPECT_EQ(SocketError(TErrorEvent::eeDisconnect), 0);
  EXPECT_TRUE(BoxShown());
  wb_GameSet = nullptr;
}

TEST_F(Connection, AltF4ThenAnExitWipesTheResumeAccountAndPassword) {
  Twb_GameSet settings;
  wb_GameSet = &settings;
  Full().FResumeRecorder = [](Twb_StageCtrl&) { return true; };
  for (const bool altF4 : {false, true}) {
    SCOPED_TRACE(altF4 ? "after Alt+F4" : "without Alt+F4");
    SaveResume("demo", DescrambleSavedPassword("DEMO1"));
    Ctrl().FAccount = "demo";
    Ctrl().FAutoExitStarted = true;
    if (altF4) {
      uint16_t key = VK_F4;
      Full().RouteKeyDown(key, ssAlt);
      EXPECT_TRUE(Ctrl().FAltF4);
    }
    Ctrl().ExitGame();
    EXPECT_EQ(Ctrl().ResumeText(TStageContext::kResumeAccount, 16).empty(), altF4);
    EXPECT_EQ(Ctrl().ResumeText(TStageContext::kResumePassword, 16).empty(), altF4);
    EXPECT_EQ(CredentialsWiped(), altF4);
  }
  wb_GameSet = nullptr;
}

TEST_F(Connection, QuittingClosesTheConnectionWithoutABox) {
  ASSERT_NO_FATAL_FAILURE(Login());
  Ctrl().FSecondPassword = "second";
  Ctrl().QuitGame();
  EXPECT_TRUE(CredentialsWiped());
  EXPECT_EQ(Ctrl().FNewPassword, "plokmijnuh");
  EXPECT_EQ(Ctrl().FSecondPassword, "second");
  EXPECT_FALSE(wb_Commute->FConnected);
  EXPECT_FALSE(BoxShown());
}

// The walk reports and the referrer answer as the server reads them.
TEST_F(Connection, WalkReportsGoOutAtMostOnceIn600MsAndTheReferrerAsItsNumber) {
  ASSERT_NO_FATAL_FAILURE(Login());
  ASSERT_NO_FATAL_FAILURE(Key());
  Ctrl().FRoleId = 1001;
  GoTo(3);
  ASSERT_NE(wb_ManManager, nullptr);
  Twb_Man* own = wb_ManManager->FOwnMan;
  own->SetX(1000);
  own->SetY(800);
  ASSERT_EQ(Received(1).size(), 1u);  // the login
  peer->ClearRequests();

  const uint32_t t0 = wb_NowTime + 1000;
  wb_NowTime = t0;
  Ctrl().ReportWalk(1100, 900);
  wb_NowTime = t0 + 300;
  Ctrl().ReportWalk(1200, 950);  // too soon: held back
  EXPECT_TRUE(Ctrl().FWalkPending);
  TickAt(t0 + 600);  // not more than 600 ms yet
  EXPECT_TRUE(Ctrl().FWalkPending);
  own->SetX(1050);
  own->SetY(820);
  TickAt(t0 + 601);
  EXPECT_FALSE(Ctrl().FWalkPending);

  Ctrl().FReferrerValue = 100;
  EXPECT_TRUE(Ctrl().AnswerReferrer(true, "qv12345"));

  const std::vector<std::string> got = Received(3);
  ASSERT_EQ(got.size(), 3u);
  using P = TLoopbackPeer;
  // 06, from x, y, to x, y (u16 each); the first from the figure, the held-back one
  // from where the figure stands when it goes out.
  EXPECT_EQ(got[0].substr(0, 9), P::Bytes({0x06, 0xE8, 0x03, 0x20, 0x03, 0x4C, 0x04, 0x84, 0x03}));
  EXPECT_EQ(got[1].substr(0, 9), P::Bytes({0x06, 0x1A, 0x04, 0x34, 0x03, 0xB0, 0x04, 0xB6, 0x03}));
  // 'y', the id, then the server's number plus 5.
  EXPECT_EQ(got[2], P::Bytes({0x79, 0x39, 0x30, 0, 0, 105, 0, 0, 0}));
}

}  // namespace
