#pragma once
// The rank editor: a name and a value, handed to the result callback as the name's
// length, "@#@", the name and the value. Mode 1 grants a title (a value of 10 bytes),
// mode 2 appoints to a rank (one digit, also picked from the drop-down list of ranks
// two to five, Twb_RankPop). Every opener makes a new editor; a mode-2 confirm leaves
// the editor hidden, and the next editor frees it.
#include <cstdint>
#include <string>

#include "features/orgs/OrgWindowParts.h"
#include "ui/PopForm.h"

class Twb_Button;
class Twb_Editor;

class Twb_RankPop : public Twb_PopForm {
 public:
  // At (440, 280), 122 x 122, on "org009".
  Twb_RankPop();
  ~Twb_RankPop() override;

  // The row (0-3) under a screen point, -1 none.
  int32_t RowAt(int32_t X, int32_t Y) const;
  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  // A row sets SelectedRank to 2-5 and puts it into the editor's value.
  void MouseDown(TShiftState Shift, int X, int Y) override;

  int32_t SelectedRank = 5;
  int32_t FMouseX = -1, FMouseY = -1;
};

class Twb_OrgRankForm : public Twb_Form {
 public:
  Twb_OrgRankForm();
  ~Twb_OrgRankForm() override;

  // Lays the editor out for mode 1 (title) or 2 (rank).
  void SetMode(uint8_t Mode);
  // Both fields left-aligned and empty, the name focused; modal.
  void OpenWithCallback(TOrgResult Callback);

  void Confirm();
  void Cancel();
  void DropDown();
  std::string Result() const;
  void Paint() override;

  uint8_t FMode = 0;
  Twb_Editor* FName = nullptr;
  Twb_Editor* FValue = nullptr;
  Twb_Button* FConfirm = nullptr;
  Twb_Button* FCancel = nullptr;
  Twb_Button* FDropButton = nullptr;
  Twb_RankPop* FRankPop = nullptr;
  TOrgResult FCallback;
};

// A new rank editor in Mode (1 title, 2 rank) answering Callback; the one a mode-2
// confirm left hidden is freed first.
void OpenOrgRankEditor(uint8_t Mode, TOrgResult Callback);
