#pragma once
// A re-arming interval stop-watch: StartInterval takes the interval start when armed;
// IntervalPassed reports (and re-arms) once the interval has passed; an interval of
// 0 or less has passed at once. It keeps the date and time of its creation but
// measures on the monotonic clock, so a change of the wall clock neither stalls nor
// hurries it.
#include <cstdint>

#include "platform/Clock.h"

class QORTime {
 public:
  QORTime();
  void StartInterval();
  bool IntervalPassed(int64_t ms);

 private:
  uint64_t ElapsedMs() const;
  TDateTime FStart;
  uint64_t FStartMono;
  uint64_t FIntervalStart = 0;
  bool FArmed = true;
};
