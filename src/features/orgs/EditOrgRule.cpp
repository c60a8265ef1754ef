/*
 * Splits a numbered rule into its number and memo lines, lets the player edit the lines, and joins
 * them again for the callback. Open must come before Confirm or Cancel, as it sets the callback,
 * the number and the window that gets the modal state back. Dragging is separate from this and
 * changes only Left and Top.
 */
#include "features/orgs/EditOrgRule.h"

#include "features/orgs/OrgRuleLines.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_Memo.h"
#include "ui/WidgetPaint.h"

Twb_EditOrgRule::Twb_EditOrgRule(uint8_t Mode) : FMode(Mode) {
  SetBounds(214, 209, 353, 217);
  Picture = OrgPicture("org016");
  FMemo = new TOzm_Memo(this);
  FMemo->SetBounds(49, 57, 252, 100);
  FMemo->SetFontColor(0x0841);
  FMemo->SetVisible(true);
  FConfirm = OrgButton<Twb_ModalButton>(this, "org007", true, 120, 169, 48, 20, [this] { Confirm(); });
  FCancel = OrgButton<Twb_ModalButton>(this, "org008", true, 189, 169, 48, 20, [this] { Cancel(); });
  // The sect's editor shows its book's corner.
  if (FMode == 1) FTeamPicture = OrgPicture(IsSimplifiedChinese(false) ? "myteam08" : "myteam07", false);
  SetVisible(false);
}

Twb_EditOrgRule::~Twb_EditOrgRule() = default;

void Twb_EditOrgRule::Open(const std::string& Display, TOrgResult Callback, Twb_GrBasic* Owner) {
  // The rules window keeps the server's text as it came and shows it unconverted: the
  // editor takes the same bytes, or an edit that changed nothing would save another
  // text (converting GB bytes as if they were Big5 garbles them).
  const std::string& text = Display;
  // Only the first dot splits, so the rule itself may contain more: "3.a.b" gives number 3 and
  // text "a.b". Without a dot everything counts as the number and the memo starts empty.
  const size_t dot = text.find('.');
  RuleNumber = text.substr(0, dot);
  FMemo->Lines = RuleMemoLines(dot == std::string::npos ? std::string() : text.substr(dot + 1));
  FMemo->CaretLine = static_cast<int32_t>(FMemo->Lines.size()) - 1;
  // The memo edits the caret's line in a buffer of its own, so that line has to be loaded here as
  // well as in Lines.
  FMemo->SetLineText(FMemo->Lines.back());
  FCallback = std::move(Callback);
  FOwner = Owner;
  ShowOrgWindowModal(this);
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(FMemo);
}

// Lines can be out of date at the caret, so the line being edited is laid over a copy. The memo
// stays unchanged.
std::string Twb_EditOrgRule::Result() const {
  std::vector<std::string> lines = FMemo->Lines;
  const auto caret = static_cast<size_t>(FMemo->CaretLine);
  if (caret < lines.size()) lines[caret] = FMemo->CurrentLine;
  return RuleEditorResult(RuleNumber, lines);
}

void Twb_EditOrgRule::Answer(bool Ok, const std::string& Text) {
  AnswerOrgResult(FCallback, Ok, Text);
  ReleaseOrgModal(this);
  if (wb_MenuHandler && FOwner) wb_MenuHandler->SetModal(1, FOwner);
}

void Twb_EditOrgRule::Confirm() { Answer(true, Result()); }

// The callback runs on cancel too, with false and an empty text.
void Twb_EditOrgRule::Cancel() { Answer(false, std::string()); }

// Leaves a 20-pixel strip to grab on the 800 x 600 screen: Left 805 becomes 780, and with a width
// of 353, Left -360 becomes -333.
void Twb_EditOrgRule::BringBack(int32_t& Left, int32_t& Top, int32_t Width, int32_t Height) {
  if (Left >= 800) Left = 780;
  if (Left <= -Width) Left = 20 - Width;
  if (Top >= 600) Top = 580;
  if (Top < -Height) Top = 20 - Height;
}

void Twb_EditOrgRule::MouseDown(TShiftState, int X, int Y) {
  FDragging = true;
  // Keeping the grab point stops the window from jumping to the mouse: pressed at x 300 with Left
  // 214 the offset is 86, and moving to 310 gives Left 224.
  FGrabX = X - Left;
  FGrabY = Y - Top;
}

void Twb_EditOrgRule::MouseMove(TShiftState, int X, int Y) {
  if (!FDragging) return;
  Left = X - FGrabX;
  Top = Y - FGrabY;
}

void Twb_EditOrgRule::MouseUp(TShiftState, int, int) {
  if (!FDragging) return;
  FDragging = false;
  // The position is corrected only on release, so the window may leave the screen during the drag.
  BringBack(Left, Top, Width, Height);
}

void Twb_EditOrgRule::Paint() {
  DrawOrgPicture(Picture, Left, Top);
  if (FMode == 1 && FTeamPicture >= 0) WidgetPaint().DrawPictureRect(FTeamPicture, Left + 172, Top + 17, TRect{0, 0, 62, 40}, true);
}
