// The local game server's sea, on request: the player boards his ship, sets sail to
// map 9804 and finds two other ships and an NPC ship around; his steering comes back
// as the ship's course. The sea headquarters' beast, depot and converter answer.
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "net/requests/AccountRequests.h"
#include "net/requests/SeaRequests.h"
#include "net/requests/ShipsRequests.h"

namespace {

using DevSea = TDevServerTest;

uint32_t Le32(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(s[at + i])) << (8 * i);
  return v;
}
uint16_t Le16(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}

TEST_F(DevSea, ThePlayerBoardsSailsAndSeesTwoOtherShips) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));

  Request(client, [](Twb_MsgSender& s) { SendShipSetSail(s, true); });  // not aboard yet: nothing
  Request(client, [](Twb_MsgSender& s) { SendSeaBoatMsg(s, 12, ""); });
  const TServerMessage boarding = AnswerWithSub(client, 186, 30);
  ASSERT_GE(boarding.Payload.size(), 7u);
  EXPECT_EQ(Le32(boarding.Payload, 1), 10001u) << "the player's own ship";
  EXPECT_EQ(static_cast<uint8_t>(boarding.Payload[5]), 3);
  EXPECT_EQ(AnswerWithSub(client, 186, 33).Code, 186);

  Request(client, [](Twb_MsgSender& s) { SendShipSetSail(s, true); });
  EXPECT_EQ(AnswerWithSub(client, 186, 25).Payload, std::string("\x19\x01", 2));
  const TServerMessage map = AnswerWith(client, 8);
  ASSERT_EQ(map.Payload.size(), 7u);
  EXPECT_EQ(Le16(map.Payload, 0), 9804);
  EXPECT_EQ(Le16(map.Payload, 2), 1318);
  EXPECT_EQ(Le16(map.Payload, 4), 4869);
  const TServerMessage around = AnswerWithSub(client, 186, 60);
  // Records: id, type, name, maximum, durability, x, y.
  std::vector<uint32_t> ids;
  for (size_t at = 1; at + 6 <= around.Payload.size();) {
    ids.push_back(Le32(around.Payload, at));
    at += 6 + static_cast<uint8_t>(around.Payload[at + 5]) + 8;
  }
  EXPECT_EQ(ids, (std::vector<uint32_t>{10001, 7001, 7002}));
  EXPECT_EQ(Le32(AnswerWithSub(client, 186, 100).Payload, 1), 100000025u);

  Request(client, [](Twb_MsgSender& s) { SendShipSteer(s, 90, 2318, 4869, 6); });
  const TServerMessage course = AnswerWithSub(client, 186, 27);
  ASSERT_EQ(course.Payload.size(), 20u);
  EXPECT_EQ(Le16(course.Payload, 5), 30100) << "a hundred units east";
  EXPECT_EQ(Le16(course.Payload, 7), 30000);
  EXPECT_EQ(Le16(course.Payload, 15), 2318);
  EXPECT_TRUE(Logged("the ship steers to 2318,4869"));
}

TEST_F(DevSea, AboardTheCaptainInvitesAWalkerHandsOutPostsAndBuysStores) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));
  Request(client, [](Twb_MsgSender& s) { SendSeaBoatMsg(s, 12, ""); });
  const std::string stores = AnswerWithSub(client, 186, 33).Payload;
  EXPECT_EQ(stores, std::string("\x21\x01\xC8\x00\x02\x3C\x00\x03\x14\x00", 10)) << "food, sailors, shells";

  // A walker accepts and comes aboard; anybody else declines.
  Request(client, [](Twb_MsgSender& s) { SendShipInvite(s, 20002); });
  EXPECT_EQ(AnswerWithSub(client, 186, 16).Payload, std::string("\x10\x22\x4E\x00\x00\x01", 6));
  EXPECT_EQ(AnswerWithSub(client, 186, 18).Payload, std::string("\x12\x22\x4E\x00\x00", 5));
  Request(client, [](Twb_MsgSender& s) { SendShipInvite(s, 777); });
  EXPECT_EQ(AnswerWithSub(client, 186, 16).Payload, std::string("\x10\x09\x03\x00\x00\x02", 6));

  // The post plan comes back as given.
  const std::string plan("\x22\x4E\x00\x00\x02\x11\x27\x00\x00\x01", 10);
  Request(client, [&](Twb_MsgSender& s) { SendShipPostPlan(s, plan); });
  EXPECT_EQ(AnswerWithSub(client, 186, 20).Payload, "\x14\x01" + plan);

  // 30 food (300) and 1 sailor (500) from the 5,000 carried: the new counts and money.
  Request(client, [](Twb_MsgSender& s) { SendShipSupplies(s, false, std::string("\x01\x1E\x00\x02\x01\x00", 6)); });
  EXPECT_EQ(AnswerWithSub(client, 186, 41).Payload,
            std::string("\x29\x68\x10\x00\x00\x01\xE6\x00\x02\x3D\x00", 11));
}

std::string SeaBeastLe(uint32_t V, int Bytes) {
  std::string out;
  for (int i = 0; i < Bytes; ++i) out += static_cast<char>((V >> (8 * i)) & 0xFF);
  return out;
}

// The "seabeast" account's sea headquarters services: the holy beast's state, its
// feeding noted at ten units a piece (the next state counts it), the depot's stock,
// and the reward and the conversion logged.
TEST_F(DevSea, TheBeastIsFedAndTheDepotAnswers) {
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
