// The local game server's demo battle: an attack request brings the battle's entry,
// the two rosters, the turn values and the start, then a status value, two unit moves
// and the map change that ends it, each at its time on a manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "fixtures/BattleEndWriter.h"
#include "fixtures/BattleJoinWriter.h"
#include "fixtures/BattleMoveWriter.h"
#include "fixtures/BattleRosterWriter.h"
#include "fixtures/DemoBattleFoes.h"
#include "net/requests/FightRequests.h"

namespace {

// The demo battle's three NPCs, as they fight.
constexpr uint16_t kDemoFoes[3] = {fixtures::DemoBattleFoe(fixtures::DemoWaiterNpc),
                                   fixtures::DemoBattleFoe(fixtures::DemoSmithNpc),
                                   fixtures::DemoBattleFoe(fixtures::DemoInstructorNpc)};

struct DevBattle : TDevServerTest {
  uint64_t now = 1'000'000;
  void StartWithClock(TScenario scenario) {
    server = std::make_unique<TDevServer>(
        std::move(scenario), 0, [this](const std::string& line) { log.push_back(line); }, [this] { return now; });
  }
  // The demo world on the test's clock, then the attack that starts the demo battle;
  // the clock's time of the attack.
  // The codes of the server's messages up to the first of code Last (kept in last).
  TServerMessage last;
  std::vector<int> CodesUntil(TClient& client, int Last) {
    std::vector<int> codes;
    for (int i = 0; i < 200; ++i) {
      last = Answer(client);
      codes.push_back(last.Code);
      if (last.Code == Last || last.Code == -1) break;
    }
    return codes;
  }
  uint64_t Attack(TClient& client) {
    StartWithClock(DemoScenario());
    EXPECT_NO_FATAL_FAILURE(RequestDemoWorld(client));
    EXPECT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));
    Request(client, [](Twb_MsgSender& s) { SendAttack(s, 10001, 20001, 1, 1, 0, 3, 0, 0, 0, 0, 0, 0); });
    return now;
  }
};

TEST_F(DevBattle, AnAttackRequestRunsTheDemoBattle) {
  TClient client;
  const uint64_t start = Attack(client);
  const TServerMessage entry = AnswerWith(client, 209);
  ASSERT_EQ(entry.Code, 209);
  ASSERT_EQ(entry.Payload.size(), 24u);
  EXPECT_EQ(static_cast<uint8_t>(entry.Payload[9]), 7) << "battle kind 7";
  EXPECT_EQ(entry.Payload.substr(12, 4), std::string("\x1C\x53\x09\x00", 4)) << "battle map 611100";
  const TServerMessage side1 = AnswerWith(client, 221);
  ASSERT_EQ(side1.Code, 221);
  EXPECT_EQ(side1.Payload.substr(0, 6), std::string("\x02\x01\x11\x27\x00\x00", 6)) << "the own character first";
  const TServerMessage side2 = AnswerWith(client, 221);
  EXPECT_EQ(side2.Payload[0], 3);
  EXPECT_EQ(side2.Payload[1], 2);
  EXPECT_EQ(AnswerWith(client, 213).Code, 213);
  EXPECT_EQ(AnswerWith(client, 198).Code, 198);
  const TServerMessage weapon = AnswerWith(client, 23);
  EXPECT_EQ(weapon.Payload, std::string("\x11\x27\x00\x00\x06\x1D\x3E\x00\x00\x00", 10))
      << "the own character draws the attribute weapon 15901 in slot 6";
  EXPECT_EQ(AnswerWith(client, 235).Payload, std::string(1, '\x01')) << "the client hosts the NPCs";
  now = start + 3100;
  const TServerMessage status = AnswerWith(client, 225);
  EXPECT_EQ(status.Payload, fixtures::WriteStatusValues({{10001, 4, 5}}));
  now = start + 5100;
  EXPECT_EQ(AnswerWith(client, 212).Payload, fixtures::WriteUnitMove(fixtures::NpcUnitId(0, kDemoFoes[0]), 2, 3));
  EXPECT_EQ(AnswerWith(client, 211).Payload, fixtures::WriteUnitMove(20001, 1, 2)) << "the first walker";
  now = start + 10100;
  EXPECT_EQ(AnswerWith(client, 24).Payload, std::string("\x11\x27\x00\x00\x06", 5));
  EXPECT_EQ(AnswerWith(client, 8).Code, 8);
  EXPECT_TRUE(Logged("the battle ends"));
}

