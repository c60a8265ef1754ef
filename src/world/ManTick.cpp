// A character's own step of the frame: its frame counter.
#include <algorithm>

#include "engine/util/FrameClock.h"
#include "world/Man.h"

void Twb_Man::Tick() {
  const uint32_t interval = FAction == 1 ? static_cast<uint32_t>(std::max(FWalkFrameInterval, 1)) : FFrameInterval;
  if (wb_NowTime - FFrameTime <= interval) return;
  FFrameTime = wb_NowTime;
  FFrame = static_cast<uint8_t>((FFrame + 1) % std::max<int>(FFrameCount, 1));
}
