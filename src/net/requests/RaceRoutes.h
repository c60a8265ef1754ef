#pragma once
// The race course of map 6457: four routes of up to 75 checkpoints each. Kind 0 is
// the finish, 1..12 an ordinary checkpoint, 255 no checkpoint (x and y 0). The kind
// is also the number of the marker picture that shows the own role where to ride
// next, so the walk report that counts the checkpoints and the marker drawn on the
// course read the same rows.
#include <array>
#include <cstdint>

struct TRaceCheckpoint {
  int32_t X = 0;  // map pixels
  int32_t Y = 0;
  uint8_t Kind = 255;
};

inline constexpr int kRaceRoutes = 4;
inline constexpr int kRaceCheckpoints = 75;
inline constexpr uint16_t kRaceMap = 6457;

using TRaceRoutes = std::array<std::array<TRaceCheckpoint, kRaceCheckpoints>, kRaceRoutes>;

// Index [route - 1][checkpoint - 1].
extern const TRaceRoutes wb_RaceRoutes;

// Checkpoint 1..75 of route 1..4; null outside the table.
const TRaceCheckpoint* RaceCheckpointAt(int Route, int Checkpoint);
