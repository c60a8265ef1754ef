/*
 * Builds a letter window and turns its fields into a network request chosen by the kind of letter.
 * Sending takes title and body from the controls, keeps a copy under the data folder, hands the
 * text to SendByKind and ends in CloseClick. That order matters, because CloseClick empties the
 * recipient line and the service flag, both of which SendByKind still reads. Recipient names come
 * from the typed line or from the friend picker, and FRecipientsFromList tells the two apart. Memo
 * and scroll thumb are kept in step in both directions.
 */
#include "features/trade/Fep_EditMailForm.h"

#include "engine/Folders.h"
#include "features/trade/MailState.h"
#include "features/trade/MailWindows.h"
#include "features/trade/SavedMail.h"
#include "features/trade/Twix_MailPickers.h"
#include "hud/BirdButton.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "items/ValentNotePop.h"
#include "net/requests/BankRequests.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/OtherRequests.h"
#include "platform/Clock.h"
#include "text/LocaleText.h"
#include "ui/MemoScroll.h"
#include "ui/Button.h"
#include "ui/Fep_Editor.h"
#include "ui/Fep_Memo.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "ui/ScrollThumb.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/trade/TradeState.h"
#include "items/ItemsState.h"

namespace {

using mail::TMailKind;

// Posting a new confession needs this item and at least kConfessionMoney; answering one is not
// checked for either.
constexpr uint16_t kConfessionItem = 37280;
constexpr uint32_t kConfessionMoney = 100'000;
constexpr int kSectMailSub = 14;
constexpr int kConfessionPost = 1, kConfessionAnswer = 2;
// Upper bound on the board entries searched for an earlier answer; a longer ranking is read no
// further.
constexpr size_t kConfessionBoardEntries = 100;

TFep_Editor* MailLine(TFep_EditMailForm* Form, int32_t X, int32_t Y, int32_t W, int32_t Limit) {
  auto* e = new TFep_Editor(Form);
  e->SetBounds(X, Y, W, 20);
  e->SetMaxLength(Limit);
  e->FontColor = 0x001F;
  e->Visible = true;
  e->Enabled = true;
  return e;
}

// The confession being answered already stands on the board with its answer: the
// board needs no second answer, only the letter goes.
bool ConfessionAnswered(const std::string& Author) {
  // Without a role the name is empty, so only an entry with an empty addressee could match.
  const std::string own = GameContext().Role() ? GameContext().Role()->GetName() : std::string();
  const auto& ranking = SessionValue(&TItemsState::wb_ConfessionBoard).Ranking;
  for (size_t i = 0; i < ranking.size() && i < kConfessionBoardEntries; ++i)
    if (ranking[i].Confessor == Author && ranking[i].Addressee == own && !ranking[i].Reply.empty()) return true;
  return false;
}

}  // namespace

TFep_EditMailForm::TFep_EditMailForm(TMailKind Kind) : FKind(Kind) {
  SetBounds(400, 60, 274, 315);
  Picture = WidgetPaint().PictureNo(mail::PictureKey("bok006"));
  FRecipient = MailLine(this, 89, 31, 128, 16);
  FTitle = MailLine(this, 89, 63, 155, static_cast<int32_t>(mail::kTitleBytes));
  FSendButton = mail::AddButton(this, mail::PictureKey("bok007"), 45, 267, 48, 20, [this] { SendClick(); });
  FSendButton->FontColor = 0xFFE0;
  FCloseButton = mail::AddButton(this, mail::PictureKey("bok002"), 113, 267, 48, 20, [this] { CloseClick(); });
  FCloseButton->FontColor = 0xFFE0;
  FMemo = new TFep_Memo(this);
  FMemo->SetBounds(32, 101, 201, 153);
  FMemo->Visible = true;
  FMemo->Enabled = true;
  FThumb = AddScrollThumb(this, WidgetPaint().PictureNo("bok005"), 235, kThumbTop, 12, 12, 1, kThumbTop, kThumbBottom);
  FThumb->OnMove = [this] { ThumbMoved(); };
  FThumb->OnRelease = [this](TShiftState, int) { UpdateThumb(); };
  FLineUp = mail::AddButton(this, "bok003", 234, 99, 12, 12, [this] { ScrollUpClick(); });
  FLineDown = mail::AddButton(this, "bok004", 234, 245, 12, 12, [this] { ScrollDownClick(); });
  FFriendButton = mail::AddButton(this, "scr003", 221, 32, 24, 24, [this] { FriendListClick(); });
  FDecoration = WidgetPaint().PictureNo("rea002");
  FSavedButton = mail::AddButton(this, mail::PictureKey("rea001"), 181, 267, 48, 20, [this] { SavedMailClick(); });
  // Enter walks down the window: from the recipient to the title, then into the text area.
  FRecipient->OnEnter = [this](uint16_t&, TShiftState) {
    if (wb_MenuHandler) wb_MenuHandler->SetFocus(FTitle);
  };
  FTitle->OnEnter = [this](uint16_t&, TShiftState) {
    if (wb_MenuHandler) wb_MenuHandler->SetFocus(FMemo);
  };
}

void TFep_EditMailForm::ShowWith(Twb_GrBasic* Focus) { mail::ShowFocused(*this, Focus); }

void TFep_EditMailForm::SetLines(const std::string& Recipient, const std::string& Title, bool Fixed) {
  FRecipient->SetText(Recipient);
  FTitle->SetText(Title);
  FRecipient->Editable = Fixed ? 0 : 1;
  // Only the letter to the customer service goes without them (its opener says so).
  FFriendButton->Enabled = true;
  FSavedButton->Enabled = true;
}

