// The local game server's shipyard for the "shipyard" account: the ships the harbour
// lists for a sale, a market ship's parts, and its purchase under a new name, which
// takes it off the market.
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "net/requests/AccountRequests.h"
#include "net/requests/SeaRequests.h"

namespace {

using DevShipyard = TDevServerTest;

TEST_F(DevShipyard, AMarketShipIsShownBoughtAndNamed) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(Connect(client));
  Request(client, [](Twb_MsgSender& s) { SendLogin(s, "shipyard", "shipyard1", ""); });
  ASSERT_EQ(Answer(client).Code, 1);
  ASSERT_EQ(Answer(client).Code, 142);
  Request(client, [](Twb_MsgSender& s) { SendEnterWorld(s, 1, ""); });
  ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));

  // Selling: her two ships with their value.
  Request(client, [](Twb_MsgSender& s) { SendSeaBoatMsg(s, 0x1B, ""); });
  const std::string sale = AnswerWithSub(client, 186, 47).Payload;
  ASSERT_GE(sale.size(), 11u);
  EXPECT_EQ(sale.substr(1, 3), std::string("\x01\x02\x04", 3));
  EXPECT_EQ(sale.substr(4, 4), "青龙");
  EXPECT_EQ(sale.substr(8, 4), std::string("\x80\x38\x01\x00", 4)) << "80,000";

  // A market ship's parts, then its purchase.
  Request(client, [](Twb_MsgSender& s) { SendSeaBoatMsg(s, 0x44, std::string("\x07", 1)); });
  const std::string parts = AnswerWithSub(client, 186, 107).Payload;
  EXPECT_EQ(parts.substr(1, 6), std::string("\x02\x04", 2) + "追风");
  EXPECT_EQ((parts.size() - 7) % 3, 0u) << "part triples";
  Request(client, [](Twb_MsgSender& s) {
    SendSeaBoatMsg(s, 0x43, std::string("\x07\x04", 2) + "追风" + "FeiYan");
  });
  EXPECT_EQ(AnswerWithSub(client, 186, 106).Payload, std::string("\x6A\x07", 2));
}

}  // namespace
