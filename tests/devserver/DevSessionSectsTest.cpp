// The demo's sect scene: the pregnancy, the founding question and the merge
// invitation after the world; the answer to the question brings the own vote, the
// sect's name founds it with its member list, and the midwife's, prison's and
// merge's requests are answered.
#include <gtest/gtest.h>

#include "DevServerFixture.h"
#include "net/requests/AccountRequests.h"
#include "net/requests/HomeRequests.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/SeaRequests.h"
#include "net/requests/ServiceRequests.h"

namespace {

TEST_F(TDevServerTest, TheSectSceneAnswersFoundingBirthPrisonAndMerge) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(Connect(client));
  Request(client, [](Twb_MsgSender& s) { SendLogin(s, "sects", "sects1", ""); });
  ASSERT_EQ(Answer(client).Code, 1);
  ASSERT_EQ(Answer(client).Code, 142);
  Request(client, [](Twb_MsgSender& s) { SendEnterWorld(s, 1, ""); });
  auto next = [&](int code, uint8_t sub) {
    for (int i = 0; i < 80; ++i) {
      TServerMessage m = AnswerWith(client, code);
      if (m.Code == -1 || (!m.Payload.empty() && static_cast<uint8_t>(m.Payload[0]) == sub)) return m;
    }
    return TServerMessage{};
  };
  TServerMessage m = next(191, 95);
  ASSERT_EQ(m.Code, 191);
  EXPECT_EQ(m.Payload.size(), 17u);
  m = next(191, 38);
  ASSERT_EQ(m.Code, 191);
  EXPECT_EQ(m.Payload.size(), 5u);
  EXPECT_EQ(next(188, 67).Code, 188);

  Request(client, [](Twb_MsgSender& s) { SendFactionMsg(s, 32, std::string("\x21\x4E\x00\x00\x01", 5)); });
  m = next(191, 39);
  ASSERT_EQ(m.Code, 191);
  EXPECT_EQ(m.Payload, std::string("\x27\x0A\x00", 3));
  Request(client, [](Twb_MsgSender& s) { SendFactionMsg(s, 1, "Moon"); });
  m = next(191, 1);
  ASSERT_EQ(m.Code, 191);
  EXPECT_EQ(m.Payload.substr(8), "Moon");
  m = next(191, 7);
  ASSERT_EQ(m.Code, 191);
  EXPECT_EQ(m.Payload.size(), 1u + 104 + 136 + 2 + 2 * 27);

  Request(client, [](Twb_MsgSender& s) { SendChildMsg(s, 1, ""); });
  m = next(191, 61);
  ASSERT_EQ(m.Code, 191);
  EXPECT_EQ(next(191, 62).Payload.size(), 9u);
  Request(client, [](Twb_MsgSender& s) { SendRescue(s, 3); });
  m = next(175, 1);
  ASSERT_EQ(m.Code, 175);
  EXPECT_EQ((m.Payload.size() - 3) % 8, 0u);
  EXPECT_GT(m.Payload.size(), 3u);
  Request(client, [](Twb_MsgSender& s) { SendServiceCode3A(s, std::string("\x78\x00\x00\x00", 4)); });
  EXPECT_EQ(next(188, 68).Code, 188);
}

}  // namespace
