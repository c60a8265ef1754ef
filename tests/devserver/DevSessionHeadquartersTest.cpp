// The demo's headquarters on the local game server: the ground's layout on entering,
// the editor opened with its stock, a layout sent agreed and kept, the store and the
// cabinet's menu.
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "fixtures/DemoHeadquarters.h"
#include "fixtures/TableBytes.h"
#include "net/requests/GameHallRequests.h"
#include "net/requests/MovementRequests.h"
#include "net/requests/OrgRequests.h"
#include "support/ByteString.h"

namespace {

TEST_F(TDevServerTest, TheHeadquartersEditorStoreAndCabinetAnswer) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(EnterDemoScene(client));
  Request(client, [](Twb_MsgSender& s) { SendWalk(s, 1400, 1100, 2); });
  ASSERT_EQ(fixtures::GetU16(AnswerWith(client, 8).Payload, 0), 9601);
  EXPECT_EQ(AnswerWithSub(client, 180, 8).Payload, ByteString({8}) + fixtures::DemoHeadquartersLayout());
  // The editor opens with the stock: stone walls first.
  Request(client, [](Twb_MsgSender& s) { SendHQRequest(s, 4, 9601, std::string(), false); });
  TServerMessage m = AnswerWithSub(client, 180, 5);
  ASSERT_GE(m.Payload.size(), 5u);
  EXPECT_EQ(m.Payload.substr(0, 5), ByteString({5, 1, 1, 20, 0}));
  // So does the spot east of the arrival, for a player of no organisation.
  Request(client, [](Twb_MsgSender& s) { SendWalk(s, 2448, 976, 2); });
  EXPECT_EQ(AnswerWithSub(client, 180, 5).Payload, m.Payload);
  // A layout sent is agreed, sent back, and shown the next time the ground is entered.
  const std::string layout = ByteString({1, 50, 70, 2, 51, 70});
  Request(client, [&](Twb_MsgSender& s) { SendHQRequest(s, 5, 9601, layout, false); });
  EXPECT_EQ(AnswerWithSub(client, 180, 6).Payload, ByteString({6, 1}));
  EXPECT_EQ(AnswerWithSub(client, 180, 8).Payload, ByteString({8}) + layout);
  Request(client, [](Twb_MsgSender& s) { SendWalk(s, 2640, 912, 2); });
  ASSERT_EQ(fixtures::GetU16(AnswerWith(client, 8).Payload, 0), 1305);
  Request(client, [](Twb_MsgSender& s) { SendWalk(s, 1400, 1100, 2); });
  ASSERT_EQ(fixtures::GetU16(AnswerWith(client, 8).Payload, 0), 9601);
  EXPECT_EQ(AnswerWithSub(client, 180, 8).Payload, ByteString({8}) + layout);
  // The store of the ground, and the cabinet's menu.
  Request(client, [](Twb_MsgSender& s) { SendHQRequest(s, 6, 9601, std::string(), false); });
  m = AnswerWithSub(client, 180, 7);
  ASSERT_GE(m.Payload.size(), 12u);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 1), 9601);
  EXPECT_EQ(m.Payload.substr(7, 5), ByteString({1, 20, 0, 7, 0}));
  Request(client, [](Twb_MsgSender& s) { SendHQRequest(s, 9, 0, std::string(1, '\0'), false); });
  EXPECT_EQ(AnswerWithSub(client, 180, 9).Payload, ByteString({9, 0, 0}));
}

// The stock spot opens the donation window's stock; a donation by slots and one by
// amount take the pieces from the bag and bring the stock again. The medicine box
// answers its contents and counts what is stored, in either width of count.
TEST_F(TDevServerTest, TheStockDonationsAndTheMedicineBoxAnswer) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(EnterDemoScene(client));
  Request(client, [](Twb_MsgSender& s) { SendWalk(s, 1400, 1100, 2); });
  ASSERT_EQ(fixtures::GetU16(AnswerWith(client, 8).Payload, 0), 9601);
  const std::string stock = ByteString({4, 0xB0, 0x04, 0, 0, 0x2C, 0x01, 0, 0, 80, 0, 0, 0, 40, 0, 0, 0});
  Request(client, [](Twb_MsgSender& s) { SendWalk(s, fixtures::kDemoHeadquartersX + 192, fixtures::kDemoHeadquartersY - 192, 2); });
  EXPECT_EQ(AnswerWithSub(client, 180, 4).Payload, stock);
  Request(client, [](Twb_MsgSender& s) {
    SendHQRequest(s, 2, 0, ByteString({0x77, 0xAC, 0, 0, 1, 0xE1, 0xAB, 0, 0, 1}), false);
  });
  EXPECT_EQ(AnswerWith(client, 11).Payload, ByteString({0x77, 0xAC, 0, 0, 1, 1}));
  EXPECT_EQ(AnswerWith(client, 11).Payload, ByteString({0xE1, 0xAB, 0, 0, 1, 1}));
  EXPECT_EQ(AnswerWithSub(client, 180, 4).Payload, stock);
  EXPECT_TRUE(Logged("donated by slots: 44151, 44001"));
  Request(client, [](Twb_MsgSender& s) { SendHQRequest(s, 14, 0, ByteString({0x77, 0xAC, 0, 0, 1, 2}), false); });
  EXPECT_EQ(AnswerWith(client, 11).Payload, ByteString({0x77, 0xAC, 0, 0, 1, 2}));
  EXPECT_EQ(AnswerWithSub(client, 180, 4).Payload, stock);
  EXPECT_TRUE(Logged("donated 2 pieces of item 44151"));

  Request(client, [](Twb_MsgSender& s) { SendGameHallMsg(s, 151, std::string()); });
  EXPECT_EQ(AnswerWithSub(client, 184, 151).Payload, ByteString({151}));
  Request(client, [](Twb_MsgSender& s) { SendGameHallMsg(s, 152, ByteString({0xDC, 0xD6, 2, 0, 0xE2, 0xD6, 1, 0})); });
  EXPECT_EQ(AnswerWithSub(client, 184, 152).Payload, ByteString({152, 0xDC, 0xD6, 2, 0, 0xE2, 0xD6, 1, 0}));
  Request(client, [](Twb_MsgSender& s) { SendGameHallMsg(s, 152, ByteString({0xDC, 0xD6, 3})); });
  EXPECT_EQ(AnswerWithSub(client, 184, 152).Payload, ByteString({152, 0xDC, 0xD6, 3, 0}));
  Request(client, [](Twb_MsgSender& s) { SendGameHallMsg(s, 151, std::string()); });
  EXPECT_EQ(AnswerWithSub(client, 184, 151).Payload, ByteString({151, 0xDC, 0xD6, 5, 0, 0xE2, 0xD6, 1, 0}));
  EXPECT_TRUE(Logged("the medicine box stores 55004 x3"));
}

}  // namespace
