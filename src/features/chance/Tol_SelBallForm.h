#pragma once
// The festival zodiac guess's pick window: the twelve signs' phrases, eight rows at a
// time beside a scroll bar; a click chooses a row, OK sends the choice (31 C0 01 and
// the sign 1..12, 0 without a choice). Any of its three buttons closes it a quarter
// of a second later.
#include <cstdint>
#include <memory>

#include "features/chance/Tol_CloseForm.h"

class Twb_Button;
class Twb_Label;
class TTol_Scroll2;

class TTol_SelBallForm : public TTol_CloseForm {
 public:
  TTol_SelBallForm();
  ~TTol_SelBallForm() override;

  static constexpr int32_t kRows = 8;

  // The list from its top; focused and modal.
  void Open();
  void Confirm();
  // Off the window stack and freed after the frame.
  void Close();

  void MouseDown(TShiftState shift, int x, int y) override;
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // The screen rectangle of the shown row Row (0..7).
  TRect RowRect(int32_t Row) const;

  Twb_Label* FTitle = nullptr;
  std::unique_ptr<TTol_Scroll2> FScroll;
  Twb_Button* FCloseButton = nullptr;
  Twb_Button* FOKButton = nullptr;
  Twb_Button* FCancelButton = nullptr;
  int32_t FSelected = -1;
  int32_t FHovered = -1;
};

// The zodiac guess's counter: the pick window, made when missing, opened.
void OpenZodiacPick();
