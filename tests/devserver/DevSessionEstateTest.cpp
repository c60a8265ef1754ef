// The demo's village on the local game server: the scene's northern road leads there,
// entering it brings the plot list, a tax notice and the two estate probes, whose
// answers the server checks, and the house's services; the door south leads back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DevServerFixture.h"
#include "engine/util/WireBytes.h"
#include "fixtures/TableBytes.h"
#include "net/ServerProbes.h"
#include "net/requests/MovementRequests.h"
#include "net/requests/ServiceRequests.h"

namespace {

TEST_F(TDevServerTest, TheVillageBringsItsPlotsAndTheEstateProbes) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_EQ(AnswerWith(client, 49).Code, 49);
  Request(client, [](Twb_MsgSender& s) { SendWalk(s, 1410, 890, 6); });
  ASSERT_EQ(AnswerWithSub(client, 169, 211).Code, 169);
  Request(client, [](Twb_MsgSender& s) { SendWalk(s, 1200, 410, 2); });
  TServerMessage m = AnswerWith(client, 8);
  ASSERT_EQ(m.Code, 8);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 0), 21000);
  m = AnswerWith(client, 188);
  ASSERT_EQ(m.Code, 188);
  ASSERT_EQ(m.Payload.size(), 3u + 2 * 30);
  EXPECT_EQ(m.Payload[0], 16);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 1), 21000);
  EXPECT_EQ(m.Payload[3 + 8], 7);   // the player's plot
  EXPECT_EQ(m.Payload[3 + 9], 7);   // its house style
  EXPECT_EQ(m.Payload[3 + 30 + 8], 2);
  m = AnswerWith(client, 187);
  EXPECT_EQ(m.Payload, std::string("\x0E\x08\x52\x07\x03", 5));
  EXPECT_EQ(static_cast<uint8_t>(AnswerWith(client, 188).Payload[0]), wb_probe::kEstateProbeSub);
  EXPECT_EQ(static_cast<uint8_t>(AnswerWith(client, 187).Payload[0]), wb_probe::kHouseProbeSub);
  // The bed's fee, a heart pill and the lit wish lanterns with their wishes, and the
  // bank's goods for the logistics centre.
  for (const uint8_t sub : {39, 95, 77, 75, 48})
    EXPECT_EQ(static_cast<uint8_t>(AnswerWith(client, 188).Payload[0]), sub);
  // The fee accepted: a night's rest that costs it.
  Request(client, [](Twb_MsgSender& s) { SendServiceCode23(s); });
  m = AnswerWith(client, 188);
  ASSERT_EQ(m.Payload.substr(0, 2), std::string("\x2A\x01", 2));
  EXPECT_EQ(fixtures::GetU32(m.Payload, 2), 50000u - 30);
  // The heart pill runs out over the night.
  EXPECT_EQ(AnswerWith(client, 188).Payload, std::string("\x5F\x03\x00", 3));
  // The client's answers, one right and one wrong.
  Request(client, [](Twb_MsgSender&) {
    wb_Commute->SendMsg(wb_probe::EstateProbeReply());
    wb_Commute->SendMsg(wb_probe::HouseProbeReply());
    wb_Commute->SendMsg(std::string{static_cast<char>(wb_probe::kHouseProbeReplyCode), 1, 1, 0, 0, 0, 0});
  });
  EXPECT_TRUE(Until(client, [&] { return Logged("estate probe answered wrongly"); }));
  int right = 0;
  for (const std::string& l : log) right += l.find("estate probe answered") != std::string::npos &&
                                            l.find("wrongly") == std::string::npos;
  EXPECT_EQ(right, 2);
  Request(client, [](Twb_MsgSender& s) { SendWalk(s, 1000, 1310, 4); });
  m = AnswerWith(client, 8);
  ASSERT_EQ(m.Code, 8);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 0), 1305);
}

}  // namespace

namespace {

// The spot before plot 1's door leads into its house, map 23001; the house's door
// cell leads back out below the plot.
TEST_F(TDevServerTest, TheVillageHouseHasADoorInAndOut) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(EnterDemoVillage(client));
  Request(client, [](Twb_MsgSender& s) { SendWalk(s, 195, 285, 2); });
  TServerMessage m = AnswerWith(client, 8);
  ASSERT_EQ(m.Code, 8);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 0), 23001);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 2), 528);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 4), 368);
  Request(client, [](Twb_MsgSender& s) { SendWalk(s, 340, 430, 4); });
  m = AnswerWith(client, 8);
  ASSERT_EQ(m.Code, 8);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 0), 21000);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 2), 190);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 4), 340);
}

}  // namespace

