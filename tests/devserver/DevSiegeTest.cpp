// The local game server's headquarters battle: the scenario's [siege] time brings a
// battle of kind 11 with the own character on the scenario's side, and twenty seconds
// later the map change that ends it.
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "fixtures/BattleRosterWriter.h"
#include "fixtures/BattleSiegeWriter.h"

namespace {

struct DevSiege : TDevServerTest {
  uint64_t now = 1'000'000;
  void StartWithClock(TScenario scenario) {
    server = std::make_unique<TDevServer>(
        std::move(scenario), 0, [this](const std::string& line) { log.push_back(line); }, [this] { return now; });
  }
};

TEST_F(DevSiege, TheScenarioStartsAKindElevenBattleOnItsSide) {
  TScenario scenario = DemoScenario();
  ASSERT_EQ(scenario.Siege.After, 240) << "the demo's siege";
  scenario.Siege.After = 5;
  scenario.Siege.Side = 1;
  StartWithClock(std::move(scenario));
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));
  const uint64_t start = now;
  now = start + 5100;
  const TServerMessage entry = AnswerWith(client, 209);
  ASSERT_EQ(entry.Code, 209);
  ASSERT_EQ(entry.Payload.size(), 24u);
  EXPECT_EQ(entry.Payload.substr(0, 2), std::string("\x02\x00", 2)) << "battle 2";
  EXPECT_EQ(static_cast<uint8_t>(entry.Payload[9]), 11) << "battle kind 11";
  const TServerMessage own = AnswerWith(client, 221);
  EXPECT_EQ(own.Payload, fixtures::WriteRoster(1, {{10001, 800, 0, 0}}));
  const TServerMessage foes = AnswerWith(client, 221);
  EXPECT_EQ(foes.Payload, fixtures::WriteRoster(2, {{fixtures::NpcUnitId(0, 1), 600, 0, 0},
                                                    {fixtures::NpcUnitId(1, 2), 600, 0, 0}}));
  EXPECT_EQ(AnswerWith(client, 213).Code, 213);
  EXPECT_EQ(AnswerWith(client, 198).Code, 198);
  EXPECT_EQ(AnswerWith(client, 228).Payload, fixtures::WriteGroundItems({{5, 5, 40421}})) << "a guardian token";
  EXPECT_TRUE(Logged("the headquarters battle 2 (kind 11) begins on side 1"));
  now = start + 5100 + 3100;
  EXPECT_EQ(AnswerWith(client, 232).Payload, fixtures::WritePickUp(10001, 5, 5)) << "the own character takes it";
  now = start + 5100 + 20100;
  EXPECT_EQ(AnswerWith(client, 8).Code, 8);
  EXPECT_TRUE(Logged("the headquarters battle ends"));
}

TEST(DevSiegeScenario, TheSiegeSectionTakesItsTimeAndSide) {
  std::vector<std::string> errors;
  const TScenario s = ReadScenario("[siege]\nafter = 30\nside = 1\n", errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(s.Siege.After, 30);
  EXPECT_EQ(s.Siege.Side, 1);
  ReadScenario("[siege]\nafter = 0\nside = 3\nkind = 5\n", errors);
  EXPECT_EQ(errors.size(), 3u) << "no time, no third side, no other key";
}

}  // namespace
