#pragma once
// The road through the fire-toad maze that the tests walk: the cells of a shortest
// passable way from the figure's start cell (9, 47) to the toad's cell (58, 37), the
// start cell left out.
#include <array>
#include <queue>
#include <utility>
#include <vector>

#include "features/minigames/SC_FireToadHandle.h"

namespace toad_test {

inline std::vector<std::pair<int, int>> ToadRoad() {
  std::array<std::array<std::pair<int, int>, 49>, 65> from{};
  std::array<std::array<bool, 49>, 65> seen{};
  std::queue<std::pair<int, int>> open;
  open.push({9, 47});
  seen[9][47] = true;
  while (!open.empty()) {
    const auto [c, r] = open.front();
    open.pop();
    for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int nc = c + dc, nr = r + dr;
      if (nc < 1 || nc > 64 || nr < 1 || nr > 48 || seen[nc][nr] || TSC_FireToadHandle::Burns(nc, nr)) continue;
      seen[nc][nr] = true;
      from[nc][nr] = {c, r};
      open.push({nc, nr});
    }
  }
  std::vector<std::pair<int, int>> road;
  for (std::pair<int, int> at{58, 37}; at != std::pair{9, 47}; at = from[at.first][at.second]) road.push_back(at);
  return {road.rbegin(), road.rend()};
}

// The arrow key that walks from one cell of the road to the next.
inline uint16_t ToadKey(std::pair<int, int> From, std::pair<int, int> To) {
  const int dc = To.first - From.first, dr = To.second - From.second;
  return dc > 0 ? VK_RIGHT : dc < 0 ? VK_LEFT : dr > 0 ? VK_DOWN : VK_UP;
}

}  // namespace toad_test
