// The local server's scheduled takeovers on a manual clock: the demo scenario runs none
// of them unless its scheduled events are switched on, and then each waits while the
// player is busy with something of the server's (an invitation not yet answered, the
// game hall open) and comes a few seconds after the player is free.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "net/requests/CasinoRequests.h"
#include "net/requests/PartyRequests.h"

namespace {

// A line of the server's log for each takeover of the demo's programme.
const char* const kTakeovers[] = {
    "two sky lanterns rise",          "a firework show",
    "invites the player into his party", "a party dice table opens",
    "of the number lottery is drawn", "challenges the player to a duel",
    "(kind 11) begins",               "the siege of ground",
    "(kind 8) begins",                "the guided battle",
    "calls the player to the table",
};

struct ScheduledEvents : TClockedDevServerTest {
  uint64_t start = 0;
  void StartDemo(bool events) {
    TScenario s = DemoScenario();
    s.ScheduledEvents = events;
    StartWithClock(std::move(s));
  }
  void EnterWorld(TClient& client) {
    ASSERT_NO_FATAL_FAILURE(EnterDemoWorld(client));
    start = now;
  }
  // The server's turn at the given time after the entry; what came is read away.
  std::vector<TServerMessage> At(TClient& client, uint64_t ms) {
    now = start + ms;
    int steps = 0;
    Until(client, [&] { return ++steps > 2; });
    std::vector<TServerMessage> got;
    while (!client.c.FRecvCodes.empty()) got.push_back(Answer(client));
    return got;
  }
  // The first time (in ms after the entry, a second at a time from `from`) a message of
  // the code arrives, or 0 when none came by `to`.
  uint64_t FirstOf(TClient& client, int code, uint64_t from, uint64_t to) {
    for (uint64_t ms = from; ms <= to; ms += 1000)
      for (const TServerMessage& m : At(client, ms))
        if (m.Code == code) return ms;
    return 0;
  }
  int LoggedCount(const std::string& part) const {
    int n = 0;
    for (const std::string& l : log) n += l.find(part) != std::string::npos;
    return n;
  }
};

TEST_F(ScheduledEvents, NoneRunsByDefaultAndEveryOneRunsWithTheEvents) {
  for (const bool events : {false, true}) {
    SCOPED_TRACE(events ? "with the events" : "by default");
    log.clear();
    StartDemo(events);
    TClient client;
    ASSERT_NO_FATAL_FAILURE(EnterWorld(client));
    EXPECT_TRUE(Logged(events ? "scheduled events on" : "scheduled events off"));
    // Eight and a half minutes of a player who answers nothing.
    for (uint64_t ms = 1000; ms <= 510000; ms += 2000) At(client, ms);
    for (const char* t : kTakeovers) EXPECT_EQ(LoggedCount(t) > 0, events) << t;
    // The world itself goes on either way: the walkers walk, the announcement scrolls.
    EXPECT_TRUE(Logged("walkers on the map"));
    server.reset();
    wb_KeySchedule = Twb_KeySchedule();
  }
}

// The dice table falls due 45 s after the entry. The party invitation that came at 30 s
// (a box on the client) holds it back until it is answered; so does the game hall the
// player opened, until it is left. Five seconds after, the table comes.
TEST_F(ScheduledEvents, ATakeoverWaitsWhileTheInvitationOrTheHallIsOpen) {
  const struct {
    const char* What;
    bool Hall;
  } cases[] = {{"the invitation unanswered", false}, {"the game hall open", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    log.clear();
    StartDemo(true);
    TClient client;
    ASSERT_NO_FATAL_FAILURE(EnterWorld(client));
    ASSERT_EQ(FirstOf(client, 46, 1000, 31000), 30000u) << "the invitation at its time";
    if (c.Hall) {
      // The player declines at once and opens the chips mahjong hall.
      Request(client, [](Twb_MsgSender& s) { SendPartyInvite(s, 0, 20001); });
      Request(client, [](Twb_MsgSender& s) { SendHallPage(s, 5, 1); });
    }
    // Nothing of the dice table while the player is busy, well past its time.
    EXPECT_EQ(FirstOf(client, 171, 32000, 70000), 0u);
    EXPECT_FALSE(Logged("a party dice table opens"));
    Request(client, [&](Twb_MsgSender& s) {
      if (c.Hall) SendHallPage(s, 5, 0);
      else SendPartyInvite(s, 1, 20001);
    });
    At(client, 70500);
    // Five seconds after the player is free the table opens, and it is called off in
    // its own time while it stands.
    const uint64_t opened = FirstOf(client, 171, 71000, 90000);
    EXPECT_GE(opened, 75000u);
    EXPECT_LE(opened, 77000u);
    EXPECT_TRUE(Logged("a party dice table opens"));
    ASSERT_GT(opened, 0u);
    for (uint64_t ms = opened; ms <= opened + 8000; ms += 1000) At(client, ms);
    EXPECT_TRUE(Logged("the dice table is called off"));
    server.reset();
    wb_KeySchedule = Twb_KeySchedule();
  }
}

// Two takeovers fall due at 40 s and 50 s while the player keeps the game hall open
// past both times. Once the hall is left the one due first comes first, and the other
// after it (after the battle, when the first is a battle), whatever the order in
// which the server looks at them.
struct THeldPair {
  const char* Name;
  void (*Times)(TScenario&);
  const char* First;
  const char* Second;
};

struct HeldTakeovers : ScheduledEvents, testing::WithParamInterface<THeldPair> {};

TEST_P(HeldTakeovers, ComeInTheOrderTheyWereDue) {
  const THeldPair& c = GetParam();
  TScenario s = DemoScenario();
  DropScheduledEvents(s);
  s.ScheduledEvents = true;
  s.Hall.Chips = s.Hall.Cards = 0;
  c.Times(s);
  StartWithClock(std::move(s));
  TClient client;
  ASSERT_NO_FATAL_FAILURE(EnterWorld(client));
  At(client, 35000);
  Request(client, [](Twb_MsgSender& m) { SendHallPage(m, 5, 1); });
  for (uint64_t ms = 36000; ms <= 60000; ms += 1000) At(client, ms);
  EXPECT_FALSE(Logged(c.First));
  EXPECT_FALSE(Logged(c.Second));
  Request(client, [](Twb_MsgSender& m) { SendHallPage(m, 5, 0); });
  // (An invitation left unanswered holds the next takeover back for a minute.)
  for (uint64_t ms = 61000; ms <= 140000; ms += 1000) At(client, ms);
  const auto lineOf = [&](const std::string& Part) {
    for (size_t i = 0; i < log.size(); ++i)
      if (log[i].find(Part) != std::string::npos) return i;
    return log.size();
  };
  EXPECT_LT(lineOf(c.First), log.size()) << "the one due first comes";
  EXPECT_LT(lineOf(c.Second), log.size()) << "the other comes too";
  EXPECT_LT(lineOf(c.First), lineOf(c.Second));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, HeldTakeovers,
    testing::Values(THeldPair{"ShipsBeforeGuided",
                              [](TScenario& s) {
                                s.Ships.After = 40;
                                s.Guided.After = 50;
                              },
                              "(kind 8) begins", "the guided battle"},
                    THeldPair{"TableCallBeforeHeadquarters",
                              [](TScenario& s) {
                                s.Hall.Chips = 40;
                                s.Siege.After = 50;
                              },
                              "calls the player to the table", "(kind 11) begins"},
                    THeldPair{"InvitationBeforeGuided",
                              [](TScenario& s) {
                                s.Walkers[0].InviteAfter = 40;
                                s.Guided.After = 50;
                              },
                              "invites the player into his party", "the guided battle"}),
    [](const testing::TestParamInfo<THeldPair>& Info) { return std::string(Info.param.Name); });

}  // namespace
