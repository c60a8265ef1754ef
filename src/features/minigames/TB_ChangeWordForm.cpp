/*
 * Runs a two-sided trade window in which side 0 is the player and side 1 the partner. A click on
 * an own word row or on the own money caption opens the number prompt; its answer is checked
 * against what the player owns, then shown and sent. Confirm, trade and cancel each send a step
 * code, and the own trade button wakes up only after confirm. The partner's half takes no input
 * and changes through the setters, which share the FSides array with the own half.
 */
#include "features/minigames/TB_ChangeWordForm.h"

#include "engine/util/GameNotice.h"
#include "net/requests/MallRequests.h"
#include "text/ChineseType.h"
#include "ui/CloseButton.h"
#include "ui/Label.h"
#include "ui/MenuHandler.h"
#include "ui/ModalShow.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/TB_Image.h"
#include "ui/kits/TB_Label.h"
#include "ui/kits/TB_ListBox.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/minigames/MinigamesState.h"

using namespace lottery_words;

namespace {

constexpr uint16_t kTradeTextColour = 2113;
constexpr int32_t kStepWidth = 70, kStepHeight = 30;
constexpr uint8_t kConfirmStep = 0x07, kTradeStep = 0x08, kCancelStep = 0x09;

Twb_Label* TradeLabel(Twb_GrBasic* Parent, int32_t X, int32_t Y, const std::string& Text) {
  auto* l = new Twb_Label(Parent);
  l->SetAutoSize(0);
  l->SetBounds(X, Y, 160, 20);
  l->SetBackColor(0);
  l->SetFontColor(kTradeTextColour);
  l->SetCaption(Text);
  l->Visible = true;
  return l;
}

// A step button: its picture holds the normal image left and the pressed one right.
TB_Image* StepButton(Twb_GrBasic* Parent, int32_t X, const char* Simplified, const char* Traditional,
                     const std::string& Hint) {
  auto* b = new TB_Image(Parent);
  b->SetBounds(X, 332, kStepWidth, kStepHeight);
  b->Picture = WidgetPaint().PictureNo(IsSimplifiedChinese(false) ? Simplified : Traditional);
  b->SetHint(Hint);
  b->Visible = true;
  return b;
}

// Moves the source rectangle one button width to the right, to x 70 up to 140, where the pressed
// image lies.
void Press(TB_Image* Button) { Button->SourceRect = TRect{kStepWidth, 0, 2 * kStepWidth, kStepHeight}; }

// Rows count from 0 but words from 1, so row 0 with a count of 3 reads as WordText(1) followed by
// "x 3".
std::string RowText(int32_t Index, int32_t Count) { return WordText(Index + 1) + "x " + std::to_string(Count); }

void SendStep(uint8_t Step) {
  GameContext().Send(SendWordCode, Step);
}

}  // namespace

