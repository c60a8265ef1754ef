#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Clock.h"
#include "shell/Ping.h"

namespace {
struct PingTest : ::testing::Test {
  TManualClock clock;
  std::vector<std::string> sent;
  TPing ping{[this](const std::string& m) { sent.push_back(m); }};
  void SetUp() override { SetClock(&clock); }
  void TearDown() override { SetClock(nullptr); }
};
}  // namespace

TEST_F(PingTest, DisabledSendsNothing) {
  ping.Reset();
  clock.Advance(100'000);
  EXPECT_FALSE(ping.Tick());
  EXPECT_TRUE(sent.empty());
}

TEST_F(PingTest, FirstSendAThirtySecondsAfterLoginThenEveryThirty) {
  ping.FEnabled = true;
  ping.Reset();
  clock.Advance(29'999);
  EXPECT_FALSE(ping.Tick());
  clock.Advance(1);
  EXPECT_TRUE(ping.Tick());
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string("\xAA", 1));
  EXPECT_FALSE(ping.Tick());
  // A late tick sends once and counts the next period from itself.
  clock.Advance(45'000);
  EXPECT_TRUE(ping.Tick());
  clock.Advance(29'999);
  EXPECT_FALSE(ping.Tick());
  clock.Advance(1);
  EXPECT_TRUE(ping.Tick());
  EXPECT_EQ(sent.size(), 3u);
}

TEST_F(PingTest, GoesOnAcrossTheTickCountWrap) {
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
  EXPECT_EQ(sent.size(), 2u);
}
