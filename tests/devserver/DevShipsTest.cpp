// The local game server's ship battle: the scenario's [ships] time brings a battle of
// kind 8 on the demo's ship ground, the states of its multi-cell objects, the fall of
// the watchtower and, forty seconds on, its end (the own unit leaves the fight to
// watch), then the map change back.
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "fixtures/BattleJoinWriter.h"
#include "fixtures/BattleObjectWriter.h"
#include "fixtures/BattleRosterWriter.h"
#include "fixtures/DemoShipField.h"

namespace {

using DevShips = TDevServerTest;

TEST_F(DevShips, TheScenarioStartsAKindEightBattleWhoseObjectsAreToldThenOneFalls) {
  TScenario scenario = DemoScenarioWithEvents();
  ASSERT_EQ(scenario.Ships.After, 330) << "the demo's ship battle";
  scenario.Ships.After = 5;
  scenario.Siege.After = 0;
  Start(std::move(scenario));
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));
  // The server's clock starts at the world entry; the battle comes five seconds on.
  clock.Advance(5100);
  const TServerMessage entry = AnswerWith(client, 209);
  ASSERT_EQ(entry.Payload.size(), 24u);
  EXPECT_EQ(entry.Payload.substr(0, 2), std::string("\x03\x00", 2)) << "battle 3";
  EXPECT_EQ(static_cast<uint8_t>(entry.Payload[9]), 8) << "battle kind 8";
  EXPECT_EQ(entry.Payload.substr(12, 4), std::string("\x94\x1B\x0F\x00", 4)) << "battle map 990100";
  EXPECT_EQ(AnswerWith(client, 221).Payload, fixtures::WriteRoster(1, {{10001, 800, 0, 0}}));
  EXPECT_EQ(AnswerWith(client, 221).Code, 221);
  EXPECT_EQ(AnswerWith(client, 213).Code, 213);
  EXPECT_EQ(AnswerWith(client, 198).Code, 198);
  clock.Advance(1100);
  const int32_t tower = fixtures::DemoShipObjectId(0);
  EXPECT_EQ(tower, 200'050'023) << "object 0 of type 201";
  EXPECT_EQ(AnswerWith(client, 250).Payload,
            fixtures::WriteObjectStates({{tower, 2, 100},
                                         {fixtures::DemoShipObjectId(1), 1, 100},
                                         {fixtures::DemoShipObjectId(2), 2, 100},
                                         {fixtures::DemoShipObjectId(3), 2, 100}}));
  clock.Advance(11000);
  EXPECT_EQ(AnswerWith(client, 251).Payload, fixtures::WriteObjectHits({{tower, 0}}));
  clock.Advance(28000);
  EXPECT_EQ(AnswerWith(client, 230).Payload, fixtures::WriteUnitLeaves(10001, true)) << "the end shows";
  clock.Advance(6000);
  EXPECT_EQ(AnswerWith(client, 8).Code, 8);
  EXPECT_TRUE(Logged("the ship battle ends"));
}

TEST(DevShipsScenario, TheShipsSectionTakesItsTime) {
  std::vector<std::string> errors;
  EXPECT_EQ(ReadScenario("[ships]\nafter = 30\n", errors).Ships.After, 30);
  EXPECT_TRUE(errors.empty());
  ReadScenario("[ships]\nafter = 0\nkind = 8\n", errors);
  EXPECT_EQ(errors.size(), 2u) << "no time, no other key";
}

}  // namespace
