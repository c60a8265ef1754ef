// The account steps before and just after entering the world: the login answer (1),
// the server's refusal or end of a login (5), the password results (22), the name
// check of character creation (37) and the deletion of a character (54).
#include <array>
#include <string>

#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "hud/NoteForm.h"
#include "net/Commute.h"
#include "net/KeySchedule.h"
#include "net/PayloadReader.h"
#include "net/requests/MsgSender.h"
#include "platform/SysUtils.h"
#include "shell/MainForm.h"
#include "shell/Ping.h"
#include "shell/login/DarkCodeForm.h"
#include "shell/login/LoginForm.h"
#include "shell/login/NewRoleForm.h"
#include "shell/stage/DataFileSums.h"
#include "shell/stage/NotHandled.h"
#include "shell/stage/StageCtrl.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"

namespace {

// What may stand in the name field of an accepted login instead of a character's name.
const std::string kMarkerNewAccount = "%&wen!elor*#";    // neither passwords nor a character
const std::string kMarkerNoCharacter = "%&wen!elor*2";   // no character
const std::string kMarkerSetPasswords = "%&wen!elor*3";  // a character, but no passwords

// An accepted answer of exactly this size carries nothing to act on.
constexpr size_t kEmptyAcceptSize = 3;

void Notice(const std::string& text) {
  if (wb_NoteForm) wb_NoteForm->AddMessage(text, 0);
}

void ShowBox(const std::string& text) {
  if (wb_MessageForm) wb_MessageForm->ShowMessage(text);
}

// The real-name registration window comes with the top-up windows.
void RegistrationWindow(const char* step) { LogNotBuilt(std::string("Twb_MonthCardForm3.") + step); }

}  // namespace

struct Twb_StageCtrl::TLoginAnswer {
  std::string Seed;
  std::string Name;
  std::string Text;
  std::array<uint8_t, 7> Seven{};
  uint32_t Id = 0;
  // The server-kind flag to set, 1..4; 0 sets none.
  int ServerKind = 0;
};

void Twb_StageCtrl::ShowRetryBox(const std::string& text) {
  if (!wb_MessageForm) return;
  wb_MessageForm->ShowMessageThen(text, [] {
    if (wb_LoginForm) wb_LoginForm->ResetAfterRefusal();
  });
}

void Twb_StageCtrl::ReportDataFileSums() {
  std::string second, first;
  try {
    second = BuildDataFileChecksums(2);
    first = BuildDataFileChecksums(1);
  } catch (const std::exception& e) {
    // The world is asked for all the same: a data file that cannot be read must not
    // leave the player at a login that nothing answers any more.
    WriteErrorLog(Format("data-file sums not sent after the login: %s", e.what()));
    return;
  }
  if (!wb_MsgSender) return;
  wb_MsgSender->SendDataFileSums(2, second);
  wb_MsgSender->SendDataFileSums(1, first);
}

// ---- Code 1 ----

void Twb_StageCtrl::OnLoginResult(const std::string& payload) {
  if (wb_Cursor) wb_Cursor->SetKind(0);
  TPayloadReader r(payload, FDispatchCode);
  const uint8_t result = r.U8("result");
  if (result == 0) {
    FConnecting = false;
    RefuseLogin(r.U8("refusal reason"));
    return;
  }
  if (payload.size() == kEmptyAcceptSize) return;

  // The whole answer is read before anything is done with it: an answer cut short
  // changes nothing, and never enters the world with an id it did not carry.
  TLoginAnswer a;
  a.Seed = r.Bytes(4, "key seed");
  a.Name = r.Text8("name");
  a.Text = r.Text8("second text");
  const std::string seven = r.Bytes(a.Seven.size(), "seven bytes");
  std::copy(seven.begin(), seven.end(), a.Seven.begin());
  a.Id = r.U32("character id");
  // The server kind stands one byte further on in the answers of the accounts
  // without a character than in the others; either is read only when the answer
  // goes on past it.
  if (r.Has(2)) {
    const bool newCharacter = a.Name == kMarkerNewAccount || a.Name == kMarkerNoCharacter;
    const uint8_t first = r.U8("server kind");
    const uint8_t second = r.U8("server kind");
    if (newCharacter) a.ServerKind = second >= 2 && second <= 4 ? second : 1;
    else if (first >= 1 && first <= 4) a.ServerKind = first;
  }
  AcceptLogin(a);
}