void TFep_EditMailForm::SendClick() {
  const std::string title = mail::TitleToSend(FTitle->Text);
  const std::string body = mail::BodyFromLines(FMemo->Lines);
  // The copy comes first: a letter that cannot be kept is not sent, and the window
  // keeps it for another try.
  if (!mail::AppendSavedMail(wb_DataFolder, OwnRoleFId(), title, body)) return ShowSaveFailed("信件");
  // The title travels beside the finished text because SendByKind tests it to tell an answer to a
  // confession from a new one.
  SendByKind(title, mail::LetterText(title, body, LocalDateTimeToStr(Now())));
  CloseClick();
}

// Organisation and sect letters go out as bare text; confessions and ordinary player letters carry
// the recipient bytes in front of it.
void TFep_EditMailForm::SendByKind(const std::string& Title, const std::string& Text) {
  Twb_MsgSender* s = GameContext().Requests();
  if (!s) return;
  const std::vector<std::string> names = mail::Recipients(FRecipient->Text, FRecipientsFromList);
  const std::string letter = mail::RecipientBytes(names) + Text;
  switch (FKind) {
    case TMailKind::Org: return SendMailText(*s, Text);
    case TMailKind::Sect: return SendFactionMsg(*s, kSectMailSub, Text);
    case TMailKind::Player:
      if (wb_CommandForm && wb_CommandForm->FMailToService) {
        // The service flag serves one letter: it is cleared before sending, so the next player
        // letter takes the SendMail route again. This route passes the text without recipient
        // bytes.
        wb_CommandForm->FMailToService = 0;
        return SendMailCodeC703(*s, Text);
      }
      return SendMail(*s, letter, std::string());
    case TMailKind::Confession:
      if (mail::IsConfessionReply(Title)) {
        // The first recipient is taken as the author of the confession. The board code goes out
        // ahead of the letter and is left out when the board already shows an answer.
        if (!ConfessionAnswered(names.empty() ? std::string() : names.front())) SendMailboxCode(*s, kConfessionAnswer);
        return SendMail(*s, letter, std::string());
      }
      // The conditions are tested before either request, so a refusal sends neither the board code
      // nor the letter. Holding exactly 100'000 is enough.
      if (!GameContext().Role() || !GameContext().Role()->CheckItemCount(kConfessionItem, 0, 1) || GameContext().Role()->FMoney < kConfessionMoney) {
        if (wb_NoteForm) wb_NoteForm->AddMessage("您的条件不符合，请参考月老的刊登告白教学。", 0);
        return;
      }
      SendMailboxCode(*s, kConfessionPost);
      return SendMail(*s, letter, std::string());
  }
}

void TFep_EditMailForm::CloseClick() {
  // The recipient list belongs to the shared mail state and not to this window, so closing has to
  // empty it explicitly.
  if (TMailState* state = MailState()) state->FRecipientList.clear();
  FRecipient->Clear();
  FMemo->Clear();
  // Only state 3 is reset here; the bird keeps any other state.
  if (Twb_BirdButton* bird = mail::Bird(); bird && bird->FBirdState == 3) bird->FBirdState = 0;
  if (wb_CommandForm) wb_CommandForm->FMailToService = 0;
  // Dismissal stays last, after the final use of the window's own fields.
  DismissSessionWindow(this);
}

void TFep_EditMailForm::FriendListClick() {
  // An open organisation, sect or confession letter keeps the picker from opening, whichever
  // composer the click came from.
  if (SessionSlot(&TTradeState::wb_OrgMailForm) || SessionSlot(&TTradeState::wb_SectMailForm) || SessionSlot(&TTradeState::wb_ConfessMailForm)) return;
  // Typing is locked once the picker is used, and the flag makes SendByKind ask for the names as
  // picked ones.
  FRecipient->Editable = 0;
  FRecipientsFromList = true;
  OpenFriendPicker();
}

void TFep_EditMailForm::SavedMailClick() {
  FSavedListShown = true;
  // Both vectors are filled before the picker opens on this window. If loading fails no picker
  // appears, and one that is already open is not opened twice.
  if (!mail::LoadSavedMails(wb_DataFolder, OwnRoleFId(), FSavedTitles, FSavedBodies)) return;
  if (!SessionSlot(&TTradeState::wb_MailListForm)) OpenSavedMailPicker(*this);
}

void TFep_EditMailForm::ScrollUpClick() {
  MemoLineUp(*FMemo);
  UpdateThumb();
}

void TFep_EditMailForm::ScrollDownClick() {
  MemoLineDown(*FMemo);
  UpdateThumb();
}

// Carries the memo's scroll position over to the thumb. The line buttons, the thumb's release and
// FirstLineChanged all come through here.
void TFep_EditMailForm::UpdateThumb() { FThumb->SetPos(MemoThumbPos(*FMemo, kThumbTop, kThumbBottom)); }

// The reverse of UpdateThumb: a dragged thumb sets the memo's position, using the same track ends
// so that both mappings agree.
void TFep_EditMailForm::ThumbMoved() { MemoFollowThumb(*FMemo, FThumb->Pos(), kThumbTop, kThumbBottom); }

void TFep_EditMailForm::Paint() {
  const TPoint o = ScreenOrigin();
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, o.X, o.Y, true);
  // Drawn after the background, which would otherwise cover it.
  p.DrawPicture(FDecoration, o.X + 18, o.Y + 255, true);
}
