// The connection's callbacks and the ways out of the game. Every failure of the
// connection ends the game, through a box whose OK runs ExitGame, or silently when
// the client is to take an activity up again after an automatic exit. A connection
// that cannot be made, or a login nobody answers, is such a failure too: the player
// sees the box and the error log says what failed, instead of a wait that ends in
// a window vanishing without a word.
#include <cstring>
#include <utility>

#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "features/mall/slots/BoxModule.h"
#include "net/Commute.h"
#include "net/requests/AccountRequests.h"
#include "shell/MainForm.h"
#include "world/GameSet.h"
#include "shell/login/LoginForm.h"
#include "shell/stage/StageCtrl.h"
#include "ui/Cursor.h"
#include "ui/MessageForm.h"

namespace {
// More send and receive errors than this end the game.
constexpr int32_t kSocketErrorLimit = 50;

const char* const kTransferErrorText = "网路传输错误，游戏即将结束";
const char* const kTransferBrokenText = TStageContext::kConnectionLostText;
const char* const kNoAnswerText = "服务器没有回应，请稍后再试";

}  // namespace

void Twb_StageCtrl::ConnectAndLogin(const std::string& account, const std::string& password) {
  Twb_Commute* c = wb_Commute;
  if (c) c->Connect(FServerAddress, static_cast<int>(FServerPort));
  FAccount = account;
  FPassword = password;
  if (c) {
    // On the socket in use: after a server transfer that is the second one.
    c->SetConnectHandler([this](TClientSocket&) { OnConnected(); });
    c->SetDisconnectHandler([this](TClientSocket&) { OnDisconnected(); });
    c->SetErrorHandler([this](TClientSocket& s, TErrorEvent kind, int& code) { OnSocketError(s, kind, code); });
  }
  FConnecting = true;
  FConnectStart = wb_NowTime;
}

void Twb_StageCtrl::ResendLogin(const std::string& account, const std::string& password) {
  FAccount = account;
  FPassword = password;
  if (wb_MsgSender) SendLogin(*wb_MsgSender, FAccount, FPassword, wb_LaunchAccount);
  FConnecting = true;
  FAwaitingLogin = false;
  FConnectStart = wb_NowTime;
}

void Twb_StageCtrl::OnConnected() {
  if (Twb_Commute* c = wb_Commute) {
    // Nothing queued before the connection stood goes out ahead of the login.
    c->FNormalQueue.clear();
    c->FPriorityQueue.clear();
    c->FConnected = true;
  }
  FConnecting = false;
  if (wb_MsgSender) SendLogin(*wb_MsgSender, FAccount, FPassword, wb_LaunchAccount);
  FAwaitingLogin = true;
  FConnectStart = wb_NowTime;
}

void Twb_StageCtrl::OnSocketError(TClientSocket&, TErrorEvent kind, int& errorCode) {
  const int code = errorCode;
  errorCode = 0;
  if (kind == TErrorEvent::eeSend || kind == TErrorEvent::eeReceive) ++FSocketErrors;
  if (FSocketErrors > kSocketErrorLimit) {
    // Every error past the limit, of any kind, shows the box again.
    if (!TryAutoExit()) ShowEndBox(kTransferErrorText);
    return;
  }
  if (kind == TErrorEvent::eeConnect && FConnecting) {
    // Nothing more will come of this attempt: waiting out the connect timeout would
    // only leave the player looking at a login window that takes no answer.
    FConnecting = false;
    WriteErrorLog("cannot connect to the game server " + FServerAddress + ":" + std::to_string(FServerPort) + ": " +
                  std::strerror(code) + " (" + std::to_string(code) + ")");
    if (!TryAutoExit()) ShowEndBox(kTransferBrokenText);
    return;
  }
  // Kinds 0 and 5 mean nothing here.
  if (kind == TErrorEvent::eeDisconnect && !TryAutoExit()) ShowEndBox(kTransferBrokenText);
}

