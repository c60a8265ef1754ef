/*
 * Holds two quiz windows that share one page layout, row hit test and button maker. The first runs
 * a whole quiz: Open turns the payload into correct slots and picks questions, Paint drives the
 * countdown through Tick, and Confirm or GiveUp sends the outcome before Close. Its Closed flag
 * keeps late clicks and frames from answering twice. The second window judges nothing: it shows
 * the text handed to it, sends the chosen row and hides, and it stays in its session slot for the
 * next question.
 */
#include "features/contests/StitchQA.h"

#include <stdexcept>

#include "engine/util/FrameClock.h"
#include "features/contests/GuessLight.h"
#include "hud/NoteForm.h"
#include "net/QuizCodes.h"
#include "net/requests/GameHallRequests.h"
#include "net/requests/OrgRequests.h"
#include "platform/Random.h"
#include "net/Commute.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/contests/ContestsState.h"

namespace {

constexpr int kKindOneResult = 14, kLanternAnswer = 16;
constexpr uint16_t kQuizInk = 0x0841, kQuizSecondsInk = 0xF800;
// The tops of the row texts. They are listed because the last one, 258, leaves the 35-pixel step
// that the markers and the hit test keep.
constexpr int32_t kRowTops[4] = {150, 185, 220, 258};
constexpr uint32_t kQuizStepMs = 1000;

Twb_Button* QuizButton(Twb_GrBasic* Parent, const char* Key, int32_t X) {
  auto* b = new Twb_Button(Parent);
  SetButtonPicture(*b, Key);
  b->SetBounds(X, 315, 56, 30);
  b->Visible = true;
  return b;
}

std::string QuizBytes(std::initializer_list<uint8_t> Bytes) { return std::string(Bytes.begin(), Bytes.end()); }

// The row (0..3) a click at (X, Y) chooses in a quiz window at (Left, Top); -1 for none.
int QuizRowAt(int32_t Left, int32_t Top, int X, int Y) {
  // Both edges count, so row 0 covers Top + 150 to Top + 182 and row 1 starts at Top + 185. A
  // click on the two pixels between them chooses nothing.
  for (int i = 0; i < 4; ++i)
    if (X >= Left + 38 && X <= Left + 550 && Y >= Top + 150 + 35 * i && Y <= Top + 182 + 35 * i) return i;
  return -1;
}

// The background, the four row markers and the question (with its number prefix) and
// rows of a quiz window.
void DrawQuizPage(int32_t Left, int32_t Top, int32_t Background, int32_t Off, int32_t On, int Chosen,
                  const std::string& Heading, const std::array<std::string, 4>& Rows) {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Background, Left, Top, true);
  // The "no row" value 10 equals none of the four indexes, so all markers are drawn off.
  for (int i = 0; i < 4; ++i) p.DrawPicture(i == Chosen ? On : Off, Left + 38, Top + 155 + 35 * i, true);
  p.DrawText(2, Left + 25, Top + 40, 1, Heading, 32, 476, 0, kQuizInk, 0);
  for (size_t i = 0; i < 4; ++i) p.DrawText(2, Left + 76, Top + kRowTops[i], 1, Rows[i], 18, 476, 0, kQuizInk, 0);
}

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
  ForgetSessionSlot(&TContestsState::wb_StitchQA, this);
}

// The slot depends on the own character's figures, money among them. Open therefore works it out
// once and stores it, and a later change of these figures does not move the right answer. Without
// a role the character number is 0.
uint8_t TOzm_StitchQA::AnswerSlot(uint8_t Code) const {
  const Twb_Role* r = GameContext().Role();
  const int32_t n = r ? quiz::CharacterNumber(r->FEssenceMax, r->FSpiritMax, r->FVitalityMax, r->FMoney, FKind) : 0;
  return quiz::SlotOfCode(n, Code);
}

uint8_t TOzm_StitchQA::Lantern() const {
  const TOzm_GuessLightHandler* lights = GuessLights();
  return lights ? lights->FCurrentLight : 0;
}

