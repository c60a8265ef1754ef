/*
 * Runs two lottery windows: one gathers balls for a prize and sends the exchange, the other picks
 * a word for the king card. Balls move between FOwned and FAllotted, and ShowCounts must follow
 * each change so the labels agree. A prize click checks the allotment, asks, and comes back
 * through SendExchange, which checks again before it takes balls and sends. Answers that arrive
 * later find the window through its session slot, not through a kept pointer. The word window also
 * uses that slot to take the spent card off the prize window's count.
 */
#include "features/minigames/TB_ChangeGiftForm.h"

#include "engine/util/GameNotice.h"
#include "items/Ozm_TextInputForm.h"
#include "net/requests/MallRequests.h"
#include "ui/AddButton.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Label.h"
#include "ui/MenuHandler.h"
#include "ui/ModalShow.h"
#include "ui/OKCancelForm.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/TB_ComboBox.h"
#include "ui/kits/TB_Label.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/minigames/MinigamesState.h"

using namespace lottery_words;

namespace {

constexpr uint16_t kCountColour = 31, kCaptionColour = 2016, kNoteColour = 0xffe0, kHintBack = 2113;
constexpr int32_t kPrizeLeft = 305, kPrizeTop = 53, kPrizeWidth = 150, kPrizeHeight = 20;

Twb_Label* GiftLabel(Twb_GrBasic* Parent, int32_t X, int32_t Y, int32_t Width, uint16_t Colour, const std::string& Text) {
  auto* l = new Twb_Label(Parent);
  l->SetAutoSize(0);
  l->SetBounds(X, Y, Width, 20);
  l->SetBackColor(0);
  l->SetFontColor(Colour);
  l->SetCaption(Text);
  l->Visible = true;
  return l;
}

Twb_Button* GiftButton(Twb_GrBasic* Parent, int32_t X, int32_t Y, int32_t W, int32_t H, const char* Key) {
  auto* b = new Twb_Button(Parent);
  b->SetBounds(X, Y, W, H);
  SetButtonPicture(*b, Key);
  b->Visible = true;
  return b;
}

Twb_AddButton* MoveButton(Twb_GrBasic* Parent, int32_t X, int32_t Y, int Picture, int32_t Index) {
  auto* b = new Twb_AddButton(Parent);
  b->SetBounds(X, Y, 11, 11);
  b->Picture = Picture;
  b->Tag = Index;
  b->SetEnabled(true);
  b->Visible = true;
  return b;
}

// Indexes run from 0 while word numbers run from 1, so index 0 is word 1. Handlers that get an
// index from outside check it here before they touch the arrays.
bool ValidIndex(int32_t Index) { return Index >= 0 && Index < kWords; }

}  // namespace

TB_ChangeGiftForm::TB_ChangeGiftForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(200, 50, 450, 468);
  Picture = p.PictureNo("lottery1");
  const int plus = p.PictureNo("lottery2"), minus = p.PictureNo("lottery3");
  FCaptions = {GiftLabel(this, 35, 63, 100, kCaptionColour, "乐透字种类"), GiftLabel(this, 150, 63, 40, kCaptionColour, "数目"),
               GiftLabel(this, 220, 63, 80, kCaptionColour, "球数分配")};
  FNote = GiftLabel(this, 30, 335, 220, kNoteColour, "说明：点「王卡」可换字");
  FResetButton = GiftButton(this, 106, 392, 97, 30, "ctg005");
  FResetButton->SetHint("重设");
  FResetButton->OnPress = [this](TShiftState, int) { ResetAllotment(); };
  FCloseButton = AddCloseButton(this, 410, 25);
  FCloseButton->SetCursor(9);
  FCloseButton->Visible = true;
  FCloseButton->OnPress = [this](TShiftState, int) { Hide(); };
  FPrevButton = GiftButton(this, 210, 340, 18, 16, "lottery4");
  FPrevButton->OnPress = [this](TShiftState, int) {
    if (FPage > 0) ShowPage(FPage - 1);
  };
  FNextButton = GiftButton(this, 276, 340, 18, 16, "lottery5");
  FNextButton->OnPress = [this](TShiftState, int) {
    if (FPage < kPages - 1) ShowPage(FPage + 1);
  };
  for (int32_t i = 0; i < kWords; ++i) {
    const auto at = static_cast<size_t>(i);
    // Rows repeat on every page: index 8 is 8 % 7 = 1, so m is 37 and its labels sit at 124, just
    // where index 1 sits. ShowPage has to hide the other pages' rows or they would overlap.
    const int32_t m = 37 * (i % kRowsPerPage);
    auto* word = new TB_Label(this);
    word->SetAutoSize(0);
    word->SetBounds(65, m + 87, 20, 20);
    word->SetBackColor(0);
    word->SetFontColor(kCountColour);
    word->SetCaption(WordText(i + 1));
    word->Tag = i;
    FWordLabels[at] = word;
    FOwnedLabels[at] = GiftLabel(this, 155, m + 87, 40, kCountColour, "0");
    FAllottedLabels[at] = GiftLabel(this, 245, m + 87, 40, kCountColour, "0");
    FPlusButtons[at] = MoveButton(this, 296, m + 83, plus, i);
    FPlusButtons[at]->OnPress = [this](int32_t Tag, int) { AllotBall(Tag); };
    // The buttons are 11 pixels high, so plus ends at m + 94 and minus starts two pixels below it.
    FMinusButtons[at] = MoveButton(this, 296, m + 96, minus, i);
    FMinusButtons[at]->OnPress = [this](int32_t Tag, int) { UnallotBall(Tag); };
  }
  // This must follow the loop, since ShowPage goes through the label and button pointers of every
  // word.
  ShowPage(0);
  Visible = false;
}

