#pragma once
// An interval timer of the own role's pills and effects and of the battle's units: a
// stop-watch whose interval start is taken once when armed, with the effect's start
// date and time, its length in seconds and whether it is running (for a firearm
// timer: loaded). It measures in 64-bit milliseconds on the monotonic clock, so it
// neither wraps nor runs backwards however long the client runs.
#include <cstdint>

#include "engine/util/StopWatch.h"
#include "platform/Clock.h"

class KTime : public TscTime {
 public:
  KTime() : FOriginMono(Clock().MonotonicMs()) {}
  // Milliseconds since creation.
  int64_t ElapsedMs() const { return static_cast<int64_t>(Clock().MonotonicMs() - FOriginMono); }
  // When armed, takes the elapsed milliseconds as the interval start and disarms.
  void StartInterval() {
    if (FArmed != 1) return;
    FIntervalStart = ElapsedMs();
    FReference = static_cast<uint32_t>(FIntervalStart);
    FArmed = 0;
  }
  // True, re-arming, once ms have passed since the interval start (since creation
  // when no interval was started).
  bool IntervalElapsed(int64_t ms) {
    if (ElapsedMs() - FIntervalStart < ms) return false;
    FArmed = 1;
    return true;
  }

  // Whether the effect's length is less than the seconds since its start, by the date
  // clock (whether it runs is the caller's to test).
  bool RunOut() const { return static_cast<double>(FDuration) < (Clock().Now() - FEffectStart) * 86400.0; }

  int64_t FIntervalStart = 0;
  TDateTime FEffectStart = 0;
  int32_t FDuration = 0;  // seconds (EffectLength)
  uint8_t FRunning = 0;   // the effect runs; a firearm timer: loaded

 private:
  uint64_t FOriginMono;
};
