/*
 * Times one interval per Start, whose tick IsElapsed measures from.
 */
#include "scene/SCTime.h"

TSCTime::TSCTime() : FCreated(Now()) {}

void TSCTime::Start() {
  if (FIdle != 1) return;
  FStartTick = TickCount();
  FIdle = 0;
}

bool TSCTime::IsElapsed(uint32_t Ms) {
  // Started at 0xFFFFFFF0 and read at 0x10, this gives 32.
  if (static_cast<uint32_t>(TickCount() - FStartTick) < Ms) return false;
  FIdle = 1;
  return true;
}
