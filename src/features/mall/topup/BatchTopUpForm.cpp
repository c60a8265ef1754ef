/*
 * Sends a pasted list of prepaid cards one at a time and lists the answers. Button1Click parses
 * the lines into FCards; Tick then sends at most one card per call and moves FState from kSending
 * to kWaiting. Tick does not leave kWaiting by itself: the state has to be set back through
 * SetState before the next card can go out.
 */
#include "features/mall/topup/BatchTopUpForm.h"

#include <algorithm>

#include "engine/util/FrameClock.h"
#include "features/mall/PlayAssistantWidgets.h"
#include "net/requests/CardsRequests.h"
#include "text/LocaleText.h"
#include "ui/CloseButton.h"
#include "ui/Label.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "ui/cs_GeneralMemo.h"
#include "world/session/SessionContext.h"

TForm4* Form4 = nullptr;

namespace {
constexpr uint16_t kBatchMemoBack = 0xFFFF;

Tcs_GeneralMemo* BatchMemo(Twb_GrBasic* parent, int32_t left, int32_t top, int32_t width, int32_t height) {
  auto* memo = new Tcs_GeneralMemo(parent);
  memo->SetBounds(left, top, width, height);
  memo->Visible = true;
  memo->Enabled = true;
  memo->MaxLength = TForm4::kMemoMaxLength;
  memo->FontColor = 0;
  return memo;
}
}  // namespace

TForm4::TForm4() {
  Form4 = this;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  TitleOffset = kToolTitleHeight;
  Visible = false;
  Enabled = true;
  Caption = LocalText("批量冲");
  CloseBox = AddToolCloseBox(*this);
  Label2 = AssistantLabel(this, 8, 7, "每行一个，卡号与密码之间请保留空格");
  Memo1 = BatchMemo(this, 7, 23, 249, 281);
  Button1 = new TPlugInButton(this, 301, 24, 100, LocalText("冲卡"));
  Button1->OnClick = [this] { Button1Click(); };
  Button2 = new TPlugInButton(this, 301, 64, 100, LocalText("中断"));
  Button2->OnClick = [this] { Button2Click(); };
  Label1 = AssistantLabel(this, 264, 96, "成功");
  Memo2 = BatchMemo(this, 262, 118, 179, 186);
  Memo2->ReadOnly = 1;
  FSendMark = wb_NowTime;
}

TForm4::~TForm4() {
  // The test keeps a window from clearing the global when it already points to another one.
  if (Form4 == this) Form4 = nullptr;
}

void TForm4::FormShow() {
  if (wb_MenuHandler) {
    wb_MenuHandler->ShowForm(this, true);
    wb_MenuHandler->SetFocus(Memo1);
  } else {
    SetVisible(true);
  }
}

std::vector<std::string> TForm4::CardLines() const {
  std::vector<std::string> lines;
  for (const std::string& line : Memo1->Lines) lines.emplace_back(Twb_WrapMemo::Shown(line));
  return lines;
}

// The disabled button is the lock against a second start. Only Tick opens it again, once the state
// is idle.
void TForm4::Button1Click() {
  if (!Button1->Enabled) return;
  FCards = ParseBatchCards(CardLines());
  FLast = 0;
  ClearResults();
  // Without one valid line the start stays open: the list would never end.
  if (FCards.empty()) {
    AddResultLine(LocalText("无卡号信息"));
    FState = kIdle;
    return;
  }
  // The gap counts from the click, so the first card also waits 300 ms.
  FSendMark = wb_NowTime;
  Button1->SetCaption(LocalText("正在冲卡"));
  Button1->SetEnabled(false);
  AddResultLine(LocalText("冲卡开始"));
  FState = kSending;
}

// Changes the state only: a card already sent is not called back, and the next Tick frees the
// start button.
void TForm4::Button2Click() {
  AddResultLine(LocalText("冲卡中断！"));
  FState = kIdle;
}

void TForm4::Tick() {
  if (FState == kIdle) {
    if (!Button1->Enabled) EnableStart();
    return;
  }
  if (FCards.empty() || FState != kSending) return;
  if (static_cast<int64_t>(wb_NowTime - FSendMark) < kSendGapMs) return;
  FSendMark = wb_NowTime;
  // FLast is raised before it is used. With three cards the sends use 1, 2 and 3; the fourth pass
  // makes it 4, past the end, and finishes the list.
  ++FLast;
  if (FLast > FCards.size()) {
    AddResultLine(LocalText("冲卡完毕！"));
    FState = kIdle;
    return;
  }
  const TBatchCard& card = FCards[FLast - 1];
  GameContext().Send(SendPointCardRecharge, card.Card, card.Password, 1);
  FState = kWaiting;
}

void TForm4::ShowResult(const std::string& card, uint8_t code) {
  if (code == 8) {
    // Too fast: the same card goes again.
    if (FLast > 0) --FLast;
    return;
  }
  if (!card.empty()) AddResultLine(LocalText(card + " " + BatchResultText(code)));
}

void TForm4::AddResultLine(const std::string& line) {
  FResultLines.push_back(line);
  std::string text;
  for (const std::string& l : FResultLines) text += l + '\r';
  Memo2->SetText(text);
  Memo2->FirstLine = std::max(0, Memo2->LineCount - Memo2->PageRows);
}

void TForm4::ClearResults() {
  FResultLines.clear();
  Memo2->Clear();
}

void TForm4::EnableStart() {
  Button1->SetEnabled(true);
  Button1->SetCaption(LocalText("冲卡"));
}

void TForm4::Paint() {
  PaintToolWindow(*this);
  IWidgetPaint& p = WidgetPaint();
  const TPoint o = GetClientOrigin();
  for (const Tcs_GeneralMemo* memo : {Memo1, Memo2})
    p.FillRect(TRect{o.X + memo->Left, o.Y + memo->Top, o.X + memo->Left + memo->Width, o.Y + memo->Top + memo->Height},
               kBatchMemoBack);
}

// A hidden window still counts as busy while an answer is outstanding; without a window the result
// is false.
bool BatchTopUpBusy() { return Form4 && (Form4->Visible || Form4->IsWaiting()); }