void Twb_StageCtrl::OnDisconnected() {
  Twb_Commute* c = wb_Commute;
  if (FEnding) {
    // Our own ExitGame, QuitGame or give-up closed it: the game is ending anyway.
    if (c) c->FConnected = false;
    return;
  }
  if (Form1 && Form1->FClosingConnected) {
    // The window closes (Alt+F4, its close box) with the connection open: the main
    // form closed it, and the log says so rather than blame the server.
    WriteLog("the client closed the connection: its window closes");
    if (c) c->FConnected = false;
    return;
  }
  // A server transfer: the main form holds the target server and the new server has
  // not confirmed our arrival yet. The frame loop reconnects; the connected flag
  // stays as it is until then.
  const uint32_t target = Form1 ? Form1->FTransferTarget : 0;
  if (c && target != 0 && target != TForm1::kNoTransferTarget && !c->FSecondServerReady) {
    c->FTransferPending = true;
    return;
  }
  if (!FKickedByServer) {
    ClosePokeBoard();
    if (FLeaving) {
      // The player chose to leave (or to quit after a practice): the connection's end
      // is the leave's own, nothing broke and there is nothing to tell him.
      WriteLog("the player left the game");
      ExitGame();
    } else if (!TryAutoExit()) {
      WriteLog("the game server closed the connection without a word");
      ShowEndBox(kTransferBrokenText);
    }
  } else if (FStage != 3) {
    if (!TryAutoExit()) ShowEndBox(kTransferBrokenText);
  }
  // In the game stage the forced-exit message has shown its own box.
  if (c) c->FConnected = false;
}

void Twb_StageCtrl::ExitGame() {
  DropConnection();
  const bool keep = FAutoExitStarted && AutoReconnectOn() && !ResumeText(kResumeAccount, 16).empty() &&
                    RecordActivityForRestore();
  if (!keep || FAltF4 || (Form1 && Form1->FClosingConnected)) {
    FResume[kResumeAccount] = 0;
    FResume[kResumePassword] = 0;
    ClearCredentials();
  }
  // Otherwise the client comes back with the resume record and the credentials and
  // takes the activity up again.
  CloseMainForm();
}

void Twb_StageCtrl::QuitGame() {
  ClearCredentials();
  DropConnection();
  CloseMainForm();
}

void Twb_StageCtrl::NoLoginAnswer() {
  FAwaitingLogin = false;
  WriteErrorLog("the game server " + FServerAddress + ":" + std::to_string(FServerPort) +
                " took the connection but did not answer the login within " +
                std::to_string(kLoginAnswerWaitMs / 1000) + " s");
  DropConnection();
  if (wb_Cursor) wb_Cursor->SetKind(0);
  if (!wb_LoginForm) return;
  // The next OK opens a new connection rather than resending on this dead one.
  wb_LoginForm->FAttempts = 0;
  if (!wb_MessageForm) {
    wb_LoginForm->ResetAfterRefusal();
    return;
  }
  wb_MessageForm->ShowMessageThen(kNoAnswerText, [] {
    if (wb_LoginForm) wb_LoginForm->ResetAfterRefusal();
  });
}

void Twb_StageCtrl::GiveUpConnect() {
  // No answer in time: the attempt is over and the secrets are wiped at once, but
  // the player is told so before the main form closes.
  FConnecting = false;
  WriteErrorLog("no answer from the game server " + FServerAddress + ":" + std::to_string(FServerPort) + " within " +
                std::to_string(kConnectGiveUpMs / 1000) + " s");
  ClearCredentials();
  DropConnection();
  ShowEndBox(kTransferBrokenText);
}

void Twb_StageCtrl::ClearCredentials() {
  // Overwritten, so that the typed secrets do not stay in the object.
  FPassword = "qzmxwncbev";
  FNewPassword = "plokmijnuh";
  FAccount = "ytrgbfvedc";
}

bool Twb_StageCtrl::AutoReconnectOn() const { return !ResumeText(kResumePassword, 16).empty(); }

bool Twb_StageCtrl::TryAutoExit() {
  if (!wb_GameSet || !AutoReconnectOn() || FAutoExitStarted || !RecordActivityForRestore()) return false;
  FAutoExitStarted = true;
  WriteLog("automatic exit: the activity is taken up again at the next start");
  ExitGame();
  return true;
}

void Twb_StageCtrl::ShowEndBox(const std::string& text) {
  // Through the global: the box may outlive this controller.
  ShowEndBoxThen(text, [] {
    if (wb_StageCtrl) wb_StageCtrl->ExitGame();
  });
}

void Twb_StageCtrl::ShowEndBoxThen(const std::string& text, std::function<void()> onOk) {
  // The main form is going already (it closed the connection itself): nobody would
  // see the box.
  if (Form1 && Form1->FClosingConnected) return;
  WriteLog("the game ends: " + text);
  if (!wb_MessageForm) {
    if (onOk) onOk();
    return;
  }
  wb_MessageForm->ShowMessageThen(text, std::move(onOk));
}

void Twb_StageCtrl::DropConnection() {
  FEnding = true;
  if (wb_Commute && wb_Commute->FConnected) wb_Commute->Disconnect();
}
