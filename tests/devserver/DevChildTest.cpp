// The local game server answers the own child's requests: the nursery's visit list
// with the visit times, items given, taken and put on, the new name, the skills and
// the kept resources; the own child's bag follows its record after the world.
#include <gtest/gtest.h>

#include "DevServerFixture.h"
#include "devserver/features/children/Children.h"
#include "fixtures/TableBytes.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/SeaRequests.h"

namespace {

constexpr uint32_t kChildOfOwn = 10001u + 30000000u;

// The next 191 answer of the sub-code.
TServerMessage ChildAnswer(TDevServerTest& t, TDevServerTest::TClient& client, uint8_t sub) {
  for (int i = 0; i < 50; ++i) {
    TServerMessage m = t.AnswerWith(client, 191);
    if (m.Code != 191) return m;
    if (!m.Payload.empty() && static_cast<uint8_t>(m.Payload[0]) == sub) return m;
  }
  return {};
}

std::string Entry(uint16_t item, uint16_t value, uint8_t tag) {
  return std::string{static_cast<char>(item & 0xFF), static_cast<char>(item >> 8), static_cast<char>(value & 0xFF),
                     static_cast<char>(value >> 8), static_cast<char>(tag)};
}

TEST_F(TDevServerTest, TheOwnChildsRequestsAreAnswered) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  // The bag: the carrier, a hat, six pieces of wood, a pick, a hoe and five seeds.
  TServerMessage m = ChildAnswer(*this, client, 74);
  ASSERT_EQ(m.Payload.size(), 2u + 6 * 4u);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 2), 58415);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 12), 6);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 14), 45007);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 18), 45014);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 22), 44211);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 24), 5);

  Request(client, [](Twb_MsgSender& s) { SendChildMsg(s, 6, ""); });
  m = ChildAnswer(*this, client, 67);
  ASSERT_EQ(m.Payload.size(), 2u + 3 * 63u);
  EXPECT_EQ(m.Payload[1], 3);
  m = ChildAnswer(*this, client, 84);
  ASSERT_EQ(m.Payload.size(), 2u + 18u);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 2), 21);

  Request(client, [](Twb_MsgSender& s) { SendChildMsg(s, 8, Entry(10001, 0, 10) + Entry(10004, 0, 1)); });
  m = ChildAnswer(*this, client, 69);
  EXPECT_EQ(m.Payload.substr(1), Entry(10001, 0, 10) + Entry(10004, 0, 1));
  Request(client, [](Twb_MsgSender& s) { SendChildMsg(s, 9, Entry(44151, 0, 1)); });
  m = ChildAnswer(*this, client, 70);
  EXPECT_EQ(m.Payload.substr(1), Entry(44151, 0, 1));

  Request(client, [](Twb_MsgSender& s) { SendChildMsg(s, 10, Entry(10005, 0, 10) + std::string(1, '\x02')); });
  m = ChildAnswer(*this, client, 71);
  ASSERT_EQ(m.Payload.size(), 1u + 4 + 6);
  EXPECT_EQ(fixtures::GetU32(m.Payload, 1), kChildOfOwn);
  EXPECT_EQ(m.Payload[10], 2);

  Request(client, [](Twb_MsgSender& s) { SendChildMsg(s, 12, "Bao"); });
  m = ChildAnswer(*this, client, 65);
  EXPECT_EQ(m.Payload.substr(5), "Bao");
  Request(client, [](Twb_MsgSender& s) { SendChildMsg(s, 13, ""); });
  m = ChildAnswer(*this, client, 73);
  EXPECT_EQ(m.Payload.size(), 1u + 24u);
  // Stopping work brings the child back.
  Request(client, [](Twb_MsgSender& s) { SendChildMsg(s, 17, ""); });
  m = ChildAnswer(*this, client, 77);
  ASSERT_EQ(m.Payload.size(), 1u + 4u);
  EXPECT_EQ(fixtures::GetU32(m.Payload, 1), kChildOfOwn);
  Request(client, [](Twb_MsgSender& s) { SendChildMsg(s, 18, std::string(20, '\0')); });
  EXPECT_EQ(ChildAnswer(*this, client, 86).Payload.size(), 1u);
  EXPECT_TRUE(Logged("the nursery's children sent"));
  EXPECT_TRUE(Logged("the child puts on item 10005"));
}