TEST_F(DevBattle, TheDemoNpcsWalkAndTheWalkerLeapsEveryTwoSeconds) {
  TClient client;
  const uint64_t start = Attack(client);
  ASSERT_EQ(AnswerWith(client, 198).Code, 198);
  now = start + 5100;
  ASSERT_EQ(AnswerWith(client, 211).Code, 211) << "the walker's first step";
  using fixtures::NpcUnitId;
  using fixtures::WriteUnitMove;
  now = start + 6100;
  for (int slot = 0; slot < 3; ++slot)
    EXPECT_EQ(AnswerWith(client, 212).Payload, WriteUnitMove(NpcUnitId(slot, kDemoFoes[slot]), 4, 6 + slot)) << slot;
  EXPECT_EQ(AnswerWith(client, 211).Payload, WriteUnitMove(20001, 3, 3));
  now = start + 8100;
  for (int slot = 0; slot < 3; ++slot)
    EXPECT_EQ(AnswerWith(client, 212).Payload, WriteUnitMove(NpcUnitId(slot, kDemoFoes[slot]), 6, 3 + slot)) << slot;
  EXPECT_EQ(AnswerWith(client, 211).Payload, fixtures::WriteUnitLeap(20001, 6, 1, 1)) << "seven bytes: a leap";
  now = start + 10100;
  EXPECT_EQ(AnswerWith(client, 8).Code, 8);
  EXPECT_TRUE(Logged("the demo NPCs walk and the walker leaps"));
}

TEST_F(DevBattle, TheOwnUnitsCommandsAreCheckedAndAnswered) {
  StartWithClock(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));
  // An action: id 10001, action 3, mode 1, effect 100105, shape 4, target (20, 21),
  // keyed aim 33 44, facing 2, no item, serial 1, level 150, a check byte.
  const std::string action("\x11\x27\x00\x00\x03\x01\x09\x87\x01\x00\x04\x14\x15\x33\x44\x02\x00\x00\x00\x00"
                           "\x00\x01\x00\x00\x00\x96\x00\x67",
                           28);
  Request(client, [&](Twb_MsgSender& s) { SendBattleCommand(s, 215, action); });
  const TServerMessage echo = AnswerWith(client, 215);
  EXPECT_EQ(echo.Payload, action.substr(0, 13) + "\x14\x15" + action.substr(15, 1)) << "aimed at the target cell";
  EXPECT_TRUE(Logged("battle command 215: check byte"));
  // Nobody stands on (20, 21): the strike misses, no life changes before the pick-up's
  // answer.
  Request(client, [](Twb_MsgSender& s) { SendBattleCommand(s, 228, std::string("\x14\x15", 2)); });
  const std::vector<int> codes = CodesUntil(client, 232);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 216), 0) << "a miss";
  EXPECT_EQ(codes.back(), 232);
  EXPECT_EQ(last.Payload, std::string("\x11\x27\x00\x00\x14\x15", 6));
  EXPECT_TRUE(Logged("nobody stands on 20, 21: it misses"));
  // A hosted NPC's rest: unit 100,000,001, the rest command 9, serial 2, a check byte.
  Request(client, [](Twb_MsgSender& s) {
    SendBattleCommand(s, 222, std::string("\x01\xE1\xF5\x05\x09\x02\x00\x00\x00\x00", 10));
  });
  EXPECT_TRUE(Until(client, [&] { return Logged("battle command 222: check byte"); }));
  // A move cut short is logged, not answered.
  Request(client, [](Twb_MsgSender& s) { SendBattleCommand(s, 211, std::string("\x14\x15", 2)); });
  EXPECT_TRUE(Until(client, [&] { return Logged("battle command 211 of 2 body bytes: not a whole command"); }));
}

