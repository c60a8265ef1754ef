#pragma once
// The plain frame the companion windows share: a filled panel with a title, a column
// of text lines and a close button in the corner. Each window fills the lines from
// the values it holds (Refresh) whenever they change.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_CloseButton;
class Twb_FixedLabel;

class Tcs_PetLinesForm : public Twb_Form {
 public:
  static constexpr int kLines = 16;
  Tcs_PetLinesForm(const std::string& Title, int32_t X, int32_t Y, int32_t W);

  // The lines to show; lines past kLines are cut.
  void ShowLines(const std::vector<std::string>& Lines);
  // Shows the window and makes it the focus and the modal window.
  void ShowModal();
  // Hides the window and ends its modal state.
  void HideWindow();
  // Called by the close button before the window hides.
  virtual void CloseClicked() { HideWindow(); }

  void Paint() override;

  std::string FTitle;
  std::array<Twb_FixedLabel*, kLines> FLineLabels{};
  Twb_CloseButton* FCloseButton = nullptr;
};
