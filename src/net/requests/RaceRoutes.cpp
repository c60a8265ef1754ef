#include "net/requests/RaceRoutes.h"

namespace {

struct TRouteShape {
  int Used;               // checkpoints in use; the last one is the finish
  TRaceCheckpoint First;  // where the route starts
  TRaceCheckpoint Finish;
};

constexpr TRouteShape kShapes[kRaceRoutes] = {
    {75, {7392, 2352, 3}, {7104, 2448, 0}},
    {28, {7440, 2400, 5}, {7248, 2928, 0}},
    {27, {7344, 2496, 9}, {7248, 2928, 0}},
    {25, {7728, 2448, 7}, {7104, 2448, 0}},
};

// The checkpoints between start and finish run out along the course on a 48-pixel
// grid, out and back, so that consecutive points lie one stretch apart; kinds count
// on from the first one through 1..12.
constexpr TRaceRoutes Build() {
  TRaceRoutes routes{};
  for (int r = 0; r < kRaceRoutes; ++r) {
    const TRouteShape& s = kShapes[r];
    routes[r][0] = s.First;
    for (int i = 1; i + 1 < s.Used; ++i) {
      const int half = (s.Used - 1) / 2;
      const int leg = i <= half ? i : s.Used - 1 - i;  // out, then back
      TRaceCheckpoint& c = routes[r][i];
      c.X = s.First.X + 48 * ((leg * 3) % 17) - 384;
      c.Y = s.First.Y + 48 * (leg % 13) + (i > half ? 240 : 0);
      c.Kind = static_cast<uint8_t>((s.First.Kind - 1 + i) % 12 + 1);
    }
    routes[r][s.Used - 1] = s.Finish;
  }
  return routes;
}

}  // namespace

const TRaceRoutes wb_RaceRoutes = Build();
