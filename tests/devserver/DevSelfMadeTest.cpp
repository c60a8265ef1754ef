// The self-made arts on the local server: the self-challenge is won at once, a
// finished general art is accepted and listed with its look, a role-information
// query sharing the code is only logged.
#include <gtest/gtest.h>

#include "DevServerFixture.h"
#include "net/requests/AccountRequests.h"
#include "net/requests/FightRequests.h"
#include "net/requests/MartialRequests.h"

namespace {

TEST_F(TDevServerTest, ASelfChallengeIsWonAndAFinishedArtIsListed) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(Connect(client));
  Request(client, [](Twb_MsgSender& s) { SendLogin(s, "arts", "arts1", ""); });
  ASSERT_EQ(Answer(client).Code, 1);
  ASSERT_EQ(Answer(client).Code, 142);
  Request(client, [](Twb_MsgSender& s) { SendEnterWorld(s, 1, ""); });
  Request(client, [](Twb_MsgSender& s) { SendRoleInfoQuery(s, 4, 0); });
  Request(client, [](Twb_MsgSender& s) { SendWugonMsg(s, 13, std::string(1, 2)); });
  TServerMessage m = AnswerWithSub(client, 182, 7);
  EXPECT_EQ(m.Payload, (std::string{7, 1, 1}));
  // Art 1201, sword, pictures 3, 17, 81, 144, sound 10, "AB".
  Request(client, [](Twb_MsgSender& s) { SendWugonMsg(s, 4, std::string("\x01\x12\x02\x03\x11\x51\x90\x0A" "AB", 10)); });
  m = AnswerWithSub(client, 182, 4);
  EXPECT_EQ(m.Payload, (std::string{4, 1}));
  m = AnswerWithSub(client, 182, 3);
  std::string record("\x11\x27\x00\x00\x03\x11\x51\x90\x0A\x02" "AB", 12);
  record.resize(24, '\0');
  EXPECT_EQ(m.Payload, std::string(1, 3) + record);
}

}  // namespace