void Twb_StageCtrl::AcceptLogin(const TLoginAnswer& a) {
  // The real-name registration window is never open while it is not built; the
  // per-login tables come with the handlers that fill them.
  BuildSessionKeySchedule(a.Seed);
  FConnecting = false;
  FLoggedIn = true;
  if (wb_Ping) {
    wb_Ping->FEnabled = true;
    wb_Ping->Reset();
  }
  auto setServerKind = [&a] {
    if (a.ServerKind && Form1) Form1->FServerKindFlags[static_cast<size_t>(a.ServerKind - 1)] = true;
  };
  auto askForPasswords = [] {
    if (wb_MenuHandler && wb_LoginForm) wb_MenuHandler->ShowForm(wb_LoginForm, false);
    if (wb_DarkCodeForm) wb_DarkCodeForm->FocusEdit1();
  };

  if (a.Name == kMarkerNewAccount || a.Name == kMarkerNoCharacter) {
    FRolledAttributes = a.Seven;
    FRoleId = a.Id;
    setServerKind();
    if (a.Name == kMarkerNewAccount) {
      FSetPasswordThenCreate = true;
      askForPasswords();
    } else {
      ChangeStage();
    }
    return;
  }

  if (a.Name != kMarkerSetPasswords) {
    ReportDataFileSums();
    SelectRole(1, std::string());
    FNextStage = 3;
    FSkipNewRole = true;
    FRoleName1 = a.Name;
    FRoleCount = 1;
  }
  FRoleText = a.Text;
  FRoleBytes = a.Seven;
  FRoleId = a.Id;
  setServerKind();
  if (a.Name == kMarkerSetPasswords) {
    FSetPasswordThenWorld = true;
    askForPasswords();
  }
}

void Twb_StageCtrl::RefuseLogin(uint8_t reason) {
  if (wb_LoginForm) wb_LoginForm->FLastLoginResult = reason;
  // A refusal that ends the game: the server ended this login, and (for the
  // registration refusals) the connection goes at once.
  auto endedByServer = [this](const std::string& text, bool dropNow) {
    FKickedByServer = true;
    if (dropNow) DropConnection();
    ShowEndBox(text);
  };
  const char* const kNoConnection = "连接不到服务器";
  switch (reason) {
    case 1: ShowRetryBox("账号登录错误"); break;
    case 2: ShowRetryBox("用户名不存在"); break;
    case 3: ShowRetryBox("账号或密码太简单,请重新输入"); break;
    case 7: RegistrationWindow("Open"); break;
    case 8: ShowRetryBox("密码错误"); break;
    case 11: endedByServer("帐号密码错误", false); break;
    case 15: ShowRetryBox("帐号已有人使用"); break;
    case 16: ShowRetryBox("账号封停,不能登录"); break;
    case 17: ShowRetryBox("同一ip登陆帐号数超过阀值"); break;
    case 20: endedByServer("客户端版本与服务器版本不匹配！", false); break;
    case 25: endedByServer(kNoConnection, false); break;
    case 30: ShowRetryBox(kNoConnection); break;
    // The real-name registration.
    case 50:
      // The registration is through: the login is awaited again, from now on.
      FConnecting = true;
      FConnectStart = wb_NowTime;
      break;
    case 51:
    case 55:
    case 56:
      if (wb_MessageForm)
        wb_MessageForm->ShowMessageThen(reason == 56 ? "身份证信息已被注册" : "您所提供的认证资讯不规范",
                                        [] { RegistrationWindow("Reset"); });
      break;
    case 52:
      endedByServer("很抱歉，您属于未成年人，无法继续游戏，游戏即将结束。请您好好学习，天天向上。", true);
      break;
    case 53: endedByServer("账号信息错误", true); break;
    case 54: endedByServer("您已有身份证信息", true); break;
    default: break;
  }
}

// ---- Code 5 ----

