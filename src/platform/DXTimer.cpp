/*
 * Registers the timer with the application while it is enabled and calls its handler once the
 * interval has passed.
 */
#include "platform/DXTimer.h"

#include "platform/Application.h"
#include "platform/Clock.h"

TDXTimer::~TDXTimer() {
  if (FEnabled && Application) Application->UnregisterTimer(this);
}

void TDXTimer::SetEnabled(bool enabled) {
  if (enabled == FEnabled) return;
  FEnabled = enabled;
  if (!Application) return;
  if (enabled) {
    FLastTick = GetTickCount();
    Application->RegisterTimer(this);
  } else {
    Application->UnregisterTimer(this);
  }
}

uint32_t TDXTimer::TimeToNextTick(uint32_t now) const {
  const uint32_t elapsed = now - FLastTick;  // wraps like the tick count
  return elapsed >= FInterval ? 0 : FInterval - elapsed;
}

bool TDXTimer::FireIfDue(uint32_t now) {
  const uint32_t elapsed = now - FLastTick;
  if (!FEnabled || elapsed < FInterval) return false;
  // The next interval counts from now, not from the due time: 50 ms at interval 20 give a lag
  // count of 2 and drop the other 10.
  FLastTick = now;
  if (CountsFrames && Application) Application->CountFrame();
  if (OnTimer) OnTimer(static_cast<int>(elapsed / FInterval));
  return true;
}
