#pragma once
// The three-number ticket: three fields of 0..31, a confirm and a close button. The
// ticket costs 300 in money (checked before the numbers); a refusal is a notice and
// leaves the window as typed; a ticket sent (84 and the three numbers) closes it. Tab
// goes round the fields. It exists only while open, one at a time.
#include <array>
#include <cstdint>

#include "ui/Form.h"

class Twb_Button;
class Twb_Editor;
class Twb_FixedLabel;

class TSC_LotteryHandle : public Twb_Form {
 public:
  TSC_LotteryHandle();
  ~TSC_LotteryHandle() override;

  static constexpr const char* kPrompt = "请输入介于0-31数字";

  void FocusField(int32_t Index);
  void ConfirmClick();
  void CloseClick();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  std::array<Twb_Editor*, 3> FFields{};
  Twb_Button* FConfirm = nullptr;
  Twb_Button* FClose = nullptr;
  Twb_FixedLabel* FPrompt = nullptr;
  std::array<int32_t, 3> FNumbers{};
  bool FClosed = false;
};

// The ticket counter's effect: the window, shown with its first field focused; a
// second opening while one is up is ignored.
void OpenLotteryTicket();
