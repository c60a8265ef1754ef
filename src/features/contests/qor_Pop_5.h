#pragma once
// The martial-arts conference pop-up, one instance while it exists: a modal window
// with a title and a few option rows, shown in one of its modes. Built are the
// conference's hero-board modes: 0 asks the history of a group's hero board, 1 opens
// the contest query window of a group, 2 exchanges a group's prize; the task, siege
// and query modes come with their features.
#include <cstdint>

#include "ui/Form.h"

class Tqor_Pop_5 : public Twb_Form {
 public:
  Tqor_Pop_5();
  ~Tqor_Pop_5() override;

  int32_t FPage = 0;  // the row count
  int32_t FSub = 0;   // the mode

  // Opens the page: the row count and the mode, shown with the focus (modal in the
  // built modes).
  void OpenPage(int32_t page, int32_t sub);
  // Ends the modal state, leaves the window stack and is freed at the next frame.
  void Close();
  // The option row (1..row count) under the screen point; 0 when none.
  int32_t RowAt(int32_t X, int32_t Y) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

 private:
  bool HeroBoardMode() const { return FSub >= 0 && FSub <= 2; }
};

// The live window, or null.
inline Tqor_Pop_5* wb_Pop5 = nullptr;

// The pop-up, made (and put on the window stack) when there is none.
Tqor_Pop_5& ConferencePopUp();
// Makes the pop-up when there is none (on the window stack) and opens the page.
void OpenConferencePage(int32_t Rows, int32_t Mode);
