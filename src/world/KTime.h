#pragma once
// An interval timer of the own role's pills and effects: a stop-watch whose interval
// start is taken once when armed, with the effect's start date and time, its length
// in seconds and whether it is running.
#include <cstdint>

#include "engine/util/StopWatch.h"
#include "platform/Clock.h"

class KTime : public TscTime {
 public:
  // When armed, takes the elapsed milliseconds as the interval start and disarms.
  void StartInterval() { Start(); }

  TDateTime FEffectStart = 0;
  int32_t FDuration = 0;  // seconds
  uint8_t FRunning = 0;
};
