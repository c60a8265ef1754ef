/*
 * Shows the mailbox held in wb_MailList as rows with marks, and keeps the list box, the two
 * counters and the bird's letter flag in line with it. FillList rebuilds all of these from the
 * container, so a change to the container has to be followed by a call to it. A row number is also
 * the index of its entry, which is what deleting and replying rely on. Replies and new mails are
 * handed to the player composer, while closing the window empties the container.
 */
#include "features/trade/Fep_ListMailForm.h"

#include <vector>

#include "engine/util/FileLog.h"
#include "features/trade/Fep_EditMailForm.h"
#include "features/trade/Fep_Mail.h"
#include "features/trade/MailRules.h"
#include "features/trade/MailWindows.h"
#include "hud/BirdButton.h"
#include "hud/CommandForm.h"
#include "net/requests/BankRequests.h"
#include "ui/Button.h"
#include "ui/Fep_Editor.h"
#include "ui/Fep_ListBox.h"
#include "ui/Fep_Memo.h"
#include "ui/Label.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollThumb.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"

namespace {

Twb_Label* MailCountLabel(TFep_ListMailForm* Form, int32_t Y) {
  auto* l = new Twb_Label(Form);
  l->SetPosition(77, Y);
  l->SetFontColor(0xF800);
  l->Visible = true;
  return l;
}

int32_t UnreadCount(const TFep_Mail& List) {
  int32_t n = 0;
  for (const TMailEntry& e : List.FEntries) n += e.Read == 0 ? 1 : 0;
  return n;
}

}  // namespace

TFep_ListMailForm::TFep_ListMailForm() {
  SetBounds(300, 60, 323, 186);
  Picture = WidgetPaint().PictureNo(mail::PictureKey("bok015"));
  FTotalLabel = MailCountLabel(this, 29);
  FUnreadLabel = MailCountLabel(this, 59);
  FDeleteButton = mail::AddButton(this, mail::PictureKey("bok010"), 180, 315, 48, 20, [this] { DeleteClick(); });
  FReplyButton = mail::AddButton(this, mail::PictureKey("bok009"), 109, 315, 48, 20, [this] { ReplyClick(); });
  FCloseButton = mail::AddButton(this, "cls002", 375, 20, 16, 16, [this] { CloseClick(); });
  FNewMailButton = mail::AddButton(this, mail::PictureKey("bok011"), 251, 315, 48, 20, [this] { NewMailClick(); });
  FList = new TFep_ListBox(this);
  FList->SetAutoSize(false);
  FList->SetBounds(39, 116, 323, 186);
  FList->SetFontSize(0);
  FList->FontColor = 0xFFFF;
  FList->PageRows = kPageRows;
  FList->Visible = true;
  FList->Enabled = true;
  FThumb = AddScrollThumb(this, WidgetPaint().PictureNo("bok005"), 364, 116, 10, 10, 1, kThumbTop, kThumbBottom);
  FThumb->OnMove = [this] { ThumbMoved(); };
  FThumb->OnRelease = [this](TShiftState, int) { UpdateThumb(); };
  FRowUp = mail::AddButton(this, "bok003", 362, 113, 12, 12, [this] { ScrollUpClick(); });
  FRowDown = mail::AddButton(this, "bok004", 362, 292, 12, 12, [this] { ScrollDownClick(); });
  // Only the counters are set here; the rows themselves appear with FillList.
  const TFep_Mail* list = wb_MailList;
  FTotalLabel->SetCaption(std::to_string(list ? list->Count() : 0));
  FUnreadLabel->SetCaption(std::to_string(list ? UnreadCount(*list) : 0));
}

TFep_ListMailForm::~TFep_ListMailForm() {
  // The list lives with the stage's trade data; what it held goes with the window.
  if (wb_MailList) wb_MailList->Clear();
}

void TFep_ListMailForm::FillList() {
  FList->Clear();
  Twb_BirdButton* bird = mail::Bird();
  // Starts from "no letter" and is turned back by the first unread entry, so an empty or fully
  // read mailbox leaves it at 1.
  if (bird) bird->FNoLetter = 1;
  int32_t unread = 0;
  const TFep_Mail* list = wb_MailList;
  if (list) {
    for (const TMailEntry& e : list->FEntries) {
      if (e.Read == 0) {
        ++unread;
        if (bird) bird->FNoLetter = 0;
      }
      FList->AddItem(mail::ListRowText(e.Sender, e.Subject, e.Read));
      // One mark is added with each row, so marks and rows share their index; DeleteClick looks
      // for "1".
      FList->Marks.push_back("0");
    }
  }
  FTotalLabel->SetCaption(std::to_string(list ? list->Count() : 0));
  FUnreadLabel->SetCaption(std::to_string(unread));
  // Keeps the last page filled after rows have gone. With FirstRow at 12 and 15 rows left it falls
  // to 15 - 8 = 7; with 5 rows left it becomes 0.
  if (FList->FirstRow > 0 && FList->FirstRow > static_cast<int32_t>(FList->Items.size()) - kPageRows)
    FList->FirstRow = std::max<int32_t>(0, static_cast<int32_t>(FList->Items.size()) - kPageRows);
  UpdateThumb();
}