TEST_F(DevBattle, TheThirdStrikeAtItsCellFellsTheNpcAndPaysItsPurse) {
  StartWithClock(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));
  // The hosted NPC of slot 0 steps to (20, 21), keyed with 32 and 18 (the own id 10001).
  Request(client, [](Twb_MsgSender& s) {
    SendBattleCommand(s, 212, std::string("\x01\xE1\xF5\x05\x34\x07\x00\x40\x42\x0F\x00", 11));
  });
  ASSERT_TRUE(Until(client, [&] { return Logged("NPC slot 0 (number 1) steps to 20, 21"); }));
  const std::string action("\x11\x27\x00\x00\x02\x02\x09\x87\x01\x00\x04\x14\x15\x33\x44\x02\x00\x00\x00\x00"
                           "\x00\x01\x00\x00\x00\x96\x00\x67",
                           28);
  const std::string npc("\x01\xE1\xF5\x05", 4);
  for (const char* life : {"\xC8", "\x64"}) {
    Request(client, [&](Twb_MsgSender& s) { SendBattleCommand(s, 215, action); });
    ASSERT_EQ(AnswerWith(client, 215).Code, 215);
    EXPECT_EQ(AnswerWith(client, 216).Payload, std::string(1, '\0') + npc + life + std::string(3, '\0'));
  }
  Request(client, [&](Twb_MsgSender& s) { SendBattleCommand(s, 215, action); });
  ASSERT_EQ(AnswerWith(client, 215).Code, 215);
  // The demo role's 5,000 in money and the purse of 50, before the fall.
  EXPECT_EQ(AnswerWith(client, 123).Payload, std::string("\x3C\x01\xBA\x13\x00\x00", 6));
  EXPECT_EQ(AnswerWith(client, 216).Payload, std::string(1, '\0') + npc + std::string(4, '\0'));
  EXPECT_TRUE(Logged("NPC slot 0 (number 1) falls and leaves 50 in money"));
  // The fallen NPC no longer stands there: a fourth strike misses.
  log.clear();
  Request(client, [&](Twb_MsgSender& s) { SendBattleCommand(s, 215, action); });
  EXPECT_TRUE(Until(client, [&] { return Logged("nobody stands on 20, 21: it misses"); }));
}

// Later arrivals: the boss with its level (233, 169/131), then the second walker
// (219), the snake king without a cell (233) and the own cart (234), then the own unit
// leaves and watches (230 with its fifth byte), each a second after the other.
TEST_F(DevBattle, PlayersNpcsAndTheOwnCartJoinThenTheOwnUnitWatches) {
  using namespace fixtures;
  StartWithClock(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));
  const uint64_t start = now;
  Request(client, [](Twb_MsgSender& s) { SendAttack(s, 10001, 20001, 1, 1, 0, 3, 0, 0, 0, 0, 0, 0); });
  ASSERT_EQ(AnswerWith(client, 198).Code, 198);
  // Two seconds in, the boss joins with a cell and its level 3.
  now = start + 2100;
  EXPECT_EQ(AnswerWith(client, 233).Payload, WriteNpcArrival({NpcUnitId(7, 60721), 2, 5, 9, 4, 20, 4, 0, 0}));
  EXPECT_EQ(AnswerWithSub(client, 169, 131).Payload, std::string("\x83\x31\xED\x00\x00\x03", 6));
  EXPECT_TRUE(Logged("the boss 60721 joins the battle at level 3"));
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

namespace {

// The end, escape and formation requests of the demo battle: an escape fails where
// the battle began and succeeds once the own unit walked; a formation art and a stance
// come back; an end request lets the own unit leave and ends the battle.
TEST_F(DevBattle, EscapesFormationsAndTheEndRequestAreAnswered) {
  using namespace fixtures;
  TClient client;
  StartWithClock(DemoScenario());
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));
  // The battle begins a moment after the world, so that its timed steps wait.
  now += 1;
  Request(client, [](Twb_MsgSender& s) { SendAttack(s, 10001, 20001, 1, 1, 0, 3, 0, 0, 0, 0, 0, 0); });
  ASSERT_EQ(AnswerWith(client, 198).Code, 198);
  Request(client, [](Twb_MsgSender& s) { SendBattleCommand(s, 249, std::string()); });
  EXPECT_EQ(AnswerWith(client, 249).Payload, WriteBattleByte(0));
  Request(client, [](Twb_MsgSender& s) { SendBattleCommand(s, 211, std::string("\x02\x03\x00\x00\x00\x00\x00", 7)); });
  Request(client, [](Twb_MsgSender& s) { SendBattleCommand(s, 249, std::string()); });
  EXPECT_EQ(AnswerWith(client, 249).Payload, WriteBattleByte(1));
  Request(client, [](Twb_MsgSender& s) { SendBattleCommand(s, 236, std::string("\x8D\x82\x05\x00\x00", 5)); });
  EXPECT_EQ(AnswerWith(client, 236).Payload, WriteFormationArts({{10001, 361101}}));
  Request(client, [](Twb_MsgSender& s) { SendBattleCommand(s, 236, std::string("\x1D\x4C\x06\x00\x00\x01", 6)); });
  EXPECT_EQ(AnswerWith(client, 226).Payload, WriteFormationStates({{10001, 1, 9}}));
  Request(client, [](Twb_MsgSender& s) { SendBattleCommand(s, 230, std::string("\x0D\x01\x00\x00\x00\x61", 6)); });
  EXPECT_EQ(AnswerWith(client, 230).Payload, WriteUnitLeaves(10001, false));
  EXPECT_EQ(AnswerWith(client, 8).Code, 8);
  EXPECT_TRUE(Logged("the end request; the own unit leaves the battle"));
}

}  // namespace
