// Gathering work at the local game server: each work request is answered a step later
// with the result and the spot's report, a zone runs dry after a few steps, a stop
// drops the waiting step, and the own child's work is granted with its state. On the
// farm map the server shows a walker's grown crop and his farming child, grants the
// own sowing on a free plot and grows the plot by each tending until the harvest,
// gives the own child a free plot to farm until it is stopped, and on the first
// fishing step brings rations and leaves the character short of essence.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "DevServerFixture.h"
#include "fixtures/DemoTileMap.h"
#include "net/requests/GamesRequests.h"
#include "net/requests/ItemsRequests.h"
#include "net/requests/MovementRequests.h"
#include "net/requests/SeaRequests.h"
#include "support/ByteString.h"
#include "support/FakeKeys.h"

namespace {

struct DevSessionWork : TDevServerTest {
  uint64_t now = 1000;
  sender_test::TFakeKeys keys;
  TClient client;

  void StartInWorld() {
    server = std::make_unique<TDevServer>(DemoScenario(), 0, [this](const std::string& line) { log.push_back(line); },
                                          [this] { return now; });
    client.sender.SetCheckKeys(&keys);
    ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
    ASSERT_EQ(AnswerWith(client, 30).Code, 30);
  }
  // The server's messages up to the first with this code (and first payload byte).
  std::vector<TServerMessage> UpTo(int code, int first = -1) {
    std::vector<TServerMessage> seen;
    for (TServerMessage m = Answer(client); m.Code != -1; m = Answer(client)) {
      seen.push_back(m);
      if (m.Code == code && (first < 0 || (!m.Payload.empty() && static_cast<uint8_t>(m.Payload[0]) == first))) break;
    }
    return seen;
  }
  static int ChildStates(const std::vector<TServerMessage>& seen) {
    int n = 0;
    for (const TServerMessage& m : seen) n += m.Code == 191 && !m.Payload.empty() && m.Payload[0] == 76 ? 1 : 0;
    return n;
  }
  // The next own-child state (191/76) after the id; empty when none came.
  std::string NextChildState() {
    for (TServerMessage m = AnswerWith(client, 191); m.Code == 191; m = AnswerWith(client, 191))
      if (!m.Payload.empty() && m.Payload[0] == 76) return m.Payload.substr(1);
    return {};
  }
  // A pick used at mining zone 3 (or the no-zone byte), then the step's time passes.
  void Mine(int zone, int uses = 0) {
    Request(client, [zone, uses](Twb_MsgSender& s) { SendWorkAction(s, 1, 3, uses, 30, 45007, zone); });
    ASSERT_TRUE(Until(client, [&] { return Logged("work of class 3"); }));
    log.clear();
    now += 2000;
  }
};

TEST_F(DevSessionWork, AZoneGivesAFewStepsThenRunsDry) {
  ASSERT_NO_FATAL_FAILURE(StartInWorld());
  // Ore, ore, nothing (the values still booked), then ore and the zone's end.
  struct TStep {
    uint16_t Item;
    uint8_t Count;
    int Left;  // the report's amount, -1 for the exhausted zone
  };
  const TStep steps[] = {{20301, 1, 3}, {20301, 1, 2}, {0, 0, 1}, {20301, 1, -1}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i + 1);
    ASSERT_NO_FATAL_FAILURE(Mine(3));
    const TServerMessage result = AnswerWith(client, 100);
    const int experience = 100 * static_cast<int>(i + 1), item = steps[i].Item;
    EXPECT_EQ(result.Payload, ByteString({item & 0xFF, item >> 8, steps[i].Count, 3, 1, experience & 0xFF,
                                          experience >> 8, 0, 0}));
    const TServerMessage report = Answer(client);
    if (steps[i].Left >= 0) {
      EXPECT_EQ(report.Code, 101);
      EXPECT_EQ(report.Payload, ByteString({3, 3, steps[i].Left, 0, 0, 0}));
    } else {
      EXPECT_EQ(report.Code, 109);
      EXPECT_EQ(report.Payload, ByteString({3, 1, 3, 0}));
    }
  }
}

