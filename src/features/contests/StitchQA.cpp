#include "features/contests/StitchQA.h"

#include "engine/util/FrameClock.h"
#include "features/contests/GuessLight.h"
#include "hud/NoteForm.h"
#include "net/QuizCodes.h"
#include "net/requests/GameHallRequests.h"
#include "net/requests/OrgRequests.h"
#include "platform/Random.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"

namespace {

constexpr int kKindOneResult = 14, kLanternAnswer = 16;
constexpr uint16_t kQuizInk = 0x0841, kQuizSecondsInk = 0xF800;
constexpr int32_t kRowTops[4] = {150, 185, 220, 258};
constexpr uint32_t kQuizStepMs = 1000;

Twb_Button* QuizButton(Twb_GrBasic* Parent, const char* Key, int32_t X) {
  auto* b = new Twb_Button(Parent);
  b->Picture = WidgetPaint().PictureNo(Key);
  b->SetBounds(X, 315, 56, 30);
  b->Visible = true;
  return b;
}

std::string QuizBytes(std::initializer_list<uint8_t> Bytes) { return std::string(Bytes.begin(), Bytes.end()); }

}  // namespace

TOzm_StitchQA::TOzm_StitchQA() {
  SetBounds(180, 60, 500, 400);
  SetBorderWidth(8);
  LoadFrame3();
  IWidgetPaint& p = WidgetPaint();
  FBackground = p.PictureNo("ash006");
  FRowOff = p.PictureNo("ash009");
  FRowOn = p.PictureNo("ash010");
  FOkButton = QuizButton(this, "Buy002", 110);
  FOkButton->OnPress = [this](TShiftState, int) { Confirm(); };
  FGiveUpButton = QuizButton(this, "Buy003", 300);
  FGiveUpButton->OnPress = [this](TShiftState, int) { GiveUp(); };
  Visible = false;
}

TOzm_StitchQA::~TOzm_StitchQA() {
  if (wb_StitchQA == this) wb_StitchQA = nullptr;
}

uint8_t TOzm_StitchQA::AnswerSlot(uint8_t Code) const {
  const Twb_Role* r = wb_Role1;
  const int32_t n = r ? quiz::CharacterNumber(r->FEssenceMax, r->FSpiritMax, r->FVitalityMax, r->FMoney, FKind) : 0;
  return quiz::SlotOfCode(n, Code);
}

uint8_t TOzm_StitchQA::Lantern() const { return wb_GuessLightHandler ? wb_GuessLightHandler->FCurrentLight : 0; }

void TOzm_StitchQA::Open(uint8_t Kind, const std::string& Data) {
  FKind = Kind;
  if (Kind == 2 && wb_GuessLightHandler) wb_GuessLightHandler->FQuizOpen = 1;
  FAnswers.clear();
  FQuestions.clear();
  int32_t number = 0;
  if (Kind == 1 || Kind == 2) {
    for (const char c : Data) FAnswers.push_back(AnswerSlot(static_cast<uint8_t>(c)));
  } else if (Data.size() >= 3) {
    number = static_cast<uint8_t>(Data[0]) | static_cast<uint8_t>(Data[1]) << 8;
    const auto third = static_cast<uint8_t>(Data[2]);
    FAnswers.push_back(Kind == 5 ? third : AnswerSlot(third));
  }
  const std::vector<TQuizQuestion> bank = quiz::LoadBank(Kind);
  if (Kind == 1) {
    for (const size_t r : quiz::DrawKindOne(bank, FAnswers, GlobalRandom())) FQuestions.push_back(bank[r]);
  } else if (FAnswers.size() == 1) {
    if (Kind == 2) {
      const TOzm_GuessLight* l = wb_GuessLightHandler ? wb_GuessLightHandler->Light(Lantern()) : nullptr;
      number = l ? l->FQuestionNo : 0;
    }
    if (number >= 1 && static_cast<size_t>(number) <= bank.size()) FQuestions.push_back(bank[static_cast<size_t>(number - 1)]);
  }
  if (FQuestions.empty()) return GiveUp();
  for (size_t q = 0; q < FQuestions.size(); ++q) ArrangeOptions(static_cast<uint8_t>(q), FAnswers[q]);
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(FOkButton);
  wb_MenuHandler->SetModal(1, this);
}

