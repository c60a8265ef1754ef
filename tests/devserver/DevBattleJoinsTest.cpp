// The local game server's demo battle brings later arrivals: the second walker (219),
// the snake king without a cell (233) and the own cart (234), then the own unit leaves
// and watches (230 with its fifth byte), each a second after the other.
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "fixtures/BattleJoinWriter.h"
#include "fixtures/BattleRosterWriter.h"

namespace {

struct DevBattleJoins : TDevServerTest {
  uint64_t now = 1'000'000;
  void StartWithClock(TScenario scenario) {
    server = std::make_unique<TDevServer>(
        std::move(scenario), 0, [this](const std::string& line) { log.push_back(line); }, [this] { return now; });
  }
};

TEST_F(DevBattleJoins, PlayersNpcsAndTheOwnCartJoinThenTheOwnUnitWatches) {
  using namespace fixtures;
  StartWithClock(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));
  const uint64_t start = now;
  Request(client, [](Twb_MsgSender& s) { s.SendAttack(10001, 20001, 1, 1, 0, 3, 0, 0, 0, 0, 0, 0); });
  ASSERT_EQ(AnswerWith(client, 198).Code, 198);
  now = start + 6100;
  EXPECT_EQ(AnswerWith(client, 219).Payload, WriteJoiningPlayers({{20002, 1, 350, 0, 0}}));
  now = start + 7100;
  EXPECT_EQ(AnswerWith(client, 233).Payload, WriteNpcArrival({NpcUnitId(5, 40243), 2, 0, 0, 0, 20, 4, 0, 0}));
  now = start + 8100;
  EXPECT_EQ(AnswerWith(client, 234).Payload, WriteCartArrival({NpcUnitId(6, 47037), 20, 3, 10001, 6, 400, 1}));
  now = start + 9100;
  EXPECT_EQ(AnswerWith(client, 230).Payload, WriteUnitLeaves(10001, true));
  EXPECT_TRUE(Logged("the own unit leaves the battle and watches"));
  now = start + 10100;
  EXPECT_EQ(AnswerWith(client, 8).Code, 8) << "the battle still ends";
}

}  // namespace
