// The local game server's checks of what the client sends for the battle NPCs it
// hosts: a step (212) is taken off its keys and its check byte checked over the plain
// cell; a strike (215) of an NPC is echoed as it came and strikes no demo NPC. And the
// foes the server fights for itself: each round they strike the own unit beside them
// or walk toward it, until they fall.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "fixtures/BattleActionWriter.h"
#include "fixtures/BattleJoinWriter.h"
#include "fixtures/BattleMoveWriter.h"
#include "fixtures/BattleRosterWriter.h"
#include "fixtures/DemoTrialField.h"
#include "net/requests/FightRequests.h"

namespace {

struct DevBattleHost : TDevServerTest {
  uint64_t now = 1'000'000;
  void StartWithClock(TScenario scenario) {
    server = std::make_unique<TDevServer>(
        std::move(scenario), 0, [this](const std::string& line) { log.push_back(line); }, [this] { return now; });
  }
};

TEST_F(DevBattleHost, AHostedNpcsStepIsUnkeyedAndItsStrikeEchoed) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));
  // Unit 100,000,001 (slot 0, NPC 1) steps to (4, 5): the own id 10001 keys the row
  // with (10001 + 31) mod 50 = 32 and the column with (10001 + 17) mod 50 = 18.
  Request(client, [](Twb_MsgSender& s) {
    SendBattleCommand(s, 212, std::string("\x01\xE1\xF5\x05\x24\x17\x00\x40\x42\x0F\x00", 11));
  });
  EXPECT_TRUE(Until(client, [&] { return Logged("battle command 212: NPC slot 0 (number 1) steps to 4, 5, check byte"); }));
  // Its plain attack (action 2, effect 800301) aimed at (20, 21).
  const std::string strike("\x01\xE1\xF5\x05\x02\x01\x2D\x36\x0C\x00\x00\x14\x15\x14\x15\x03\x00\x00\x00\x00"
                           "\x00\x02\x00\x00\x00\x01\x00\x00",
                           28);
  Request(client, [&](Twb_MsgSender& s) { SendBattleCommand(s, 215, strike); });
  EXPECT_EQ(AnswerWith(client, 215).Payload, strike.substr(0, 16)) << "echoed as it came";
  EXPECT_TRUE(Logged("NPC slot 0 (number 1) strikes with action 2 and effect 800301 at 20, 21: echoed"));
  EXPECT_FALSE(Logged("is struck")) << "no demo NPC is struck";
}

// The trial fight's foe, placed beside the own unit when the client reports where it
// stands, strikes it every round (its blow and the own life, the role's vitality less
// 12 a blow); when the own unit walks away the foe walks after it, three cells a
// round, and strikes again once its plain blow reaches it (from a side or a corner
// cell, as the own plain blow reaches back); once the own strikes fell it, it is still.
TEST_F(DevBattleHost, TheTrialFoeStrikesTheOwnUnitBesideItFollowsItAndStopsWhenItFalls) {
  StartWithClock(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));
  Request(client, [](Twb_MsgSender& s) { SendAttack(s, 10001, 0, 1, 1, 0, 7, 0, 0, 611100, 7, 0, 0); });
  ASSERT_EQ(AnswerWith(client, 235).Payload, std::string(1, '\x01')) << "the client hosts the clock";
  // The own unit stands on (45, 43): the waiter steps up to (45, 44).
  const int32_t foe = fixtures::NpcUnitId(0, fixtures::kDemoTrialFoeNpc);
  Request(client, [](Twb_MsgSender& s) { SendBattleCommand(s, 227, std::string("\x11\x27\x00\x00\x2D\x2B\x00\x00", 8)); });
  ASSERT_EQ(AnswerWith(client, 227).Code, 227);
  now += 2600;
  // Its blow, facing the own unit, and the own life: the demo's vitality of 150 less 12.
  fixtures::TUnitActionSpec blow{foe, 2, 3, 801201, 0, 45, 43, 45, 43, 1};
  EXPECT_EQ(AnswerWith(client, 215).Payload, fixtures::WriteUnitAction(blow));
  EXPECT_EQ(AnswerWith(client, 216).Payload, fixtures::WriteUnitLives({{10001, 138}}));
  now += 3100;
  EXPECT_EQ(AnswerWith(client, 216).Payload, fixtures::WriteUnitLives({{10001, 126}})) << "the next round";
  // The own unit walks to (45, 38): the foe walks to the cell beside it nearest to
  // itself, (45, 39), three cells a round.
  Request(client, [](Twb_MsgSender& s) { SendBattleCommand(s, 211, std::string("\x2D\x26\x00\x00\x00\x00\x00", 7)); });
  ASSERT_TRUE(Until(client, [&] { return Logged("battle command 211"); }));
  now += 3100;
  EXPECT_EQ(AnswerWith(client, 212).Payload, fixtures::WriteUnitMove(foe, 45, 41));
  now += 3100;
  EXPECT_EQ(AnswerWith(client, 212).Payload, fixtures::WriteUnitMove(foe, 45, 39));
  now += 3100;
  blow.TargetX = blow.AimX = 38;
  EXPECT_EQ(AnswerWith(client, 215).Payload, fixtures::WriteUnitAction(blow)) << "beside it again";
  EXPECT_EQ(AnswerWith(client, 216).Payload, fixtures::WriteUnitLives({{10001, 114}}));
  // The own unit steps to (46, 40), a corner of the foe's cell: the foe's blow reaches
  // it there as the own plain blow reaches the foe, so it strikes without a step.
  log.clear();
  Request(client, [](Twb_MsgSender& s) { SendBattleCommand(s, 211, std::string("\x2E\x28\x00\x00\x00\x00\x00", 7)); });
  ASSERT_TRUE(Until(client, [&] { return Logged("battle command 211"); }));
  now += 3100;
  blow.TargetY = blow.AimY = 46;
  blow.TargetX = blow.AimX = 40;
  blow.Facing = 4;
  EXPECT_EQ(AnswerWith(client, 215).Payload, fixtures::WriteUnitAction(blow)) << "from the corner";
  EXPECT_FALSE(Logged("steps toward the own unit"));
  // Three own strikes fell the waiter; it strikes no more.
  const std::string strike("\x11\x27\x00\x00\x02\x02\x2D\x36\x0C\x00\x00\x2D\x27\x2D\x27\x02\x00\x00\x00\x00"
                           "\x00\x02\x00\x00\x00\x01\x00\x00",
                           28);
  for (int i = 0; i < 3; ++i) {
    Request(client, [&](Twb_MsgSender& s) { SendBattleCommand(s, 215, strike); });
    ASSERT_TRUE(Until(client, [&] { return Logged(i == 2 ? "NPC slot 0 (number 11) falls" : "NPC slot 0 (number 11) is struck"); }));
  }
  log.clear();
  now += 6200;
  Until(client, [] { return false; });
  EXPECT_FALSE(Logged("strikes the own unit"));
  EXPECT_FALSE(Logged("steps toward the own unit"));
}

