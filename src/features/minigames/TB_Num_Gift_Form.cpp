/*
 * Lists the recent issues of a number lottery and gathers the replies about a chosen one as lines
 * of text. A new window asks for the draws of its issues; QueryClick then empties the list and the
 * sums and sends the queries for one issue, whose answers come in through ShowMyPicks and
 * ShowPrizeSummary. FDraws and FWinCounts run in the order of the drop-down, so a single index
 * serves all three. FTotals grows with the pick replies and is read by the prize summary, which
 * therefore counts only the picks received before it. A claim goes from the chosen issue through a
 * choice prompt to the lotto exchange menu.
 */
#include "features/minigames/TB_Num_Gift_Form.h"

#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "features/minigames/Qor_Lotto2.h"
#include "features/minigames/Lotteries.h"
#include "features/minigames/TB_SelectNumForm.h"
#include "net/requests/MallRequests.h"
#include "scene/SceneCtrl.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/TB_ChooseForm.h"
#include "ui/kits/TB_ComboBox.h"
#include "ui/kits/TB_ListBox.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/minigames/MinigamesState.h"

using namespace number_lottery;

namespace {

// The issues the window lists: the one on sale and the three before it.
constexpr uint16_t kEarlierIssues = 3;

// The sale as the purchase window keeps it: the issue on sale and whether it is closed.
struct TSale {
  uint16_t Current = 0;
  bool Closed = false;
};

// Callers take a new copy each time, so a sale that closes while the window is open is noticed at
// the next click.
TSale CurrentSale() {
  const TNumberPurchase& p = Lotteries().EnsurePurchase();
  return TSale{p.Issue, p.Drawn};
}

}  // namespace

TB_Num_Gift_Form::TB_Num_Gift_Form() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(300, 50, 317, 449);
  Picture = p.PictureNo("lote04");
  FList = new TB_ListBox(this);
  FList->SetPosition(29, 103);
  FIssues = new TB_ComboBox(this);
  FIssues->SetPosition(100, 20);
  FCaption = new Twb_Label(this);
  FCaption->SetAutoSize(0);
  FCaption->SetBounds(55, 25, 40, 20);
  FCaption->SetFontColor(2113);
  FCaption->SetBackColor(0);
  FCaption->SetCaption("期数");
  FCaption->Visible = true;
  FQueryButton = LotteryButton(this, "lote12", 40, 63);
  FQueryButton->OnPress = [this](TShiftState, int) { QueryClick(); };
  FClaimButton = LotteryButton(this, "lote11", 190, 63);
  FClaimButton->OnPress = [this](TShiftState, int) { ClaimClick(); };
  FCloseButton = new Twb_Button(this);
  FCloseButton->SetBounds(292, 9, 16, 16);
  SetButtonPicture(*FCloseButton, "cls002");
  FCloseButton->SetCursor(9);
  FCloseButton->Visible = true;
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  Visible = false;
}

TB_Num_Gift_Form::~TB_Num_Gift_Form() {
  ForgetSessionSlot(&TMinigamesState::wb_Num_Gift_Form, this);
}

TB_Num_Gift_Form* TB_Num_Gift_Form::EnsureOpen() {
  if (!wb_GameSession) return nullptr;
  // Noted before Open fills the slot. Only a new window lists its issues; doing it for an existing
  // one would throw away the draws it has received.
  const bool made = !SessionSlot(&TMinigamesState::wb_Num_Gift_Form);
  TB_Num_Gift_Form& w = wb_GameSession->Open(&TMinigamesState::wb_Num_Gift_Form);
  if (made) w.ListIssues();
  return &w;
}

void TB_Num_Gift_Form::OpenFromEffect() {
  TB_Num_Gift_Form* w = EnsureOpen();
  if (!w) {
    // Nothing will end the effect: let it go.
    if (wb_SceneCtrl) wb_SceneCtrl->PopEffect();
    return;
  }
  w->Show();
  w->FHoldsEffect = true;
}

