/*
 * Moves a manual clock past a TPing and counts what it queues on a local Twb_Commute: nothing
 * while disabled, then a one-byte message for each thirty-second period, even across the wrap of
 * the tick count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/Commute.h"
#include "platform/Clock.h"
#include "shell/Ping.h"

namespace {
struct PingTest : ::testing::Test {
  TManualClock clock;
  Twb_Commute commute;
  TPing ping;
  void SetUp() override {
    // The clock and the send queue are reached through globals, so TearDown clears both before the
    // members they point at are destroyed.
    SetClock(&clock);
    wb_Commute = &commute;
  }
  void TearDown() override {
    wb_Commute = nullptr;
    SetClock(nullptr);
  }
  size_t Sent() const { return commute.FNormalQueue.size() + commute.FPriorityQueue.size(); }
};

TEST_F(PingTest, DisabledSendsNothing) {
  ping.Reset();
  clock.Advance(100'000);
  EXPECT_FALSE(ping.Tick());
  EXPECT_EQ(Sent(), 0u);
}

TEST_F(PingTest, FirstSendThirtySecondsAfterLoginThenEveryThirty) {
  ping.FEnabled = true;
  ping.Reset();
  clock.Advance(29'999);
  EXPECT_FALSE(ping.Tick());
  clock.Advance(1);
  EXPECT_TRUE(ping.Tick());
  ASSERT_EQ(commute.FNormalQueue.size(), 1u);
  EXPECT_EQ(commute.FNormalQueue.front(), std::string("\xAA", 1));
  EXPECT_FALSE(ping.Tick());
  // A late tick sends once and counts the next period from itself.
  clock.Advance(45'000);
  EXPECT_TRUE(ping.Tick());
  clock.Advance(29'999);
  EXPECT_FALSE(ping.Tick());
  clock.Advance(1);
  EXPECT_TRUE(ping.Tick());
  EXPECT_EQ(Sent(), 3u);
}

TEST_F(PingTest, GoesOnAcrossTheTickCountWrap) {
  // The count starts 10,000 below its maximum, so 20,000 ms later it reads 9,999. Only 20 seconds
  // have passed, so nothing is due yet.
  TManualClock nearWrap(46000.5, 0xFFFFFFFFull - 10'000);
  SetClock(&nearWrap);
  ping.FEnabled = true;
  ping.Reset();
  nearWrap.Advance(20'000);  // the 32-bit count has wrapped to a small number
  ASSERT_LT(GetTickCount(), ping.FLastSend);
  EXPECT_FALSE(ping.Tick());
  nearWrap.Advance(10'000);
  EXPECT_TRUE(ping.Tick());
  nearWrap.Advance(30'000);
  EXPECT_TRUE(ping.Tick());
  EXPECT_EQ(Sent(), 2u);
}

}  // namespace