// The selling trip: setting out makes the child travel; a finished leg puts it on the
// next line; the child that walked out of sight comes back a while after its last
// report with the goods sold, one that reaches its city at once.
TEST_F(TDevServerTest, ASellingTripRunsItsLegsAndEndsWithTheGoodsSold) {
  uint64_t now = 1000;
  server = std::make_unique<TDevServer>(DemoScenario(), 0, [this](const std::string& line) { log.push_back(line); },
                                        [&now] { return now; });
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  const std::string goods = Entry(44151, 0, 1) + Entry(44151, 0, 1);
  const auto setOut = [&] {
    Request(client, [&](Twb_MsgSender& s) { SendChildMsg(s, 15, std::string("\x79\x00\x02", 3) + goods); });
    TServerMessage m = ChildAnswer(*this, client, 76);
    ASSERT_EQ(m.Payload.size(), 1u + 4 + 1);
    EXPECT_EQ(fixtures::GetU32(m.Payload, 1), kChildOfOwn);
    EXPECT_EQ(m.Payload[5], 5) << "travelling";
  };
  ASSERT_NO_FATAL_FAILURE(setOut());
  // Leg 1 done: on to line 642.
  Request(client, [](Twb_MsgSender& s) { SendChildMsg(s, 28, std::string("\x82\x02", 2)); });
  TServerMessage m = ChildAnswer(*this, client, 83);
  ASSERT_EQ(m.Payload.size(), 1u + 4 + 2);
  EXPECT_EQ(fixtures::GetU32(m.Payload, 1), kChildOfOwn);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 5), 642);
  // Out of sight: nothing until the time is up.
  ASSERT_TRUE(Until(client, [&] { return Logged("walks on along line 642"); }));
  now += TDevChildren::kTripAwayMs - 1;
  int steps = 0;
  Until(client, [&] { return ++steps > 20; });
  EXPECT_FALSE(Logged("back from its trip"));
  now += 1;
  m = ChildAnswer(*this, client, 75);
  EXPECT_EQ(m.Payload.substr(6), goods);
  EXPECT_EQ(fixtures::GetU32(ChildAnswer(*this, client, 77).Payload, 1), kChildOfOwn);
  EXPECT_TRUE(Logged("2 items sold"));

  // Another trip whose third leg reaches the city: back at once.
  log.clear();
  ASSERT_NO_FATAL_FAILURE(setOut());
  for (uint16_t line : {642, 691, 1300})
    Request(client, [&](Twb_MsgSender& s) { SendChildMsg(s, 28, wb_req::U16(line)); });
  m = ChildAnswer(*this, client, 75);
  EXPECT_EQ(m.Payload.substr(6), goods);
  EXPECT_TRUE(Logged("trip ends at 1300"));
}

// The used piece leaves the bag; the two switches follow their requests.
TEST_F(TDevServerTest, UsedItemsAndTheSwitchesAreAnswered) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  Request(client, [](Twb_MsgSender& s) { SendChildMsg(s, 27, Entry(12001, 0, 3)); });
  TServerMessage m = ChildAnswer(*this, client, 75);
  EXPECT_EQ(m.Payload.substr(6), Entry(12001, 0, 3));
  struct TCase {
    uint8_t Request, Value, Answer, On;
  };
  for (const TCase& c : {TCase{26, 1, 91, 1}, TCase{26, 2, 91, 0}, TCase{25, 1, 90, 1}}) {
    Request(client, [&](Twb_MsgSender& s) { SendChildMsg(s, c.Request, std::string(1, static_cast<char>(c.Value))); });
    m = ChildAnswer(*this, client, c.Answer);
    EXPECT_EQ(m.Payload, std::string({static_cast<char>(c.Answer), static_cast<char>(c.On)}));
  }
  Request(client, [](Twb_MsgSender& s) { SendChildMsg(s, 22, wb_req::U32(10002)); });
  ASSERT_TRUE(Until(client, [&] { return Logged("nanny is now 10002"); }));
}

}  // namespace
