// The guardian gods and the forgetting of skills on the local server: after the world
// the two guardian records (169/186) and the forgetting master (185/41); a follow and
// a point spread come back as new records; a deletion (6A) as the skills deleted (122).
#include <gtest/gtest.h>

#include "DevServerFixture.h"
#include "engine/util/WireBytes.h"
#include "fixtures/demo/martial/MartialDemo.h"
#include "net/requests/AccountRequests.h"
#include "net/requests/OtherRequests.h"

namespace {

TEST_F(TDevServerTest, GuardiansAndForgettingAreAnswered) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  TServerMessage m = AnswerWithSub(client, 169, 186);
  ASSERT_EQ(m.Payload.size(), 49u);
  EXPECT_EQ(m.Payload.substr(1, 12), (std::string{1, 3, 10, 5, 5, 3, 2, 0, 50, 85, 4, 2}));
  EXPECT_EQ(m.Payload.substr(25), std::string(24, '\0'));
  m = AnswerWithSub(client, 185, 41);
  EXPECT_EQ(m.Payload.substr(m.Payload.size() - 2), WordToBytes(fixtures::DemoForgetEvent));

  // Three points for effect 1 and two for effect 4, one more than the god has free.
  Request(client, [](Twb_MsgSender& s) { SendRawMsg(s, std::string("\x31\x93\x01\x03\x00\x00\x02\x00\x00", 9)); });
  m = AnswerWithSub(client, 169, 186);
  EXPECT_EQ(m.Payload.substr(1, 12), (std::string{1, 3, 13, 5, 5, 4, 2, 0, 50, 85, 0, 2}));
  Request(client, [](Twb_MsgSender& s) { SendRawMsg(s, "\x31\x8F\x01"); });
  m = AnswerWithSub(client, 169, 186);
  EXPECT_EQ(m.Payload[10], 86);  // the god is pleased

  // Life skill 2, thirty levels; then two arts.
  Request(client, [](Twb_MsgSender& s) { SendDeleteSkill(s, "P", "C", std::string("\x02\x00\x1E", 3), 3); });
  m = AnswerWith(client, 122);
  EXPECT_EQ(m.Payload, std::string("\x03\x02\x00\x00", 4));
  Request(client, [](Twb_MsgSender& s) { SendDeleteSkill(s, "P", "C", WordToBytes(1101) + WordToBytes(1203), 2); });
  m = AnswerWith(client, 122);
  EXPECT_EQ(m.Payload, std::string(1, 2) + WordToBytes(1101) + WordToBytes(1203));
}

}  // namespace
