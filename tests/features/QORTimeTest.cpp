// The mini-games' interval timer against a wall clock that jumps.
#include <gtest/gtest.h>

#include "features/minigames/QORTime.h"
#include "support/SteppingClock.h"

namespace {

struct WallClockSteps : ::testing::Test {
  TSteppingClock clock;
  void SetUp() override { SetClock(&clock); }
  void TearDown() override { SetClock(nullptr); }
};

TEST_F(WallClockSteps, NeverRunTheIntervalBackwards) {
  QORTime q;
  q.StartInterval();
  clock.Advance(300);
  clock.StepWall(-1.0 / 24);  // the wall clock goes back an hour
  EXPECT_FALSE(q.IntervalPassed(400));
  clock.Advance(150);
  clock.StepWall(2.0);  // and forward two days
  EXPECT_TRUE(q.IntervalPassed(400));
}

}  // namespace