void TOzm_StitchQA::Open(uint8_t Kind, const std::string& Data) {
  FKind = Kind;
  // Set before anything can fail; a quiz that cannot start still passes through Close, which
  // clears it again.
  if (TOzm_GuessLightHandler* lights = GuessLights(); Kind == 2 && lights) lights->FQuizOpen = 1;
  FAnswers.clear();
  FQuestions.clear();
  int32_t number = 0;
  if (Kind == 1 || Kind == 2) {
    // Here each payload byte is a code. Kind 2 goes on only if there was exactly one.
    for (const char c : Data) FAnswers.push_back(AnswerSlot(static_cast<uint8_t>(c)));
  } else if (Data.size() >= 3) {
    // The question number comes low byte first: 2C 01 is 300. A payload under three bytes leaves
    // FAnswers empty, so no question is picked.
    number = static_cast<uint8_t>(Data[0]) | static_cast<uint8_t>(Data[1]) << 8;
    const auto third = static_cast<uint8_t>(Data[2]);
    // For kind 5 the third byte is already the slot and must not be converted.
    FAnswers.push_back(Kind == 5 ? third : AnswerSlot(third));
  }
  const std::vector<TQuizQuestion> bank = quiz::LoadBank(Kind);
  if (Kind == 1) {
    for (const size_t r : quiz::DrawKindOne(bank, FAnswers, GlobalRandom())) FQuestions.push_back(bank[r]);
  } else if (FAnswers.size() == 1) {
    if (Kind == 2) {
      TOzm_GuessLightHandler* lights = GuessLights();
      const TOzm_GuessLight* l = lights ? lights->Light(Lantern()) : nullptr;
      // Kind 2 takes its number from the current lantern. Without one it stays 0 and fails the
      // range test below.
      number = l ? l->FQuestionNo : 0;
    }
    // Question numbers count from 1, so number 5 is bank[4].
    if (number >= 1 && static_cast<size_t>(number) <= bank.size()) FQuestions.push_back(bank[static_cast<size_t>(number - 1)]);
  }
  // Must come before the window is shown and made modal. GiveUp still sends a reply, so the server
  // is told about a quiz that could not start.
  if (FQuestions.empty()) return GiveUp();
  // Question q belongs to answer q, so there must never be more questions than answers.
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
  // The rows replace the options in place, so a second call for the same question would start from
  // rows already arranged.
  q.Options = quiz::ArrangeRows(q, Slot, FKind, GlobalRandom());
  FLastTick = wb_NowTime;
}

void TOzm_StitchQA::SendAnswer(uint8_t Byte) {
  Twb_MsgSender* const rq = GameContext().Requests();
  if (!rq) return;
  // Only this kind names the lantern in its request; the others are told apart by their hall
  // sub-code.
  if (FKind == 2) return SendTypedRequest(*rq, kLanternAnswer, 0, Lantern(), QuizBytes({Byte}));
  SendGameHallMsg(*rq, quiz::HallSubCode(FKind), QuizBytes({Byte}));
}

void TOzm_StitchQA::Confirm() {
  if (Closed) return;
  // Rows 0 to 3 are sent as 1 to 4. With no row chosen the answer is 11, which matches no row.
  const auto answer = static_cast<uint8_t>(FChosenRow == kNoRow ? kNoAnswer : FChosenRow + 1);
  if (FKind != 1) {
    SendAnswer(answer);
    return Close();
  }
  // Kind 1 is judged here, question by question; the other kinds leave that to the receiver of the
  // answer.
  const bool right = FIndex < FAnswers.size() && answer == FAnswers[FIndex];
  if (right) {
    ++FIndex;
    FChosenRow = kNoRow;
    FSecondsLeft = quiz::Seconds(1);
    // After the last right answer FIndex reaches the question count and the code runs on to send
    // the full result.
    if (FIndex < quiz::kKindOneQuestions) return;
  }
  // Holds the slots of the questions answered right, then zeros. Three right answers with slots 2,
  // 4 and 1 followed by a wrong one give 02 04 01 and seven zeros.
  std::string result(quiz::kKindOneQuestions, '\0');
  for (size_t i = 0; i < FIndex && i < result.size(); ++i) result[i] = static_cast<char>(FAnswers[i]);
  GameContext().Send(SendTypedRequest, kKindOneResult, 0, 0, result);
  Close();
}

void TOzm_StitchQA::GiveUp() {
  if (Closed) return;
  if (FKind == 1) {
    // All zeros, even if some questions were already answered right: giving up drops them.
    GameContext().Send(SendTypedRequest, kKindOneResult, 0, 0, std::string(quiz::kKindOneQuestions, '\0'));
  } else {
    SendAnswer(FKind == 2 ? 0 : kGivenUp);
  }
  Close();
}

void TOzm_StitchQA::Close() {
  if (Closed) return;
  Closed = true;
  if (TOzm_GuessLightHandler* lights = GuessLights(); FKind == 2 && lights) lights->FQuizOpen = 0;
  FAnswers.clear();
  DismissSessionWindow(this, &TContestsState::wb_StitchQA);
}

void TOzm_StitchQA::Tick() {
  if (Closed) return;
  // Takes off at most one second a call and restarts from now, so a long stall costs the player a
  // single second.
  if (wb_NowTime - FLastTick > kQuizStepMs && FSecondsLeft > 0) {
    --FSecondsLeft;
    FLastTick = wb_NowTime;
  }
  if (FSecondsLeft == 0) {
    // GiveUp sets Closed, so later ticks return at the top and the notice appears once.
    GiveUp();
    note_form::Notice("时间到！请多加练习...");
  }
}

void TOzm_StitchQA::Paint() {
  Tick();
  // Tested after Tick, which may just have closed the quiz and cleared the answers.
  if (Closed || FIndex >= FQuestions.size()) return;
  const TQuizQuestion& q = FQuestions[FIndex];
  DrawQuizPage(Left, Top, FBackground, FRowOff, FRowOn, FChosenRow, std::to_string(FIndex + 1) + "." + q.Question,
               q.Options);
  WidgetPaint().DrawText(0, Left + 430, Top + 20, 1, std::to_string(FSecondsLeft), 18, 348, 0, kQuizSecondsInk, 0);
}