// Each step wears the pick by one use; the dry zone pays the job and offers a bed,
// whose rest starts and ends with the fee paid.
TEST_F(DevSessionWork, TheToolWearsTheDryZonePaysAndABedIsOffered) {
  ASSERT_NO_FATAL_FAILURE(StartInWorld());
  ASSERT_NO_FATAL_FAILURE(Mine(3, 5));
  ASSERT_EQ(AnswerWith(client, 100).Code, 100);
  ASSERT_EQ(Answer(client).Code, 101);
  const TServerMessage wear = Answer(client);
  EXPECT_EQ(wear.Code, 105);
  EXPECT_EQ(wear.Payload, ByteString({45007 & 0xFF, 45007 >> 8, 30, 0, 5, 4}));
  for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(Mine(3, 5));
  const TServerMessage pay = AnswerWith(client, 72);
  EXPECT_EQ(pay.Payload, ByteString({0x14, 0x05, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0}));
  const TServerMessage bed = Answer(client);
  EXPECT_EQ(bed.Code, 139);
  EXPECT_EQ(bed.Payload, ByteString({50, 0, 0, 0}));
  Request(client, [](Twb_MsgSender& s) { SendScenePing1(s); });
  EXPECT_EQ(AnswerWith(client, 95).Payload, ByteString({1, 1}));
  Request(client, [](Twb_MsgSender& s) { SendScenePing2(s); });
  EXPECT_EQ(AnswerWith(client, 95).Payload, ByteString({2, 1, 0xE2, 0x04, 0, 0}));
}

TEST_F(DevSessionWork, NoZoneNeverRunsDryAndAStopDropsTheStep) {
  ASSERT_NO_FATAL_FAILURE(StartInWorld());
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NO_FATAL_FAILURE(Mine(0xFF));
    ASSERT_EQ(AnswerWith(client, 100).Code, 100);
    const TServerMessage report = Answer(client);
    EXPECT_EQ(report.Code, 101);
    EXPECT_EQ(report.Payload, ByteString({3, 0xFF, 99, 0, 0, 0}));
  }
  // A stop before the step is due: no result follows.
  log.clear();
  Request(client, [](Twb_MsgSender& s) { SendWorkAction(s, 1, 3, 0, 30, 45007, 3); });
  Request(client, [](Twb_MsgSender& s) { SendWorkAction(s, 3, 0, 0, 0, 0, 0); });
  ASSERT_TRUE(Until(client, [&] { return Logged("work stopped"); }));
  now += 5000;
  int polls = 0;
  Until(client, [&] { return ++polls > 20; });
  EXPECT_FALSE(Logged("work step"));
}

// The client's progress reports (action 2) are counted and logged; no step follows.
TEST_F(DevSessionWork, ProgressReportsAreLoggedWithoutAStep) {
  ASSERT_NO_FATAL_FAILURE(StartInWorld());
  Request(client, [](Twb_MsgSender& s) { SendWorkAction(s, 2, 1, 0, 30, 45010, 0xFF); });
  Request(client, [](Twb_MsgSender& s) { SendWorkAction(s, 2, 3, 0, 30, 45007, 3); });
  ASSERT_TRUE(Until(client, [&] { return Logged("work report 2 of class 3 at zone 3"); }));
  EXPECT_TRUE(Logged("work report 1 of class 1 at zone none"));
  now += 5000;
  int polls = 0;
  Until(client, [&] { return ++polls > 20; });
  EXPECT_FALSE(Logged("work step"));
}

// The first fishing step brings the porter's rations (188/45) and essence 20 (attribute
// 22), before the step's result; later steps bring neither. The ration the client's
// item bar then asks for, several pieces at once, all leave the bag.
TEST_F(DevSessionWork, TheFirstFishingStepBringsRationsAndLowEssence) {
  ASSERT_NO_FATAL_FAILURE(StartInWorld());
  const auto fish = [&] {
    Request(client, [](Twb_MsgSender& s) { SendWorkAction(s, 1, 2, 0, 30, 45001, 0xFF); });
    ASSERT_TRUE(Until(client, [&] { return Logged("work of class 2"); }));
    log.clear();
    now += 2000;
  };
  // What the server sends up to the step's report, in order (the world's own
  // messages still coming in among them).
  const auto step = [&] {
    std::vector<std::string> seen;
    for (TServerMessage m = Answer(client); m.Code != -1; m = Answer(client)) {
      if (m.Code == 101) break;
      if (m.Code == 100 || (m.Code == 188 && m.Payload[0] == 45) || (m.Code == 123 && m.Payload[0] == 22))
        seen.push_back(std::to_string(m.Code) + ":" + m.Payload);
    }
    return seen;
  };
  ASSERT_NO_FATAL_FAILURE(fish());
  std::vector<std::string> first = step();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0], "188:" + ByteString({45, 28007 & 0xFF, 28007 >> 8}));
  EXPECT_EQ(first[1], "123:" + ByteString({22, 1, 20, 0, 0, 0}));
  EXPECT_EQ(first[2].substr(0, 4), "100:");
  ASSERT_NO_FATAL_FAILURE(fish());
  std::vector<std::string> second = step();
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].substr(0, 4), "100:");

  for (const int amount : {1, 3}) {
    SCOPED_TRACE(amount);
    Request(client, [amount](Twb_MsgSender& s) { SendUseItem(s, 28007, 0, 1, amount, 0); });
    EXPECT_EQ(AnswerWith(client, 11).Payload, ByteString({28007 & 0xFF, 28007 >> 8, 0, 0, 1, amount}));
  }
}

