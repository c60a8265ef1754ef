// The demo's stores: the strong box, the storage box and a pass-code challenge after
// the world; a storage withdrawal is answered with its pieces and the typed pass code
// is checked against the shared table.
#include <gtest/gtest.h>

#include "DevServerFixture.h"
#include "engine/tables/ConstTexts.h"
#include "net/requests/AccountRequests.h"

namespace {

TEST_F(TDevServerTest, StoresFollowTheWorldAndWithdrawalsAreAnswered) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(Connect(client));
  Request(client, [](Twb_MsgSender& s) { SendLogin(s, "stores", "stores1", ""); });
  ASSERT_EQ(Answer(client).Code, 1);
  ASSERT_EQ(Answer(client).Code, 142);
  Request(client, [](Twb_MsgSender& s) { SendEnterWorld(s, 1, ""); });
  // The next message of the code whose payload starts with the sub-code.
  auto next = [&](int code, uint8_t sub) {
    for (int i = 0; i < 50; ++i) {
      TServerMessage m = AnswerWith(client, code);
      if (m.Code == -1 || (!m.Payload.empty() && static_cast<uint8_t>(m.Payload[0]) == sub)) return m;
    }
    return TServerMessage{};
  };
  TServerMessage m = next(185, 36);
  ASSERT_EQ(m.Code, 185);
  EXPECT_EQ(m.Payload.size(), 1u + 3 * 7);
  m = next(169, 177);
  ASSERT_EQ(m.Code, 169);
  EXPECT_EQ(m.Payload.size(), 2u + 4 * 7);
  m = next(189, 64);
  ASSERT_EQ(m.Code, 189);
  EXPECT_EQ(m.Payload, std::string("\x40\x01\x05\x03"));

  const std::string take = std::string("\x31\x78\x01\xAA\x6E\x00\x00\x01", 8);
  struct {
    std::string tail;
    std::string count;
  } const cases[] = {{std::string(1, '\x01'), std::string("\x01\x00", 2)}, {std::string("\x03\x00", 2), std::string("\x03\x00", 2)}};
  for (const auto& c : cases) {
    Request(client, [&](Twb_MsgSender&) { wb_Commute->SendMsg(take + c.tail); });
    m = next(169, 178);
    ASSERT_EQ(m.Code, 169);
    EXPECT_EQ(m.Payload, std::string("\xB2\x01\xAA\x6E\x00\x00\x01", 7) + c.count);
  }

  struct {
    std::string typed;
    char result;
  } const codes[] = {{PassCodeAt(3, 5), 1}, {PassCodeAt(3, 6), 2}};
  for (const auto& c : codes) {
    Request(client, [&](Twb_MsgSender&) { wb_Commute->SendMsg("\x31\xAB\x02" + c.typed); });
    m = next(189, 64);
    ASSERT_EQ(m.Code, 189);
    EXPECT_EQ(m.Payload, (std::string{64, 2, c.result}));
  }
}

}  // namespace
