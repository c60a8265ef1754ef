// The local game server's guided battle: an attack asking for battle kind 3 on battle
// map 80200, or the scenario's [guided] time, brings the entry of battle 3 (kind 3 on the prepared map
// 80200), the own roster, turn values and start, and twenty seconds later its end (the
// own unit leaves the fight to watch), then the map change back, at once on the
// player's end request. The hints themselves are the client's, from the demo folder.
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "fixtures/BattleJoinWriter.h"
#include "fixtures/BattleRosterWriter.h"
#include "fixtures/DemoGuidedBattle.h"
#include "net/requests/FightRequests.h"

namespace {

struct DevGuided : TDevServerTest {
  uint64_t now = 1'000'000;
  void StartWithClock(TScenario scenario) {
    server = std::make_unique<TDevServer>(
        std::move(scenario), 0, [this](const std::string& line) { log.push_back(line); }, [this] { return now; });
  }
  void EnterWorld(TClient& client, TScenario scenario) {
    StartWithClock(std::move(scenario));
    ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
    ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));
  }
  // The entry and what follows it, in order.
  void ExpectEntry(TClient& client) {
    const TServerMessage entry = AnswerWith(client, 209);
    ASSERT_EQ(entry.Code, 209);
    EXPECT_EQ(entry.Payload, fixtures::WriteBattleEntry(3, 3, fixtures::DemoGuidedMap));
    EXPECT_EQ(entry.Payload.size(), 24u);
    EXPECT_EQ(static_cast<uint8_t>(entry.Payload[9]), 3) << "battle kind 3";
    EXPECT_EQ(entry.Payload.substr(12, 4), std::string("\x48\x39\x01\x00", 4)) << "battle map 80200";
    EXPECT_EQ(AnswerWith(client, 221).Payload, fixtures::WriteRoster(1, {{10001, 500, 0, 0}}))
        << "only the own side: the foes stand on the map's cells";
    EXPECT_EQ(AnswerWith(client, 213).Payload, fixtures::WriteTurnValues({{10001, 30, 4}}));
    EXPECT_EQ(AnswerWith(client, 198).Code, 198);
  }
};

TEST_F(DevGuided, AnAttackOfKindThreeRunsTheGuidedBattleAndNoOtherBattleMeanwhile) {
  TClient client;
  ASSERT_NO_FATAL_FAILURE(EnterWorld(client, DemoScenario()));
  const uint64_t start = now;
  // Kind 3 on the guided battle's own map.
  Request(client, [](Twb_MsgSender& s) { SendAttack(s, 10001, 0, 1, 1, 0, 3, 0, 0, 80200, 7, 0, 0); });
  ASSERT_NO_FATAL_FAILURE(ExpectEntry(client));
  EXPECT_TRUE(Logged("the guided battle 3 (kind 3, battle map 80200) begins"));
  // The demo battle's attack waits for the guided battle's end.
  Request(client, [](Twb_MsgSender& s) { SendAttack(s, 10001, 20001, 1, 1, 0, 7, 0, 0, 611100, 0, 0, 0); });
  now = start + 20'100;
  EXPECT_EQ(AnswerWith(client, 230).Payload, fixtures::WriteUnitLeaves(10001, true)) << "the end shows";
  // The player's end request ends it at once.
  Request(client, [](Twb_MsgSender& s) { SendBattleCommand(s, 230, std::string("\x0D\x01\x00\x00\x00\x61", 6)); });
  EXPECT_EQ(AnswerWith(client, 8).Code, 8);
  EXPECT_TRUE(Logged("the end request; the scheduled battle ends"));
  EXPECT_TRUE(Logged("the guided battle ends"));
  EXPECT_FALSE(Logged("battle 1 begins"));
  // Kind 3 on another map asks for the demo battle, which may begin now.
  Request(client, [](Twb_MsgSender& s) { SendAttack(s, 10001, 20001, 1, 1, 0, 3, 0, 0, 611100, 0, 0, 0); });
  const TServerMessage demo = AnswerWith(client, 209);
  ASSERT_EQ(demo.Payload.size(), 24u);
  EXPECT_EQ(static_cast<uint8_t>(demo.Payload[9]), 7);
}

TEST_F(DevGuided, TheScenarioTimeStartsItOnce) {
  TScenario scenario = DemoScenarioWithEvents();
  ASSERT_EQ(scenario.Guided.After, 390) << "the demo's guided battle";
  scenario.Guided.After = 5;
  scenario.Siege.After = 0;
  TClient client;
  ASSERT_NO_FATAL_FAILURE(EnterWorld(client, std::move(scenario)));
  const uint64_t start = now;
  now = start + 5'100;
  ASSERT_NO_FATAL_FAILURE(ExpectEntry(client));
  now = start + 25'200;
  EXPECT_EQ(AnswerWith(client, 230).Payload, fixtures::WriteUnitLeaves(10001, true)) << "the end shows";
  now = start + 31'300;
  EXPECT_EQ(AnswerWith(client, 8).Code, 8);
  now = start + 60'000;
  EXPECT_NE(AnswerWith(client, 209).Code, 209) << "the time has passed: no second battle";
}

TEST(DevGuidedScenario, TheGuidedSectionTakesOnlyItsTime) {
  std::vector<std::string> errors;
  EXPECT_EQ(ReadScenario("[guided]\nafter = 45\n", errors).Guided.After, 45);
  EXPECT_TRUE(errors.empty());
  ReadScenario("[guided]\nafter = 0\nside = 1\n", errors);
  EXPECT_EQ(errors.size(), 2u) << "no zero time, no other key";
}

}  // namespace