void TB_Num_Gift_Form::ListIssues() {
  const TSale sale = CurrentSale();
  // With issue 10 on sale the list starts at 7; with issue 3 it starts at 1, where a plain
  // subtraction would give 0.
  const uint16_t first = sale.Current > kEarlierIssues ? static_cast<uint16_t>(sale.Current - kEarlierIssues) : 1;
  FIssues->Clear();
  FDraws.clear();
  FWinCounts.clear();
  // Stays 0 on the early return below, which makes SetDrawResults refuse any reply.
  FExpectedDraws = 0;
  if (sale.Current < first) {
    // No issue yet: one to look at, nothing to ask.
    FIssues->AddItem("1");
    return;
  }
  // The counter is wider than the issue: a 16-bit one would wrap at 65535 and never pass the end.
  for (uint32_t i = first; i <= sale.Current; ++i) FIssues->AddItem(std::to_string(i));
  // The issue on sale has its draw only once its sale is closed.
  const uint16_t last = sale.Closed ? sale.Current : static_cast<uint16_t>(sale.Current - 1);
  // With issues 7 to 10 listed this is 4 when the sale of 10 is closed and 3 while it is open, the
  // same span as the range requested below.
  FExpectedDraws = static_cast<uint16_t>(sale.Current - first + (sale.Closed ? 1 : 0));
  GameContext().Send(SendLotteryRange, first, last);
}

