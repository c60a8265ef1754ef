// The local game server's sea headquarters services for the "seabeast" account: the
// holy beast's state, its feeding noted at ten units a piece (the next state counts
// it), the depot's stock, and the reward and the conversion logged.
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "net/requests/AccountRequests.h"
#include "net/requests/SeaRequests.h"

namespace {

using DevSeaBeast = TDevServerTest;

std::string SeaBeastLe(uint32_t V, int Bytes) {
  std::string out;
  for (int i = 0; i < Bytes; ++i) out += static_cast<char>((V >> (8 * i)) & 0xFF);
  return out;
}

TEST_F(DevSeaBeast, TheBeastIsFedAndTheDepotAnswers) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(Connect(client));
  Request(client, [](Twb_MsgSender& s) { SendLogin(s, "seabeast", "seabeast1", ""); });
  ASSERT_EQ(Answer(client).Code, 1);
  ASSERT_EQ(Answer(client).Code, 142);
  Request(client, [](Twb_MsgSender& s) { SendEnterWorld(s, 1, ""); });
  ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));

  Request(client, [](Twb_MsgSender& s) { SendSeaBaseMsg(s, 4, ""); });
  EXPECT_EQ(AnswerWithSub(client, 194, 4).Payload, (std::string{4, 2} + SeaBeastLe(3750, 4) + SeaBeastLe(0, 4)));
  Request(client, [](Twb_MsgSender& s) { SendSeaBaseMsg(s, 5, SeaBeastLe(59001, 2) + SeaBeastLe(2, 2)); });
  EXPECT_EQ(AnswerWithSub(client, 194, 5).Payload, std::string{5} + SeaBeastLe(20, 4));
  ASSERT_TRUE(Until(client, [&] { return Logged("the holy beast fed 2 of item 59001"); }));
  Request(client, [](Twb_MsgSender& s) { SendSeaBaseMsg(s, 7, SeaBeastLe(10000, 4)); });
  ASSERT_TRUE(Until(client, [&] { return Logged("the feeding reward set to 10000 a unit"); }));
  Request(client, [](Twb_MsgSender& s) { SendSeaBaseMsg(s, 4, ""); });
  EXPECT_EQ(AnswerWithSub(client, 194, 4).Payload, (std::string{4, 2} + SeaBeastLe(3770, 4) + SeaBeastLe(10000, 4)));

  // The depot: five 7-byte records, the batteries (49054) three.
  Request(client, [](Twb_MsgSender& s) { SendSeaBaseMsg(s, 6, ""); });
  const std::string stock = AnswerWithSub(client, 194, 2).Payload;
  ASSERT_EQ(stock.size(), 1u + 5 * 7);
  EXPECT_EQ(stock.substr(8, 2), SeaBeastLe(49054, 2));
  EXPECT_EQ(stock.substr(13, 2), SeaBeastLe(3, 2));
  Request(client, [](Twb_MsgSender& s) { SendShipConvertMsg(s, 1, ""); });
  ASSERT_TRUE(Until(client, [&] { return Logged("the learned points converted"); }));
}

}  // namespace
