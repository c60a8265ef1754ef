#pragma once
// The quiz challenge's points: the score window (command 8021) asks the server for the
// right answers and points gathered so far and shows them, or opens the exchange
// window, where the points buy a price group's prizes in a chosen quantity. The server
// answers the query with 50/15 and an exchange with 50/16.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_Editor;

class Tqor_Inquire_QA : public Twb_Form {
 public:
  static constexpr int32_t kEntryTop = 45, kEntryPitch = 25;

  Tqor_Inquire_QA();
  ~Tqor_Inquire_QA() override;

  // Shown in its menu state, focused and modal.
  void Activate();
  // 50/15: the figures, shown as the two score lines.
  void SetFigures(uint32_t Count, uint32_t Points);
  // Entry 1 or 2 of the menu; nothing in the score state.
  void ChooseEntry(int Entry);
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int X, int Y) override;

  // The menu entry (0, 1) under the screen point, or -1.
  int EntryAt(int X, int Y) const;

  Twb_CloseButton* FCloseButton = nullptr;
  int32_t FBackground = -1;
  uint8_t FScoreShown = 0;
  uint32_t FCount = 0, FPoints = 0;
  std::array<std::string, 2> FLines;
};

class Tqor_QA_Exchange : public Twb_Form {
 public:
  static constexpr uint8_t kGroups = 15;
  static constexpr int32_t kSpinX = 170, kSpinUpY = 360, kSpinDownY = 372, kSpinSize = 11;

  Tqor_QA_Exchange();
  ~Tqor_QA_Exchange() override;

  void SetScore(uint32_t Count, uint32_t Points);
  // The editor's text as the quantity: anything but digits, or a cost above the
  // points, puts quantity and cost back to 0 and the editor to "0".
  void CheckQuantity();
  void SelectGroup(uint8_t Group);
  void SpinUp();
  void SpinDown();
  // 31 0B with the group's price and the quantity, then closes; with no quantity only
  // the notice.
  void Exchange();
  void Close();

  // The prizes (non-zero) of the selected group, in order.
  std::array<uint16_t, 6> ShownPrizes(size_t& Count) const;
  // The prize (index in ShownPrizes) under the screen point, or -1.
  int PrizeAt(int X, int Y) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int X, int Y) override;

  Twb_Button* FExchangeButton = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
  Twb_Editor* FQuantityEditor = nullptr;
  uint32_t FCount = 0, FPoints = 0, FCost = 0;
  uint8_t FGroup = 0;
  uint16_t FQuantity = 0;
  int32_t FRadioOff = -1, FRadioOn = -1, FSpinUpPic = -1, FSpinDownPic = -1, FFieldPic = -1, FPlusPic = -1;
  // The spin arrow pressed by the last click (1 up, 2 down), drawn pressed once.
  uint8_t FSpinPressed = 0;
};

// Command 8021: the score window, made and activated when there is none, asking the
// server for the figures.
void OpenQuizScore();