void TOzm_StitchQA::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // Paint may have closed the window on a time-out; it must then not take the hover or draw its
  // buttons.
  if (!Closed) {
    HoverIfInside(handler);
    DrawChildren(handler);
  }
}

void TOzm_StitchQA::MouseDown(TShiftState, int X, int Y) {
  if (const int row = QuizRowAt(Left, Top, X, Y); row >= 0) FChosenRow = static_cast<int8_t>(row);
}

void OpenStitchQA(uint8_t Kind, const std::string& Data) {
  if (SessionSlot(&TContestsState::wb_StitchQA) || !wb_GameSession) return;
  wb_GameSession->Open(&TContestsState::wb_StitchQA).Open(Kind, Data);
}

// ---- The quiz challenge's window ----

Tqor_StitchQA::Tqor_StitchQA() {
  SetBounds(180, 60, 500, 400);
  SetBorderWidth(8);
  LoadFrame3();
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("ash006");
  FRowOff = p.PictureNo("ash009");
  FRowOn = p.PictureNo("ash010");
  FOkButton = QuizButton(this, "Buy002", 110);
  FOkButton->OnPress = [this](TShiftState, int) { Confirm(); };
  FSecondButton = QuizButton(this, "Buy003", 300);
  FSecondButton->OnPress = [this](TShiftState, int) { SecondButton(); };
  FCloseButton = AddCloseButton(this, 470, 0);
  FCloseButton->Visible = true;
  FCloseButton->OnPress = [this](TShiftState, int) { GiveUp(); };
  Visible = false;
}

Tqor_StitchQA::~Tqor_StitchQA() {
  ForgetSessionSlot(&TContestsState::wb_QorStitchQA, this);
}

void Tqor_StitchQA::ShowQuestion(const std::string& Question, const std::array<std::string, 4>& Rows) {
  FQuestion.Question = Question.substr(0, TQuizQuestion::kQuestionBytes);
  for (size_t i = 0; i < Rows.size(); ++i) FQuestion.Options[i] = Rows[i].substr(0, TQuizQuestion::kOptionBytes);
  if (wb_MenuHandler) wb_MenuHandler->ShowForm(this, true);
  SetVisible(true);
}

void Tqor_StitchQA::ShowSummary(uint16_t Right, uint16_t Wrong, uint32_t Total) {
  // At least 1, so that a summary without answers does not divide by zero. The rate is rounded
  // down: 7 right and 2 wrong give 700 / 9 = 77.
  const uint32_t all = Right + Wrong == 0 ? 1u : static_cast<uint32_t>(Right) + Wrong;
  // Nothing sets this back, so from here on Confirm closes the window instead of sending a row.
  FSummary = 1;
  ShowQuestion("「智力大挑战活动结束」", {"累计答对" + std::to_string(Total) + "题",
                                       "本次活动一共答对" + std::to_string(Right) + "题",
                                       "本次活动一共答错" + std::to_string(Wrong) + "题",
                                       "本次活动答对率" + std::to_string(Right * 100u / all) + "_"});
}

void Tqor_StitchQA::Confirm() {
  if (FSummary != 0) {
    // The slot lets go of the window first, so that ChallengeWindow does not hand out the finished
    // summary again.
    ForgetSessionWindow(this, &TContestsState::wb_QorStitchQA);
    return DismissForm(this);
  }
  // The third row goes out as 31 09 03, and no row as 31 09 0B.
  CommuteSend(QuizBytes({0x31, 0x09, FChosenRow == kNoRow ? kNoAnswer : static_cast<uint8_t>(FChosenRow + 1)}));
  // Only hidden: the session slot still holds the window, and ShowQuestion brings it back.
  if (wb_MenuHandler) wb_MenuHandler->HideLater(this);
}

void Tqor_StitchQA::SecondButton() { note_form::Notice("「智力大挑战活动尚未结束」"); }

void Tqor_StitchQA::GiveUp() {
  CommuteSend(QuizBytes({0x31, 0x20}));
  note_form::Notice("结束「智力大挑战活动」");
  if (GameContext().Role()) GameContext().Role()->FQuizFlag = 0;
  // Unlike Confirm, which hides the window between questions, this ends its use, so a later
  // question needs a new one from ChallengeWindow.
  DismissSessionWindow(this, &TContestsState::wb_QorStitchQA);
}

void Tqor_StitchQA::Paint() {
  DrawQuizPage(Left, Top, Picture, FRowOff, FRowOn, FChosenRow, FQuestion.Question, FQuestion.Options);
}

void Tqor_StitchQA::MouseDown(TShiftState, int X, int Y) {
  if (const int row = QuizRowAt(Left, Top, X, Y); row >= 0) FChosenRow = static_cast<uint8_t>(row);
}

Tqor_StitchQA& ChallengeWindow() {
  // The function returns a reference and so cannot report "no window"; callers must be inside a
  // game session.
  if (!wb_GameSession) throw std::logic_error("Tqor_StitchQA outside the world");
  return wb_GameSession->Open(&TContestsState::wb_QorStitchQA);
}