namespace {

// The village's eastern spot leads into the lantern garden, map 2808, which lights
// its lanterns with two wishes; a wish asked for opens the wish editor for its
// lantern, the text written comes back on that lantern as the own one, and the
// garden's spot leads back to the village.
TEST_F(TDevServerTest, TheLanternGardenLightsItsLanternsAndHangsAWish) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(EnterDemoVillage(client));
  Request(client, [](Twb_MsgSender& s) { SendWalk(s, 1895, 705, 2); });
  TServerMessage m = AnswerWith(client, 8);
  ASSERT_EQ(m.Code, 8);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 0), 2808);
  m = AnswerWithSub(client, 188, 77);
  EXPECT_EQ(m.Payload, std::string("\x4D\x01", 2));
  m = AnswerWithSub(client, 188, 75);
  ASSERT_GE(m.Payload.size(), 7u);
  EXPECT_EQ(m.Payload[5], 3);
  Request(client, [](Twb_MsgSender& s) { SendServiceCode3F(s, std::string(1, '\x09')); });
  m = AnswerWithSub(client, 188, 76);
  EXPECT_EQ(m.Payload, std::string("\x4C\x09", 2)) << "the wish editor for lantern 9";
  Request(client, [](Twb_MsgSender& s) { SendServiceCode3E(s, std::string(1, '\x09') + "愿岁岁平安"); });
  m = AnswerWithSub(client, 188, 74);
  ASSERT_GE(m.Payload.size(), 6u);
  EXPECT_EQ(m.Payload[5], 9);
  EXPECT_EQ(m.Payload.substr(6), "愿岁岁平安") << "the text written, in GBK as the client sent it";
  Request(client, [](Twb_MsgSender& s) { SendWalk(s, 205, 1195, 4); });
  m = AnswerWith(client, 8);
  ASSERT_EQ(m.Code, 8);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 0), 21000);
}

}  // namespace

namespace {

// Each housing request of the house windows is answered with its estate result.
TEST_F(TDevServerTest, TheHousingRequestsAreAnsweredWithTheirResults) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_EQ(AnswerWith(client, 49).Code, 49);
  struct TCase {
    const char* Name;
    std::function<void(Twb_MsgSender&)> Send;
    uint8_t Sub;
    // The answer's byte after the estate map (the result, or what it names), when
    // the answer carries a map.
    int Result;
  };
  const std::string plot = WordToBytes(21001) + "\x05";
  const TCase cases[] = {
      {"the house sold", [](Twb_MsgSender& s) { SendServiceCode03(s); }, 3, 0},
      {"a name granted", [](Twb_MsgSender& s) { SendServiceCode04(s, "Guest"); }, 4, 1},
      {"a name revoked", [](Twb_MsgSender& s) { SendServiceCode05(s, "Guest"); }, 5, 1},
      {"every grant revoked", [](Twb_MsgSender& s) { SendServiceCode06(s); }, 6, -1},
      {"the organisation granted", [](Twb_MsgSender& s) { SendFloorAuthorise1(s); }, 8, 1},
      {"the organisation revoked", [](Twb_MsgSender& s) { SendFloorAuthorise2(s); }, 8, 2},
      {"a signboard", [](Twb_MsgSender& s) { SendServiceCode09(s, std::string("\x02", 1) + "ab"); }, 9, 2},
      {"the house rented out", [](Twb_MsgSender& s) { SendServiceCode0B(s, IntToBytes(7001) + IntToBytes(900)); }, 12, -1},
      {"a loan instalment", [](Twb_MsgSender& s) { SendServiceCode0D(s); }, 14, 0},
      {"the house tax", [](Twb_MsgSender& s) { SendServiceCode0F(s, "\x88\x9F\xD9\x59\x03"); }, 15, 0},
      {"the plot sold", [plot](Twb_MsgSender& s) { SendServiceCode19(s, plot); }, 32, 5},
      {"the plot sold to a player",
       [plot](Twb_MsgSender& s) { SendServiceCode1A(s, plot + IntToBytes(7001) + IntToBytes(900)); }, 36, -1},
      {"the land tax", [plot](Twb_MsgSender& s) { SendServiceCode1E(s, plot); }, 37, 5},
      {"the purchase-order stall", [](Twb_MsgSender& s) { SendServiceCode0A(s, "\x01"); }, 17, -1},
      {"the selling stall", [](Twb_MsgSender& s) { SendServiceCode0A(s, "\x02"); }, 24, -1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Request(client, c.Send);
    const TServerMessage m = AnswerWithSub(client, 188, c.Sub);
    ASSERT_EQ(m.Code, 188);
    if (c.Result >= 0) {
      ASSERT_GT(m.Payload.size(), 3u);
      EXPECT_EQ(static_cast<uint8_t>(m.Payload[3]), c.Result);
    }
  }
  // The loan counts down from six instalments.
  Request(client, [](Twb_MsgSender& s) { SendServiceCode0D(s); });
  const TServerMessage m = AnswerWithSub(client, 188, 14);
  ASSERT_EQ(m.Payload.size(), 5u);
  EXPECT_EQ(m.Payload[4], 4);
}

}  // namespace
