#pragma once
// The batch top-up window of the play assistant's menu: prepaid cards pasted one a
// line ("card password"), sent one after another with kind 1, each only after the
// server answered the one before and at least 300 ms after its send, the answers
// listed line by line. It lives for the whole run; the assistant's step ticks it.
#include <cstdint>
#include <string>
#include <vector>

#include "features/mall/topup/TopUpRules.h"
#include "ui/Form.h"

class Tcs_GeneralMemo;
class Twb_CloseButton;
class Twb_Label;
class TPlugInButton;

class TForm4 : public Twb_Form {
 public:
  static constexpr int32_t kLeft = 166, kTop = 124, kWidth = 467, kHeight = 352;
  static constexpr uint32_t kSendGapMs = 300;
  static constexpr int32_t kMemoMaxLength = 4096;
  enum : uint8_t { kSending = 1, kWaiting = 2, kIdle = 3 };

  // Made hidden, idle.
  TForm4();
  ~TForm4() override;

  Twb_Label* Label1 = nullptr;
  Twb_Label* Label2 = nullptr;
  Tcs_GeneralMemo* Memo1 = nullptr;  // the card lines
  Tcs_GeneralMemo* Memo2 = nullptr;  // the results, read-only
  TPlugInButton* Button1 = nullptr;  // start
  TPlugInButton* Button2 = nullptr;  // stop
  Twb_CloseButton* CloseBox = nullptr;

  uint8_t FState = kIdle;
  std::vector<TBatchCard> FCards;
  // The card last sent, counted from 1; 0 before the first.
  size_t FLast = 0;
  uint32_t FSendMark = 0;
  // What Memo2 shows, a line each.
  std::vector<std::string> FResultLines;

  // Shown on top, from the assistant's menu.
  void FormShow();
  void Button1Click();
  void Button2Click();
  // Each frame of the game stage while the assistant is permitted.
  void Tick();
  bool IsWaiting() const { return FState == kWaiting; }
  void SetState(uint8_t state) { FState = state; }
  // The answer to the card sent: its line, or with code 8 the same card again.
  void ShowResult(const std::string& card, uint8_t code);
  // Memo1's lines as typed.
  std::vector<std::string> CardLines() const;

  void Paint() override;

 private:
  void AddResultLine(const std::string& line);
  void ClearResults();
  void EnableStart();
};

extern TForm4* Form4;

// The batch window is up or waits for an answer: a single card must not go out.
bool BatchTopUpBusy();
