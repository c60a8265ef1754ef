/*
 * Rewrites the ship-blocking bits around a sluice gate from small tables of column runs.
 * ApplyGateMask takes the block's first tile from GateBlockOrigin, lets GateMask expand one table
 * into a full grid of zeros and ones, and writes that grid to the tile map. GateAreaOfPosition
 * stands apart and turns a gate's position into its area number. Nothing is remembered between
 * calls, so the tile map alone holds the current state.
 */
#include "features/ships/SeaZoneGates.h"

#include "scene/Fep_Draw.h"

namespace sea_gates {
namespace {

struct TSpan {
  int8_t From, To;  // columns, inclusive; From -1: an empty row
};
using TMaskRows = std::array<std::array<TSpan, 2>, kRows>;

constexpr TSpan kNone{-1, -1};
// Columns set per row of the three masks (at most two runs a row).
constexpr TMaskRows kBroken = {{{kNone, kNone},
                                {TSpan{1, 1}, kNone},
                                {TSpan{0, 2}, kNone},
                                {TSpan{0, 2}, kNone},
                                {TSpan{0, 2}, kNone},
                                {TSpan{1, 2}, kNone},
                                {kNone, kNone},
                                {TSpan{9, 11}, kNone},
                                {TSpan{9, 11}, kNone},
                                {TSpan{9, 11}, kNone},
                                {kNone, kNone}}};
// Neighbouring rows must share columns or the band gets a hole: row 4 covers 0 to 6 and row 5
// covers 2 to 10, so 2 to 6 are blocked in both.
constexpr TMaskRows kBarred = {{{TSpan{0, 1}, kNone},
                                {TSpan{0, 3}, kNone},
                                {TSpan{0, 3}, kNone},
                                {TSpan{0, 4}, kNone},
                                {TSpan{0, 6}, kNone},
                                {TSpan{2, 10}, kNone},
                                {TSpan{4, 11}, kNone},
                                {TSpan{6, 11}, kNone},
                                {TSpan{7, 11}, kNone},
                                {TSpan{9, 11}, kNone},
                                {kNone, kNone}}};
// Rows 4 and 5 need both runs; row 4 blocks 0 to 4 and 10 to 11, which leaves columns 5 to 9 open.
constexpr TMaskRows kPassage = {{{TSpan{0, 2}, kNone},
                                 {TSpan{0, 4}, kNone},
                                 {TSpan{0, 4}, kNone},
                                 {TSpan{0, 4}, kNone},
                                 {TSpan{0, 4}, TSpan{10, 11}},
                                 {TSpan{1, 3}, TSpan{10, 11}},
                                 {TSpan{10, 11}, kNone},
                                 {TSpan{9, 11}, kNone},
                                 {TSpan{9, 11}, kNone},
                                 {TSpan{9, 11}, kNone},
                                 {kNone, kNone}}};

}  // namespace

uint8_t GateAreaOfPosition(uint16_t X, uint16_t Y) {
  if (X == kGate1X && Y == kGate1Y) return 1;
  if (X == kGate2X && Y == kGate2Y) return 2;
  return 0;
}

TGateMask GateMask(uint8_t Number) {
  TGateMask mask{};
  const TMaskRows* rows = Number == 0 ? &kBroken : Number == 1 ? &kBarred : Number == 2 ? &kPassage : nullptr;
  if (!rows) return mask;
  // The test of From inside the loop condition keeps an empty run out: {-1, -1} would otherwise
  // pass once with c = -1 and index outside the row.
  for (int32_t r = 0; r < kRows; ++r)
    for (const TSpan& s : (*rows)[static_cast<size_t>(r)])
      for (int32_t c = s.From; s.From >= 0 && c <= s.To; ++c) mask[static_cast<size_t>(r)][static_cast<size_t>(c)] = 1;
  return mask;
}

void GateBlockOrigin(uint8_t Area, int32_t& Tx, int32_t& Ty) {
  Tx = Area == 1 ? 105 : 94;
  Ty = Area == 1 ? 109 : 117;
}

void ApplyGateMask(uint8_t Area, uint8_t Number) {
  TFep_Draw* map = wb_Draw;
  if (!map) return;
  int32_t tx = 0, ty = 0;
  GateBlockOrigin(Area, tx, ty);
  const TGateMask mask = GateMask(Number);
  // Zeros are written as well as ones, since a tile blocked by the earlier mask has to be freed
  // when the new one leaves it open.
  for (int32_t r = 0; r < kRows; ++r)
    for (int32_t c = 0; c < kColumns; ++c)
      map->SetShipBlocked(tx + c, ty + r, mask[static_cast<size_t>(r)][static_cast<size_t>(c)] != 0);
}

}  // namespace sea_gates
