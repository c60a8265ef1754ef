#pragma once
// The record of martial arts "目前武功记录" the server sends: one line per art the
// character has learned, with its recorded level; codes it has not learned are not
// shown but reported back to the server in one request. Ten lines a page on the
// scrolling list form; a click selects a line. Modal while open.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/ScrollForm.h"

class TOzm_RecordWugon : public TOzm_ScrollForm {
 public:
  TOzm_RecordWugon();
  ~TOzm_RecordWugon() override;

  // The opener of the record message: an empty record is said as a notice; a record
  // while the window is open is ignored; otherwise the window is made and filled.
  static void OpenWithRecord(const std::string& Payload);
  // Entries of an art code and a level (two little-endian words each); a tail shorter
  // than an entry is ignored.
  void Fill(const std::string& Payload);
  void Close() override;

  void Paint() override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  // The row slot 0..9 whose box holds the point (screen coordinates), -1 for none.
  int32_t SlotAt(int32_t X, int32_t Y) const;
  // The lines from the top on, at most a page.
  int32_t RowsShown() const;

  std::vector<std::string> FNames;
  std::vector<int32_t> FLevels;
};

