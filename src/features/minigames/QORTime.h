#pragma once
// A re-arming interval stop-watch on the wall clock: StartInterval takes the interval
// start when armed; IntervalPassed reports (and re-arms) once the interval has passed.
#include <cstdint>

#include "platform/Clock.h"

class QORTime {
 public:
  QORTime();
  void StartInterval();
  bool IntervalPassed(uint32_t ms);

 private:
  uint64_t ElapsedMs() const;
  TDateTime FStart;
  uint64_t FIntervalStart = 0;
  bool FArmed = true;
};
