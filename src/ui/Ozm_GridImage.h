#pragma once
// One cell of an item grid: it draws the item of its slot in the grid's current tab,
// carries the mouse for its grid (drag, release, right press) and shows the item's
// description once the mouse has rested on it long enough. Cells are children of the
// grid but placed in the coordinates of the grid's window.
#include <cstdint>

#include "ui/RestingImage.h"

class TOzm_Grid;
struct TOzm_GridItem;

class TOzm_GridImage : public Twb_RestingImage {
 public:
  // Made by the grid's layouts only.
  explicit TOzm_GridImage(TOzm_Grid* grid);

  int32_t Column = 0;
  int32_t Row = 0;  // among the visible rows

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  // The drag starts only from a cell that shows an item now.
  void MouseDown(TShiftState shift, int x, int y) override;
  void DblClick() override;
  void MouseUp(TShiftState shift, int x, int y) override;
  void RightMouseDown(TShiftState shift, int x, int y) override;

  TOzm_Grid* Grid() const;
  // The slot number the cell shows in the grid's current tab.
  int32_t SlotNo() const;
  // That slot; null when the tab has no such slot.
  TOzm_GridItem* Slot() const;
};
