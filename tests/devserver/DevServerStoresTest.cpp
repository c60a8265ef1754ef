// The demo's stores: the strong box, the storage box and a pass-code challenge after
// the world; a storage withdrawal is answered with its pieces and the typed pass code
// is checked against the shared table.
#include <gtest/gtest.h>

#include "DevServerFixture.h"
#include "engine/tables/ConstTexts.h"

namespace {

TEST_F(TDevServerTest, StoresFollowTheWorldAndWithdrawalsAreAnswered) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(Connect(client));
  Request(client, [](Twb_MsgSender& s) { s.SendLogin("stores", "stores1", ""); });
  ASSERT_EQ(Answer(client).Code, 1);
  ASSERT_EQ(Answer(client).Code, 142);
  Request(client, [](Twb_MsgSender& s) { s.SendEnterWorld(1, ""); });
  TServerMessage m = AnswerWith(client, 185);
  ASSERT_EQ(m.Code, 185);
  EXPECT_EQ(m.Payload.size(), 1u + 3 * 7);
  EXPECT_EQ(m.Payload[0], 36);
  m = AnswerWith(client, 169);
  ASSERT_EQ(m.Code, 169);
  EXPECT_EQ(static_cast<uint8_t>(m.Payload[0]), 174);
  m = AnswerWith(client, 189);
  ASSERT_EQ(m.Code, 189);
  EXPECT_EQ(m.Payload, std::string("\x40\x01\x05\x03"));

  const std::string take = std::string("\x31\x78\x01\xAA\x6E\x00\x00\x01", 8);
  struct {
    std::string tail;
    std::string count;
  } const cases[] = {{std::string(1, '\x01'), std::string("\x01\x00", 2)}, {std::string("\x03\x00", 2), std::string("\x03\x00", 2)}};
  for (const auto& c : cases) {
    Request(client, [&](Twb_MsgSender&) { wb_Commute->SendMsg(take + c.tail); });
    m = AnswerWith(client, 169);
    ASSERT_EQ(m.Code, 169);
    EXPECT_EQ(m.Payload, std::string("\xAF\x01\xAA\x6E\x00\x00\x01", 7) + c.count);
  }

  struct {
    std::string typed;
    char result;
  } const codes[] = {{PassCodeAt(3, 5), 1}, {PassCodeAt(3, 6), 2}};
  for (const auto& c : codes) {
    Request(client, [&](Twb_MsgSender&) { wb_Commute->SendMsg("\x31\xAB\x02" + c.typed); });
    m = AnswerWith(client, 189);
    ASSERT_EQ(m.Code, 189);
    EXPECT_EQ(m.Payload, (std::string{64, 2, c.result}));
  }
}

}  // namespace
