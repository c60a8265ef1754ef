// The demo's martial-art windows: after the world the arts account gets its unique
// points, the companion's switches and the art record with one unlearned code; the
// attribute pill opens the attribute window, its values are accepted, a unique point
// is granted and the companion's switches are set as sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "DevServerFixture.h"
#include "engine/util/WireBytes.h"
#include "fixtures/TableBytes.h"
#include "net/requests/AccountRequests.h"
#include "net/requests/OtherRequests.h"

namespace {

TEST_F(TDevServerTest, ArtsAccountsWindowsAreFedAndAnswered) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(Connect(client));
  Request(client, [](Twb_MsgSender& s) { SendLogin(s, "arts", "arts1", ""); });
  ASSERT_EQ(Answer(client).Code, 1);
  ASSERT_EQ(Answer(client).Code, 142);
  Request(client, [](Twb_MsgSender& s) { SendEnterWorld(s, 1, ""); });
  // The attribute pill and the companion's whistle the windows start from are in the
  // bag (after the count, five bytes a piece).
  TServerMessage m = AnswerWith(client, 30);
  std::vector<uint16_t> bag;
  for (size_t i = 0; i < fixtures::GetU16(m.Payload, 4); ++i) bag.push_back(fixtures::GetU16(m.Payload, 6 + i * 5));
  EXPECT_NE(std::find(bag.begin(), bag.end(), 28324), bag.end());
  EXPECT_NE(std::find(bag.begin(), bag.end(), 63026), bag.end());
  m = AnswerWithSub(client, 50, 43);
  EXPECT_EQ(m.Payload, (std::string{43, 10, 20, 30, 40, 50}));
  m = AnswerWithSub(client, 169, 111);
  EXPECT_EQ(m.Payload, (std::string{111, 1, 0}));
  m = AnswerWithSub(client, 184, 5);
  EXPECT_EQ(m.Payload, std::string(1, 5) + WordToBytes(1002) + WordToBytes(60) + WordToBytes(4711) + WordToBytes(3) + WordToBytes(2708) + WordToBytes(10));

  Request(client, [](Twb_MsgSender& s) { SendRawMsg(s, std::string("\x8D\x14\x12\x19\x0F\x10\x16\x18", 8)); });
  m = AnswerWith(client, 176);
  EXPECT_EQ(m.Payload, (std::string{2, 3}));
  Request(client, [](Twb_MsgSender& s) { SendRawMsg(s, "\x31\x1E\x02"); });
  m = AnswerWithSub(client, 50, 43);
  EXPECT_EQ(m.Payload, (std::string{43, 10, 21, 30, 40, 50}));
  m = AnswerWithSub(client, 50, 44);
  EXPECT_EQ(m.Payload, std::string(1, 44) + WordToBytes(59));
  Request(client, [](Twb_MsgSender& s) { SendRawMsg(s, std::string("\x9B\x3F\x00\x01", 4)); });
  m = AnswerWithSub(client, 169, 111);
  EXPECT_EQ(m.Payload, (std::string{111, 0, 1}));
}

}  // namespace
