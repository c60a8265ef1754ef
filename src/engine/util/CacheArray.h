#pragma once
// A fixed grid of cells over the tiles around the view. When the view moves by whole
// tiles the cells shift, so tiles still in view keep their cached pictures, and the
// cells coming into view get State 0 (build again) while reusing the picture objects
// of the cells that left. The owner creates one picture object per cell, hands it
// over with SetPic and frees it itself; the array only moves the pointers.
#include <cstdint>
#include <vector>

// The base of the cached pictures the cells refer to.
class Twb_CahPic {
 public:
  virtual ~Twb_CahPic() = default;
  void SetStates(uint8_t Value) { States[0] = States[1] = States[2] = Value; }

  int32_t Index = 0;
  uint8_t States[3] = {0, 0, 0};
};

struct TCacheCell {
  uint8_t State = 0;  // 0: the picture must be built again; other values are the owner's
  Twb_CahPic* Pic = nullptr;
};

class Twb_CacheArray {
 public:
  // Both counts 3 or more, else std::invalid_argument "invalid row, col" and nothing
  // changes. New cells are zeroed.
  void SetSize(int XCount, int YCount);
  // Cell access outside the array throws std::out_of_range "invalid index".
  void SetPic(int x, int y, Twb_CahPic* Pic);
  void SetState(int x, int y, uint8_t Value);
  const TCacheCell& GetCell(int x, int y) const;

  // New origin; every cell State 0.
  void Reset(int NewOriginX, int NewOriginY);
  // As Reset, and every cell's picture gets Index 0 and States 0.
  void ResetAll(int NewOriginX, int NewOriginY);
  void Swap(int x1, int y1, int x2, int y2);
  // Shifts the cells to the new origin; cells coming into view get State 0. A move of
  // a whole width or height or more resets the array.
  void Scroll(int NewOriginX, int NewOriginY);
  // As Scroll, and the pictures of the cells coming into view get Index and States 0.
  void Scroll2(int NewOriginX, int NewOriginY);

  uint8_t Marker = 0;      // cleared by every reset and every scroll
  int32_t BorderCount = 0;  // 2 x (XCount + YCount) - 4
  int32_t Counter = 0;      // cleared by every reset
  int32_t OriginX = 0;      // tile of cell (0, 0)
  int32_t OriginY = 0;
  int32_t YCount = 0;
  int32_t XCount = 0;
  int32_t InnerCount = 0;  // (XCount - 2) x (YCount - 2)

 private:
  TCacheCell& Cell(int x, int y);
  void ScrollCells(int NewOriginX, int NewOriginY, bool clearPics);
  std::vector<TCacheCell> Cells;  // [x][y], x first
};
