/*
 * Displays the first entry of wb_MailRead and leads from it to a reply. ShowEntry fills the labels
 * and the read-only memo from that entry, so the container has to be filled before it is called.
 * ReplyClick picks the confession or the player composer by the subject, then closes this window
 * and shows the composer. The destructor empties the container, so an opened mail does not outlast
 * its window.
 */
#include "features/trade/Fep_ReadMailForm.h"

#include "features/trade/Fep_EditMailForm.h"
#include "features/trade/Fep_Mail.h"
#include "features/trade/MailRules.h"
#include "features/trade/MailWindows.h"
#include "hud/CommandForm.h"
#include "items/ValentNotePop.h"
#include "net/requests/OtherRequests.h"
#include "ui/MemoScroll.h"
#include "ui/Button.h"
#include "ui/Fep_Editor.h"
#include "ui/Fep_Image.h"
#include "ui/Fep_Memo.h"
#include "ui/Label.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollThumb.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "items/ItemsState.h"

namespace {
constexpr int kConfessionBoardQuery = 1;

Twb_Label* ReadMailLine(TFep_ReadMailForm* Form, int32_t Y, uint16_t Colour, uint16_t Second) {
  auto* l = new Twb_Label(Form);
  l->SetPosition(91, Y);
  l->SetFontColor(Colour);
  l->SetBackColor(Second);
  l->Visible = true;
  return l;
}
}  // namespace

TFep_ReadMailForm::TFep_ReadMailForm() {
  SetBounds(200, 60, 274, 315);
  Picture = WidgetPaint().PictureNo(mail::PictureKey("bok006"));
  FSenderLine = ReadMailLine(this, 31, 0xFFFF, 0x001F);
  FTitleLine = ReadMailLine(this, 63, 0x001F, 0);
  FReplyButton = mail::AddButton(this, mail::PictureKey("bok001"), 79, 267, 48, 20, [this] { ReplyClick(); });
  FReplyButton->FontColor = 0xFFE0;
  FCloseButton = mail::AddButton(this, mail::PictureKey("bok002"), 148, 267, 48, 20, [this] { CloseClick(); });
  FCloseButton->FontColor = 0xFFE0;
  FMemo = new TFep_Memo(this);
  FMemo->SetBounds(32, 101, 201, 153);
  FMemo->ReadOnly = 1;
  FMemo->Visible = true;
  FMemo->Enabled = true;
  FThumb = AddScrollThumb(this, WidgetPaint().PictureNo("scr005"), 235, kThumbTop, 12, 12, 1, kThumbTop, kThumbBottom);
  FThumb->OnMove = [this] { ThumbMoved(); };
  FThumb->OnRelease = [this](TShiftState, int) { UpdateThumb(); };
  FPicture = new TFep_Image(this);
  FPicture->Picture = WidgetPaint().PictureNo(mail::PictureKey("bok008"));
  FPicture->SetBounds(27, 30, 80, 52);
  FPicture->Visible = true;
  FLineUp = mail::AddButton(this, "bok003", 234, 99, 12, 12, [this] { ScrollUpClick(); });
  FLineDown = mail::AddButton(this, "bok004", 234, 245, 12, 12, [this] { ScrollDownClick(); });
}

TFep_ReadMailForm::~TFep_ReadMailForm() {
  if (wb_MailRead) wb_MailRead->Clear();
}

void TFep_ReadMailForm::ShowEntry() {
  // With no opened mail the controls keep what they had.
  if (!wb_MailRead || wb_MailRead->FEntries.empty()) return;
  TMailEntry& e = wb_MailRead->FEntries.front();
  FSenderLine->SetCaption(mail::MakeNameEdgesVisible(e.Sender));
  FTitleLine->SetCaption(mail::Filtered(e.Subject));
  // The filtered body is written back into the entry, while sender and subject are changed only
  // for display; a reply therefore starts from the unaltered sender and subject.
  e.Body = mail::Filtered(e.Body);
  FMemo->SetText(e.Body);
  UpdateThumb();
}

void TFep_ReadMailForm::ReplyClick() {
  if (!wb_MailRead || wb_MailRead->FEntries.empty()) return;
  // A copy, so the reply does not depend on the container that this window's destructor clears.
  const TMailEntry e = wb_MailRead->FEntries.front();
  TFep_EditMailForm* w = nullptr;
  // The subject alone decides the kind of reply.
  if (mail::IsConfessionTitle(e.Subject)) {
    // The board is asked again so that the answer finds the confession it answers.
    SessionValue(&TItemsState::wb_ConfessionBoard).Count = 0;
    GameContext().Send(SendMailboxQuery, kConfessionBoardQuery);
    w = MailComposer(mail::TMailKind::Confession);
    if (!w) return;
    w->SetLines(e.Sender, mail::ReplyTitle(e.Subject), true);
    // The title is locked because the composer tests it on sending to tell an answer from a new
    // confession; an edited title could end up on the posting route with its item and money
    // conditions.
    w->FTitle->Editable = 0;
  } else {
    w = MailComposer(mail::TMailKind::Player);
    if (!w) return;
    w->FMemo->Clear();
    // Marks the reply for the customer service route. Closing this window leaves the flag alone;
    // the composer clears it when it sends or closes.
    if (e.Sender.find(mail::kServiceCentre) != std::string::npos && wb_CommandForm) wb_CommandForm->FMailToService = 1;
    w->SetLines(e.Sender, mail::ReplyTitle(e.Subject), false);
  }
  // The composer is obtained before this point, so when there is none the mail stays open. Only
  // the local pointer is used after the dismissal, and the focus goes to the text because
  // recipient and title are already filled in.
  CloseClick();
  w->ShowWith(w->FMemo);
}

void TFep_ReadMailForm::CloseClick() { DismissSessionWindow(this); }

void TFep_ReadMailForm::ScrollUpClick() {
  MemoLineUp(*FMemo);
  UpdateThumb();
}

void TFep_ReadMailForm::ScrollDownClick() {
  MemoLineDown(*FMemo);
  UpdateThumb();
}

// Places the thumb from the memo's scroll position; ShowEntry needs it too, since a new text
// changes what there is to scroll.
void TFep_ReadMailForm::UpdateThumb() { FThumb->SetPos(MemoThumbPos(*FMemo, kThumbTop, kThumbBottom)); }

// Lets the memo follow a dragged thumb, with the same track ends as UpdateThumb.
void TFep_ReadMailForm::ThumbMoved() { MemoFollowThumb(*FMemo, FThumb->Pos(), kThumbTop, kThumbBottom); }

void TFep_ReadMailForm::Paint() {
  const TPoint o = ScreenOrigin();
  WidgetPaint().DrawPicture(Picture, o.X, o.Y, true);
}
