// The local game server's side of the map events: a confirmation request ('k') is
// answered (125) as the scenario's [events] says, and the scenario's NPC with events
// comes after the entry (185/41); and the [events] keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "net/requests/GuardedRequests.h"

namespace {

using EventRunServer = TDevServerTest;

std::string U16(uint16_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }
std::string U32(uint32_t v) { return U16(static_cast<uint16_t>(v)) + U16(static_cast<uint16_t>(v >> 16)); }

TEST_F(EventRunServer, TheAnswerFollowsTheScenario) {
  using A = TScenarioEvents::TAnswer;
  struct TCase {
    A Answer;
    std::string Payload;
  };
  const std::vector<int> conditions{0, 4}, effects{14, 3};
  for (const TCase& c : {TCase{A::Approve, U32(13) + U16(14) + U16(3)}, TCase{A::Refuse, U32(13)},
                         TCase{A::Stale, U32(70000)}}) {
    TScenario s = DemoScenario();
    s.Events.Answer = c.Answer;
    Start(s);
    TClient client;
    ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
    Request(client, [&](Twb_MsgSender& m) { SendEventSum(m, 13, conditions, effects, -40, 1000); });
    EXPECT_EQ(AnswerWith(client, 125).Payload, c.Payload);
  }
}

TEST(EventRunScenario, KeysAndTheirRefusals) {
  std::vector<std::string> errors;
  TScenario s = ReadScenario("[events]\nanswer = refuse\nnpc = 3 8 10 Pedlar 13 14\n", errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(s.Events.Answer, TScenarioEvents::TAnswer::Refuse);
  EXPECT_EQ(s.Events.NpcNumber, 3);
  EXPECT_EQ(s.Events.NpcName, "Pedlar");
  EXPECT_EQ(s.Events.NpcEvents, (std::vector<uint16_t>{13, 14}));
  s = ReadScenario("[events]\nanswer = maybe\nnpc = 0 1 1 x\nnpc = 3 1 1 y 5000\nother = 1\n", errors);
  EXPECT_EQ(errors.size(), 4u);
  EXPECT_EQ(s.Events.NpcNumber, 0);
}

}  // namespace
