#pragma once
// The list of the mail window: pages of text rows, each with a mark box in front. A
// click on a row's text asks the server for that mail; a click on its mark box ticks
// or unticks it. The owner scrolls by setting FirstRow, sets how many rows a page
// shows, appends one mark per row it adds and reads the marks to delete mails.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/GrBasic.h"

class TFep_ListBox : public Twb_GrBasic {
 public:
  // 20 x 20, growing with its rows.
  explicit TFep_ListBox(Twb_GrBasic* parent = nullptr);

  uint8_t AutoSize = 1;
  int32_t Selected = -1;  // absolute row, -1 none
  uint8_t FontSize = 0;
  std::vector<std::string> Items;
  int32_t CharWidth = 8;
  int32_t RowHeight = 15;
  int32_t FirstRow = 0;
  int32_t PageRows = 0;  // nothing is drawn until the owner sets it
  // "0" unmarked, "1" marked; a row without an entry counts as "0".
  std::vector<std::string> Marks;

  // Rows and marks go; first row and page rows stay.
  virtual void Clear();
  // Sizes 0, 1 and 2; another value is kept but keeps the cells.
  void SetFontSize(uint8_t size);
  void SetAutoSize(bool value) { AutoSize = value ? 1 : 0; }
  void AddItem(const std::string& text);

  void Paint() override {}
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  // The mark of a row as drawn and toggled.
  const std::string& MarkOf(int32_t row) const;

 private:
  bool Shown(int32_t row) const;
};
