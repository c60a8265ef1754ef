// The local game server's shows: the barbecue of the player's campfire answered by
// the requests' decoded names, the overlay's expiry, and the timed programme after
// the entry on a manual clock.
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "devserver/RequestNames.h"
#include "net/requests/GameHallRequests.h"
#include "net/requests/MallRequests.h"
#include "net/requests/MovementRequests.h"
#include "net/requests/PartyRequests.h"
#include "support/ByteString.h"

namespace {

struct ShowsServer : TClockedDevServerTest {
  // The next message of the code whose first byte is sub, passing over the others.
  TServerMessage Next(TClient& client, int code, int sub) {
    for (int i = 0; i < 400; ++i) {
      const TServerMessage m = Answer(client);
      if (m.Code == -1) return m;
      if (m.Code == code && !m.Payload.empty() && static_cast<uint8_t>(m.Payload[0]) == sub) return m;
    }
    return {};
  }
};

const std::string kFire = ByteString({0x11, 0x27, 0, 0});  // the player's own id, 10001

TEST(RequestNamesShows, TheCampfireRequestsAndTheExpiryHaveTheirNames) {
  EXPECT_EQ(RequestName(ByteString({0x98, 0x12, 1, 2, 3, 4})), "SendGameHallMsg");
  EXPECT_EQ(RequestName(ByteString({0x98, 0x15})), "SendGameHallMsg");
  EXPECT_EQ(RequestName(ByteString({0x9F, 0x3A, 0x03, 1, 0})), "SendMallMsg");
}

TEST_F(ShowsServer, TheCampfireOpensItsBarbecueAndTheGrillFollowsTheRequests) {
  StartWithClock(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  Request(client, [](Twb_MsgSender& s) { SendGameHallMsg(s, 18, kFire); });
  EXPECT_EQ(Next(client, 184, 26).Payload, ByteString({26}));
  // Raw fish (value 0, tag 1) on the grill: the piece leaves the bag, grilled fish lies on it.
  Request(client, [](Twb_MsgSender& s) { SendGameHallMsg(s, 20, kFire + ByteString({0x13, 0xAC, 0, 0, 1})); });
  EXPECT_EQ(AnswerWith(client, 11).Payload, ByteString({0x13, 0xAC, 0, 0, 1, 1}));
  EXPECT_EQ(Next(client, 184, 27).Payload, ByteString({27, 0x17, 0x27}));
  Request(client, [](Twb_MsgSender& s) { SendGameHallMsg(s, 18, kFire); });
  EXPECT_EQ(Next(client, 184, 26).Payload, ByteString({26, 0x17, 0x27}));
  Request(client, [](Twb_MsgSender& s) { SendGameHallMsg(s, 21, kFire + ByteString({0x17, 0x27})); });
  EXPECT_EQ(Next(client, 184, 28).Payload, ByteString({28, 0x17, 0x27}));
  Request(client, [](Twb_MsgSender& s) { SendGameHallMsg(s, 19, std::string()); });
  ASSERT_TRUE(Until(client, [&] { return Logged("the barbecue window is closed"); }));
  EXPECT_TRUE(Logged("item 44051 goes on the grill"));
  EXPECT_TRUE(Logged("item 10007 is taken off the grill"));
}

TEST_F(ShowsServer, AnExpiredOverlayIsTakenOffThePlayer) {
  StartWithClock(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  Request(client, [](Twb_MsgSender& s) { SendMallMsg(s, ByteString({0x3A, 3, 2, 0})); });
  EXPECT_EQ(Next(client, 50, 130).Payload, ByteString({130, 3, 0x11, 0x27, 0, 0, 2, 0}));
}

TEST_F(ShowsServer, TheProgrammeAfterTheEntryComesAtItsTimes) {
  TScenario shows = DemoScenarioWithEvents(false);
  shows.Effects.Shows = true;
  StartWithClock(shows);
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_EQ(Answer(client).Code, 30);
  // The server's clock starts at the first tick in the world.
  ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));
  const struct {
    uint64_t At;
    int Code, Sub;
  } steps[] = {{2000, 184, 1}, {3000, 50, 130}, {5000, 177, 6}, {30000, 177, 1}, {40000, 174, 6}};
  const uint64_t start = now;
  for (const auto& s : steps) {
    now = start + s.At + 5;
    const TServerMessage m = Next(client, s.Code, s.Sub);
    ASSERT_EQ(m.Code, s.Code) << s.At;
    if (s.Code == 184) {
      // Lantern 40498 of walker 20001 on map 1000 with its eight-byte label.
      ASSERT_EQ(m.Payload.size(), 25u);
      EXPECT_EQ(m.Payload.substr(1, 8), ByteString({0x32, 0x9E, 0xE8, 0x03, 0x21, 0x4E, 0, 0}));
      // The second comes from a stranger, named at its end.
      const TServerMessage stranger = Next(client, 184, 1);
      EXPECT_GT(stranger.Payload.size(), 25u);
    }
    if (s.Code == 50) {
      EXPECT_EQ(m.Payload, ByteString({130, 2, 0x11, 0x27, 0, 0, 1, 0, 0, 0, 0, 0}));
    }
    if (s.Code == 174) {
      EXPECT_EQ(m.Payload, ByteString({6, 0x21, 0x4E, 0, 0, 0x22, 0x4E, 0, 0}));
    }
  }
  EXPECT_TRUE(Logged("the walkers' wedding is announced"));
}

// The timed shows and the placed objects' changes belong to the scenario's map: while
// the player stands in the village scene none of them is sent, and back on the map the
// later ones come again.
TEST_F(ShowsServer, TheMapsShowsReachOnlyAPlayerOnThatMap) {
  TScenario scenario = DemoScenarioWithEvents(false);
  scenario.Effects.Shows = true;
  ASSERT_NE(scenario.Scene, 0);
  StartWithClock(scenario);
  TClient client;
  ASSERT_NO_FATAL_FAILURE(EnterDemoWorld(client));
  const uint64_t start = now;
  Request(client, [&](Twb_MsgSender& s) { SendRechangeScene(s, scenario.Scene, scenario.SceneX, scenario.SceneY, 4); });
  ASSERT_EQ(AnswerWith(client, 8).Code, 8);

  // The castle, the wish, the stall, the lanterns, the fireworks and the wedding fall
  // due while the player is in the scene: none of them arrives.
  const auto isShow = [](const TServerMessage& m) {
    const int sub = m.Payload.empty() ? -1 : static_cast<uint8_t>(m.Payload[0]);
    return (m.Code == 184 && (sub == 1 || sub == 91 || sub == 95 || sub == 163)) || (m.Code == 189 && sub == 46) ||
           m.Code == 174 || m.Code == 177 || m.Code == 185 || (m.Code == 50 && sub == 130);
  };
  for (uint64_t at = 500; at <= 35000; at += 500) {
    now = start + at;
    int steps = 0;
    Until(client, [&] { return ++steps > 2; });
    while (!client.c.FRecvCodes.empty()) {
      const TServerMessage m = Answer(client);
      EXPECT_FALSE(isShow(m)) << "code " << m.Code << " at " << at << " ms";
    }
  }
  EXPECT_TRUE(Logged("the player is on map " + std::to_string(scenario.Scene)));
  EXPECT_FALSE(Logged("a wish at the tree"));
  EXPECT_FALSE(Logged("one group of fireworks over the start"));

  // Back on the map, the wedding at 40 s is seen.
  Request(client, [&](Twb_MsgSender& s) { SendRechangeScene(s, scenario.Map, scenario.MapX, scenario.MapY, 4); });
  ASSERT_EQ(AnswerWith(client, 8).Code, 8);
  now = start + 40005;
  EXPECT_EQ(Next(client, 174, 6).Code, 174);
}

}  // namespace

