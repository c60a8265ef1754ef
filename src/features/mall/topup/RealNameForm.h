#pragma once
// The real-name registration window of the login ("网络游戏防沉迷登记系统"): an account
// under the play-time rules for minors registers the player's legal name and resident
// ID number before it may play. The number is checked here; a valid one of an adult
// goes to the server, whose login answers close the window or say why it refused.
#include <string>

#include "ui/DialogForm.h"

class TSessionContext;
class Twb_Editor;
class Twb_PasswdEditor;

class Twb_MonthCardForm3 : public Twb_DialogForm {
 public:
  Twb_MonthCardForm3();

  Twb_Editor* NameEditor = nullptr;
  Twb_PasswdEditor* IdEditor = nullptr;  // the number shows as asterisks
  Twb_Button* ResetButton = nullptr;
  Twb_Button* SubmitButton = nullptr;
  // The login stage that opened the window.
  TSessionContext* Login = nullptr;

  // Clears both editors, shows the window with the name editor focused, modal.
  void Reset();
  // Checks what was typed: a short name, a number of the wrong length or an invalid
  // one gives the box "您所提供的认证资讯不规范" (its OK resets the window), a minor's
  // number the box that ends the game; a valid adult's is sent.
  void Submit();
  // Clears both editors, releases the modal hold and hides the window.
  void Close();

  void Paint() override;

 private:
  void Refuse(const std::string& text, bool endsGame);
};

// The window while the login stage has one, or null.
inline Twb_MonthCardForm3* wb_MonthCardForm3 = nullptr;

// Creates the window once (on the window stack) and resets it.
void OpenRealNameForm(TSessionContext* Login);
// The server took the registration, or the login went through: the window goes.
void CloseRealNameForm();
// Frees the window at once (the login stage's end); it must be off the window stack and
// out of its queues.
void FreeRealNameForm();
