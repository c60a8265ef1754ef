#pragma once
// The light that runs around a ring of prize cells: fast at first, slower and slower,
// until, after its full run, it comes to rest on the drawn cell. Times are the frame
// clock's milliseconds; the owner calls Step once a frame while the light runs.
#include <cstdint>

class TSpinLight {
 public:
  // The run that always passes before the light may stop.
  static constexpr uint32_t kRun = 3'400;

  // The time between two steps after Elapsed milliseconds of the run.
  static uint32_t Interval(uint32_t Elapsed);

  // The run starts now (a new start restarts the timing from this moment).
  void Start(uint32_t Now) { FStart = FStep = Now; }
  // Moves Lit on by one (after Cells comes 1) when its interval has passed; true once
  // the run is over and Lit stands on Target.
  bool Step(uint32_t Now, uint8_t& Lit, uint8_t Target, uint8_t Cells);

  uint32_t FStart = 0;
  uint32_t FStep = 0;
};
