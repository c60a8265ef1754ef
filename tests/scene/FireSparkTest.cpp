// The map view's firework sparks on a manual clock: the motion rows, the first fall
// of row 2, the speed-0 spark, the step rate and the frames of old groups.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/util/FrameClock.h"
#include "platform/Random.h"
#include "scene/Ozm_Fire.h"

namespace {

class FireSparks : public ::testing::Test {
 protected:
  void SetUp() override {
    wb_NowTime = 1'000'000;
    SetRandSeed(5);
  }
  // Steps of 40 ms.
  void Steps(TOzm_Fire& F, int N, int32_t Age = 10) {
    for (int i = 0; i < N; ++i) {
      wb_NowTime += 40;
      F.Step(Age);
    }
  }
};

TEST_F(FireSparks, RowsGiveTheirMotionValues) {
  struct {
    uint8_t Row;
    uint8_t Spread, Mode, Gravity;
    int32_t FirstDrop;
    int16_t SpeedAdd, Lift;
  } rows[] = {{1, 5, 0, 0, 400, 1, 1}, {2, 20, 1, 1, 300, 1, 1}, {3, 20, 0, 1, 200, 1, 1},
              {4, 1, 0, 1, 200, 15, 1}, {5, 1, 0, 0, 400, 5, 5}};
  for (const auto& r : rows) {
    TOzm_Fire f(1, 100, 100, r.Row);
    EXPECT_EQ(f.FSpread, r.Spread);
    EXPECT_EQ(f.FMode, r.Mode);
    EXPECT_EQ(f.FGravity, r.Gravity);
    EXPECT_EQ(f.FFirstDrop, r.FirstDrop);
    EXPECT_EQ(f.FSpeedAdd, r.SpeedAdd);
    EXPECT_EQ(f.FLift, r.Lift);
    EXPECT_LT(f.FSpeed, r.Spread);
    EXPECT_GE(f.FCentreX, 100);
    EXPECT_LT(f.FCentreX, 102);
    EXPECT_GE(f.FCentreY, 100);
    EXPECT_LT(f.FCentreY, 110);
    // Before the first step there is nothing to draw.
    EXPECT_TRUE(f.FSrcRect.IsEmpty());
  }
}

TEST_F(FireSparks, ASparkOfSpeedZeroNeverMoves) {
  TOzm_Fire f(2, 300, 200, 4);
  ASSERT_EQ(f.FSpeed, 0);
  const int32_t x = f.FX, y = f.FY;
  Steps(f, 50);
  EXPECT_EQ(f.FX, x);
  EXPECT_EQ(f.FY, y);
  EXPECT_EQ(f.FRadius, 0);
  // It still shows frames of its kind's 20 x 22 cells.
  EXPECT_EQ(f.FSrcRect.Width(), 20);
  EXPECT_EQ(f.FSrcRect.Height(), 22);
}

TEST_F(FireSparks, ARowTwoSparkFallsThreeHundredPixelsPlusItsSpreadBeforeItsFirstBounce) {
  for (int seed = 1; seed <= 30; ++seed) {
    SetRandSeed(static_cast<uint32_t>(seed));
    TOzm_Fire f(3, 500, 100, 2);
    f.FSpeed += f.FSpeedAdd;  // as the group does
    const int32_t centreY = f.FCentreY;
    int32_t lowest = centreY;
    for (int i = 0; i < 5000 && f.FFirstFall; ++i) {
      wb_NowTime += 40;
      f.Step(10);
      if (f.FFirstFall) lowest = std::max(lowest, f.FY);
    }
    ASSERT_FALSE(f.FFirstFall) << seed;
    // The bounce line: the start, 300 pixels, and the vertical spread (half the height
    // offset) of the step that reached it; nothing fell below it before.
    const double spread = (f.FH - f.FBaseH) / 2.0;
    EXPECT_EQ(f.FY, static_cast<int32_t>(std::trunc(centreY + spread + 300))) << seed;
    EXPECT_EQ(f.FCentreY, f.FY);
    EXPECT_EQ(f.FRadius, 0);
    EXPECT_LT(lowest, static_cast<int32_t>(std::trunc(centreY + 300 + std::abs(spread))) + 1) << seed;
  }
}

TEST_F(FireSparks, ABounceHalvesSpeedAndLift) {
  TOzm_Fire f(1, 0, 0, 3);
  f.FSpeed = 9;
  f.FLift = 7;
  const int32_t speed = f.FSpeed;
  for (int i = 0; i < 2000 && f.FSpeed == speed; ++i) Steps(f, 1);
  EXPECT_EQ(f.FSpeed, 4);
  EXPECT_EQ(f.FLift, 3);
  EXPECT_EQ(f.FRadius, 0);
}

TEST_F(FireSparks, AtMostOneStepPer30Ms) {
  TOzm_Fire f(5, 0, 0, 1);
  f.FSpeed = 4;
  wb_NowTime += 31;
  f.Step(1);
  EXPECT_EQ(f.FRadius, 4);
  wb_NowTime += 30;
  f.Step(1);
  EXPECT_EQ(f.FRadius, 4);
  wb_NowTime += 1;
  f.Step(1);
  EXPECT_EQ(f.FRadius, 8);
}

TEST_F(FireSparks, OldGroupsShowTheLastFrame) {
  TOzm_Fire f(1, 0, 0, 1);
  for (int i = 0; i < 50; ++i) {
    f.PickFrame(91);
    EXPECT_EQ(f.FFrame, 15);
    f.PickFrame(10);
    EXPECT_LT(f.FFrame, 15);
  }
  f.SetFrameRect();
  EXPECT_EQ(f.FSrcRect.Left, f.FFrame * 36);
  EXPECT_EQ(f.FSrcRect.Height(), 35);
}

}  // namespace
