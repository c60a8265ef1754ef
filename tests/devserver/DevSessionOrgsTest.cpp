// The demo character's organisation on the local game server: its first-rank seat, money and
// a bid outdone at the world entry; a diplomacy request answered and followed by the
// other organisation's war question; the answer logged and followed by a merge
// question, whose answers are logged.
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "fixtures/TableBytes.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/PartyRequests.h"

namespace {

TEST_F(TDevServerTest, TheOrganisationSeatBidsAndDiplomacy) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  TServerMessage m = AnswerWith(client, 81);
  ASSERT_EQ(m.Code, 81);
  ASSERT_EQ(m.Payload.size(), 7u);
  EXPECT_EQ(m.Payload[4], 1) << "the first rank: the ranks, titles and rules are his to change";
  const uint16_t org = fixtures::GetU16(m.Payload, 5);
  EXPECT_NE(org, 0);
  m = AnswerWith(client, 82);
  EXPECT_EQ(fixtures::GetU32(m.Payload, 0), 5000u);
  // The bidding list, a modal window, waits for the headquarters ground.
  m = AnswerWith(client, 180);
  EXPECT_EQ(m.Payload.substr(0, 2), std::string("\x03\x02", 2)) << "the own bid on zone 2 outdone";

  const std::string rival = "飞鹰帮";
  Request(client, [&](Twb_MsgSender& s) { SendOrgDiplomacy(s, 3, rival); });
  EXPECT_EQ(AnswerWith(client, 173).Payload, std::string("\x06\x01", 2) + rival) << "peace accepted";
  EXPECT_EQ(AnswerWith(client, 173).Payload, std::string("\x01") + rival) << "then a war question";
  Request(client, [&](Twb_MsgSender& s) { SendOrgDiplomacyAnswer(s, 1, 2, rival); });
  m = AnswerWith(client, 173);
  ASSERT_GE(m.Payload.size(), 7u);
  EXPECT_EQ(m.Payload[0], 11) << "the merge question";
  EXPECT_EQ(m.Payload.substr(7), rival);
  EXPECT_TRUE(Logged("the organisation question 1 refused"));
  Request(client, [](Twb_MsgSender& s) {
    SendOrgMerge(s, 5, "pw12", 0);
    SendOrgMerge(s, 6, "", 0);
  });
  EXPECT_TRUE(Until(client, [&] { return Logged("the merge refused"); }));
  EXPECT_TRUE(Logged("the merge accepted with a password of 4 bytes"));
}

}  // namespace
