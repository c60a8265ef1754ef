#pragma once
// The two sluice gates of the sea headquarters (map 9857) open or close their
// channels only through the tile map's ship-blocking bits: an 11-row by 12-column
// block of tiles around each gate is rewritten from one of three barrier masks.
// Mask 0 is a broken gate (only the two ends of the band block), 1 the barred channel
// (an unbroken diagonal band) and 2 the passage of the gate's own side (a gap in the
// middle of the band).
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/Types.h"

namespace sea_gates {

constexpr int32_t kRows = 11, kColumns = 12;
using TGateMask = std::array<std::array<uint8_t, kColumns>, kRows>;

// The gates' fixed positions in map pixels.
constexpr uint16_t kGate1X = 5344, kGate1Y = 5584;
constexpr uint16_t kGate2X = 4816, kGate2Y = 5966;

// The water of each gate's channel: no facility is placed by a click into it, and an
// attacker's small boat reports reaching a standing gate there.
inline constexpr TPoint kGateWater[2][4] = {{{5008, 5216}, {5648, 5552}, {5648, 5712}, {5520, 5760}},
                                            {{4480, 5584}, {5120, 5920}, {5120, 6096}, {4992, 6144}}};

// The nonzero winding rule over a closed polygon.
template <size_t N>
bool PolygonHolds(const TPoint (&P)[N], int32_t X, int32_t Y) {
  int winding = 0;
  for (size_t i = 0; i < N; ++i) {
    const TPoint a = P[i], b = P[(i + 1) % N];
    const int64_t cross = int64_t{b.X - a.X} * (Y - a.Y) - int64_t{X - a.X} * (b.Y - a.Y);
    if (a.Y <= Y) {
      if (b.Y > Y && cross > 0) ++winding;
    } else if (b.Y <= Y && cross < 0) {
      --winding;
    }
  }
  return winding != 0;
}

// 1 or 2 for a gate's exact position, else 0.
uint8_t GateAreaOfPosition(uint16_t X, uint16_t Y);
// The mask of the number (0 to 2); any other number gives an all-open mask.
TGateMask GateMask(uint8_t Number);
// The first tile (column, row) of the area's block; area 2 and any other area share
// one block.
void GateBlockOrigin(uint8_t Area, int32_t& Tx, int32_t& Ty);
// Clears the whole block of the area, then sets the tiles of the mask.
void ApplyGateMask(uint8_t Area, uint8_t Number);

}  // namespace sea_gates
