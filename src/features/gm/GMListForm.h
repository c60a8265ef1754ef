#pragma once
// The frame the game master's three list windows share: 280 x 368 at (300, 64) over
// "add015", a column of at most 12 rows from y 80 (21 apart), the up and down arrows,
// the thumb beside the track and the close button. A click on a row selects it and
// runs the window's row action; the close button only hides the window.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_ScrollButton;

class TSC_GMListForm : public Twb_Form {
 public:
  static constexpr int32_t kShownRows = 12;
  explicit TSC_GMListForm(int32_t CloseX);

  // Replaces the rows (the row count follows them) and shows the window modal.
  void SetRows(std::vector<std::string> Rows);
  // Visible rows := min(12, row count - first row); focus and modal ownership.
  void ShowList();
  // Hides the window and lets go of its modal ownership.
  void HideList();

  void ScrollUp();
  void ScrollDown();
  void PlaceThumb();
  void ThumbMoved();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  // The visible row (0..11) whose rectangle holds the screen point; -1 none.
  int32_t RowAt(int X, int Y) const;

  std::vector<std::string> FRows;
  int32_t FSelected = -1;
  int32_t FVisibleRows = 0;
  int32_t FFirstRow = 0;
  int32_t FRowCount = 0;
  int32_t FTrackPicture = -1;
  Twb_Button* FUpButton = nullptr;
  Twb_Button* FDownButton = nullptr;
  Twb_ScrollButton* FThumb = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;

 protected:
  // What a click on list entry Row does besides selecting it.
  virtual void RunRow(int32_t Row) = 0;
  // The window's heading, drawn over the background; a list without one draws none.
  virtual void PaintHeading() {}
  void UpdateVisibleRows();

 private:
  int32_t FMouseX = -1, FMouseY = -1;
};
