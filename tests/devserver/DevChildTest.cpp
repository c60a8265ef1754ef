// The local game server answers the own child's requests: the nursery's visit list
// with the visit times, items given, taken and put on, the new name, the skills and
// the kept resources; the own child's bag follows its record after the world.
#include <gtest/gtest.h>

#include "DevServerFixture.h"
#include "fixtures/TableBytes.h"

namespace {

constexpr uint32_t kOwnChild = 10001u + 30000000u;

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
  // The bag: the carrier, a hat, six pieces of wood and a pick.
  TServerMessage m = ChildAnswer(*this, client, 74);
  ASSERT_EQ(m.Payload.size(), 2u + 4 * 4u);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 2), 58415);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 12), 6);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 14), 45007);

  Request(client, [](Twb_MsgSender& s) { s.SendChildMsg(6, ""); });
  m = ChildAnswer(*this, client, 67);
  ASSERT_EQ(m.Payload.size(), 2u + 3 * 63u);
  EXPECT_EQ(m.Payload[1], 3);
  m = ChildAnswer(*this, client, 84);
  ASSERT_EQ(m.Payload.size(), 2u + 18u);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 2), 21);

  Request(client, [](Twb_MsgSender& s) { s.SendChildMsg(8, Entry(10001, 0, 10) + Entry(10004, 0, 1)); });
  m = ChildAnswer(*this, client, 69);
  EXPECT_EQ(m.Payload.substr(1), Entry(10001, 0, 10) + Entry(10004, 0, 1));
  Request(client, [](Twb_MsgSender& s) { s.SendChildMsg(9, Entry(44151, 0, 1)); });
  m = ChildAnswer(*this, client, 70);
  EXPECT_EQ(m.Payload.substr(1), Entry(44151, 0, 1));

  Request(client, [](Twb_MsgSender& s) { s.SendChildMsg(10, Entry(10005, 0, 10) + std::string(1, '\x02')); });
  m = ChildAnswer(*this, client, 71);
  ASSERT_EQ(m.Payload.size(), 1u + 4 + 6);
  EXPECT_EQ(fixtures::GetU32(m.Payload, 1), kOwnChild);
  EXPECT_EQ(m.Payload[10], 2);

  Request(client, [](Twb_MsgSender& s) { s.SendChildMsg(12, "Bao"); });
  m = ChildAnswer(*this, client, 65);
  EXPECT_EQ(m.Payload.substr(5), "Bao");
  Request(client, [](Twb_MsgSender& s) { s.SendChildMsg(13, ""); });
  m = ChildAnswer(*this, client, 73);
  EXPECT_EQ(m.Payload.size(), 1u + 24u);
  // Stopping work brings the child back.
  Request(client, [](Twb_MsgSender& s) { s.SendChildMsg(17, ""); });
  m = ChildAnswer(*this, client, 77);
  ASSERT_EQ(m.Payload.size(), 1u + 4u);
  EXPECT_EQ(fixtures::GetU32(m.Payload, 1), kOwnChild);
  Request(client, [](Twb_MsgSender& s) { s.SendChildMsg(18, std::string(20, '\0')); });
  EXPECT_EQ(ChildAnswer(*this, client, 86).Payload.size(), 1u);
  EXPECT_TRUE(Logged("the nursery's children sent"));
  EXPECT_TRUE(Logged("the child puts on item 10005"));
}

}  // namespace
