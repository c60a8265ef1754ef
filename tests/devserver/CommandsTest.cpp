// The local game server answers the command panel's emote with the own character's
// emote message, a new party with its founding, and an evaluation with an assessment.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "net/requests/ItemsRequests.h"
#include "net/requests/PartyRequests.h"

namespace {

TEST_F(TDevServerTest, AnEmoteAtACharacterComesBackAsTheOwnEmote) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  const std::vector<int64_t> ids = {11, 12};
  Request(client, [&](Twb_MsgSender& s) { SendTargetAction(s, 7001, 5, ids); });
  // The demo's walkers play their own emotes (19) after the entry: the answer is the
  // one aimed at 7001.
  const std::string aimed("\x59\x1B\x00\x00\x05", 5);
  const auto isAimed = [&](const std::string& p) { return p.size() == 9 && p.compare(4, 5, aimed) == 0; };
  std::string payload;
  for (int i = 0; i < 20 && !isAimed(payload); ++i) payload = AnswerWith(client, 19).Payload;
  ASSERT_EQ(payload.size(), 9u);
  EXPECT_EQ(payload.substr(4), aimed);
  EXPECT_TRUE(Logged("emote 5 at 7001 before 2 characters"));
}

TEST_F(TDevServerTest, ANamedPartyIsFoundedAndAnEvaluationAssessed) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  Request(client, [](Twb_MsgSender& s) { SendCreateParty(s, "江湖"); });
  // The own id 10001 leads party 900 of that name (the walkers' party came first).
  const std::string founded = std::string("\x11\x27\x00\x00\x84\x03", 6) + "江湖";
  std::string payload;
  for (int i = 0; i < 5 && payload != founded; ++i) payload = AnswerWith(client, 42).Payload;
  EXPECT_EQ(payload, founded);
  Request(client, [](Twb_MsgSender& s) { SendLookAt(s, 7001); });
  EXPECT_EQ(AnswerWith(client, 117).Payload, std::string(1, static_cast<char>(1 + 7001 % 9)));
  EXPECT_TRUE(Logged("evaluation of 7001"));
}

}  // namespace
