#pragma once
// The two sluice gates of the sea headquarters (map 9857) open or close their
// channels only through the tile map's ship-blocking bits: an 11-row by 12-column
// block of tiles around each gate is rewritten from one of three barrier masks.
// Mask 0 is a broken gate (only the two ends of the band block), 1 the barred channel
// (an unbroken diagonal band) and 2 the passage of the gate's own side (a gap in the
// middle of the band).
#include <array>
#include <cstdint>

namespace sea_gates {

constexpr int32_t kRows = 11, kColumns = 12;
using TGateMask = std::array<std::array<uint8_t, kColumns>, kRows>;

// The gates' fixed positions in map pixels.
constexpr uint16_t kGate1X = 5344, kGate1Y = 5584;
constexpr uint16_t kGate2X = 4816, kGate2Y = 5966;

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
