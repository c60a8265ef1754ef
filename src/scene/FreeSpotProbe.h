#pragma once
// The order in which a blocked start point looks for a free one, shared by the element
// scene (steps of one walk cell in pixels) and the house and headquarters layouts (steps
// of one grid cell). Ring k = 0, 1, ... has eight probes, each moving one coordinate of
// the last probe: one step left of the start, 2k+1 steps up, 2k+1 right, 2k+2 right,
// 2k+1 down, 2k+2 down, 2k+1 left, 2k+2 left. So a probe may keep the other coordinate
// of the ring before (the first probe of ring k+1 stands 2k+2 steps below the start).
#include <cstdint>

class TFreeSpotProbe {
 public:
  // Moves to the next probe; Dx and Dy are its offset from the start in steps.
  void Next() {
    const int32_t k = FRing;
    switch (FStep) {
      case 0: FDx = -1; break;
      case 1: FDy = -(2 * k + 1); break;
      case 2: FDx = 2 * k + 1; break;
      case 3: FDx = 2 * k + 2; break;
      case 4: FDy = 2 * k + 1; break;
      case 5: FDy = 2 * k + 2; break;
      case 6: FDx = -(2 * k + 1); break;
      default: FDx = -(2 * k + 2); break;
    }
    if (++FStep == 8) {
      FStep = 0;
      ++FRing;
    }
  }
  int32_t Dx() const { return FDx; }
  int32_t Dy() const { return FDy; }
  static constexpr int32_t kPerRing = 8;

 private:
  int32_t FRing = 0, FStep = 0;
  int32_t FDx = 0, FDy = 0;
};
