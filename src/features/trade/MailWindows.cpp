/*
 * Opens the mail windows through the game session and brings them to the front. The compose
 * functions fetch the window for their kind of letter, prepare its lines and show it; the list and
 * read functions fill their window from the stored mail first. Several of them also record on the
 * bird button what the player is doing, and the mailbox message reads that state before it opens
 * the list. Outside a session the openers do nothing.
 */
#include "features/trade/MailWindows.h"

#include <stdexcept>

#include "features/trade/Fep_EditMailForm.h"
#include "features/trade/Fep_ListMailForm.h"
#include "features/trade/Fep_Mail.h"
#include "features/trade/Fep_ReadMailForm.h"
#include "hud/BirdButton.h"
#include "hud/CommandForm.h"
#include "hud/ControlForm.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/PictureButton.h"
#include "ui/Fep_Editor.h"
#include "ui/Fep_Memo.h"
#include "ui/Form.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"
#include "features/trade/TradeState.h"

namespace mail {

std::string PictureKey(const char* Base) { return IsSimplifiedChinese(false) ? std::string(Base) + "s" : std::string(Base); }

Twb_Button* AddButton(Twb_GrBasic* Parent, const std::string& Key, int32_t X, int32_t Y, int32_t W, int32_t H,
                      std::function<void()> Action) {
  return AddPictureButton(Parent, WidgetPaint().PictureNo(Key), X, Y, W, H, std::move(Action));
}

Twb_BirdButton* Bird() { return wb_ControlForm ? wb_ControlForm->FBird : nullptr; }

// Without a given control the window itself takes the focus.
void ShowFocused(Twb_GrBasic& Window, Twb_GrBasic* Focus) {
  Window.SetVisible(true);
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(Focus ? Focus : &Window);
}

}  // namespace mail

namespace {

using mail::TMailKind;

// 1 stands for the list, 2 for an opened mail and 3 for a letter being written. In states 2 and 3
// an arriving list is stored without being shown.
void SetBirdState(uint8_t State) {
  if (Twb_BirdButton* bird = mail::Bird()) bird->FBirdState = State;
}

}  // namespace

// Gives a pointer to a member, not a window, so it needs no session and also serves to register
// the windows. The throw is reached only by a value outside the four kinds.
TFep_EditMailForm* TTradeState::*MailComposerSlot(TMailKind Kind) {
  switch (Kind) {
    case TMailKind::Player: return &TTradeState::wb_EditMailForm;
    case TMailKind::Org: return &TTradeState::wb_OrgMailForm;
    case TMailKind::Sect: return &TTradeState::wb_SectMailForm;
    case TMailKind::Confession: return &TTradeState::wb_ConfessMailForm;
  }
  throw std::logic_error("a mail kind without its compose window");
}

TFep_EditMailForm* MailComposer(TMailKind Kind) {
  if (!wb_GameSession) return nullptr;
  return &wb_GameSession->Open(MailComposerSlot(Kind));
}

// Sets no lines, unlike the other compose functions.
void OpenPlayerMail() {
  TFep_EditMailForm* w = MailComposer(TMailKind::Player);
  if (!w) return;
  w->ShowWith(w->FRecipient);
  SetBirdState(3);
}

// Borrows the player's compose window with a fixed recipient, so the two buttons are disabled.
void OpenServiceMail() {
  TFep_EditMailForm* w = MailComposer(TMailKind::Player);
  if (!w) return;
  w->SetLines(mail::kServiceCentre, std::string(), true);
  // Read as a picked list, the recipient would give no name, because it has no comma.
  w->FRecipientsFromList = false;
  w->FFriendButton->Enabled = false;
  w->FSavedButton->Enabled = false;
  if (wb_CommandForm) wb_CommandForm->FMailToService = 1;
  w->ShowWith(w->FTitle);
}

namespace {
void OpenWholeGroupMail(TMailKind Kind, const char* Recipient) {
  TFep_EditMailForm* w = MailComposer(Kind);
  if (!w) return;
  w->SetLines(Recipient, std::string(), true);
  // SetLines covers the recipient and title; the memo is emptied separately, so no earlier body
  // stays in the letter.
  w->FMemo->Clear();
  w->ShowWith(w->FTitle);
  SetBirdState(3);
}
}  // namespace

void OpenOrgMailComposer() { OpenWholeGroupMail(TMailKind::Org, "全组织人员"); }

void OpenSectMailComposer() {
  // Every confirmation starts a new letter.
  if (TFep_EditMailForm* w = SessionSlot(&TTradeState::wb_SectMailForm)) DismissSessionWindow(w);
  // The old window has to be dismissed before this call, which fetches the window from the same
  // slot.
  OpenWholeGroupMail(TMailKind::Sect, "全门派人员");
}

void OpenConfessionComposer(const std::string& Title) {
  TFep_EditMailForm* w = MailComposer(TMailKind::Confession);
  if (!w) return;
  w->SetLines(std::string(), Title, false);
  // The title is fixed and the recipient is still empty, so the letter opens on the recipient
  // line.
  w->FTitle->Editable = 0;
  w->ShowWith(w->FRecipient);
}

void ShowMailList() {
  if (!wb_GameSession) return;
  TFep_ListMailForm& w = wb_GameSession->Open(&TTradeState::wb_ListMailForm);
  w.FillList();
  mail::ShowFocused(w, nullptr);
  SetBirdState(1);
}

// Needs at least one stored mail; OnMailRead stores the mails before it calls this.
void ShowOpenedMail() {
  if (!wb_GameSession || !wb_MailRead || wb_MailRead->FEntries.empty()) return;
  TFep_ReadMailForm& w = wb_GameSession->Open(&TTradeState::wb_ReadMailForm);
  w.ShowEntry();
  mail::ShowFocused(w, nullptr);
  SetBirdState(2);
}
