// The local game server's headquarters battle: the scenario's [siege] time brings a
// battle of kind 11 with the own character on the scenario's side, and twenty seconds
// later its end (the own unit leaves the fight to watch), then the map change back.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "DevServerFixture.h"
#include "fixtures/BattleJoinWriter.h"
#include "fixtures/BattleRosterWriter.h"
#include "fixtures/BattleSiegeWriter.h"
#include "fixtures/DemoBattleFoes.h"
#include "fixtures/DemoSiegeGround.h"
#include "fixtures/TableBytes.h"
#include "net/requests/FightRequests.h"

namespace {

// The siege's two foes, the waiter and the smith as they fight.
constexpr uint16_t kWaiter = fixtures::DemoBattleFoe(fixtures::DemoWaiterNpc);
constexpr uint16_t kSmith = fixtures::DemoBattleFoe(fixtures::DemoSmithNpc);

struct DevSiege : TDevServerTest {
  uint64_t now = 1'000'000;
  void StartWithClock(TScenario scenario) {
    server = std::make_unique<TDevServer>(
        std::move(scenario), 0, [this](const std::string& line) { log.push_back(line); }, [this] { return now; });
  }
  // The server on the test's clock and the demo account's character in its world.
  void EnterWorld(TScenario scenario, TClient& client) {
    StartWithClock(std::move(scenario));
    ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
    ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));
  }
};

TEST_F(DevSiege, TheScenarioStartsAKindElevenBattleOnItsSide) {
  TScenario scenario = DemoScenarioWithEvents();
  ASSERT_EQ(scenario.Siege.After, 240) << "the demo's siege";
  scenario.Siege.After = 5;
  scenario.Siege.Side = 1;
  TClient client;
  ASSERT_NO_FATAL_FAILURE(EnterWorld(std::move(scenario), client));
  const uint64_t start = now;
  now = start + 5100;
  const TServerMessage entry = AnswerWith(client, 209);
  ASSERT_EQ(entry.Code, 209);
  ASSERT_EQ(entry.Payload.size(), 24u);
  EXPECT_EQ(entry.Payload.substr(0, 2), std::string("\x02\x00", 2)) << "battle 2";
  EXPECT_EQ(static_cast<uint8_t>(entry.Payload[9]), 11) << "battle kind 11";
  // In this kind the server places every unit: the roster with cells puts the own unit
  // on the attackers' start (row 20, column 60) and its two foes a few rows toward the
  // middle.
  const TServerMessage units = AnswerWith(client, 220);
  ASSERT_EQ(units.Payload.size(), 2u + 3 * 26);
  EXPECT_EQ(fixtures::GetU16(units.Payload, 0), 3);
  const struct {
    int32_t Id;
    uint8_t Side, Row, Column;
  } placed[] = {{10001, 1, 20, 60}, {fixtures::NpcUnitId(0, kWaiter), 2, 26, 55}, {fixtures::NpcUnitId(1, kSmith), 2, 27, 57}};
  for (size_t i = 0; i < std::size(placed); ++i) {
    const size_t at = 2 + 26 * i;
    EXPECT_EQ(static_cast<int32_t>(fixtures::GetU32(units.Payload, at)), placed[i].Id) << i;
    EXPECT_EQ(static_cast<uint8_t>(units.Payload[at + 4]), placed[i].Side) << i;
    EXPECT_EQ(static_cast<uint8_t>(units.Payload[at + 5]), placed[i].Row) << i;
    EXPECT_EQ(static_cast<uint8_t>(units.Payload[at + 6]), placed[i].Column) << i;
  }
  EXPECT_EQ(AnswerWith(client, 213).Code, 213);
  EXPECT_EQ(AnswerWith(client, 198).Code, 198);
  EXPECT_EQ(AnswerWith(client, 228).Payload, fixtures::WriteGroundItems({{5, 5, 40421}})) << "a guardian token";
  EXPECT_TRUE(Logged("the headquarters battle 2 (kind 11) begins on side 1"));
  now = start + 5100 + 3100;
  EXPECT_EQ(AnswerWith(client, 232).Payload, fixtures::WritePickUp(10001, 5, 5)) << "the own character takes it";
  now = start + 5100 + 20100;
  EXPECT_EQ(AnswerWith(client, 230).Payload, fixtures::WriteUnitLeaves(10001, true)) << "the end shows";
  now += 6000;
  EXPECT_EQ(AnswerWith(client, 8).Code, 8);
  EXPECT_TRUE(Logged("the headquarters battle ends"));
}

