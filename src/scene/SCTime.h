#pragma once
// The small stop-watch that paces a scene element's animation. Idle at creation;
// Start takes the tick count once while idle, and a successful IsElapsed makes it idle
// again, so the next Start begins a new interval.
//
// It measures on the platform's 32-bit millisecond tick count with unsigned
// differences, so a wrap of the count (after about 49.7 days) costs nothing: an
// interval that spans the wrap is measured like any other.
#include <cstdint>

#include "platform/Clock.h"

class TSCTime {
 public:
  TSCTime();

  // The platform's millisecond tick count.
  static uint32_t TickCount() { return GetTickCount(); }
  // While idle: the interval starts now. Timing: nothing.
  void Start();
  // True (and idle again) when at least Ms milliseconds passed since the start; false
  // otherwise, with no change.
  bool IsElapsed(uint32_t Ms);

  TDateTime FCreated = 0;  // local date and time of creation; kept, not read
  uint32_t FStartTick = 0;
  uint8_t FIdle = 1;
};