TB_ChangeWordForm::TB_ChangeWordForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(150, 50, 500, 399);
  Picture = p.PictureNo("clrball3");
  FCloseButton = AddCloseButton(this, 480, 5);
  FCloseButton->SetCursor(9);
  FCloseButton->Visible = true;
  FCloseButton->OnPress = [this](TShiftState, int) { CancelClick(); };
  for (int32_t i = 0; i < 2; ++i) {
    TSide& s = FSides[static_cast<size_t>(i)];
    // The right half repeats the left one 226 pixels further on: confirm sits at x 50 and 276,
    // trade at 140 and 366.
    const int32_t b = 226 * i;
    s.ConfirmButton = StepButton(this, b + 50, "clrball7", "clrball6", "确定");
    // The side is captured by value because the loop variable is gone when the click comes.
    s.ConfirmButton->OnDown = [this, i](int32_t) { ConfirmClick(i); };
    s.TradeButton = StepButton(this, b + 140, "clrball2", "clrball1", "交易");
    // Trade starts disabled on both sides; ConfirmClick enables the own one.
    s.TradeButton->SetEnabled(false);
    s.TradeButton->OnDown = [this, i](int32_t) { TradeClick(i); };
    s.List = new TB_ListBox(this);
    s.List->SetFrame("clrball4", TRect{0, 0, 181, 201});
    s.List->SetTrack("cwugon21", TRect{180, 0, 15, 200});
    s.List->SetUpButton("cwugon22", TRect{180, 0, 15, 15});
    s.List->SetDownButton("cwugon23", TRect{180, 185, 15, 15});
    s.List->SetThumb("cwugon24", TRect{180, 15, 13, 13});
    s.List->SetPosition(b + 39, 37);
    s.List->HoverHighlight = true;
    s.List->SetHint("请点选项目输入数量");
    s.List->SetShowHint(true);
    // Each word gets its row here, in word order, because SetRow replaces rows by index and adds
    // none.
    for (int32_t w = 0; w < kWords; ++w) s.List->AddItem(RowText(w, 0));
    s.Name = TradeLabel(this, 250 * i + 20, 20, "");
    s.Money = TradeLabel(this, b + 100, 285, "0");
    s.MoneyCaption = new TB_Label(this);
    s.MoneyCaption->SetAutoSize(0);
    s.MoneyCaption->SetBounds(b + 48, 284, 177, 24);
    s.MoneyCaption->SetBackColor(0);
    s.MoneyCaption->SetFontColor(kTradeTextColour);
    s.MoneyCaption->SetCaption("金钱");
    s.MoneyCaption->Visible = true;
  }
  TSide& own = FSides[0];
  // Without a role the name stays the empty caption set above.
  if (GameContext().Role()) own.Name->SetCaption(GameContext().Role()->GetName());
  // Row and money handlers are set for the own side alone, as FOffer and the requests describe
  // just the player's offer.
  own.List->OnItemClick = [this](int32_t Row) { WordRowClick(Row); };
  own.MoneyCaption->OnClick = [this](int32_t) { MoneyClick(); };
  TSide& partner = FSides[1];
  partner.ConfirmButton->SetEnabled(false);
  partner.MoneyCaption->SetEnabled(false);
  partner.List->SetEnabled(false);
  Visible = false;
}

TB_ChangeWordForm::~TB_ChangeWordForm() {
  // The prompt callbacks find the window through this slot, so the slot must not outlive the
  // window.
  ForgetSessionSlot(&TMinigamesState::wb_ChangeWordForm, this);
}

TB_ChangeWordForm* TB_ChangeWordForm::EnsureCreated() {
  if (!wb_GameSession) return nullptr;
  return &wb_GameSession->Open(&TMinigamesState::wb_ChangeWordForm);
}

void TB_ChangeWordForm::Show() { ShowAsModalFocus(*this); }

void TB_ChangeWordForm::Close() {
  DismissSessionWindow(this, &TMinigamesState::wb_ChangeWordForm);
}

void TB_ChangeWordForm::SetMyCounts(std::string_view Data) {
  FOwned = ReadCounts(Data);
}

// Rewrites one row in place. An index outside 0 to kWords - 1 is dropped, which covers the
// partner's index that SetPartnerOffer hands on unchecked. Side indexes FSides directly and must
// be 0 or 1.
void TB_ChangeWordForm::SetRow(int32_t Side, int32_t Index, int32_t Count) {
  if (Index < 0 || Index >= kWords) return;
  TB_ListBox& list = *FSides[static_cast<size_t>(Side)].List;
  // The item is read, changed and written back so that its other fields keep their values.
  TB_ListItem row = list.GetItem(Index);
  row.Text = TB_ListBox::CutText(RowText(Index, Count), TB_ListBox::kTextBytes);
  row.Selected = 0;
  list.SetItem(Index, row);
}

void TB_ChangeWordForm::ClearOffer(int32_t Side) {
  for (int32_t w = 0; w < kWords; ++w) SetRow(Side, w, 0);
}

void TB_ChangeWordForm::SetPartnerOffer(int32_t Index, uint16_t Count) { SetRow(1, Index, Count); }

void TB_ChangeWordForm::SetMoney(int32_t Side, uint32_t Amount) {
  FSides[static_cast<size_t>(Side)].Money->SetCaption(std::to_string(Amount));
}

void TB_ChangeWordForm::SetPartnerName(int32_t Id) {
  // When no man has this id the caption keeps its former text.
  if (const Twb_Man* man = ManOfId(Id)) FSides[1].Name->SetCaption(man->GetName());
}

void TB_ChangeWordForm::ShowConfirmed(int32_t Side) { Press(FSides[static_cast<size_t>(Side)].ConfirmButton); }

