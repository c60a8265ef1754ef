// The local game server's game hall on a manual clock: the scripted mahjong hand and
// chess game arrive one message every two seconds from their start, and a flower the
// player reports comes back set aside with its replacement.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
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
  TScenario scenario = DemoScenario();
  ASSERT_GT(scenario.Hall.Mahjong, 0);
  scenario.Hall.Chess = scenario.Hall.Mahjong + 60;
  StartWithClock(scenario);
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_EQ(Answer(client).Code, 30);
  ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));
  const uint64_t entered = now;
  // One message every two seconds; the flower's replacement answers the report at once.
  const int kHand[] = {32, 39, 51, 52, 58, 59, 58, 53, 59, 58, 59, 57, 59, 60, 59,
                       58, 56, 59, 54, 64, 62, 52, 58, 59, 54, 62};
  const int kChess[] = {41, 76, 70, 75, 70, 75, 74, 38};
  struct TGame {
    int Start;
    const int* Subs;
    size_t Count;
  } const kGames[] = {{scenario.Hall.Mahjong, kHand, std::size(kHand)}, {scenario.Hall.Chess, kChess, std::size(kChess)}};
  for (const TGame& g : kGames) {
    now = entered + static_cast<uint64_t>(g.Start) * 1000 + 5;
    for (size_t i = 0; i < g.Count; ++i) {
      const bool answer = g.Subs == kHand && i == 7;
      if (!answer && i > 0) now += 2000;
      const int sub = NextTableSub(client);
      ASSERT_EQ(sub, g.Subs[i]) << i;
      if (answer) {
        // The flower comes back set aside (seat 2, one tile, the replacement 19, the flower 43).
        EXPECT_EQ(lastPayload, ByteString({53, 2, 1, 19, 43}));
      }
      if (g.Subs == kHand && i == 6) {
        // The drawn flower reported (98 2B 03, table, seat, tile).
        Request(client, [](Twb_MsgSender& s) { SendMjFlowers(s, 7, 2, {43}); });
      }
    }
  }
  EXPECT_TRUE(Logged("the player reports the flower 43"));
}

}  // namespace
