#pragma once
// The password confirmation of actions that cannot be undone (deleting the
// character, leaving the sect or the master, forgetting skills, giving a child away
// ...): the player types the account password and the second code, and OK sends the
// request of the action kind the window was opened with; the server decides. The
// window is not modal. OK frees it at the next frame; Cancel only hides it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_PasswdEditor;
class Twb_ModalButton;

// What the forget-skills window hands to the password confirmation.
struct TUiSkillDeletion {
  std::string Selection;  // the ticked skills
  uint8_t Mode = 0;
  std::vector<std::string> ExtraLines;
};

class Twb_DeleteRoleForm : public Twb_Form {
 public:
  Twb_DeleteRoleForm();

  // Index 0 the password, 1 the second code.
  std::array<Twb_PasswdEditor*, 2> Editors{};
  Twb_ModalButton* OKButton = nullptr;
  Twb_ModalButton* CancelButton = nullptr;
  std::string Prompt;
  uint32_t ActionKind = 0;
  int32_t Background = -1;

  // Lays the window out for kind 1..9, clears both editors and focuses the password
  // editor (which shows the window).
  void Open(uint32_t kind);
  // Sends the request of ActionKind with both texts upper-cased, overwrites the
  // typed secrets and queues the window for freeing. Runs once per window.
  void OK();
  // Cancel hides the window; a skill deletion waiting for it is dropped.
  void Cancel();
  void FocusCode();
  void FocusPassword();

  void Paint() override;

  // Single-byte letters a-z upper-cased; both bytes of a double-byte character kept.
  static std::string UpperCase(const std::string& text);

  // The forget-skills window's choice; the window leaves the stack and is freed by
  // the next frame's queues (the confirmation asks from its own handler). False when
  // it is not open.
  static bool TakeSkillDeletion(TUiSkillDeletion& deletion);
  // The row text the choice dialog kept for the confirmation, cleared; empty without
  // the dialog.
  static std::string TakeChoicePendingText();

 private:
  bool FDone = false;
};

// None while no window exists; the callers make it (and put it on the stack) when
// it is none. The game frees it at shutdown with the shared interface's windows.
extern Twb_DeleteRoleForm* wb_DeleteRoleForm;

// The window, made and put on the window stack when there is none.
Twb_DeleteRoleForm& MakeDeleteRoleForm();
// Frees the window (it takes itself off the stack); the shared interface's end.
void FreeDeleteRoleForm();
// The window of kind 1..9, made and put on the window stack when there is none.
void OpenDeleteRoleWindow(uint32_t Kind);