// Clears the session slot, so that a late answer finds no window instead of a destroyed one.
TB_ChangeGiftForm::~TB_ChangeGiftForm() {
  ForgetSessionSlot(&TMinigamesState::wb_ChangeGiftForm, this);
}

TB_ChangeGiftForm* TB_ChangeGiftForm::EnsureCreated() {
  if (!wb_GameSession) return nullptr;
  return &wb_GameSession->Open(&TMinigamesState::wb_ChangeGiftForm);
}

// The page last looked at is kept, and so is the allotment.
void TB_ChangeGiftForm::Show() {
  ShowAsModalFocus(*this);
  ShowPage(FPage);
}

// With no menu handler the window is just made invisible. Otherwise the modal hold is given up
// first, and only if this window has it, so another window's hold survives.
void TB_ChangeGiftForm::Hide() {
  if (!wb_MenuHandler) return SetVisible(false);
  if (wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, this);
  wb_MenuHandler->HideLater(this);
}

// Index is not checked here; callers pass one that is already known to be valid.
void TB_ChangeGiftForm::ShowCounts(int32_t Index) {
  const auto at = static_cast<size_t>(Index);
  FOwnedLabels[at]->SetCaption(std::to_string(FOwned[at]));
  FAllottedLabels[at]->SetCaption(std::to_string(FAllotted[at]));
}

// A counts reply also wipes the allotment, so balls the player had set aside but not sent must be
// allotted again.
void TB_ChangeGiftForm::SetCounts(std::string_view Data) {
  FOwned = ReadCounts(Data);
  FAllotted.fill(0);
  for (int32_t i = 0; i < kWords; ++i) ShowCounts(i);
}

void TB_ChangeGiftForm::AddWonWord(int32_t Index) {
  if (!ValidIndex(Index)) return;
  ++FOwned[static_cast<size_t>(Index)];
  ShowCounts(Index);
  AddNotice("储值成功，您得到一个「" + WordText(Index + 1) + "」");
}

// Takes from the owned balls only; a ball already allotted stays where it is, and with none owned
// nothing happens.
void TB_ChangeGiftForm::TakeWord(int32_t Index) {
  if (!ValidIndex(Index) || FOwned[static_cast<size_t>(Index)] <= 0) return;
  --FOwned[static_cast<size_t>(Index)];
  ShowCounts(Index);
}

void TB_ChangeGiftForm::ShowPage(int32_t Page) {
  // The page is clamped to 0 to 3, so -1 shows page 0 and 9 shows page 3.
  FPage = Page < 0 ? 0 : (Page > kPages - 1 ? kPages - 1 : Page);
  for (int32_t i = 0; i < kWords; ++i) {
    const auto at = static_cast<size_t>(i);
    // Integer division gives the row's page: indexes 0 to 6 are page 0, 7 to 13 page 1.
    const bool shown = i / kRowsPerPage == FPage;
    for (Twb_GrBasic* w : std::initializer_list<Twb_GrBasic*>{FWordLabels[at], FOwnedLabels[at], FAllottedLabels[at],
                                                               FPlusButtons[at], FMinusButtons[at]})
      w->SetVisible(shown);
  }
  FNote->SetVisible(false);
}

