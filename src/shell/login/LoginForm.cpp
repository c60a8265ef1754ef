#include "shell/login/LoginForm.h"

#include <exception>

#include "engine/util/FileLog.h"
#include "engine/util/StrUtils.h"
#include "net/Commute.h"
#include "platform/Socket.h"
#include "shell/MainForm.h"
#include "shell/Tol_ForTeststr.h"
#include "shell/login/LoginShared.h"
#include "shell/stage/StageContext.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "ui/PasswdEditor.h"
#include "ui/WidgetPaint.h"

namespace {
constexpr const char* kNoAccount = "账号未填写";
constexpr const char* kTooSimple = "账号或密码太简单,请重新输入";
constexpr const char* kUnknownHost = "找不到服务器主机：";
constexpr const char* kNoPassword = "密码未填写";
constexpr size_t kMinAccount = 4;
constexpr size_t kMinPassword = 5;
constexpr int32_t kEditorLength = 10;
// The resume record keeps this much of the gateway address.
constexpr size_t kResumeAddressLength = 15;

// The marker file of the login; a file that cannot be made is no reason to stop.
void TouchLoginMarker(int mode) {
  TTol_ForTeststr* marker = Form1 ? Form1->FTestStr.get() : nullptr;
  if (!marker) return;
  try {
    marker->TouchLoginFile(mode);
  } catch (const std::exception& e) {
    WriteErrorLog(std::string("login marker: ") + e.what());
  }
}

// The three buttons stand in one row.
template <class T>
T* MakeButton(Twb_GrBasic* parent, int32_t left, const char* simplified, const char* other) {
  T* button = new T(parent);
  button->SetBounds(left, 215, 48, 20);
  button->Picture = PairedPictureNo(simplified, other);
  return button;
}
}  // namespace

Twb_LoginForm::Twb_LoginForm() {
  SetBounds(105, 170, 591, 284);
  FBackground = PairedPictureNo("log010s", "log010");
  FOkButton = MakeButton<Twb_Button>(this, 159, "log011s", "log011");
  FResetButton = MakeButton<Twb_Button>(this, 285, "log012s", "log012");
  FQuitButton = MakeButton<Twb_DoCloseButton>(this, 409, "log013s", "log013");
  FOkButton->OnPress = [this](TShiftState, int) { OkClick(); };
  FResetButton->OnPress = [this](TShiftState, int) { ResetClick(); };
  FQuitButton->OnPress = [this](TShiftState, int) { QuitClick(); };

  FAccountEdit = new Twb_Editor(this);
  FAccountEdit->SetBounds(274, 92, 130, 26);
  SetUpLoginEditor(*FAccountEdit, 2, kEditorLength);
  FPasswordEdit = new Twb_PasswdEditor(this);
  FPasswordEdit->SetBounds(274, 152, 130, 26);
  SetUpLoginEditor(*FPasswordEdit, 2, kEditorLength);
  FAccountEdit->OnEnter = FAccountEdit->OnTab = [this](uint16_t&, TShiftState) { FocusPassword(); };
  FPasswordEdit->OnEnter = [this](uint16_t&, TShiftState) { OkClick(); };
  FPasswordEdit->OnTab = [this](uint16_t&, TShiftState) { FocusAccount(); };

  FAttempts = 0;
  FBusy = 0;
  FAccountEdit->Clear();
  TouchLoginMarker(1);
  SetCredentials(wb_LaunchAccount, wb_LaunchPassword);
}

void Twb_LoginForm::OkClick() {
  if (FBusy) return;
  FBusy = 1;
  const std::string account = UpperCaseLatin(FAccountEdit->Text);
  const std::string password = UpperCaseLatin(FPasswordEdit->Text);
  const char* refusal = nullptr;
  if (account.empty())
    refusal = kNoAccount;
  else if (account.size() < kMinAccount)
    refusal = kTooSimple;
  else if (password.empty())
    refusal = kNoPassword;
  else if (password.size() < kMinPassword)
    refusal = kTooSimple;
  if (refusal) {
    if (wb_MessageForm) {
      // Through the global: the box may be closed after this window is gone.
      wb_MessageForm->ShowMessageThen(refusal, [] {
        if (wb_LoginForm) wb_LoginForm->ResetAfterRefusal();
      });
    } else {
      ResetAfterRefusal();
    }
    return;
  }
  // The connection wants a dotted address: a gateway given by name is resolved before
  // the first connection, once (the dotted form stays), and one that does not resolve
  // is said here, the window ready for another try.
  if (FAttempts == 0) {
    std::string dotted, why;
    if (!ResolveHostIPv4(wb_GatewayAddress, dotted, why)) {
      WriteErrorLog("the gateway host " + wb_GatewayAddress + " does not resolve: " + why);
      const std::string text = kUnknownHost + wb_GatewayAddress;
      if (wb_MessageForm) {
        wb_MessageForm->ShowMessageThen(text, [] {
          if (wb_LoginForm) wb_LoginForm->ResetAfterRefusal();
        });
      } else {
        ResetAfterRefusal();
      }
      return;
    }
    wb_GatewayAddress = dotted;
  }
  ++FAttempts;
  if (wb_Cursor) wb_Cursor->SetKind(kWaitCursor);
  if (TStageContext* stage = StageContext()) {
    if (FAttempts == 1) {
      stage->FServerAddress = wb_GatewayAddress;
      stage->FServerPort = static_cast<uint32_t>(wb_GatewayPort);
      stage->ConnectAndLogin(account, password);
    } else {
      stage->ResendLogin(account, password);
    }
    stage->SetResumeText(TStageContext::kResumeAddress, kResumeAddressLength, wb_GatewayAddress);
  }
  TouchLoginMarker(2);
}

void Twb_LoginForm::ResetClick() {
  // The server did not know the account: the launcher's one comes back.
  if (FLastLoginResult == 2) SetAccount(wb_LaunchAccount);
  FPasswordEdit->Clear();
  FocusAccount();
}

void Twb_LoginForm::ResetAfterRefusal() {
  ResetClick();
  FBusy = 0;
}

void Twb_LoginForm::QuitClick() {
  if (wb_Commute) wb_Commute->Disconnect();
  if (StageContext()) StageContext()->QuitGame();
}

void Twb_LoginForm::SetCredentials(const std::string& account, const std::string& password) {
  FAccountEdit->SetText(account);
  FPasswordEdit->SetText(password);
}

void Twb_LoginForm::SetAccount(const std::string& text) { FAccountEdit->SetText(text); }

void Twb_LoginForm::FocusPassword() {
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(FPasswordEdit);
}

void Twb_LoginForm::FocusAccount() {
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(FAccountEdit);
}

void Twb_LoginForm::Paint() {
  WidgetPaint().DrawPicture(FBackground, Left, Top, true);
  // While the login is under way the window says so, under the fields: a slow or silent
  // server otherwise leaves the player looking at a window that seems to take no answer.
  const TStageContext* stage = StageContext();
  if (FBusy && stage && (stage->FConnecting || stage->FAwaitingLogin))
    WidgetPaint().DrawText(0, Left + kStatusLeft, Top + kStatusTop, 1, kConnectingText, 15, 0, 0, kStatusColour, 0);
}
