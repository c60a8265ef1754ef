#pragma once
// A scrollable grid of item icons whose cells the owning window lays out itself. The
// grid finds the entry under the mouse while it draws, reports presses with that
// entry's index, and opens the item description once the mouse has rested on one
// entry for more than two seconds.
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/GrBasic.h"

struct TB_GridEntry {
  uint16_t ItemNo = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
};

class TB_ItemGrid : public Twb_GrBasic {
 public:
  static constexpr uint32_t kDescriptionDelay = 2000;

  explicit TB_ItemGrid(Twb_GrBasic* parent);

  std::vector<TB_GridEntry> Entries;
  uint8_t Columns = 0;
  uint8_t RowCount = 0;
  // Cell (row, column) at Cells[row * Columns + column]: (Left, Top, Width, Height)
  // against the parent's client origin, kept in a TRect's four fields.
  std::vector<TRect> Cells;
  // 1-based number of the first entry row shown; 0 shows and hits nothing.
  uint8_t ScrollRow = 0;
  int32_t HoverIndex = 0;  // -1 once a draw found nothing
  uint32_t HoverTime = 0;
  bool DescriptionShown = false;
  std::function<void(int32_t)> OnDblClick;
  std::function<void(int32_t)> OnMouseDown;
  std::function<void(int32_t)> OnMouseUp;
  std::function<void(int32_t)> OnRightMouseDown;

  // Both at least 1; the cells all zero, the first row shown.
  void SetGrid(uint8_t columns, uint8_t rows);
  void AddItem(const TB_GridEntry& entry) { Entries.push_back(entry); }
  void DeleteItem(int32_t index);
  TB_GridEntry GetItem(int32_t index) const;
  uint16_t Count() const { return static_cast<uint16_t>(Entries.size()); }
  void Clear();
  TRect& Cell(int row, int column) { return Cells[static_cast<size_t>(row * Columns + column)]; }
  // The entry whose cell holds the mouse; -1 when none.
  int32_t CellUnderMouse() const;

  void Paint() override {}
  void Draw(Twb_MenuHandler& handler) override;
  void DblClick() override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void MouseUp(TShiftState shift, int x, int y) override;
  void RightMouseDown(TShiftState shift, int x, int y) override;

 private:
  // Counts changed without SetGrid leave the cell table too short: nothing is shown.
  bool CellsFit() const { return Cells.size() >= static_cast<size_t>(Columns) * RowCount; }
  int32_t First() const { return (ScrollRow - 1) * Columns; }
  void Fire(const std::function<void(int32_t)>& event) const;
};
