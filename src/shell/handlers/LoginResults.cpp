// The account steps before and just after entering the world: the login answer (1),
// the server's refusal or end of a login (5), the password results (22), the name
// check of character creation (37) and the deletion of a character (54).
#include <array>
#include <string>

#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "features/mall/slots/BoxModule.h"
#include "features/mall/topup/RealNameForm.h"
#include "features/mall/topup/SaveMonthCardForm.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "net/Commute.h"
#include "net/KeySchedule.h"
#include "net/PayloadReader.h"
#include "net/requests/AccountRequests.h"
#include "net/requests/OtherRequests.h"
#include "platform/SysUtils.h"
#include "shell/MainForm.h"
#include "shell/Ping.h"
#include "world/session/HandlerKit.h"
#include "shell/handlers/WeaponRecords.h"
#include "shell/login/DarkCodeForm.h"
#include "shell/login/LoginForm.h"
#include "shell/login/NewRoleForm.h"
#include "shell/stage/DataFileSums.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "shell/stage/StageCtrl.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"

using note_form::Notice;
using handlers::ShowBox;

namespace {

// What may stand in the name field of an accepted login instead of a character's name.
const std::string kMarkerNewAccount = "%&wen!elor*#";    // neither passwords nor a character
const std::string kMarkerNoCharacter = "%&wen!elor*2";   // no character
const std::string kMarkerSetPasswords = "%&wen!elor*3";  // a character, but no passwords

// An accepted answer of exactly this size carries nothing to act on.
constexpr size_t kEmptyAcceptSize = 3;

// The login answer that accepted the account, read whole.
struct TLoginAnswer {
  std::string Seed;
  std::string Name;
  std::string Text;
  std::array<uint8_t, 7> Seven{};
  uint32_t Id = 0;
  // The server-kind flag to set, 1..4; 0 sets none.
  int ServerKind = 0;
};

// A refusal of the login: its box's OK gives the login window back to the player.
void ShowRetryBox(const std::string& text) {
  if (!wb_MessageForm) return;
  wb_MessageForm->ShowMessageThen(text, [] {
    if (wb_LoginForm) wb_LoginForm->ResetAfterRefusal();
  });
}

// The data-file sums of kinds 2 and 1 for the server after a login; when the files
// cannot be read, one error line and neither is sent.
void ReportDataFileSums() {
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
  SendDataFileSums(*wb_MsgSender, 2, second);
  SendDataFileSums(*wb_MsgSender, 1, first);
}

void AcceptLogin(TStageContext& Stage, const TLoginAnswer& a) {
  CloseRealNameForm();
  // The per-login tables start empty: the weapon records of the character before are
  // not this one's (the server sends them again).
  ClearWeaponRecords();
  BuildSessionKeySchedule(a.Seed);
  Stage.FConnecting = false;
  Stage.FLoggedIn = true;
  if (wb_Ping) {
    wb_Ping->FEnabled = true;
    wb_Ping->Reset();
  }
  auto setServerKind = [&a] {
    if (a.ServerKind && Form1) Form1->FServerKindFlags[static_cast<size_t>(a.ServerKind - 1)] = true;
  };
  auto askForPasswords = [] {
    if (wb_MenuHandler && wb_LoginForm) wb_MenuHandler->ShowForm(wb_LoginForm, false);
    if (Twb_DarkCodeForm* code = wb_StageCtrl ? wb_StageCtrl->wb_DarkCodeForm : nullptr) code->FocusEdit1();
  };

  if (a.Name == kMarkerNewAccount || a.Name == kMarkerNoCharacter) {
    Stage.FRolledAttributes = a.Seven;
    Stage.FRoleId = a.Id;
    setServerKind();
    if (a.Name == kMarkerNewAccount) {
      Stage.FSetPasswordThenCreate = true;
      askForPasswords();
    } else {
      Stage.ChangeStage();
    }
    return;
  }

  if (a.Name != kMarkerSetPasswords) {
    ReportDataFileSums();
    Stage.SelectRole(1, std::string());
    Stage.FNextStage = 3;
    Stage.FSkipNewRole = true;
    Stage.FRoleName1 = a.Name;
    Stage.FRoleCount = 1;
  }
  Stage.FRoleText = a.Text;
  Stage.FRoleBytes = a.Seven;
  Stage.FRoleId = a.Id;
  setServerKind();
  if (a.Name == kMarkerSetPasswords) {
    Stage.FSetPasswordThenWorld = true;
    askForPasswords();
  }
}

void RefuseLogin(TStageContext& Stage, uint8_t reason) {
  if (wb_LoginForm) wb_LoginForm->FLastLoginResult = reason;
  // A refusal that ends the game: the server ended this login, and (for the
  // registration refusals) the connection goes at once.
  auto endedByServer = [&Stage](const std::string& text, bool dropNow) {
    Stage.FKickedByServer = true;
    if (dropNow) Stage.DropConnection();
    Stage.ShowEndBox(text);
  };
  const char* const kNoConnection = "连接不到服务器";
  switch (reason) {
    case 1: ShowRetryBox("账号登录错误"); break;
    case 2: ShowRetryBox("用户名不存在"); break;
    case 3: ShowRetryBox("账号或密码太简单,请重新输入"); break;
    case 7: OpenRealNameForm(&Stage); break;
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
      Stage.FConnecting = true;
      Stage.FConnectStart = wb_NowTime;
      CloseRealNameForm();
      break;
    case 51:
    case 55:
    case 56:
      if (wb_MessageForm)
        wb_MessageForm->ShowMessageThen(reason == 56 ? "身份证信息已被注册" : "您所提供的认证资讯不规范",
                                        [] {
                                          if (wb_MonthCardForm3) wb_MonthCardForm3->Reset();
                                        });
      break;
    case 52:
      endedByServer("很抱歉，您属于未成年人，无法继续游戏，游戏即将结束。请您好好学习，天天向上。", true);
      break;
    case 53: endedByServer("账号信息错误", true); break;
    case 54: endedByServer("您已有身份证信息", true); break;
    default: break;
  }
}

// ---- Code 1 ----

void OnLoginResult(TStageContext& Stage, TPayloadReader& r) {
  if (wb_Cursor) wb_Cursor->SetKind(0);
  const uint8_t result = r.U8("result");
  if (result == 0) {
    Stage.FConnecting = false;
    RefuseLogin(Stage, r.U8("refusal reason"));
    return;
  }
  if (r.Whole().size() == kEmptyAcceptSize) return;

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
  AcceptLogin(Stage, a);
}

// ---- Code 5 ----

void OnLoginRefused(TStageContext& Stage, TPayloadReader& r) {
  const uint32_t id = r.U32("character id");
  if (id != Stage.FRoleId && id != 0) {
    // Another player's login ended.
    if (wb_ManManager) wb_ManManager->RemoveMan(static_cast<int32_t>(id));
    if (wb_PlayerManager) wb_PlayerManager->RemovePlayer(static_cast<int32_t>(id));
    return;
  }
  // Id 0 after the login is nobody's.
  if (id != Stage.FRoleId) return;

  const uint8_t reason = r.U8("reason");
  // Read before anything ends: a cut-off lock time leaves the login as it was.
  const uint16_t minutes = reason == 5 ? r.U16("lock minutes") : 0;
  Stage.FKickedByServer = true;
  // The refusal's own box (or the silent exit) follows: the disconnection says
  // nothing itself.
  if (reason != 3) Stage.DropConnection();
  ClosePokeBoard();

  switch (reason) {
    case 2: Stage.ShowEndBox("游戏版本不对，请更新最新游戏"); break;
    case 3:
      if (Stage.FStage == 1) {
        if (wb_Cursor) wb_Cursor->SetKind(0);
        Stage.FConnecting = false;
        if (wb_MenuHandler && wb_LoginForm) wb_MenuHandler->HideLater(wb_LoginForm);
        OpenSaveMonthCardForm(&Stage);
      } else {
        Stage.ShowEndBox("帐号使用期限已到，请重新储值，游戏即将结束");
      }
      break;
    case 4: Stage.ShowEndBox("密码错误，游戏即将结束"); break;
    case 5: Stage.ShowEndBox(Format("帐号被锁，请等待约%u分钟再执行游戏", minutes)); break;
    case 10: Stage.ShowEndBox("帐号已有人使用，游戏即将结束"); break;
    case 214: Stage.ShowEndBox("在安全区停留过久,请重新进入"); break;
    case 215: Stage.ShowEndBox("离开竞技场"); break;
    default:
      // A reason the client has no text of: the player is told the connection ended,
      // the log keeps the number.
      WriteLog(Format("the game server ended the login for reason %d", reason));
      if (!Stage.TryAutoExit()) Stage.ShowEndBox(TStageContext::kConnectionLostText);
      break;
  }
}

// ---- Code 22 ----

void OnPasswordResult(TStageContext& Stage, TPayloadReader& r) {
  switch (r.U8("result")) {
    case 0:
      if (Stage.FSetPasswordThenCreate || Stage.FSetPasswordThenWorld)
        Stage.ShowEndBox("第一次设定密码失败，游戏即将结束");
      else
        Notice("更改密码失败");
      break;
    case 1:
      if (Stage.FSetPasswordThenCreate) {
        Stage.ChangeStage();
      } else if (Stage.FSetPasswordThenWorld) {
        Stage.SelectRole(1, std::string());
        Stage.FNextStage = 3;
        Stage.FSkipNewRole = true;
      } else {
        Notice("更改密码成功");
      }
      break;
    case 2:
      if (wb_MsgSender) SendSetPassword(*wb_MsgSender, Stage.FPassword, Stage.FNewPassword, Stage.FSecondPassword);
      break;
    case 3: Stage.ShowEndBox("设定暗码失败，游戏即将结束"); break;
    case 4: Stage.ShowEndBox("设定暗密码与原先暗密码相同,请重新设定"); break;
    case 5: Stage.ShowEndBox("设定密码与原先密码相同,请重新设定"); break;
    default: break;
  }
}

// ---- Code 37 ----

void OnRoleNameTaken(TStageContext& Stage, TPayloadReader& r) {
  const bool taken = r.U8("result") != 0;
  if (wb_MenuHandler) wb_MenuHandler->SetModal(0, nullptr);
  if (taken) {
    ShowBox("此名字已有人使用");
    if (StageNewRoleForm()) StageNewRoleForm()->FBusy = 0;
    return;
  }
  // Without the creation window there is no character to create.
  if (!StageNewRoleForm()) return;
  const std::string record = StageNewRoleForm()->BuildCreatePayload();
  Stage.SelectRole(static_cast<uint8_t>(Stage.FRoleSlot), record);
}

// ---- Code 54 ----

void OnRoleDeleteResult(TStageContext& Stage, TPayloadReader& r) {
  switch (r.U8("result")) {
    // The answer may come before the world is entered: the stage ends the game itself
    // rather than through the world's session.
    case 1:
      Stage.ShowEndBoxThen("删除角色成功，游戏即将结束", [] {
        if (StageContext()) StageContext()->ExitGame();
      });
      break;
    case 2: Notice("删除角色失败"); break;
    default: break;
  }
}

}  // namespace

void RegisterLoginHandlers(TDispatch& d) {
  d.Add(1, "OnLoginResult", OnLoginResult);
  d.Add(5, "OnLoginRefused", OnLoginRefused);
  d.Add(22, "OnPasswordResult", OnPasswordResult);
  d.Add(37, "OnRoleNameTaken", OnRoleNameTaken);
  d.Add(54, "OnRoleDeleteResult", OnRoleDeleteResult);
}