// On the defenders' side (the demo's) the own unit starts in the safe zone: the
// attackers the server fights for come up to its edge (row 87, before the buffer zone)
// and no further, so they never reach it to strike.
TEST_F(DevSiege, TheAttackersComeUpToTheSafeZoneAndNoFurther) {
  TScenario scenario = DemoScenarioWithEvents(false);
  scenario.Siege.After = 5;
  TClient client;
  ASSERT_NO_FATAL_FAILURE(EnterWorld(std::move(scenario), client));
  const uint64_t start = now;
  for (uint64_t ms = 5100; ms <= 19000; ms += 500) {
    now = start + ms;
    int steps = 0;
    Until(client, [&] { return ++steps > 2; });
  }
  int moves = 0;
  const std::string step = "steps toward the own unit, to ";
  for (const std::string& l : log) {
    const size_t at = l.find(step);
    if (at == std::string::npos) continue;
    ++moves;
    EXPECT_LE(std::stoi(l.substr(at + step.size())), 87) << l;
  }
  EXPECT_GT(moves, 0) << "the attackers come on";
  EXPECT_FALSE(Logged("strikes the own unit"));
}

TEST_F(DevSiege, TheGroundSiegeSendsTheLayoutThenRunsKindFiveOnItsMapAndAnnouncesTheTowersShots) {
  using namespace fixtures;
  TScenario scenario = DemoScenarioWithEvents();
  ASSERT_EQ(scenario.Siege.Headquarters, 300) << "the demo's ground siege";
  scenario.Siege.After = 0;
  scenario.Siege.Headquarters = 5;
  TClient client;
  ASSERT_NO_FATAL_FAILURE(EnterWorld(std::move(scenario), client));
  const uint64_t start = now + 5100;
  now = start;
  const TServerMessage change = AnswerWith(client, 8);
  EXPECT_EQ(GetU16(change.Payload, 0), 9606);
  EXPECT_EQ(GetU16(change.Payload, 2), kDemoSiegeX);
  EXPECT_EQ(GetU16(change.Payload, 4), kDemoSiegeY);
  now = start + 1000;
  const TServerMessage layout = AnswerWithSub(client, 180, 8);
  EXPECT_EQ(layout.Payload, "\x08" + WriteHeadquartersLayout(DemoSiegeLayout()));
  now = start + 2000;
  const TServerMessage entry = AnswerWith(client, 209);
  ASSERT_EQ(entry.Payload.size(), 24u);
  EXPECT_EQ(static_cast<uint8_t>(entry.Payload[9]), 5) << "battle kind 5";
  EXPECT_EQ(GetU32(entry.Payload, 12), 9606u) << "on battle map 9606";
  EXPECT_EQ(AnswerWith(client, 221).Payload, WriteRoster(1, {{10001, 800, 0, 0}})) << "among the attackers";
  EXPECT_EQ(AnswerWith(client, 235).Payload, std::string(1, '\x01')) << "the client runs the NPCs and towers";
  const auto id = [](int32_t index) { return SiegeModuleId(index, DemoSiegeLayout()[static_cast<size_t>(index)].Model); };
  now = start + 3000;
  EXPECT_EQ(AnswerWith(client, 240).Payload, WriteModuleLayout(2, {{id(kSiegeTowerB), 20}, {id(kSiegeFirstWall), 0}}));
  now = start + 8000;  // the rest of the course at once, in order
  EXPECT_EQ(AnswerWith(client, 241).Payload, WriteKeyModule(kSiegeGate));
  EXPECT_EQ(AnswerWith(client, 242).Payload,
            WriteModuleHits({{id(kSiegeTowerA), 8}, {id(kSiegeFlag), 0}, {id(kSiegeFirstWall + 1), 0}}));
  EXPECT_EQ(AnswerWith(client, 243).Payload, WriteTowerShot(id(kSiegeTowerB), 2, 74, 101));

  // A shot of the client's towers comes back to every player.
  const std::string shot = WriteTowerShot(id(kSiegeTowerA), 2, 74, 102);
  Request(client, [&](Twb_MsgSender& s) { SendBattleCommand(s, 243, shot); });
  EXPECT_EQ(AnswerWith(client, 243).Payload, shot);
  EXPECT_TRUE(Logged("the tower module 1 shoots at (74, 102): announced"));
  Request(client, [&](Twb_MsgSender& s) { SendBattleCommand(s, 243, std::string()); });
  ASSERT_TRUE(Until(client, [&] { return Logged("battle command 243 of 0 body bytes: no tower shot"); }));

  now = start + 25100;
  EXPECT_EQ(AnswerWith(client, 230).Payload, fixtures::WriteUnitLeaves(10001, true)) << "the end shows";
  now += 6000;
  EXPECT_EQ(GetU16(AnswerWith(client, 8).Payload, 0), DemoScenario().Map) << "the map change back";
  EXPECT_TRUE(Logged("the siege of ground 9606 ends after 1 tower shots"));
}

TEST(DevSiegeScenario, TheSiegeSectionTakesItsTimeAndSide) {
  std::vector<std::string> errors;
  const TScenario s = ReadScenario("[siege]\nafter = 30\nside = 1\nheadquarters = 60\n", errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(s.Siege.After, 30);
  EXPECT_EQ(s.Siege.Side, 1);
  EXPECT_EQ(s.Siege.Headquarters, 60);
  ReadScenario("[siege]\nafter = 0\nside = 3\nkind = 5\n", errors);
  EXPECT_EQ(errors.size(), 3u) << "no time, no third side, no other key";
}

}  // namespace
