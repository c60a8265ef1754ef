#pragma once
// The sect help pages: a modal page window of questions with numbered answers
// (TOzm_Simulate), the example pop-up of a page (TOzm_SimulatePop) and the closing
// text (TOzm_MessageForm), whose OK lets the command panel go on with the command the
// help stood before.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/sects/SimulatePages.h"
#include "ui/Form.h"
#include "ui/PopForm.h"

class Twb_Button;

class TOzm_SimulatePop : public Twb_PopForm {
 public:
  TOzm_SimulatePop();
  ~TOzm_SimulatePop() override;
  TSimulateExample FExample;
  void Paint() override;
  void MouseDown(TShiftState, int, int) override {}

 private:
  int32_t FBackground = -1;
};

class TOzm_Simulate : public Twb_Form {
 public:
  static constexpr int32_t kLeft = 200, kTop = 30, kWidth = 500, kHeight = 479;
  explicit TOzm_Simulate(uint8_t Mode = 1);
  ~TOzm_Simulate() override;

  uint8_t FMode = 1;
  std::vector<TSimulatePage> FPages;
  TSimulateHistory FHistory;
  std::array<TSimulateOption, TSimulatePage::kOptions> FOptions{};

  // Reads the pages, places the first and shows it modal. Without a page there is
  // nothing to walk: the help closes and the command goes on (logged).
  void Open();
  // Reads "dat\Simulate.dat" from the data folder.
  void LoadPages();
  void LayoutPage();
  int32_t CurrentPage() const { return FHistory.Current(); }
  // The option (0..4) whose rectangle holds the point (screen coordinates), -1 when none.
  int32_t OptionAt(int32_t X, int32_t Y) const;
  void MouseDown(TShiftState Shift, int X, int Y) override;
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  // Takes the window and its pop-up off the stack and frees them.
  void CloseWindow();

 private:
  void ShowExample();
  int32_t FBackground = -1, FPlate = -1;
};

class TOzm_MessageForm : public Twb_Form {
 public:
  TOzm_MessageForm();
  ~TOzm_MessageForm() override;
  std::string FText;
  void ShowText(const std::string& Text);
  // OK: the window goes and the pending command of the panel goes on.
  void OK();
  void Paint() override;

 private:
  int32_t FBackground = -1;
  Twb_Button* FOK = nullptr;
};

