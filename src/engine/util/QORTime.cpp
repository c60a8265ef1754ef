/*
 * StartInterval may be called repeatedly, as the start stays put until IntervalPassed returns
 * true.
 */
#include "engine/util/QORTime.h"

QORTime::QORTime() : FStart(Now()), FStartMono(Clock().MonotonicMs()) {}

uint64_t QORTime::ElapsedMs() const { return Clock().MonotonicMs() - FStartMono; }

void QORTime::StartInterval() {
  if (!FArmed) return;
  FIntervalStart = ElapsedMs();
  FArmed = false;
}

bool QORTime::IntervalPassed(int64_t ms) {
  const uint64_t e = ElapsedMs();
  // The first comparison keeps the unsigned subtraction from wrapping.
  if (ms > 0 && (e < FIntervalStart || e - FIntervalStart < static_cast<uint64_t>(ms))) return false;
  FArmed = true;
  return true;
}
