// Furnishing the demo's house on the local game server: entering brings the pieces
// and the store, the furnishing spot and 9D 01 start furnishing, a layout sent is
// agreed and comes back the next time the house is entered.
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "fixtures/TableBytes.h"
#include "net/requests/HomeRequests.h"
#include "net/requests/MovementRequests.h"
#include "support/ByteString.h"

namespace {

TEST_F(TDevServerTest, TheHouseIsFurnishedAndKeepsItsNewLayout) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(EnterDemoVillage(client));
  Request(client, [](Twb_MsgSender& s) { SendWalk(s, 195, 285, 2); });
  ASSERT_EQ(fixtures::GetU16(AnswerWith(client, 8).Payload, 0), 23001);
  // The pieces (a cabinet, a bed, a bear rug, a buying stall, a bookcase, a game
  // table) and the store.
  EXPECT_EQ(AnswerWith(client, 187).Payload, ByteString({3, 0, 0, 1, 18, 19, 25, 22, 19, 69, 20, 21, 17, 22, 24, 9, 18, 21, 77, 18, 24}));
  TServerMessage m = AnswerWith(client, 187);
  ASSERT_GE(m.Payload.size(), 3u);
  EXPECT_EQ(m.Payload[0], 4);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 1), 23001);
  // The furnishing spot starts furnishing; so does asking.
  Request(client, [](Twb_MsgSender& s) { SendWalk(s, 430, 340, 2); });
  m = AnswerWith(client, 187);
  ASSERT_GE(m.Payload.size(), 4u);
  EXPECT_EQ(m.Payload.substr(0, 4), ByteString({1, 0xD9, 0x59, 1}));
  Request(client, [](Twb_MsgSender& s) { SendHouseCode(s, 1); });
  EXPECT_EQ(AnswerWith(client, 187).Payload.substr(0, 4), ByteString({1, 0xD9, 0x59, 1}));
  // A layout sent is agreed and is the house's from then on.
  Request(client, [](Twb_MsgSender& s) { SendHouseLayout(s, 2, ByteString({49, 20, 20, 1, 18, 19})); });
  EXPECT_EQ(AnswerWith(client, 187).Payload, ByteString({2, 1}));
  Request(client, [](Twb_MsgSender& s) { SendWalk(s, 340, 430, 4); });
  ASSERT_EQ(fixtures::GetU16(AnswerWith(client, 8).Payload, 0), 21000);
  Request(client, [](Twb_MsgSender& s) { SendWalk(s, 195, 285, 2); });
  ASSERT_EQ(fixtures::GetU16(AnswerWith(client, 8).Payload, 0), 23001);
  EXPECT_EQ(AnswerWith(client, 187).Payload, ByteString({3, 0, 0, 49, 20, 20, 1, 18, 19}));
}

}  // namespace
