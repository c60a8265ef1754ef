#pragma once
// The multiple-choice quiz window of the seven quiz events (bank kinds 1..7): one
// question with four rows at a time, a countdown and the answer sent by the kind's
// own request. Kind 1 asks ten questions and reports which were answered right; kind
// 2 asks the riddle of the lantern clicked; kinds 3..7 ask one question of their bank.
// At most one exists; while it does a further opening is ignored.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/contests/QuizBank.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;

class TOzm_StitchQA : public Twb_Form {
 public:
  static constexpr int8_t kNoRow = 10;
  static constexpr uint8_t kNoAnswer = 11, kGivenUp = 5;

  TOzm_StitchQA();
  ~TOzm_StitchQA() override;

  // Takes the answers of the payload, reads the bank, picks and arranges the
  // questions and shows the window modal. A quiz without a question (no bank, a
  // wrong number of codes, a number outside the bank, a short payload) ends at once
  // through GiveUp.
  void Open(uint8_t Kind, const std::string& Data);
  // The correct slot of code 1..10 for the own character in this kind; 0 otherwise.
  uint8_t AnswerSlot(uint8_t Code) const;
  // Question's options laid into display rows for its correct slot; the counter
  // starts again at the kind's time.
  void ArrangeOptions(uint8_t Question, uint8_t Slot);
  void Confirm();
  void GiveUp();
  void Close();
  // One frame of the countdown: a step down when more than a second has passed; at 0
  // the quiz is given up with the time-out's notice.
  void Tick();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int X, int Y) override;

  Twb_Button* FOkButton = nullptr;
  Twb_Button* FGiveUpButton = nullptr;
  uint8_t FIndex = 0;
  uint8_t FSecondsLeft = 0;
  uint8_t FKind = 0;
  uint32_t FLastTick = 0;
  int32_t FBackground = -1, FRowOff = -1, FRowOn = -1;
  int8_t FChosenRow = kNoRow;
  std::vector<uint8_t> FAnswers;
  std::vector<TQuizQuestion> FQuestions;

 private:
  uint8_t Lantern() const;
  void SendAnswer(uint8_t Byte);
  bool Closed = false;
};

// The quiz challenge's window (智力大挑战活动): the server sends each question with its
// four rows (message 50/12), the player's row goes out as 31 09 and the window hides
// until the next question; the summary (50/14) shows the event's figures, and its OK
// closes the window. The second button never gives up; only the close box ends the
// challenge (31 20) and clears the own role's quiz flag. The same place, pictures and
// rows as the quiz window, without countdown, number or judging.
class Tqor_StitchQA : public Twb_Form {
 public:
  static constexpr uint8_t kNoRow = 10, kNoAnswer = 11;

  Tqor_StitchQA();
  ~Tqor_StitchQA() override;

  // A question (cut to 100 bytes) and its rows (cut to 30), shown.
  void ShowQuestion(const std::string& Question, const std::array<std::string, 4>& Rows);
  // The summary: right and wrong of this event and the right answers in all.
  void ShowSummary(uint16_t Right, uint16_t Wrong, uint32_t Total);
  void Confirm();
  void SecondButton();
  void GiveUp();

  void Paint() override;
  void MouseDown(TShiftState shift, int X, int Y) override;

  Twb_Button* FOkButton = nullptr;
  Twb_Button* FSecondButton = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
  int32_t FRowOff = -1, FRowOn = -1;
  uint8_t FChosenRow = kNoRow;
  uint8_t FSummary = 0;
  TQuizQuestion FQuestion;
};

// The challenge window, made and put on the window stack when there is none.
Tqor_StitchQA& ChallengeWindow();

// The opener of messages 181 and 184: a new window of the kind with the payload that
// follows the sub-code, unless one is open.
void OpenStitchQA(uint8_t Kind, const std::string& Data);