// Moves one ball and keeps the sum of both counts: 3 owned and 0 allotted become 2 and 1. With
// none owned it does nothing, so neither count drops below zero.
void TB_ChangeGiftForm::AllotBall(int32_t Index) {
  if (!ValidIndex(Index) || FOwned[static_cast<size_t>(Index)] <= 0) return;
  --FOwned[static_cast<size_t>(Index)];
  ++FAllotted[static_cast<size_t>(Index)];
  ShowCounts(Index);
}

void TB_ChangeGiftForm::UnallotBall(int32_t Index) {
  if (!ValidIndex(Index) || FAllotted[static_cast<size_t>(Index)] <= 0) return;
  --FAllotted[static_cast<size_t>(Index)];
  ++FOwned[static_cast<size_t>(Index)];
  ShowCounts(Index);
}

// Adds the allotted balls back before clearing them; the other order would lose them.
void TB_ChangeGiftForm::ResetAllotment() {
  for (int32_t i = 0; i < kWords; ++i) {
    FOwned[static_cast<size_t>(i)] += FAllotted[static_cast<size_t>(i)];
    FAllotted[static_cast<size_t>(i)] = 0;
    ShowCounts(i);
  }
}

// Gives screen coordinates that follow the window. With the window at (200, 50), prize 2 starts at
// x 505 and y 50 + 53 + 40 = 143, and ends at 655 and 163.
TRect TB_ChangeGiftForm::PrizeRect(int32_t Prize) const {
  const int32_t x = Left + kPrizeLeft, y = Top + kPrizeTop + kPrizeHeight * Prize;
  return TRect{x, y, x + kPrizeWidth, y + kPrizeHeight};
}

int32_t TB_ChangeGiftForm::PrizeAt(int32_t X, int32_t Y) const {
  for (int32_t prize = 0; prize < kPrizes; ++prize) {
    const TRect r = PrizeRect(prize);
    // Right and bottom edges are left out, so a point on the line between two rows belongs to the
    // lower prize alone.
    if (X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom) return prize;
  }
  return -1;
}

void TB_ChangeGiftForm::MouseDown(TShiftState, int x, int y) {
  const int32_t prize = PrizeAt(x, y);
  if (prize >= 0) PrizeClick(prize);
}

// Nothing is taken here, as the balls leave the allotment only once the player confirms. The
// answer functions capture nothing and look the window up when called, because it may be gone by
// then.
void TB_ChangeGiftForm::PrizeClick(int32_t Prize) {
  if (!CanExchange(Prize, FAllotted)) return AddNotice("兑换球数不足");
  if (Prize != kToolSetPrize) {
    AskConfirm(Prize, "确定要兑换" + PrizeText(Prize), [](bool Ok, int32_t Tag) {
      if (SessionSlot(&TMinigamesState::wb_ChangeGiftForm)) SessionSlot(&TMinigamesState::wb_ChangeGiftForm)->SendExchange(Ok, Tag);
    });
    return;
  }
  // The tool is chosen in the shared prompt; one open elsewhere keeps its own ask.
  if (wb_OzmTextInputForm) return;
  auto* input = new TOzm_TextInputForm(TOzm_TextInputForm::kNoList);
  wb_OzmTextInputForm = input;
  if (wb_MenuHandler) wb_MenuHandler->AddForm(input);
  input->AskText("黄金工具组", [](bool Ok, const std::string& Text) {
    if (SessionSlot(&TMinigamesState::wb_ChangeGiftForm)) SessionSlot(&TMinigamesState::wb_ChangeGiftForm)->OnToolChosen(Ok, Text);
  });
  // The entries must be the exact ToolText strings, since OnToolChosen finds the tool again by
  // comparing text.
  for (int32_t t = 0; t < kTools; ++t) input->Entries.push_back(ToolText(t));
  input->Pop->SetItemCount(kTools);
}

// Turns the chosen text back into a prize number, kFirstTool plus the tool's place in the list,
// and asks for confirmation. A text that matches no tool is dropped without a notice.
void TB_ChangeGiftForm::OnToolChosen(bool Ok, const std::string& Text) {
  if (!Ok) return;
  for (int32_t t = 0; t < kTools; ++t)
    if (Text == ToolText(t)) {
      AskConfirm(kFirstTool + t, "确定要兑换" + Text, [](bool Yes, int32_t Tag) {
        if (SessionSlot(&TMinigamesState::wb_ChangeGiftForm)) SessionSlot(&TMinigamesState::wb_ChangeGiftForm)->SendExchange(Yes, Tag);
      });
      return;
    }
}