// The own strike lands on the unit standing on its target cell, and on no other: in
// the trial fight, with the own unit on (57, 60) and the waiter beside it on (57, 61),
// a strike at his cell wears his life down (216); one at the empty cell above the own
// unit, or at the own cell, misses, and no life changes before the next answer.
struct TStrikeCase {
  const char* Name;
  uint8_t Row, Column;
  bool Hits;
};

struct DevBattleStrike : DevBattleHost, ::testing::WithParamInterface<TStrikeCase> {};

TEST_P(DevBattleStrike, OnlyTheUnitOnTheTargetCellIsStruck) {
  const TStrikeCase& c = GetParam();
  StartWithClock(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));
  Request(client, [](Twb_MsgSender& s) { SendAttack(s, 10001, 0, 1, 1, 0, 7, 0, 0, 611100, 7, 0, 0); });
  ASSERT_EQ(AnswerWith(client, 235).Code, 235);
  Request(client, [](Twb_MsgSender& s) { SendBattleCommand(s, 227, std::string("\x11\x27\x00\x00\x39\x3C\x00\x00", 8)); });
  const TServerMessage placed = AnswerWith(client, 227);
  const int32_t foe = fixtures::NpcUnitId(0, fixtures::kDemoTrialFoeNpc);
  ASSERT_EQ(placed.Payload, fixtures::WriteUnitPlaced(foe, 57, 61, 2)) << "the waiter steps up beside the own unit";
  // A plain strike of the own unit at the case's cell, then a pick-up whose answer
  // closes what the strike brought.
  std::string strike("\x11\x27\x00\x00\x02\x02\x2D\x36\x0C\x00\x00\x00\x00\x00\x00\x02\x00\x00\x00\x00"
                     "\x00\x02\x00\x00\x00\x01\x00\x00",
                     28);
  strike[11] = strike[13] = static_cast<char>(c.Row);
  strike[12] = strike[14] = static_cast<char>(c.Column);
  Request(client, [&](Twb_MsgSender& s) { SendBattleCommand(s, 215, strike); });
  Request(client, [](Twb_MsgSender& s) { SendBattleCommand(s, 228, std::string("\x39\x3C", 2)); });
  std::vector<TServerMessage> got;
  for (int i = 0; i < 50 && (got.empty() || got.back().Code != 232); ++i) got.push_back(Answer(client));
  ASSERT_FALSE(got.empty());
  ASSERT_EQ(got.back().Code, 232);
  std::vector<std::string> lives;
  for (const TServerMessage& m : got)
    if (m.Code == 216) lives.push_back(m.Payload);
  if (c.Hits) {
    EXPECT_EQ(lives, std::vector<std::string>{fixtures::WriteUnitLives({{foe, 200}})});
  } else {
    EXPECT_TRUE(lives.empty());
    EXPECT_TRUE(Logged("nobody stands on " + std::to_string(c.Row) + ", " + std::to_string(c.Column) + ": it misses"));
  }
}

const TStrikeCase kStrikeCases[] = {
    {"TheFoesCell", 57, 61, true},
    {"TheEmptyCellAboveTheOwnUnit", 56, 60, false},
    {"TheOwnCell", 57, 60, false},
};

INSTANTIATE_TEST_SUITE_P(Cells, DevBattleStrike, ::testing::ValuesIn(kStrikeCases),
                         [](const ::testing::TestParamInfo<TStrikeCase>& i) { return std::string(i.param.Name); });

}  // namespace
