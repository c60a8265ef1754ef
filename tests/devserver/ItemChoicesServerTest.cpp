// The local game server's answers to the item-use choices: a campfire placed from the
// bag stands where it was asked for, the owl brings back what its search finds, and
// the bag carries what the choices need.
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "net/requests/OtherRequests.h"
#include "support/ByteString.h"

namespace {

struct ItemChoicesServer : TDevServerTest {
  uint64_t now = 1'000'000;
  void StartWithClock(TScenario scenario) {
    server = std::make_unique<TDevServer>(
        std::move(scenario), 0, [this](const std::string& line) { log.push_back(line); }, [this] { return now; });
  }
  // The next message of the code whose first byte is sub, passing over the others (a
  // few minutes on the clock bring hundreds of walk lists).
  TServerMessage Next(TClient& client, int code, int sub) {
    for (int i = 0; i < 2000; ++i) {
      const TServerMessage m = Answer(client);
      if (m.Code == -1) return m;
      if (m.Code == code && !m.Payload.empty() && static_cast<uint8_t>(m.Payload[0]) == sub) return m;
    }
    return {};
  }
};

TEST_F(ItemChoicesServer, APlacedCampfireStandsWhereItWasAskedForAsThePlayersOwn) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  // x 0x0234, y 0x0156: the fire of the own character (10001) at that point.
  Request(client, [](Twb_MsgSender& s) { SendRawMsg(s, ByteString({0x98, 0x10, 0x34, 0x02, 0x56, 0x01})); });
  // The entry's own campfire (184/21 too) comes first and is passed over.
  const std::string fire = ByteString({21, 0x11, 0x27, 0, 0, 0x34, 0x02, 0x56, 0x01});
  TServerMessage m = Next(client, 184, 21);
  while (m.Code == 184 && m.Payload != fire) m = Next(client, 184, 21);
  EXPECT_EQ(m.Payload, fire);
  EXPECT_TRUE(Logged("a campfire is placed at 564,342"));
}

TEST_F(ItemChoicesServer, TheOwlsThreeSearchesFindTheirItemsAndTheCallBackIsOnlyLogged) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  const struct {
    uint8_t Order;
    uint16_t Item;
  } cases[] = {{1, 20301}, {2, 20201}, {3, 20101}};
  for (const auto& c : cases) {
    Request(client, [&c](Twb_MsgSender& s) { SendRawMsg(s, ByteString({0x9E, 0x33, c.Order})); });
    const TServerMessage m = Next(client, 188, 56);
    EXPECT_EQ(m.Payload, ByteString({56, static_cast<uint8_t>(c.Item & 0xFF), static_cast<uint8_t>(c.Item >> 8), 0, 0, 0, 2, 0}))
        << "order " << int{c.Order};
  }
  Request(client, [](Twb_MsgSender& s) { SendRawMsg(s, ByteString({0x9E, 0x33, 4})); });
  ASSERT_TRUE(Until(client, [&] { return Logged("the owl is called back"); }));
}

TEST_F(ItemChoicesServer, TheEntrysOwnCampfireBurnsOutAfterFourMinutes) {
  StartWithClock(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));
  const uint64_t start = now;
  now = start + 239'000;
  // A request the server answers makes it run its timed work at 239 s: no burn-out yet.
  Request(client, [](Twb_MsgSender& s) { SendRawMsg(s, ByteString({0x9E, 0x33, 4})); });
  ASSERT_TRUE(Until(client, [&] { return Logged("the owl is called back"); }));
  EXPECT_FALSE(Logged("the own campfire burns out"));
  now = start + 240'500;
  EXPECT_EQ(Next(client, 184, 25).Payload, ByteString({25, 0x11, 0x27, 0, 0}));
  EXPECT_TRUE(Logged("the own campfire burns out"));
}

TEST_F(ItemChoicesServer, AMalformedPlacementEndsTheSession) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  Request(client, [](Twb_MsgSender& s) { SendRawMsg(s, ByteString({0x98, 0x10, 0x34, 0x02, 0x56})); });
  ASSERT_TRUE(Until(client, [&] { return Logged("malformed"); }));
  EXPECT_FALSE(Logged("a campfire is placed"));
}

}  // namespace
