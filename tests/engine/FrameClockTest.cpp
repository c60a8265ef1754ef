#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "engine/util/FrameClock.h"

namespace {

TEST(FrameClock, StartsNear432000AndFollowsTheMonotonicClock) {
  TManualClock clock;
  SetClock(&clock);
  SetFrameClockStart(432'000);
  EXPECT_EQ(GetNowTime(), 432'000u);
  clock.Advance(20);
  wb_NowTime = GetNowTime();
  EXPECT_EQ(wb_NowTime, 432'020u);
  clock.Advance(7);
  EXPECT_EQ(wb_NowTime, 432'020u);  // changes only when a tick writes it
  EXPECT_EQ(GetNowTime(), 432'027u);
  SetFrameClockStart(0);
  EXPECT_EQ(GetNowTime(), 1000u);  // not later than the start instant
  SetClock(nullptr);
}

}  // namespace
