#pragma once
// The rule editor: one rule's text in a memo of 30-byte lines, handed back as its
// number, ".", the trimmed lines joined (100 bytes at most). Mode 0 edits the
// organisation's rules, mode 1 the sect's. The editor can be dragged by its free area;
// a window let go off the screen comes back to its edge. Confirm and cancel give the
// modal state back to the window that opened it, and the editor stays for the next
// rule.
#include <cstdint>
#include <string>

#include "features/orgs/OrgWindowParts.h"
#include "ui/Form.h"

class Twb_Button;
class TOzm_Memo;

class Twb_EditOrgRule : public Twb_Form {
 public:
  // At (214, 209), 353 x 217, on "org016".
  explicit Twb_EditOrgRule(uint8_t Mode);
  ~Twb_EditOrgRule() override;

  // The text after its first "." laid into the memo, the caret at the end of the last
  // line; focused and modal.
  void Open(const std::string& Display, TOrgResult Callback, Twb_GrBasic* Owner);
  std::string Result() const;
  void Confirm();
  void Cancel();
  // Where a window let go at (Left, Top) comes back to.
  static void BringBack(int32_t& Left, int32_t& Top, int32_t Width, int32_t Height);

  void MouseDown(TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TShiftState Shift, int X, int Y) override;
  void Paint() override;

  uint8_t FMode = 0;
  std::string RuleNumber;
  TOzm_Memo* FMemo = nullptr;
  Twb_Button* FConfirm = nullptr;
  Twb_Button* FCancel = nullptr;
  bool FDragging = false;
  int32_t FGrabX = 0, FGrabY = 0;
  TOrgResult FCallback;
  Twb_GrBasic* FOwner = nullptr;
  int32_t FTeamPicture = -1;

 private:
  void Answer(bool Ok, const std::string& Text);
};