void TB_ChangeWordForm::ShowTradeConfirmed(int32_t Side) { Press(FSides[static_cast<size_t>(Side)].TradeButton); }

void TB_ChangeWordForm::WordRowClick(int32_t Row) {
  if (Row < 0 || Row >= kWords || !wb_TextInputForm) return;
  // The prompt answers later and brings only Ok and an amount, so the row has to be remembered
  // here.
  FAskedRow = Row;
  wb_TextInputForm->AskNumber(
      "请输入《" + WordText(Row + 1) + "》字的数量(0~" + std::to_string(FOwned[static_cast<size_t>(Row)]) + ")",
      0, [](bool Ok, int32_t Amount) {
        // The window may be closed while the prompt is still open. The slot is therefore looked up
        // when the answer comes, and no pointer to the form is captured.
        if (SessionSlot(&TMinigamesState::wb_ChangeWordForm)) SessionSlot(&TMinigamesState::wb_ChangeWordForm)->OnWordAmount(Ok, Amount);
      });
}

void TB_ChangeWordForm::OnWordAmount(bool Ok, int32_t Amount) {
  if (!Ok || Amount < 0 || FAskedRow < 0) return;
  const auto at = static_cast<size_t>(FAskedRow);
  // The limit is inclusive and per word: with 5 balls owned, 5 is accepted, while 6 brings the
  // notice and leaves the offer as it was.
  if (Amount > FOwned[at]) return AddNotice("数字已超过上限");
  // The amount replaces the earlier one: entering 3 and then 2 offers 2, and entering 0 takes the
  // word back out.
  FOffer[at] = Amount;
  SetRow(0, FAskedRow, Amount);
  // The request is built from the whole offer, not from the changed row alone.
  if (Twb_MsgSender* rq = GameContext().Requests()) SendWordExchange(*rq, OfferBody(FOffer));
}

void TB_ChangeWordForm::MoneyClick() {
  if (!wb_TextInputForm) return;
  wb_TextInputForm->AskNumber("请输入金钱(0~" + std::to_string(OwnMoney()) + ")", 0, [](bool Ok, int32_t Amount) {
    if (SessionSlot(&TMinigamesState::wb_ChangeWordForm)) SessionSlot(&TMinigamesState::wb_ChangeWordForm)->OnMoneyAmount(Ok, Amount);
  });
}

void TB_ChangeWordForm::OnMoneyAmount(bool Ok, int32_t Amount) {
  if (!Ok || Amount < 0) return;
  // Negative amounts have returned already, so the cast keeps the value. OwnMoney is read again
  // because it may have changed since the prompt was opened.
  if (static_cast<uint32_t>(Amount) > OwnMoney()) return AddNotice("数字已超过上限");
  SetMoney(0, static_cast<uint32_t>(Amount));
  GameContext().Send(SendWordAmount, Amount);
}

// Confirm works once: it disables itself together with both ways of changing the offer, and it is
// the one place that enables the trade button.
void TB_ChangeWordForm::ConfirmClick(int32_t Side) {
  if (Side != 0) return;
  TSide& own = FSides[0];
  Press(own.ConfirmButton);
  SendStep(kConfirmStep);
  // The offer is locked from here on.
  own.ConfirmButton->SetEnabled(false);
  own.List->SetEnabled(false);
  own.MoneyCaption->SetEnabled(false);
  own.TradeButton->SetEnabled(true);
}

void TB_ChangeWordForm::TradeClick(int32_t Side) {
  if (Side != 0) return;
  TSide& own = FSides[0];
  Press(own.TradeButton);
  SendStep(kTradeStep);
  // Disabled after the first press so that the trade step is not sent twice.
  own.TradeButton->SetEnabled(false);
}

// The step goes out first because Close frees the form. Close sends no step itself, so it also
// suits a trade that ends without a cancel.
void TB_ChangeWordForm::CancelClick() {
  SendStep(kCancelStep);
  Close();
}

void TB_ChangeWordForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const int money = p.PictureNo("clrball5");
  // The money plates are 226 pixels apart, the same distance the constructor puts between the two
  // halves.
  p.DrawPicture(money, Left + 42, Top + 284, true);
  p.DrawPicture(money, Left + 268, Top + 284, true);
}
