#pragma once
// The login window of stage 1: an account and a password, OK, reset and quit. It
// refuses obviously wrong input with the shared message box and hands the rest to the
// stage controller, which connects (the first time) or sends the login again over the
// open connection. The server's answer is handled elsewhere; a refusal box, local or
// from the server, closes through ResetAfterRefusal, which unlocks OK again.
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_Button;
class Twb_DoCloseButton;
class Twb_Editor;
class Twb_PasswdEditor;

class Twb_LoginForm : public Twb_Form {
 public:
  // The window with its buttons and editors, the marker file touched, the editors
  // filled from the launcher's "-account" and "-password".
  Twb_LoginForm();

  // A login request is under way: OK is ignored until a refusal box is closed.
  uint8_t FBusy = 0;
  Twb_Button* FOkButton = nullptr;
  Twb_Button* FResetButton = nullptr;
  Twb_DoCloseButton* FQuitButton = nullptr;
  // The result code of the last login answer (the answer's handler writes it before
  // it reacts); 2 means the account does not exist.
  uint8_t FLastLoginResult = 0;
  Twb_Editor* FAccountEdit = nullptr;
  Twb_PasswdEditor* FPasswordEdit = nullptr;
  // Presses of OK that passed the local checks.
  int32_t FAttempts = 0;
  int32_t FBackground = -1;

  // OK and Enter in the password editor.
  void OkClick();
  void ResetClick();
  void QuitClick();
  // The close action of every refusal box: reset, then OK works again.
  void ResetAfterRefusal();
  void SetCredentials(const std::string& account, const std::string& password);
  void SetAccount(const std::string& text);
  void FocusPassword();
  void FocusAccount();

  // The background, and while the login is under way the line that says so; the
  // window's draw (under the mouse inside its rectangle, then the children) is the
  // plain window's.
  void Paint() override;
  static constexpr const char* kConnectingText = "正在连接服务器，请稍候……";
  static constexpr int kStatusLeft = 200, kStatusTop = 188;
  static constexpr uint16_t kStatusColour = 0xFFE0;
};

// The live window, or null.
inline Twb_LoginForm* wb_LoginForm = nullptr;
