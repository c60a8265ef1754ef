// Stop-watches against a wall clock that jumps, and padding limits and account names
// that do not fit an integer.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/util/StopWatch.h"
#include "engine/util/TextUtils.h"
#include "support/SteppingClock.h"

namespace {

struct WallClockSteps : ::testing::Test {
  TSteppingClock clock;
  void SetUp() override { SetClock(&clock); }
  void TearDown() override { SetClock(nullptr); }
};

TEST_F(WallClockSteps, NeverRunTheStopWatchesBackwards) {
  TscTime t;
  TscTime_New n;
  n.Reset();
  t.Start();
  clock.Advance(300);
  clock.StepWall(-1.0 / 24);  // the wall clock goes back an hour
  EXPECT_EQ(t.Elapsed(), 300u);
  EXPECT_NO_THROW(EXPECT_FALSE(t.IsElapsed(400)));
  EXPECT_EQ(n.Elapsed(), 300);
  clock.Advance(150);
  clock.StepWall(2.0);  // and forward two days
  EXPECT_TRUE(t.IsElapsed(400));
  EXPECT_FALSE(n.IsElapsed(5000));
  EXPECT_EQ(n.Elapsed(), 450);
  n.Clear();
  EXPECT_TRUE(n.IsElapsed(5000));
}

TEST(TextUtilsLimits, PaddingDigitsAndAccountNumbers) {
  std::string r = "keep";
  EXPECT_THROW(AppendZeroPadded("P", 1, 9, r), std::out_of_range);
  EXPECT_EQ(r, "keep");
  AppendZeroPadded("P", 12, 3, r);  // below 5 digits: eight
  EXPECT_EQ(r, "P00000012");
  AppendZeroPadded("P", 12, 5, r);
  EXPECT_EQ(r, "P00012");

  const struct {
    const char* name;
    const char* out;
  } cases[] = {
      {"99999999999", "99999999999"},  // no integer: kept, never p00000000
      {"999999999", "p999999999"},
      {" 123 ", "p00000123"},
      {"0", "p00000000"},
      {"", "p00000000"},  // an empty text counts as numeric
  };
  for (const auto& c : cases) EXPECT_EQ(NormalizeAccountName(c.name, "p"), c.out) << c.name;
}

}  // namespace