void TOzm_StitchQA::ArrangeOptions(uint8_t Question, uint8_t Slot) {
  if (Question >= FQuestions.size()) return;
  FSecondsLeft = quiz::Seconds(FKind);
  TQuizQuestion& q = FQuestions[Question];
  q.Options = quiz::ArrangeRows(q, Slot, FKind, GlobalRandom());
  FLastTick = wb_NowTime;
}

void TOzm_StitchQA::SendAnswer(uint8_t Byte) {
  if (!wb_MsgSender) return;
  if (FKind == 2) return SendTypedRequest(*wb_MsgSender, kLanternAnswer, 0, Lantern(), QuizBytes({Byte}));
  SendGameHallMsg(*wb_MsgSender, quiz::HallSubCode(FKind), QuizBytes({Byte}));
}

void TOzm_StitchQA::Confirm() {
  if (Closed) return;
  const auto answer = static_cast<uint8_t>(FChosenRow == kNoRow ? kNoAnswer : FChosenRow + 1);
  if (FKind != 1) {
    SendAnswer(answer);
    return Close();
  }
  const bool right = FIndex < FAnswers.size() && answer == FAnswers[FIndex];
  if (right) {
    ++FIndex;
    FChosenRow = kNoRow;
    FSecondsLeft = quiz::Seconds(1);
    if (FIndex < quiz::kKindOneQuestions) return;
  }
  std::string result(quiz::kKindOneQuestions, '\0');
  for (size_t i = 0; i < FIndex && i < result.size(); ++i) result[i] = static_cast<char>(FAnswers[i]);
  if (wb_MsgSender) SendTypedRequest(*wb_MsgSender, kKindOneResult, 0, 0, result);
  Close();
}

void TOzm_StitchQA::GiveUp() {
  if (Closed) return;
  if (FKind == 1) {
    if (wb_MsgSender) SendTypedRequest(*wb_MsgSender, kKindOneResult, 0, 0, std::string(quiz::kKindOneQuestions, '\0'));
  } else {
    SendAnswer(FKind == 2 ? 0 : kGivenUp);
  }
  Close();
}

void TOzm_StitchQA::Close() {
  if (Closed) return;
  Closed = true;
  if (FKind == 2 && wb_GuessLightHandler) wb_GuessLightHandler->FQuizOpen = 0;
  FAnswers.clear();
  if (wb_StitchQA == this) wb_StitchQA = nullptr;
  if (wb_GameSession) wb_GameSession->Release(this);
  DismissForm(this);
}

void TOzm_StitchQA::Tick() {
  if (Closed) return;
  if (wb_NowTime - FLastTick > kQuizStepMs && FSecondsLeft > 0) {
    --FSecondsLeft;
    FLastTick = wb_NowTime;
  }
  if (FSecondsLeft == 0) {
    GiveUp();
    note_form::Notice("时间到！请多加练习...");
  }
}

void TOzm_StitchQA::Paint() {
  Tick();
  if (Closed || FIndex >= FQuestions.size()) return;
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(FBackground, Left, Top, true);
  for (int8_t i = 0; i < 4; ++i) p.DrawPicture(i == FChosenRow ? FRowOn : FRowOff, Left + 38, Top + 155 + 35 * i, true);
  const TQuizQuestion& q = FQuestions[FIndex];
  p.DrawText(2, Left + 25, Top + 40, 1, std::to_string(FIndex + 1) + "." + q.Question, 32, 476, 0, kQuizInk, 0);
  for (size_t i = 0; i < 4; ++i) p.DrawText(2, Left + 76, Top + kRowTops[i], 1, q.Options[i], 18, 476, 0, kQuizInk, 0);
  p.DrawText(0, Left + 430, Top + 20, 1, std::to_string(FSecondsLeft), 18, 348, 0, kQuizSecondsInk, 0);
}

void TOzm_StitchQA::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (Closed) return;
  TPoint at;
  if (MouseInside(handler, at)) handler.Hover = this;
  for (int i = Children.Count() - 1; i >= 0; --i)
    if (Twb_GrBasic* c = Children.Get(i)) c->Draw(handler);
}

void TOzm_StitchQA::MouseDown(TShiftState, int X, int Y) {
  for (int8_t i = 0; i < 4; ++i)
    if (X >= Left + 38 && X <= Left + 550 && Y >= Top + 150 + 35 * i && Y <= Top + 182 + 35 * i) {
      FChosenRow = i;
      return;
    }
}

void OpenStitchQA(uint8_t Kind, const std::string& Data) {
  if (wb_StitchQA || !wb_GameSession) return;
  wb_GameSession->Open(wb_StitchQA).Open(Kind, Data);
}
