// The local game server's game hall on a manual clock: the scripted mahjong hand and
// chess game arrive one message every two seconds from their start; the hand waits
// for the player's discards and pung (or for the turn to run out), and a flower the
// player reports comes back set aside with its replacement.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "DevServerFixture.h"
#include "net/requests/MahjongRequests.h"
#include "support/ByteString.h"

namespace {

struct GameHallServer : TDevServerTest {
  uint64_t now = 1'000'000;
  std::string lastPayload;
  void StartWithClock(TScenario scenario) {
    server = std::make_unique<TDevServer>(
        std::move(scenario), 0, [this](const std::string& line) { log.push_back(line); }, [this] { return now; });
  }
  // The next message of the hall or a table, passing over the map's others; -1 when
  // none came.
  int NextTableSub(TClient& client) {
    for (int i = 0; i < 400; ++i) {
      const TServerMessage m = Answer(client);
      if (m.Code == -1) return -1;
      if (m.Code != 184 || m.Payload.empty()) continue;
      const int sub = static_cast<uint8_t>(m.Payload[0]);
      if (sub == 32 || sub == 35 || sub == 36 || sub == 38 || sub == 39 || sub == 41 || (sub >= 51 && sub <= 78)) {
        lastPayload = m.Payload;
        return sub;
      }
    }
    return -1;
  }
};

TEST_F(GameHallServer, TheMahjongHandAndTheChessGameComeInTheirOrder) {
  // The two scripts are scheduled events; the others stay out of their way.
  TScenario scenario = DemoScenario();
  DropScheduledEvents(scenario);
  scenario.ScheduledEvents = true;
  scenario.Hall.Mahjong = 90;
  scenario.Hall.Chess = 210;
  StartWithClock(scenario);
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_EQ(Answer(client).Code, 30);
  ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));
  const uint64_t entered = now;
  // One message every two seconds; the player's requests are answered at once (the
  // flower set aside, the discard, the pung); a move the player does not make is made
  // for the player when the turn's twenty seconds have run out.
  enum TWhen { kStep, kAnswer, kTurnOut };
  using TRequest = std::function<void(Twb_MsgSender&)>;
  struct TStep {
    TStep(int sub, TWhen when, std::string payload = {}, TRequest then = {})
        : Sub(sub), When(when), Payload(std::move(payload)), Then(std::move(then)) {}
    int Sub;
    TWhen When;
    std::string Payload;  // checked when not empty
    TRequest Then;        // the player's request after it
  };
  const std::vector<TStep> hand = {
      {32, kStep}, {39, kStep}, {51, kStep}, {52, kStep}, {58, kStep}, {59, kStep}, {61, kStep},
      {58, kStep, "", [](Twb_MsgSender& s) { SendMjFlowers(s, 7, 2, {43}); }},
      {53, kAnswer, ByteString({53, 2, 1, 19, 43}), [](Twb_MsgSender& s) { SendMjDiscard(s, 7, 29); }},
      {59, kAnswer, ByteString({59, 1, 2, 29})},
      {61, kStep}, {58, kStep},
      {59, kStep, ByteString({59, 1, 3, 11}), [](Twb_MsgSender& s) { SendMjPung(s, 7, 11); }},
      {57, kAnswer, ByteString({57, 1, 2, 11})},
      {61, kStep},
      {59, kTurnOut, ByteString({59, 1, 2, 12})},
      {60, kStep}, {61, kStep}, {59, kStep}, {61, kStep}, {58, kStep}, {56, kStep}, {59, kStep}, {54, kStep}, {64, kStep}, {62, kStep},
      {52, kStep}, {58, kStep}, {59, kStep}, {54, kStep}, {62, kStep}};
  const std::vector<TStep> chess = {{41, kStep}, {76, kStep}, {70, kStep}, {75, kStep},
                                    {70, kStep}, {75, kStep}, {74, kStep}, {38, kStep}};
  for (const auto& [start, steps] : {std::pair{scenario.Hall.Mahjong, &hand}, std::pair{scenario.Hall.Chess, &chess}}) {
    now = entered + static_cast<uint64_t>(start) * 1000 + 5;
    for (size_t i = 0; i < steps->size(); ++i) {
      const TStep& step = (*steps)[i];
      if (i > 0 && step.When == kStep) now += 2000;
      if (step.When == kTurnOut) {
        // Not a moment before the turn runs out.
        now += 2000 + 20000 - 10;
        const int early = NextTableSub(client);
        ASSERT_EQ(early, -1) << i;
        now += 10;
      }
      ASSERT_EQ(NextTableSub(client), step.Sub) << i;
      if (!step.Payload.empty()) {
        EXPECT_EQ(lastPayload, step.Payload) << i;
      }
      if (step.Then) Request(client, step.Then);
    }
  }
  EXPECT_TRUE(Logged("the player reports the flower 43"));
  EXPECT_TRUE(Logged("the player discards 29"));
  EXPECT_TRUE(Logged("the player pungs 11"));
  EXPECT_TRUE(Logged("the player's time runs out"));
}

}  // namespace
