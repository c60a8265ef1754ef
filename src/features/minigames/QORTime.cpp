/*
 * Times repeated intervals in monotonic milliseconds; StartInterval may be called every frame, as
 * it does nothing until IntervalPassed has armed it again.
 */
#include "features/minigames/QORTime.h"

QORTime::QORTime() : FStart(Now()), FStartMono(Clock().MonotonicMs()) {}

uint64_t QORTime::ElapsedMs() const { return Clock().MonotonicMs() - FStartMono; }

void QORTime::StartInterval() {
  if (!FArmed) return;
  FIntervalStart = ElapsedMs();
  FArmed = false;
}

bool QORTime::IntervalPassed(uint32_t ms) {
  const uint64_t e = ElapsedMs();
  if (e < FIntervalStart || e - FIntervalStart < ms) return false;
  FArmed = true;
  return true;
}
