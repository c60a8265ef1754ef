// The mini-games' interval timer against a wall clock that jumps.
#include <gtest/gtest.h>

#include "engine/util/QORTime.h"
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

namespace {

// A period of 0 or less has passed at once, even straight after the start.
TEST_F(WallClockSteps, AnIntervalOfNothingOrLessPassesAtOnce) {
  struct Case {
    int64_t Ms;
    bool Passed;
  } const kCases[] = {{0, true}, {-1, true}, {-5000, true}, {1, false}, {1000, false}};
  for (const Case& c : kCases) {
    QORTime q;
    q.StartInterval();
    EXPECT_EQ(q.IntervalPassed(c.Ms), c.Passed) << c.Ms;
  }
}

}  // namespace
