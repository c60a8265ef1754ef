#pragma once
// The tile map of scene kind 0. So far the walk mask that characters and their
// followers test, the map size it is bounded by and the picture budget the scene
// controller gives it when the world is made.
#include <cstddef>
#include <cstdint>
#include <vector>

class TFep_Draw {
 public:
  // One bit per 16-pixel cell, eight columns to a byte: byte (cx div 8) x kMaskRows
  // + cy holds cells cx div 8 x 8 .. +7 of row cy, the leftmost in the highest bit.
  // A set bit is a blocked cell. One byte column and one row more than the largest
  // map (640 x 480 tiles of 3 x 3 cells) needs.
  static constexpr int32_t kMaskRows = 1441;
  static constexpr int32_t kMaskColumns = 241;

  TFep_Draw() : FWalkMask(static_cast<size_t>(kMaskColumns) * kMaskRows, 0) {}

  void SetPictureBudget(int32_t Bytes) { FPictureBudget = Bytes; }
  // Walk test of the 16-pixel cell (Cx, Cy): blocked outside the map, else its bit.
  bool IsBlocked(int32_t Cx, int32_t Cy) const;
  // Sets or clears the cell under the map pixel (X, Y) (X div 16 and Y div 16 toward
  // zero); nothing for a cell outside the map or pixels below -15.
  void SetBlocked(int32_t X, int32_t Y, bool Blocked);

  int32_t FPictureBudget = 0;  // bytes of the component picture cache
  int32_t FWidth = 0;          // map size in 48-pixel tiles
  int32_t FHeight = 0;
  std::vector<uint8_t> FWalkMask;
};

// Present from the world's creation to its release.
inline TFep_Draw* wb_Draw = nullptr;
