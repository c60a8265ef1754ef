// The walk grid of the element scene: free spots, statue footprints, battle areas.
#include <array>
#include <cstdlib>

#include "scene/FreeSpotProbe.h"
#include "scene/SC_SceneHandle.h"

namespace {

// The footprint of a statue below its cell: per row, the first and last column
// offset from its cell.
constexpr std::array<std::array<int32_t, 2>, 8> kFootprint = {{
    {-6, 5}, {-6, 5}, {-7, 5}, {-7, 6}, {-8, 7}, {-6, 5}, {-4, 3}, {-1, 0},
}};

}  // namespace

bool TSC_SceneHandle::FindFreeSpot(int32_t& X, int32_t& Y) const {
  if (X >= FPixelWidth - 1 || X < 0) X = 200;
  if (Y >= FPixelHeight - 1 || Y < 0) Y = 200;
  const int32_t x0 = X, y0 = Y;
  const auto blocked = [this](int32_t px, int32_t py) { return IsBlocked(py / kCell, px / kCell); };
  if (!blocked(x0, y0)) return true;
  // The probes of ring k, each moving one coordinate: left of the start, up, right,
  // further right, down, further down, left, further left. A start off the grid
  // (a scene smaller than the fallback point 200) may need rings that first lie
  // wholly off it before later ones reach back in. Every probe of ring k lies at
  // most 2k + 2 cells from the start, and the rows of rings k + 1 on lie more than
  // 2k + 1 cells above or below it; so once ring k reaches past the grid on every
  // side, no later probe can land on it. The cells are those of the walk test
  // (division toward zero).
  const auto past = [this, x0, y0](int32_t k) {
    const int32_t d = (2 * k + 1) * kCell;
    return (y0 - d) / kCell < 0 && (y0 + d) / kCell >= FRows && (x0 - d) / kCell < 0 && (x0 + d) / kCell >= FCols;
  };
  TFreeSpotProbe probe;
  for (int32_t k = 0;; ++k) {
    for (int32_t i = 0; i < TFreeSpotProbe::kPerRing; ++i) {
      probe.Next();
      const int32_t px = x0 + probe.Dx() * kCell, py = y0 + probe.Dy() * kCell;
      if (!blocked(px, py)) {
        X = px;
        Y = py;
        return true;
      }
    }
    if (past(k)) return false;
  }
}

void TSC_SceneHandle::BlockNpcFootprint(uint16_t Kind, uint16_t X, uint16_t Y) {
  if (Kind < 41378 || Kind > 41390) return;
  const int32_t row = Y / kCell, col = X / kCell;
  for (int32_t i = 0; i < static_cast<int32_t>(kFootprint.size()); ++i) {
    const int32_t r = row + i;
    if (r >= kGridSize) break;
    for (int32_t c = col + kFootprint[static_cast<size_t>(i)][0]; c <= col + kFootprint[static_cast<size_t>(i)][1]; ++c)
      if (c >= 0 && c < kGridSize) FWalkGrid[static_cast<size_t>(r)][static_cast<size_t>(c)] = 1;
  }
}

int32_t TSC_SceneHandle::NearestBattleArea(int32_t X, int32_t Y) const {
  int32_t best = 100000, result = 0;
  for (int32_t i = 0; i < FAreaCount && i < kAreaCount; ++i) {
    const TSC_BattleArea& a = FAreas[static_cast<size_t>(i)];
    const int32_t d = std::abs(X - a.X1) + std::abs(Y - a.Y1);
    if (d <= best) {
      best = d;
      result = i;
    }
  }
  return result;
}

bool TSC_SceneHandle::IsInAnchorSquare(uint8_t Range, int32_t X, int32_t Y, int32_t AnchorX, int32_t AnchorY) {
  // The headquarters picture cache passes its own anchor, (0, 0) until it has one.
  if (AnchorX == 0 && AnchorY == 0) return false;
  const int64_t dx = int64_t{X} - AnchorX, dy = int64_t{Y} - AnchorY;
  return dx >= 0 && dx <= Range && dy >= 0 && dy <= Range;
}
