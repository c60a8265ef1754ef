/*
 * Shows one page of Entries, row by row, in cells placed by the owner. Draw does the hit test and
 * keeps the result in HoverIndex; the mouse events go through Fire, which reports that stored
 * index and does not test the position again. ScrollRow chooses the page and CellsFit guards the
 * access to the cell table.
 */
#include "ui/kits/TB_ItemGrid.h"

#include "engine/util/FrameClock.h"
#include "ui/MenuHandler.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"

TB_ItemGrid::TB_ItemGrid(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  Visible = true;
  Enabled = true;
}

void TB_ItemGrid::SetGrid(uint8_t columns, uint8_t rows) {
  Columns = columns;
  RowCount = rows;
  // Zeroed cells have no width or height and so catch no mouse; the owner has to lay them out
  // again after each SetGrid.
  Cells.assign(static_cast<size_t>(columns) * rows, TRect{});
  ScrollRow = 1;
}

void TB_ItemGrid::DeleteItem(int32_t index) {
  if (index >= 0 && static_cast<size_t>(index) < Entries.size()) Entries.erase(Entries.begin() + index);
}

// An index out of range gives a blank entry, so a caller may pass one that a deletion has made
// stale.
TB_GridEntry TB_ItemGrid::GetItem(int32_t index) const {
  return index >= 0 && static_cast<size_t>(index) < Entries.size() ? Entries[static_cast<size_t>(index)]
                                                                   : TB_GridEntry{};
}

void TB_ItemGrid::Clear() {
  Entries.clear();
  HoverTime = 0;
}

int32_t TB_ItemGrid::CellUnderMouse() const {
  if (Entries.empty() || ScrollRow == 0 || !wb_MenuHandler || !CellsFit()) return -1;
  const TPoint o = ParentOrigin();
  const int32_t mx = wb_MenuHandler->MouseX, my = wb_MenuHandler->MouseY;
  for (int r = 0; r < RowCount; ++r)
    for (int c = 0; c < Columns; ++c) {
      // With 5 columns and ScrollRow 3 the page starts at entry 10, so row 1, column 2 is entry
      // 17. The indexes only rise, so the first one past the end finishes the search.
      const int32_t index = First() + r * Columns + c;
      if (index >= static_cast<int32_t>(Entries.size())) return -1;
      const TRect& cell = Cells[static_cast<size_t>(r * Columns + c)];
      const int32_t x = o.X + cell.Left, y = o.Y + cell.Top;
      // A cell's Right and Bottom hold its width and height, hence the sums.
      if (mx >= x && mx < x + cell.Right && my >= y && my < y + cell.Bottom) return index;
    }
  return -1;
}

void TB_ItemGrid::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  const int32_t hit = CellUnderMouse();
  if (Entries.empty() || Columns == 0 || RowCount == 0 || ScrollRow == 0 || !CellsFit()) return;
  if (hit >= 0) handler.Hover = this;
  const TPoint o = ParentOrigin();
  IUiGame& game = UiGame();
  // Three cases: the mouse left the entries, it reached another entry, or it rests on the same
  // one. Moving to another entry restarts the wait, and DescriptionShown keeps the description
  // from being opened again in each frame.
  if (hit < 0 && HoverIndex >= 0) {
    HoverIndex = -1;
    game.HideItemInfo();
    DescriptionShown = false;
  } else if (hit >= 0 && hit != HoverIndex) {
    HoverIndex = hit;
    HoverTime = wb_NowTime;
    DescriptionShown = false;
    game.HideItemInfo();
  } else if (hit >= 0 && !DescriptionShown && wb_NowTime - HoverTime > kDescriptionDelay) {
    // The cell table covers just the page: entry 17 on a page that starts at 10 is cell 7.
    const int32_t place = hit - First();
    const TRect& cell = Cells[static_cast<size_t>(place)];
    const TB_GridEntry& e = Entries[static_cast<size_t>(hit)];
    game.ShowItemInfo(e.ItemNo, e.Value, e.Tag, o.X + cell.Left, o.Y + cell.Top, -1);
    DescriptionShown = true;
  }
  IWidgetPaint& p = WidgetPaint();
  for (int r = 0; r < RowCount; ++r)
    for (int c = 0; c < Columns; ++c) {
      const int32_t index = First() + r * Columns + c;
      if (index >= static_cast<int32_t>(Entries.size())) return;
      const TRect& cell = Cells[static_cast<size_t>(r * Columns + c)];
      p.DrawItemIcon(o.X + cell.Left, o.Y + cell.Top, Entries[static_cast<size_t>(index)].ItemNo);
    }
}

void TB_ItemGrid::Fire(const std::function<void(int32_t)>& event) const {
  if (Enabled && !Entries.empty() && HoverIndex >= 0 && event) event(HoverIndex);
}

void TB_ItemGrid::DblClick() { Fire(OnDblClick); }
void TB_ItemGrid::MouseDown(TShiftState, int, int) { Fire(OnMouseDown); }
void TB_ItemGrid::MouseUp(TShiftState, int, int) { Fire(OnMouseUp); }
void TB_ItemGrid::RightMouseDown(TShiftState, int, int) { Fire(OnRightMouseDown); }
