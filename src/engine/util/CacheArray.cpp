/*
 * Stores the grid as one flat vector and scrolls it by exchanging whole cells, so a scroll neither
 * loses nor doubles a picture pointer. Both scrolls share one routine: it shifts columns, then
 * rows, then marks the exposed cells, or resets everything when the old and new views do not
 * overlap. SetSize must come first, since cell access on the empty grid throws.
 */
#include "engine/util/CacheArray.h"

#include <stdexcept>
#include <utility>

namespace {
void ClearPic(Twb_CahPic* pic) {
  if (pic == nullptr) return;
  pic->Index = 0;
  pic->SetStates(0);
}
}  // namespace

void Twb_CacheArray::SetSize(int NewXCount, int NewYCount) {
  if (NewXCount < 3 || NewYCount < 3) throw std::invalid_argument("invalid row, col");
  // Earlier picture pointers are dropped here without being freed; the origin, Marker and Counter
  // keep their values.
  Cells.assign(static_cast<size_t>(NewXCount) * static_cast<size_t>(NewYCount), TCacheCell{});
  XCount = NewXCount;
  YCount = NewYCount;
  // Each corner lies on two edges, hence the 4: a 5 x 4 grid has 14 border and 6 inner cells.
  BorderCount = 2 * (XCount + YCount) - 4;
  InnerCount = (XCount - 2) * (YCount - 2);
}

TCacheCell& Twb_CacheArray::Cell(int x, int y) {
  if (x < 0 || x >= XCount || y < 0 || y >= YCount) throw std::out_of_range("invalid index");
  return Cells[static_cast<size_t>(x) * static_cast<size_t>(YCount) + static_cast<size_t>(y)];
}

void Twb_CacheArray::SetPic(int x, int y, Twb_CahPic* Pic) { Cell(x, y).Pic = Pic; }

void Twb_CacheArray::SetState(int x, int y, uint8_t Value) { Cell(x, y).State = Value; }

const TCacheCell& Twb_CacheArray::GetCell(int x, int y) const {
  return const_cast<Twb_CacheArray*>(this)->Cell(x, y);
}

void Twb_CacheArray::Reset(int NewOriginX, int NewOriginY) {
  OriginX = NewOriginX;
  OriginY = NewOriginY;
  Marker = 0;
  Counter = 0;
  for (auto& c : Cells) c.State = 0;
}

void Twb_CacheArray::ResetAll(int NewOriginX, int NewOriginY) {
  Reset(NewOriginX, NewOriginY);
  for (auto& c : Cells) ClearPic(c.Pic);
}

void Twb_CacheArray::Swap(int x1, int y1, int x2, int y2) { std::swap(Cell(x1, y1), Cell(x2, y2)); }

void Twb_CacheArray::Scroll(int NewOriginX, int NewOriginY) { ScrollCells(NewOriginX, NewOriginY, false); }

void Twb_CacheArray::Scroll2(int NewOriginX, int NewOriginY) { ScrollCells(NewOriginX, NewOriginY, true); }

void Twb_CacheArray::ScrollCells(int NewOriginX, int NewOriginY, bool clearPics) {
  // Taken in 64 bits, as the difference of two distant origins can overflow an int.
  const int64_t dx = static_cast<int64_t>(NewOriginX) - OriginX;
  const int64_t dy = static_cast<int64_t>(NewOriginY) - OriginY;
  if (dx <= -XCount || dx >= XCount || dy <= -YCount || dy >= YCount) {
    clearPics ? ResetAll(NewOriginX, NewOriginY) : Reset(NewOriginX, NewOriginY);
    return;
  }
  const int sx = static_cast<int>(dx), sy = static_cast<int>(dy);
  // Exchanging pairs in this order leaves cell [x] holding what [x + dx] held; the
  // cells that scrolled out collect in the columns (rows) coming into view.
  if (sx > 0) {
    // With XCount 5 and sx 2, columns 0 1 2 3 4 end as 2 3 4 1 0.
    for (int x = sx; x < XCount; ++x)
      for (int y = 0; y < YCount; ++y) Swap(x - sx, y, x, y);
  } else if (sx < 0) {
    for (int x = XCount - 1; x >= -sx; --x)
      for (int y = 0; y < YCount; ++y) Swap(x + sx, y, x, y);
  }
  if (sy > 0) {
    for (int y = sy; y < YCount; ++y)
      for (int x = 0; x < XCount; ++x) Swap(x, y - sy, x, y);
  } else if (sy < 0) {
    for (int y = YCount - 1; y >= -sy; --y)
      for (int x = 0; x < XCount; ++x) Swap(x, y + sy, x, y);
  }
  for (int x = 0; x < XCount; ++x) {
    // In that example columns 3 and 4 are new.
    const bool newColumn = (sx > 0 && x >= XCount - sx) || (sx < 0 && x < -sx);
    for (int y = 0; y < YCount; ++y) {
      const bool newRow = (sy > 0 && y >= YCount - sy) || (sy < 0 && y < -sy);
      if (!newColumn && !newRow) continue;
      TCacheCell& c = Cell(x, y);
      c.State = 0;
      if (clearPics) ClearPic(c.Pic);
    }
  }
  OriginX = NewOriginX;
  OriginY = NewOriginY;
  // Unlike a reset, a partial shift leaves Counter as it was.
  Marker = 0;
}
