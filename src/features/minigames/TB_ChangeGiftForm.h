#pragma once
// The lottery-word prize window: per word the balls owned and the balls allotted to a
// prize, moved with the plus and minus buttons (the server keeps the true counts and
// replaces them with every counts reply), seven words a page; a click on one of the
// 19 prizes checks its rule on the allotment, asks, and sends the balls it takes.
// The king card (a top-up that lets the player choose the word) has its own small
// window, TB_ChooseWordForm.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "features/minigames/LotteryWords.h"
#include "ui/Form.h"

class TB_ComboBox;
class TB_Label;
class Twb_AddButton;
class Twb_Button;
class Twb_Label;

class TB_ChangeGiftForm : public Twb_Form {
 public:
  static constexpr int32_t kRowsPerPage = 7;
  static constexpr int32_t kPages = 4;

  TB_ChangeGiftForm();
  ~TB_ChangeGiftForm() override;

  // The window of the stay, made hidden when absent; null outside the world.
  static TB_ChangeGiftForm* EnsureCreated();

  std::array<TB_Label*, lottery_words::kWords> FWordLabels{};
  std::array<Twb_Label*, lottery_words::kWords> FOwnedLabels{}, FAllottedLabels{};
  std::array<Twb_AddButton*, lottery_words::kWords> FPlusButtons{}, FMinusButtons{};
  std::array<Twb_Label*, 3> FCaptions{};
  Twb_Label* FNote = nullptr;
  Twb_Button *FResetButton = nullptr, *FCloseButton = nullptr, *FPrevButton = nullptr, *FNextButton = nullptr;
  int32_t FPage = 0;
  // The counts the labels show, index = word number - 1.
  lottery_words::TCounts FOwned{}, FAllotted{};

  void Show();
  void Hide();
  // The counts reply: every count 0, then word u8 and count u16 per entry.
  void SetCounts(std::string_view Data);
  // A top-up gave one ball of the word (index = number - 1), with its notice.
  void AddWonWord(int32_t Index);
  // One owned ball less (the king card spent), never below none.
  void TakeWord(int32_t Index);
  void ShowPage(int32_t Page);
  void AllotBall(int32_t Index);
  void UnallotBall(int32_t Index);
  void ResetAllotment();
  // The prize whose rectangle holds the screen point, -1 when none.
  int32_t PrizeAt(int32_t X, int32_t Y) const;
  TRect PrizeRect(int32_t Prize) const;
  void PrizeClick(int32_t Prize);
  // The confirmation's answer: the prize's balls leave the allotment and are sent.
  void SendExchange(bool Ok, int32_t Prize);
  void OnToolChosen(bool Ok, const std::string& Text);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

 private:
  void ShowCounts(int32_t Index);
};

// The king card's word choice: a drop-down of words 1 to 21, OK and cancel.
class TB_ChooseWordForm : public Twb_Form {
 public:
  TB_ChooseWordForm();
  ~TB_ChooseWordForm() override;

  // Made, shown and modal when absent; an open one stays as it is.
  static void Open();

  TB_ComboBox* FWords = nullptr;
  Twb_Label* FCaption = nullptr;
  Twb_Button *FOkButton = nullptr, *FCancelButton = nullptr;

  void ConfirmClick();
  void Close();
  void Paint() override;
};