// Collects the marked rows in ascending order, sends them as one request and then removes the same
// entries locally without waiting for a reply.
void TFep_ListMailForm::DeleteClick() {
  std::vector<uint8_t> rows;
  const auto count = static_cast<int32_t>(FList->Items.size());
  for (int32_t i = 0; i < count; ++i) {
    if (FList->MarkOf(i) != "1") continue;
    // Past 255 the byte would wrap onto the first mails: such a row stays.
    if (i > kLastAddressableRow) {
      WriteLog("mail list: marked row " + std::to_string(i) + " does not fit the delete request");
      continue;
    }
    rows.push_back(static_cast<uint8_t>(i));
  }
  GameContext().Send(SendMailDelete, rows);
  // Goes from the highest row down, since each removal shifts the later entries. For rows 2 and 5,
  // removing 2 first would move the entry at 5 to 4, and the wrong mail would go.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    if (wb_MailList) wb_MailList->Delete(*it);
  FillList();
}

void TFep_ListMailForm::ReplyClick() {
  const TFep_Mail* list = wb_MailList;
  const int32_t row = FList->Selected;
  // Covers no selection as well as a selection beyond the end of the container.
  if (!list || row < 0 || row >= list->Count()) return;
  const TMailEntry e = list->FEntries[static_cast<size_t>(row)];
  TFep_EditMailForm* w = MailComposer(mail::TMailKind::Player);
  if (!w) return;
  w->FMemo->Clear();
  // Set only once a composer is there; its SendByKind then takes the service route, and its
  // CloseClick clears the flag if nothing is sent.
  if (e.Sender.find(mail::kServiceCentre) != std::string::npos && wb_CommandForm) wb_CommandForm->FMailToService = 1;
  w->SetLines(e.Sender, mail::ReplyTitle(e.Subject), false);
  w->ShowWith(w->FRecipient);
}

void TFep_ListMailForm::NewMailClick() {
  TFep_EditMailForm* w = MailComposer(mail::TMailKind::Player);
  if (!w) return;
  w->FMemo->Clear();
  w->SetLines(std::string(), std::string(), false);
  w->ShowWith(w->FRecipient);
}

void TFep_ListMailForm::CloseClick() {
  // Unlike the composer, which resets only state 3, this puts the bird back to 0 from any state.
  if (Twb_BirdButton* bird = mail::Bird()) bird->FBirdState = 0;
  DismissSessionWindow(this);
}

void TFep_ListMailForm::ScrollUpClick() {
  if (FList->FirstRow >= 1) --FList->FirstRow;
  UpdateThumb();
}

void TFep_ListMailForm::ScrollDownClick() {
  // The first row stops at the row count minus 8: with 20 rows that is 12, and with 8 or fewer the
  // list does not move.
  if (static_cast<int32_t>(FList->Items.size()) - kPageRows > FList->FirstRow) ++FList->FirstRow;
  UpdateThumb();
}

void TFep_ListMailForm::UpdateThumb() {
  const auto rows = static_cast<int32_t>(FList->Items.size());
  // When everything fits on one page the thumb stays where it is; this also keeps the divisor
  // below above zero.
  if (rows <= kPageRows) return;
  // Spreads the possible first rows over the 154 pixels of the track. With 20 rows and FirstRow 6
  // the thumb goes to 126 + 6 * 154 / 12 = 203.
  FThumb->SetPos(kThumbTop + FList->FirstRow * (kThumbBottom - kThumbTop) / (rows - kPageRows));
}

void TFep_ListMailForm::ThumbMoved() {
  const auto rows = static_cast<int32_t>(FList->Items.size());
  // The inverse mapping: position 203 with 20 rows gives 77 * 12 / 154 = 6. A list that fits on
  // one page is held at row 0.
  FList->FirstRow = rows > kPageRows ? (FThumb->Pos() - kThumbTop) * (rows - kPageRows) / (kThumbBottom - kThumbTop) : 0;
}

void TFep_ListMailForm::Paint() {
  const TPoint o = ScreenOrigin();
  WidgetPaint().DrawPicture(Picture, o.X, o.Y, true);
}
