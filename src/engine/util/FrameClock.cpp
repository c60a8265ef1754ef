#include "engine/util/FrameClock.h"

#include "platform/Clock.h"

uint32_t wb_NowTime = 0;

namespace {
// Taken on the monotonic clock so that a change of the wall clock cannot move it.
int64_t gStartMs = 0;
bool gStarted = false;
}  // namespace

void SetFrameClockStart(uint32_t msBeforeNow) {
  gStartMs = static_cast<int64_t>(Clock().MonotonicMs()) - msBeforeNow;
  gStarted = true;
}

uint32_t GetNowTime() {
  if (!gStarted) SetFrameClockStart(432'000);
  const int64_t d = static_cast<int64_t>(Clock().MonotonicMs()) - gStartMs;
  if (d <= 0) return 1000;
  return static_cast<uint32_t>(d);
}
