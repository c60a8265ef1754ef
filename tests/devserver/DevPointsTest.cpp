// The account's points at the local server: the demo account's 100 game points told
// when the mall opens; a mall basket they do not cover is refused with nothing given; a card
// top-up adds 100 and sends the role's data again with the new balance and the game
// points; the coupon's use makes the next basket cost four fifths, whose goods come
// into the bag.
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "engine/util/WireBytes.h"
#include "fixtures/RoleBlockWriter.h"
#include "net/requests/CardsRequests.h"
#include "net/requests/ItemsRequests.h"
#include "net/requests/MallRequests.h"
#include "net/requests/OtherRequests.h"

namespace {

// 50/111 with the points.
std::string GamePoints(uint32_t Points) { return std::string(1, 111) + IntToBytes(Points); }
// The basket (9F 33): item and units, pair by pair.
std::string Basket(std::initializer_list<std::pair<uint16_t, uint16_t>> Goods) {
  std::string b = "\x33";
  for (const auto& [item, units] : Goods) b += WordToBytes(item) + WordToBytes(units);
  return b;
}

TEST_F(TDevServerTest, TheAccountsPointsPayTheMallAndACardAddsToThem) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_EQ(AnswerWith(client, 30).Code, 30);
  Request(client, [](Twb_MsgSender& s) { SendRawMsg(s, std::string("\x31\x77", 2)); });
  EXPECT_EQ(AnswerWithSub(client, 50, 111).Payload, GamePoints(100));
  EXPECT_TRUE(Logged("the point mall is opened: 100 points"));

  // Four swords cost 120: refused, nothing comes into the bag.
  Request(client, [](Twb_MsgSender& s) { SendMallMsg(s, Basket({{10002, 4}})); });
  TServerMessage m = AnswerWithSub(client, 50, 95);
  EXPECT_EQ(m.Payload, (std::string{95, 2}));
  EXPECT_EQ(AnswerWithSub(client, 50, 111).Payload, GamePoints(100));
  EXPECT_TRUE(Logged("basket refused: 10002x4 for 120 of 100 points"));

  // A card of 100 points: the result, then the role's data with the balance of 200.
  Request(client, [](Twb_MsgSender& s) { SendTopUpCardRecharge(s, "1234567890", "abcdefghij", 0); });
  ASSERT_EQ(AnswerWith(client, 146).Code, 146);
  m = AnswerWith(client, 159);
  ASSERT_EQ(m.Payload.size(), kRoleLookSize + kRoleBlockSize);
  EXPECT_EQ(m.Payload.substr(kRoleLookSize + 555, 4), IntToBytes(200)) << "the stored-value balance";
  EXPECT_EQ(m.Payload.substr(38, 2), WordToBytes(1000)) << "on the map it stands on";
  EXPECT_EQ(AnswerWithSub(client, 50, 111).Payload, GamePoints(200));
  // A refresh tells the same again.
  Request(client, [](Twb_MsgSender& s) { SendRechargeRefresh(s); });
  EXPECT_EQ(AnswerWith(client, 159).Payload, m.Payload);

  // The coupon used, the same four swords cost 96 and come into the bag.
  Request(client, [](Twb_MsgSender& s) { SendUseItem(s, 63068, 0, 1, 1, 0); });
  Request(client, [](Twb_MsgSender& s) { SendMallMsg(s, Basket({{10002, 4}})); });
  m = AnswerWith(client, 36);
  std::string sword = WordToBytes(10002) + WordToBytes(0) + std::string(1, 10);
  EXPECT_EQ(m.Payload, std::string(9, '\0') + sword + sword + sword + sword);
  EXPECT_EQ(AnswerWithSub(client, 50, 95).Payload, (std::string{95, 1}));
  EXPECT_EQ(AnswerWithSub(client, 50, 111).Payload, GamePoints(104));
}

}  // namespace
