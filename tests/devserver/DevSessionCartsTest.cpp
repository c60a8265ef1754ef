// The demo carriage line at the local game server: a round brings coach 103 to the
// first station and coach 104 in at the map's top, then its arrival, and half a round
// later 103's departure and both coaches' removal; boarding coach 103 seats the
// player, getting off lets the player out at the station, and a late boarding is
// refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "net/requests/CartsRequests.h"
#include "support/ByteString.h"
#include "support/FakeKeys.h"

namespace {

struct DevSessionCarts : TDevServerTest {
  uint64_t now = 1000;
  sender_test::TFakeKeys keys;
  TClient client;

  void StartInWorld() {
    server = std::make_unique<TDevServer>(DemoScenario(), 0, [this](const std::string& line) { log.push_back(line); },
                                          [this] { return now; });
    client.sender.SetCheckKeys(&keys);
    ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
    ASSERT_EQ(AnswerWith(client, 30).Code, 30);
  }
  // The next cart message (185, a sub-code below 12).
  std::string NextCart() {
    for (int i = 0; i < 400; ++i) {
      const TServerMessage m = AnswerWith(client, 185);
      if (m.Code == -1) return {};
      if (!m.Payload.empty() && static_cast<uint8_t>(m.Payload[0]) < 12) return m.Payload;
    }
    return {};
  }
  void Pass(uint64_t ms) {
    now += ms;
    int polls = 0;
    Until(client, [&] { return ++polls > 3; });
  }
};

TEST_F(DevSessionCarts, ARoundOfTheTwoCoaches) {
  ASSERT_NO_FATAL_FAILURE(StartInWorld());
  Pass(1500);
  EXPECT_EQ(NextCart(), ByteString({1, 103, 0, 1, 0}));
  EXPECT_EQ(NextCart(), ByteString({6, 104, 0, 2}));
  Pass(6000);
  EXPECT_EQ(NextCart(), ByteString({2, 104, 0, 10}));
  Pass(30'000);
  EXPECT_EQ(NextCart(), ByteString({3, 103, 0, 1}));
  Pass(8000);
  EXPECT_EQ(NextCart(), ByteString({7, 103, 0}));
  EXPECT_EQ(NextCart(), ByteString({7, 104, 0}));
}

TEST_F(DevSessionCarts, BoardingAndGettingOff) {
  ASSERT_NO_FATAL_FAILURE(StartInWorld());
  Pass(1500);
  ASSERT_EQ(NextCart(), ByteString({1, 103, 0, 1, 0}));
  Request(client, [](Twb_MsgSender& s) { SendCartMsg(s, ByteString({3, 103, 0, 1, 10})); });
  // The player (the demo character 10001) takes seat 1.
  std::string seated;
  do seated = NextCart();
  while (!seated.empty() && seated[0] != 4);
  EXPECT_EQ(seated, ByteString({4, 103, 0, 0, 0x11, 0x27, 0, 0, 1}));
  Request(client, [](Twb_MsgSender& s) { SendCartMsg(s, ByteString({2, 103, 0, 1, 1})); });
  std::string off;
  do off = NextCart();
  while (!off.empty() && off[0] != 2);
  EXPECT_EQ(off, ByteString({2, 103, 0, 1, 0x11, 0x27, 0, 0, 1}));
  // After the coach left, boarding is refused.
  Pass(40'000);
  Request(client, [](Twb_MsgSender& s) { SendCartMsg(s, ByteString({3, 103, 0, 1, 10})); });
  std::string refused;
  do refused = NextCart();
  while (!refused.empty() && refused[0] != 9);
  EXPECT_EQ(refused, ByteString({9}));
}

}  // namespace

namespace {

TEST_F(DevSessionCarts, ATicketSoldComesIntoTheBagAndBoardsAlone) {
  ASSERT_NO_FATAL_FAILURE(StartInWorld());
  // One person from stop 1 to the terminal of route 1.
  Request(client, [](Twb_MsgSender& s) { SendCartMsg(s, ByteString({5, 1, 1, 10, 1})); });
  EXPECT_EQ(NextCart(), ByteString({11, 1}));
  const TServerMessage bag = AnswerWith(client, 36);
  EXPECT_EQ(bag.Payload, std::string(9, '\0') + ByteString({0x71, 0x94, 0x08, 0x51, 1}));
  // Boarding alone (kind 1) with that ticket seats the player.
  Pass(1500);
  ASSERT_EQ(NextCart(), ByteString({1, 103, 0, 1, 0}));
  Request(client, [](Twb_MsgSender& s) { SendCartMsg(s, ByteString({1, 103, 0, 1, 0x71, 0x94, 0x08, 0x51, 1})); });
  std::string seated;
  do seated = NextCart();
  while (!seated.empty() && seated[0] != 4);
  EXPECT_EQ(seated, ByteString({4, 103, 0, 0, 0x11, 0x27, 0, 0, 1}));
}

}  // namespace