// The wait for the answer is where counts can change: a counts reply in that time zeroes the
// allotment through SetCounts.
void TB_ChangeGiftForm::SendExchange(bool Ok, int32_t Prize) {
  if (!Ok) return;
  // The allotment may have changed since the check: the rule holds again or nothing
  // goes, so no count is taken below none.
  const auto picks = PickBalls(Prize, FAllotted);
  if (!picks) return;
  for (const TEntry& e : *picks) {
    // Word is a number from 1, hence the step down to an index. PickBalls chose the counts from
    // this same allotment just above.
    FAllotted[e.Word - 1u] -= e.Count;
    ShowCounts(e.Word - 1);
  }
  if (Twb_MsgSender* rq = GameContext().Requests()) SendGiftExchange(*rq, ExchangeBody(PrizeCode(Prize), *picks));
}

void TB_ChangeGiftForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  // Pages count from 0 inside and from 1 on screen; the number stands between the two page
  // buttons.
  p.DrawText(0, Left + 247, Top + 340, 1, std::to_string(FPage + 1), 20, 20, 0, 0xffff, 0);
}

void TB_ChangeGiftForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // The form is drawn first so that the hint and prize texts land on top of it.
  Twb_Form::Draw(handler);
  IWidgetPaint& p = WidgetPaint();
  const int32_t mx = handler.MouseX, my = handler.MouseY;
  // The hint box is 10 pixels wide per byte of the text, not per character.
  if (handler.Hover == FResetButton)
    p.DrawText(0, mx - 20, my - 20, 0, FResetButton->Hint, 20, 10 * static_cast<int>(FResetButton->Hint.size()),
               kHintBack, kNoteColour, 0);
  for (int32_t prize = 0; prize < kPrizes; ++prize) {
    const TRect r = PrizeRect(prize);
    p.DrawText(0, r.Left, r.Top, 1, PrizeText(prize), kPrizeHeight, kPrizeWidth, 0, kCaptionColour, 0);
  }
  // A prize lights up only while the pointer is over the form itself; over one of its buttons or
  // another window the result is -1 and drawing stops here.
  const int32_t hovered = handler.Hover == this ? PrizeAt(mx, my) : -1;
  if (hovered < 0) return;
  const TRect r = PrizeRect(hovered);
  p.DrawText(0, r.Left, r.Top, 0, PrizeText(hovered), kPrizeHeight, kPrizeWidth, 1344, 0xffff, 0);
  p.DrawText(0, mx + 10, my - 20, 0, PrizeHint(hovered), 16, 150, kHintBack, kNoteColour, 0);
}

TB_ChooseWordForm::TB_ChooseWordForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(300, 170, 254, 240);
  Picture = p.PictureNo("ash002");
  FWords = new TB_ComboBox(this);
  FWords->SetPosition(50, 70);
  // Starts at 1 because WordText takes word numbers, and stops before kWords, so the last word is
  // not offered.
  for (int32_t w = 1; w < kWords; ++w) FWords->AddItem(WordText(w));
  FCaption = GiftLabel(this, 50, 25, 180, kCountColour, "《请选择所要的字》");
  FOkButton = GiftButton(this, 50, 149, 48, 20, "yes001");
  FOkButton->OnPress = [this](TShiftState, int) { ConfirmClick(); };
  FCancelButton = GiftButton(this, 150, 149, 48, 20, "yes002");
  FCancelButton->OnPress = [this](TShiftState, int) { Close(); };
  Visible = false;
}

TB_ChooseWordForm::~TB_ChooseWordForm() {
  ForgetSessionSlot(&TMinigamesState::wb_ChooseWordForm, this);
}

// Does nothing outside a session or while the window is already open, so a second call cannot
// disturb a choice in progress.
void TB_ChooseWordForm::Open() {
  if (!wb_GameSession || SessionSlot(&TMinigamesState::wb_ChooseWordForm)) return;
  ShowAsModalFocus(wb_GameSession->Open(&TMinigamesState::wb_ChooseWordForm));
}

// Word 0 means the box's text is no known word: the player gets a notice and the window stays
// open. Otherwise the choice is sent, one king card leaves the prize window's owned count if that
// window exists, and closing comes last, after the combo box has been read.
void TB_ChooseWordForm::ConfirmClick() {
  const uint8_t word = WordOfText(FWords->GetText());
  if (word == 0) return AddNotice("请选择所要的字");
  GameContext().Send(SendWordChoice, word);
  if (SessionSlot(&TMinigamesState::wb_ChangeGiftForm)) SessionSlot(&TMinigamesState::wb_ChangeGiftForm)->TakeWord(kKingCardWord - 1);
  Close();
}

void TB_ChooseWordForm::Close() {
  DismissSessionWindow(this, &TMinigamesState::wb_ChooseWordForm);
}

void TB_ChooseWordForm::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }
