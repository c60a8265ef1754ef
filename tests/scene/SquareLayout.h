#pragma once
// A layout whose cells are 16-pixel squares, with a set of blocked cells.
#include <cstdint>
#include <set>
#include <utility>

#include "scene/MapCtrl.h"

class TSquareLayout : public Twb_MapCtrl::ILayoutCells {
 public:
  void PixelToCell(int32_t X, int32_t Y, int32_t& C1, int32_t& C2) const override {
    C1 = X / 16;
    C2 = Y / 16;
  }
  void CellToPixel(int32_t C1, int32_t C2, int32_t& X, int32_t& Y) const override {
    X = C1 * 16;
    Y = C2 * 16;
  }
  bool IsBlockedCell(int32_t C1, int32_t C2) const override { return Blocked.count({C1, C2}) > 0; }
  std::set<std::pair<int32_t, int32_t>> Blocked;
};