constexpr int kWorkingChild = 10001 + 30000000;
const std::string kOwnChildId = ByteString({kWorkingChild & 0xFF, kWorkingChild >> 8 & 0xFF, kWorkingChild >> 16 & 0xFF, kWorkingChild >> 24});

TEST_F(DevSessionWork, TheOwnChildsWorkIsGrantedWithTheStateOfItsSkill) {
  ASSERT_NO_FATAL_FAILURE(StartInWorld());
  // Wood zone 1 with the axe, fishing zone 2 with the rod, mining zone 3 with the pick:
  // the state is the skill's.
  for (const auto& [skill, zone, tool] : {std::tuple{1, 1, 45010}, std::tuple{2, 2, 45001}, std::tuple{3, 3, 45007}}) {
    SCOPED_TRACE(skill);
    Request(client, [&, skill = skill, zone = zone, tool = tool](Twb_MsgSender& s) {
      SendChildMsg(s, 0x10, ByteString({skill, zone, tool & 0xFF, tool >> 8}));
    });
    EXPECT_EQ(NextChildState(), kOwnChildId + ByteString({skill}));
  }
}

TEST_F(DevSessionWork, TheOwnChildFarmsAFreePlotOfTheFarmUntilItIsStopped) {
  ASSERT_NO_FATAL_FAILURE(StartInWorld());
  constexpr int seeds = 44211, own = 10001;
  const std::string ownId = ByteString({own & 0xFF, own >> 8, 0, 0});
  const auto farm = [&](int plot) {
    Request(client, [plot](Twb_MsgSender& s) {
      SendChildMsg(s, 0x10, ByteString({4, plot, 0xD6, 0xAF, seeds & 0xFF, seeds >> 8}));
    });
  };
  // The own sowing on a plot: its result.
  const auto sow = [&](int plot) {
    Request(client, [plot = plot](Twb_MsgSender& s) { SendSowRequest(s, plot, seeds); });
    const std::vector<TServerMessage> seen = UpTo(102);
    EXPECT_EQ(ChildStates(seen), 0) << "a refused plot sets no state";
    if (seen.empty() || seen.back().Payload.substr(0, 5) != ownId + ByteString({plot})) return -1;
    return static_cast<int>(seen.back().Payload.back());
  };
  // Past the world's entry: the own child's bag closes it.
  ASSERT_FALSE(UpTo(191, 74).empty());
  // Off the farm no plot is granted.
  farm(4);
  Request(client, [](Twb_MsgSender& s) { SendChangeScene(s, fixtures::kDemoFarmMap, 550, 650, 4); });
  // Up to the farm's children (191/82, after its plots).
  const std::vector<TServerMessage> arrival = UpTo(191, 82);
  ASSERT_FALSE(arrival.empty());
  EXPECT_EQ(arrival.back().Payload.substr(1, 2), ByteString({fixtures::kDemoFarmMap & 0xFF, fixtures::kDemoFarmMap >> 8}));
  EXPECT_EQ(ChildStates(arrival), 0);
  EXPECT_TRUE(Logged("may not farm plot 4"));
  // The walker's child's plot and those outside the farm's are refused (the sowing
  // on plot 2 after them shows that no state came); a free one is the child's, in
  // state 4.
  for (int plot : {3, 21, 0}) farm(plot);
  EXPECT_EQ(sow(2), 1);
  farm(4);
  const std::vector<TServerMessage> granted = UpTo(191, 76);
  ASSERT_FALSE(granted.empty());
  EXPECT_EQ(granted.back().Payload, ByteString({76}) + kOwnChildId + ByteString({4}));
  // The player cannot sow there, and the child farms one plot at a time.
  EXPECT_EQ(sow(4), 0);
  farm(5);
  EXPECT_EQ(sow(5), 1);
  // Stopped, it comes back and its plot lies empty for the next seed.
  Request(client, [](Twb_MsgSender& s) { SendChildMsg(s, 0x11, ""); });
  const std::vector<TServerMessage> back = UpTo(191, 77);
  ASSERT_FALSE(back.empty());
  EXPECT_EQ(back.back().Payload, ByteString({77}) + kOwnChildId);
  EXPECT_EQ(sow(4), 1);
}

