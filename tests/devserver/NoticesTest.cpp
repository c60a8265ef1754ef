// The local game server's short notices (code 93) of the demo scenario: the daily
// login after the entry, a timed effect after an effect item's use or a pill, a
// refused walk, and the saving notice and its end on a manual clock; and the keys that
// set them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "fixtures/ServerNoticeWriter.h"
#include "net/requests/AccountRequests.h"
#include "net/requests/ItemsRequests.h"
#include "net/requests/MovementRequests.h"
#include "net/requests/OtherRequests.h"
#include "net/requests/ServiceRequests.h"

namespace {

struct NoticesServer : TDevServerTest {
  uint64_t now = 1'000'000;
  void StartWithClock(TScenario scenario) {
    server = std::make_unique<TDevServer>(
        std::move(scenario), 0, [this](const std::string& line) { log.push_back(line); }, [this] { return now; });
  }
  // The next message of the code, passing over everything a long step of the clock
  // brings (a walk list a second, the shows, the items' ageing).
  TServerMessage Next(TClient& client, int code) {
    for (int i = 0; i < 2000; ++i) {
      TServerMessage m = Answer(client);
      if (m.Code == code || m.Code == -1) return m;
    }
    return {};
  }
};

TEST_F(NoticesServer, EntryWalkAndSavingBringTheirNotices) {
  StartWithClock(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  EXPECT_EQ(AnswerWith(client, 93).Payload, WriteDailyLogin(0x0101, 1));

  Request(client, [](Twb_MsgSender& s) { SendWalk(s, 1210, 1090, 4); });
  EXPECT_EQ(AnswerWith(client, 93).Payload, WriteMoveRefused(2));

  // Every 180 s the save notice, its end 5 s later.
  ASSERT_TRUE(Until(client, [&] { return Logged("walk to 1210,1090 is refused"); }));
  now += 180'000;
  EXPECT_EQ(Next(client, 93).Payload, WriteNumberedNotice(27));
  now += 5'000;
  EXPECT_EQ(Next(client, 93).Payload, WriteNumberedNotice(28));
}

// An item's use is answered as the item's own record says: an effect item (the speed
// charm) starts the effect its record names, any other item none, the bank pouch and
// the mall coupon (whose uses once brought the double experience) among them.
TEST_F(NoticesServer, AnItemsUseStartsOnlyTheEffectItsRecordNames) {
  StartWithClock(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  EXPECT_EQ(AnswerWith(client, 93).Payload, WriteDailyLogin(0x0101, 1));
  const std::string refused = WriteMoveRefused(2);
  const struct {
    uint16_t Item;
    std::vector<std::string> Notices;
  } cases[] = {{10004, {}}, {48012, {}}, {63068, {}}, {28425, {WriteEffectsAdded(1, {{2, 0, 600'000, 0, 0, 0}})}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Item);
    Request(client, [&](Twb_MsgSender& s) { SendUseItem(s, c.Item, 0, 1, 1, 0); });
    ASSERT_EQ(AnswerWith(client, 11).Code, 11);
    // The refused walk's notice closes what the use brought.
    Request(client, [](Twb_MsgSender& s) { SendWalk(s, 1210, 1090, 4); });
    std::vector<std::string> notices;
    for (TServerMessage m = Next(client, 93); m.Code == 93 && m.Payload != refused; m = Next(client, 93))
      notices.push_back(m.Payload);
    EXPECT_EQ(notices, c.Notices);
  }
}

// A pill of a timed effect from the item bar starts the scenario's pill effect.
TEST_F(NoticesServer, AnEffectPillBringsTheTimedEffect) {
  StartWithClock(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  EXPECT_EQ(AnswerWith(client, 93).Payload, WriteDailyLogin(0x0101, 1));
  Request(client, [](Twb_MsgSender& s) { SendServiceCode50(s, std::string{1, 1, 0x60, 0x6E, 0, 0, 1}); });
  EXPECT_EQ(AnswerWith(client, 93).Payload, WriteEffectsAdded(1, {{1, 0, 600'000, 0, 0, 0}}));
  EXPECT_TRUE(Logged("pill 28256 starts effect 1"));
}

// The daily login brings the client's free-PK box, which would take the place of the
// list an account is shown at its entry: that account goes without it.
TEST_F(NoticesServer, AnAccountShownAListAtItsEntryHasNoDailyLogin) {
  StartWithClock(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(Connect(client));
  Request(client, [](Twb_MsgSender& s) { SendLogin(s, "lists", "lists1", ""); });
  ASSERT_EQ(AnswerWith(client, 1).Code, 1);
  Request(client, [](Twb_MsgSender& s) { SendEnterWorld(s, 1, ""); });
  ASSERT_EQ(AnswerWith(client, 115).Code, 115);
  ASSERT_TRUE(Until(client, [&] { return Logged("list 115"); }));
  EXPECT_FALSE(Logged("the daily login"));
}

TEST(NoticesScenario, KeysAndTheirRefusals) {
  std::vector<std::string> errors;
  TScenario s = ReadScenario("[notices]\ndaily_login = 258 7\nsaving_every = 60\npill_effect = 5 30\nno_walk = 10 20 3\n",
                             errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(s.Notices.DailyLogin);
  EXPECT_EQ(s.Notices.DailyLoginWord, 258);
  EXPECT_EQ(s.Notices.SavingEvery, 60);
  EXPECT_EQ(s.Notices.PillEffect, 5u);
  EXPECT_EQ(s.Notices.PillEffectSeconds, 30);
  EXPECT_EQ(s.Notices.NoWalkReason, 3);
  s = ReadScenario("[notices]\ndaily_login = 1\nsaving_every = 1\npill_effect = 0 5\nno_walk = 1 2 300\nother = 1\n", errors);
  EXPECT_EQ(errors.size(), 5u);
  EXPECT_FALSE(s.Notices.DailyLogin);
  EXPECT_EQ(s.Notices.SavingEvery, 0);
  EXPECT_FALSE(s.Notices.NoWalk);
}

// The point exchange's list request (C1 06 01) is answered with the scenario's prizes.
TEST_F(NoticesServer, TheListRequestBringsTheScenariosPrizes) {
  StartWithClock(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  EXPECT_EQ(AnswerWith(client, 93).Payload, WriteDailyLogin(0x0101, 1));
  Request(client, [](Twb_MsgSender& s) { SendRawMsg(s, std::string("\xC1\x06\x01", 3)); });
  EXPECT_EQ(AnswerWith(client, 93).Payload, WriteExchangeListNotice({{10004, 50}, {10009, 1200}, {10005, 300}}));
  // A prize exchanged (31 C5, line and count) comes as goods (36) of that line's item,
  // paid from the account's 120 amusement coins, which follow (172/50): two buns at 50.
  Request(client, [](Twb_MsgSender& s) { SendRawMsg(s, std::string("\x31\xC5\x01\x00\x02\x00", 6)); });
  const std::string piece = std::string("\x14\x27\x00\x00\x01", 5);  // 10004, value 0, wear 1
  EXPECT_EQ(AnswerWith(client, 36).Payload, std::string(9, '\0') + piece + piece);
  EXPECT_EQ(AnswerWith(client, 172).Payload, std::string("\x32\x14\0\0\0", 5)) << "20 coins left";
  // A tiger hat (300) is more than the 20 left: refused, nothing given.
  Request(client, [](Twb_MsgSender& s) { SendRawMsg(s, std::string("\x31\xC5\x03\x00\x01\x00", 6)); });
  EXPECT_TRUE(Until(client, [&] { return Logged("the point exchange refused: 1 x 10005 for 300 of 20 coins"); }));
}

}  // namespace