void Twb_StageCtrl::OnLoginRefused(const std::string& payload) {
  TPayloadReader r(payload, FDispatchCode);
  const uint32_t id = r.U32("character id");
  if (id != FRoleId && id != 0) {
    // Another player's login ended.
    if (wb_ManManager) wb_ManManager->RemoveMan(static_cast<int32_t>(id));
    if (wb_PlayerManager) wb_PlayerManager->RemovePlayer(static_cast<int32_t>(id));
    return;
  }
  // Id 0 after the login is nobody's.
  if (id != FRoleId) return;

  const uint8_t reason = r.U8("reason");
  // Read before anything ends: a cut-off lock time leaves the login as it was.
  const uint16_t minutes = reason == 5 ? r.U16("lock minutes") : 0;
  FKickedByServer = true;
  // The refusal's own box (or the silent exit) follows: the disconnection says
  // nothing itself.
  if (reason != 3) DropConnection();
  // (The poke-a-cell prize board, never open while it is not built, closes here.)

  switch (reason) {
    case 2: ShowEndBox("游戏版本不对，请更新最新游戏"); break;
    case 3:
      if (FStage == 1) {
        if (wb_Cursor) wb_Cursor->SetKind(0);
        FConnecting = false;
        if (wb_MenuHandler && wb_LoginForm) wb_MenuHandler->HideLater(wb_LoginForm);
        LogNotBuilt("Twb_SaveMonthCardForm.Open");
      } else {
        ShowEndBox("帐号使用期限已到，请重新储值，游戏即将结束");
      }
      break;
    case 4: ShowEndBox("密码错误，游戏即将结束"); break;
    case 5: ShowEndBox(Format("帐号被锁，请等待约%u分钟再执行游戏", minutes)); break;
    case 10: ShowEndBox("帐号已有人使用，游戏即将结束"); break;
    case 214: ShowEndBox("在安全区停留过久,请重新进入"); break;
    case 215: ShowEndBox("离开竞技场"); break;
    default:
      if (!TryAutoExit()) ShowEndBox(Format("server connected broken. type: %d", reason));
      break;
  }
}

// ---- Code 22 ----

void Twb_StageCtrl::OnPasswordResult(const std::string& payload) {
  TPayloadReader r(payload, FDispatchCode);
  switch (r.U8("result")) {
    case 0:
      if (FSetPasswordThenCreate || FSetPasswordThenWorld) ShowEndBox("第一次设定密码失败，游戏即将结束");
      else Notice("更改密码失败");
      break;
    case 1:
      if (FSetPasswordThenCreate) {
        ChangeStage();
      } else if (FSetPasswordThenWorld) {
        SelectRole(1, std::string());
        FNextStage = 3;
        FSkipNewRole = true;
      } else {
        Notice("更改密码成功");
      }
      break;
    case 2:
      if (wb_MsgSender) wb_MsgSender->SendSetPassword(FPassword, FNewPassword, FSecondPassword);
      break;
    case 3: ShowEndBox("设定暗码失败，游戏即将结束"); break;
    case 4: ShowEndBox("设定暗密码与原先暗密码相同,请重新设定"); break;
    case 5: ShowEndBox("设定密码与原先密码相同,请重新设定"); break;
    default: break;
  }
}

// ---- Code 37 ----

void Twb_StageCtrl::OnRoleNameTaken(const std::string& payload) {
  TPayloadReader r(payload, FDispatchCode);
  const bool taken = r.U8("result") != 0;
  if (wb_MenuHandler) wb_MenuHandler->SetModal(0, nullptr);
  if (taken) {
    ShowBox("此名字已有人使用");
    if (wb_NewRoleForm) wb_NewRoleForm->FBusy = 0;
    return;
  }
  // Without the creation window there is no character to create.
  if (!wb_NewRoleForm) return;
  const std::string record = wb_NewRoleForm->BuildCreatePayload();
  SelectRole(static_cast<uint8_t>(FRoleSlot), record);
}

// ---- Code 54 ----

void Twb_StageCtrl::OnRoleDeleteResult(const std::string& payload) {
  TPayloadReader r(payload, FDispatchCode);
  switch (r.U8("result")) {
    case 1: ShowEndBox("删除角色成功，游戏即将结束"); break;
    case 2: Notice("删除角色失败"); break;
    default: break;
  }
}