void TB_Num_Gift_Form::Show() {
  if (!wb_MenuHandler) return SetVisible(true);
  wb_MenuHandler->CancelHide(this);
  wb_MenuHandler->ShowForm(this, true);
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TB_Num_Gift_Form::Close() {
  // Only the effect that opened the window is its to end: a window a reply made
  // holds none, and the draw of the issue on sale closes it whatever runs then.
  if (FHoldsEffect && wb_SceneCtrl) wb_SceneCtrl->PopEffect();
  FHoldsEffect = false;
  DismissSessionWindow(this, &TMinigamesState::wb_Num_Gift_Form);
}

void TB_Num_Gift_Form::SetDrawResults(uint16_t Count, std::string_view Data) {
  // Only the answer to this window's own query fits, and only whole.
  if (Count == 0 || Count != FExpectedDraws || Data.size() < size_t{Count} * (kDrawBytes + kWinCountBytes)) return;
  // Both vectors get the same length here, which lets ShowIssueResults check the size of FDraws
  // alone.
  FDraws.assign(Count, TDraw{});
  FWinCounts.assign(Count, TWinCounts{});
  for (size_t i = 0; i < Count; ++i) {
    for (size_t n = 0; n < kDrawBytes; ++n) FDraws[i][n] = static_cast<uint8_t>(Data[i * kDrawBytes + n]);
    // The winning counts begin after all the draws, not after each one: with Count 4, record 1
    // starts at 4 * kDrawBytes + kWinCountBytes.
    FWinCounts[i] = ReadWinCounts(Data.substr(Count * kDrawBytes + i * kWinCountBytes, kWinCountBytes));
  }
}

std::string TB_Num_Gift_Form::IssueText() const { return FIssues->GetText(); }

bool TB_Num_Gift_Form::ChosenIssue(uint16_t& Issue) {
  const std::string text = FIssues->GetText();
  // This check has to precede the conversion below, as std::stoul throws on text that does not
  // start with a number.
  if (FIssues->IndexOf(text) < 0) {
    AddNotice("请选择期数", 0);
    return false;
  }
  // The entries are the window's own decimal issues.
  Issue = static_cast<uint16_t>(std::stoul(text));
  return true;
}

void TB_Num_Gift_Form::QueryClick() {
  uint16_t issue = 0;
  if (!ChosenIssue(issue)) return;
  // The replies append to the list and add to the totals, so what the previous issue left must be
  // gone before the new queries go out.
  for (TLines& picks : FPicks) picks.clear();
  FTotals = {};
  // Kept because the results come later, when the player may have picked another entry in the
  // drop-down.
  FSelectedIssue = FIssues->IndexOf(FIssues->GetText());
  FList->Clear();
  Twb_MsgSender* const rq = GameContext().Requests();
  if (!rq) return;
  SendLotteryIssueQuery(*rq, issue);
  const TSale sale = CurrentSale();
  if (issue <= sale.Current || sale.Closed) SendLotteryIssueDetail(*rq, issue);
}

void TB_Num_Gift_Form::ShowIssueResults() {
  // The index is -1 before the first query. An issue still on sale has no draw either: with 7 to
  // 10 listed and 10 open, index 3 meets only three draws and nothing is listed.
  if (FSelectedIssue < 0 || static_cast<size_t>(FSelectedIssue) >= FDraws.size()) return;
  const size_t at = static_cast<size_t>(FSelectedIssue);
  TLines lines;
  IssueResultLines(FIssues->GetItem(FSelectedIssue), FDraws[at], FWinCounts[at], FWinners, lines);
  AddLines(lines);
}

void TB_Num_Gift_Form::ClaimClick() {
  uint16_t issue = 0;
  if (!ChosenIssue(issue)) return;
  const TSale sale = CurrentSale();
  // The issue on sale can be claimed only once its sale is closed.
  if (issue == sale.Current && !sale.Closed) return AddNotice("本期尚未开奖", 0);
  TB_ChooseForm::EnsureCreated();
  wb_ChooseForm->Open("请选择兑奖项目", [](uint8_t ok, int32_t index) {
    // Looked up when the answer comes, because the window may have been closed while the prompt
    // was open.
    if (SessionSlot(&TMinigamesState::wb_Num_Gift_Form)) SessionSlot(&TMinigamesState::wb_Num_Gift_Form)->OnClaimChoice(ok != 0, index);
  });
  // The order matters: OnClaimChoice turns the position into FClaimKind, so the first entry
  // becomes kind 1 and the last one 6 for all. Adding an entry also means moving the index limit
  // there.
  for (const char* option : {"仅兑换自选号码", "仅兑换电脑选号", "仅兑换连碰包牌", "仅兑换聪明包牌", "仅兑换组合包牌", "全部兑换"})
    wb_ChooseForm->AddChoice(option);
}

void TB_Num_Gift_Form::OnClaimChoice(bool Ok, int32_t Index) {
  if (!Ok) return;
  if (Index < 0 || Index > 5) return AddNotice("請選擇選項", 0);
  FClaimKind = static_cast<uint8_t>(Index + 1);
  // The lotto exchange menu sends the claim of FClaimKind for IssueText(), with the
  // reward counts last received.
  TQor_Lotto2::Open(Lotteries().LottoValues.value_or(std::array<uint32_t, 4>{}));
}

void TB_Num_Gift_Form::ShowMyPicks(uint8_t Kind, std::string_view Data, uint16_t Count) {
  if (Kind == 6) {
    // The winners are stored first because ShowIssueResults puts them into its lines.
    FWinners = ReadPrizeWinners(Data);
    return ShowIssueResults();
  }
  if (Kind < 1 || Kind > 5) return;
  TLines lines;
  // Passing FTotals lets the winnings of each kind add up for the prize summary.
  ListPicks(Kind, Data, Count, &FTotals, lines);
  // Kind 1 is kept in slot 0 and kind 5 in slot 4. Lines are added at the end, so a kind that
  // arrives in several replies stays complete.
  TLines& kept = FPicks[Kind - 1u];
  kept.insert(kept.end(), lines.begin(), lines.end());
  AddLines(lines);
}

void TB_Num_Gift_Form::ShowPrizeSummary(uint16_t Issue, std::string_view Data) {
  TPrizePools pools;
  // A reply that cannot be read as prize pools adds no lines.
  if (!ReadPrizePools(Data, pools)) return;
  TLines lines;
  // The third argument tells the summary whether the issue is the current lottery period.
  PrizeSummaryLines(pools, FTotals, Issue == LotteryPeriod(), lines);
  AddLines(lines);
}

void TB_Num_Gift_Form::AddLines(const TLines& Lines) {
  for (const std::string& line : Lines) FList->AddItem(line);
}

void TB_Num_Gift_Form::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }
