#pragma once
// The element scene of scene kind 1. So far the walk grid of 20-pixel cells that
// characters and their followers test.
#include <array>
#include <cstdint>

class TSC_SceneHandle {
 public:
  static constexpr int32_t kGridSize = 350;

  // Blocked outside the scene's rows and columns, else when the cell is 1. Callers
  // pass (y div 20, x div 20). Before a scene is loaded every cell is blocked.
  bool IsBlocked(int32_t Row, int32_t Col) const {
    if (Row < 0 || Row > static_cast<int32_t>(FRows) - 1 || Col < 0 || Col > static_cast<int32_t>(FCols) - 1)
      return true;
    if (Row >= kGridSize || Col >= kGridSize) return true;
    return FWalkGrid[static_cast<size_t>(Row)][static_cast<size_t>(Col)] == 1;
  }

  uint16_t FRows = 0;  // walk grid size in cells
  uint16_t FCols = 0;
  std::array<std::array<uint8_t, kGridSize>, kGridSize> FWalkGrid{};  // [row][column], 1 blocked
};

// Present from the world's creation to its release.
inline TSC_SceneHandle* wb_SceneHandle = nullptr;