TEST_F(DevSessionWork, TheFarmShowsAWalkersCropAndChildAndGrowsTheOwnPlot) {
  ASSERT_NO_FATAL_FAILURE(StartInWorld());
  constexpr int walker = 20001, own = 10001, seeds = 44211;
  Request(client, [](Twb_MsgSender& s) { SendChangeScene(s, fixtures::kDemoFarmMap, 550, 650, 4); });
  ASSERT_EQ(AnswerWith(client, 8).Code, 8);
  // The walker's vegetables on plot 1 at stage 4, then his child farming plot 3.
  EXPECT_EQ(AnswerWith(client, 102).Payload, ByteString({walker & 0xFF, walker >> 8, 0, 0, 1, seeds & 0xFF, seeds >> 8, 1}));
  EXPECT_EQ(Answer(client).Payload, ByteString({1, 4}));
  const TServerMessage children = AnswerWith(client, 191);
  ASSERT_EQ(children.Payload.size(), 3u + 39u);
  EXPECT_EQ(children.Payload.substr(0, 3), ByteString({82, fixtures::kDemoFarmMap & 0xFF, fixtures::kDemoFarmMap >> 8}));
  const std::string record = children.Payload.substr(3);
  constexpr int child = walker + 30000000;
  EXPECT_EQ(record.substr(0, 4), ByteString({child & 0xFF, child >> 8 & 0xFF, child >> 16 & 0xFF, child >> 24}));
  // State 4, the crop, plot 3.
  EXPECT_EQ(record.substr(29, 4), ByteString({4, seeds & 0xFF, seeds >> 8, 3}));

  // Sowing: a free plot takes the seed; the walker's plot, the child's and one sown
  // already refuse it.
  const std::string ownId = ByteString({own & 0xFF, own >> 8, 0, 0});
  for (const auto& [plot, result] : {std::pair{2, 1}, std::pair{1, 0}, std::pair{3, 0}, std::pair{2, 0}}) {
    SCOPED_TRACE(plot);
    Request(client, [plot = plot](Twb_MsgSender& s) { SendSowRequest(s, plot, seeds); });
    EXPECT_EQ(AnswerWith(client, 102).Payload, ownId + ByteString({plot, seeds & 0xFF, seeds >> 8, result}));
  }
  // Tending grows plot 2 a stage each time up to 5; the next brings the crop in.
  for (int stage = 2; stage <= 5; ++stage) {
    SCOPED_TRACE(stage);
    Request(client, [](Twb_MsgSender& s) { SendFarmRequest(s, 2, 1, 0, 30, 45014); });
    EXPECT_EQ(AnswerWith(client, 103).Payload, ByteString({2, stage}));
  }
  Request(client, [](Twb_MsgSender& s) { SendFarmRequest(s, 2, 1, 0, 30, 45014); });
  EXPECT_EQ(AnswerWith(client, 100).Payload, ByteString({20401 & 0xFF, 20401 >> 8, 1, 4, 1, 100, 0, 0, 0}));
  EXPECT_EQ(Answer(client).Payload, ByteString({2, 0}));
  // The emptied plot takes a seed again.
  Request(client, [](Twb_MsgSender& s) { SendSowRequest(s, 2, seeds); });
  EXPECT_EQ(AnswerWith(client, 102).Payload, ownId + ByteString({2, seeds & 0xFF, seeds >> 8, 1}));
}

}  // namespace
