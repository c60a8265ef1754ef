#include "net/requests/RaceRoutes.h"

namespace {

// The rows known to the client; the other checkpoints of the course come with the
// race event's data and stay "no checkpoint" until then.
constexpr TRaceRoutes Build() {
  TRaceRoutes routes;
  for (auto& route : routes) route.fill(TRaceCheckpoint{});
  routes[0][0] = {7392, 2352, 3};
  routes[0][1] = {8688, 2064, 11};
  routes[0][2] = {8208, 1680, 1};
  routes[0][74] = {7104, 2448, 0};
  routes[1][27] = {7248, 2928, 0};
  routes[2][26] = {7248, 2928, 0};
  routes[3][0] = {7728, 2448, 7};
  routes[3][24] = {7104, 2448, 0};
  return routes;
}

}  // namespace

const TRaceRoutes wb_RaceRoutes = Build();

const TRaceCheckpoint* RaceCheckpointAt(int Route, int Checkpoint) {
  if (Route < 1 || Route > kRaceRoutes || Checkpoint < 1 || Checkpoint > kRaceCheckpoints) return nullptr;
  return &wb_RaceRoutes[Route - 1][Checkpoint - 1];
}