namespace {

// The pastimes programme: the dice table and its end; five seconds after the table
// is gone the word lottery's ticket, its draw and the number-lottery draw, each at its
// distance from the one before; once the draw's show has had its twenty seconds and
// five more, the starving horse and the quiz. The record sheet (the game master's
// attribute view) is not for the demo player.
TEST_F(ShowsServer, ThePastimesComeAtTheirTimes) {
  TScenario pastimes = DemoScenarioWithEvents(false);
  pastimes.Effects.Pastimes = true;
  StartWithClock(pastimes);
  TClient client;
  ASSERT_NO_FATAL_FAILURE(EnterDemoWorld(client));
  const uint64_t start = now;
  const struct {
    uint64_t At;
    int Code, Sub;
  } steps[] = {{45000, 154, 3}, {45000, 171, 4}, {52000, 171, 7}, {57000, 164, 0x82}, {60000, 165, -1},
               {62000, 151, 37}, {87000, 172, 4}, {89000, 181, 15}};
  for (const auto& s : steps) {
    now = start + s.At + 5;
    const TServerMessage m = s.Sub < 0 ? AnswerWith(client, s.Code) : Next(client, s.Code, s.Sub);
    ASSERT_EQ(m.Code, s.Code) << s.At;
    if (s.Code == 172 && s.Sub == 4) { EXPECT_EQ(m.Payload, ByteString({4, 100, 0})); }
    if (s.Code == 165) { EXPECT_EQ(m.Payload, ByteString({0x00, 0xC8, 0, 0})); }  // 50000 - 100 + 1300
  }
  now = start + 97000;
  int turns = 0;
  Until(client, [&] { return ++turns > 2; });
  EXPECT_FALSE(Logged("a player record sheet"));
}

}  // namespace

namespace {

// The duel: silent for 150 s, then the first walker's challenge; an answer naming
// someone else is only logged, the challenger's answer ends it.
TEST_F(ShowsServer, TheFirstWalkerChallengesThePlayerAfterTwoAndAHalfMinutes) {
  ASSERT_TRUE(DemoScenario().Effects.Duel);
  TScenario scenario = DemoScenarioWithEvents(false);
  scenario.Effects.Duel = true;
  ASSERT_FALSE(scenario.Walkers.empty());
  const uint32_t challenger = scenario.Walkers.front().Id;
  StartWithClock(scenario);
  TClient client;
  ASSERT_NO_FATAL_FAILURE(EnterDemoWorld(client));
  const uint64_t start = now;
  for (uint64_t at = 10000; at < 150000; at += 10000) {
    now = start + at;
    int steps = 0;
    Until(client, [&] { return ++steps > 2; });
    while (!client.c.FRecvCodes.empty()) {
      const TServerMessage m = Answer(client);
      EXPECT_FALSE(m.Code == 50 && !m.Payload.empty() && m.Payload[0] == 0) << at;
    }
  }
  now = start + 150005;
  const TServerMessage m = Next(client, 50, 0);
  ASSERT_EQ(m.Code, 50);
  const int id = static_cast<int>(challenger);
  EXPECT_EQ(m.Payload, ByteString({0, id & 0xFF, id >> 8 & 0xFF, id >> 16 & 0xFF, id >> 24 & 0xFF}));
  Request(client, [&](Twb_MsgSender& s) { SendConfirmTarget(s, 1, challenger + 1); });
  EXPECT_TRUE(Until(client, [&] { return Logged("a duel answer names " + std::to_string(challenger + 1)); }));
  Request(client, [&](Twb_MsgSender& s) { SendConfirmTarget(s, 2, challenger); });
  EXPECT_TRUE(Until(client, [&] { return Logged("the player refuses the duel challenge"); }));
}

}  // namespace
