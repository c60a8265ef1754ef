#include "features/minigames/QORTime.h"

#include <cmath>

QORTime::QORTime() : FStart(Now()) {}

uint64_t QORTime::ElapsedMs() const {
  const double ms = std::nearbyint((Now() - FStart) * 86'400'000.0);
  return ms <= 0 ? 0 : static_cast<uint64_t>(ms);
}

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
