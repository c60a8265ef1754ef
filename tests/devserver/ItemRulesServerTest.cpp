// The local game server's part of the item rules: the server's clock follows the
// world, ten seconds before the secret books' event hours end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "DevServerFixture.h"

namespace {

TEST_F(TDevServerTest, TheServerClockFollowsTheWorldAt215950) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  const TServerMessage m = AnswerWithSub(client, 169, 151);
  ASSERT_EQ(m.Code, 169);
  ASSERT_EQ(m.Payload.size(), 2u + 8u);
  EXPECT_EQ(m.Payload[1], 60);
  double clock = 0;
  std::memcpy(&clock, m.Payload.data() + 2, sizeof clock);
  const double second = (clock - std::floor(clock)) * 86'400.0;
  EXPECT_NEAR(second, 21 * 3600 + 59 * 60 + 50, 0.01);
}

}  // namespace
