// The local game server against the client's own connection and request builders:
// the login stage's answers as the scenario gives them, the requests it decoded in
// order, and a malformed request that ends only its own connection.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "DevServerFixture.h"
#include "devserver/RequestNames.h"
#include "engine/util/WireBytes.h"
#include "net/ServerProbes.h"
#include "fixtures/RoleBlockWriter.h"
#include "fixtures/TableBytes.h"
#include "net/requests/AccountRequests.h"
#include "net/requests/GameHallRequests.h"
#include "net/requests/ItemsRequests.h"
#include "net/requests/MallRequests.h"
#include "net/requests/MovementRequests.h"
#include "net/requests/OtherRequests.h"
#include "net/requests/PartyRequests.h"
#include "support/ByteString.h"
#include "wire/LoopbackListener.h"
#include "wire/ServerWire.h"

namespace {

const std::string kNewAccount = "%&wen!elor*#";
const std::string kNoCharacter = "%&wen!elor*2";

// The login answer's fields after the name: text, seven bytes, id, server kind.
struct TLoginAnswer {
  std::string Seed, Name, Text, Seven;
  uint32_t Id = 0;
  std::string Rest;
};
TLoginAnswer ReadLoginAnswer(const std::string& p) {
  TLoginAnswer a;
  size_t at = 1;
  a.Seed = p.substr(at, 4);
  at += 4;
  const size_t n = static_cast<uint8_t>(p.at(at++));
  a.Name = p.substr(at, n);
  at += n;
  const size_t m = static_cast<uint8_t>(p.at(at++));
  a.Text = p.substr(at, m);
  at += m;
  a.Seven = p.substr(at, 7);
  at += 7;
  for (int i = 3; i >= 0; --i) a.Id = a.Id << 8 | static_cast<uint8_t>(p.at(at + static_cast<size_t>(i)));
  a.Rest = p.substr(at + 4);
  return a;
}

std::vector<std::string> SeenNames(const TDevServer& s) {
  std::vector<std::string> out;
  for (const TSeenRequest& r : s.Seen()) out.push_back(r.Name);
  return out;
}

TEST_F(TDevServerTest, ANewAccountSetsItsPasswordsThenCreatesACharacter) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(Connect(client));

  Request(client, [](Twb_MsgSender& s) { SendLogin(s, "NewBie", "Start1", ""); });
  TServerMessage m = Answer(client);
  ASSERT_EQ(m.Code, 1);
  const TLoginAnswer login = ReadLoginAnswer(m.Payload);
  EXPECT_EQ(login.Seed, ByteString({0x5A, 0x3C, 0x96, 0x0F}));
  EXPECT_EQ(login.Name, kNewAccount);
  EXPECT_EQ(login.Seven, std::string(7, 5));
  EXPECT_EQ(login.Id, 10003u);
  EXPECT_EQ(login.Rest, ByteString({1, 1}));
  EXPECT_FALSE(client.c.FHandshakePending);
  // The demo server asks for the data-file checksums of kind 1 after every login.
  m = Answer(client);
  EXPECT_EQ(m.Code, 142);
  EXPECT_EQ(m.Payload, ByteString({1}));

  Request(client, [](Twb_MsgSender& s) { SendSecondPassword(s, "ABCDEF", "123456"); });
  m = Answer(client);
  EXPECT_EQ(m.Code, 22);
  EXPECT_EQ(m.Payload, ByteString({2}));  // send the whole set
  Request(client, [](Twb_MsgSender& s) { SendSetPassword(s, "Start1", "ABCDEF", "123456"); });
  m = Answer(client);
  EXPECT_EQ(m.Code, 22);
  EXPECT_EQ(m.Payload, ByteString({1}));

  Request(client, [](Twb_MsgSender& s) { SendModeSwitch(s, 3); });
  m = Answer(client);
  EXPECT_EQ(m.Code, 90);
  EXPECT_EQ(m.Payload, ByteString({3, 6, 4, 5, 7, 3, 5, 5}));
  Request(client, [](Twb_MsgSender& s) { SendModeSwitch(s, 3); });
  EXPECT_EQ(Answer(client).Payload, ByteString({3, 4, 6, 7, 5, 5, 3, 5}));

  Request(client, [](Twb_MsgSender& s) { SendCreateRole(s, 1, "系统"); });
  m = Answer(client);
  EXPECT_EQ(m.Code, 37);
  EXPECT_EQ(m.Payload, ByteString({1}));  // taken
  Request(client, [](Twb_MsgSender& s) { SendCreateRole(s, 1, "阿飞"); });
  m = Answer(client);
  EXPECT_EQ(m.Code, 37);
  EXPECT_EQ(m.Payload, ByteString({0}));

  // The creation record: start map 1305, name, nickname, seven attributes, looks, birthday.
  const std::string record = ByteString({0x19, 0x05, 4}) + "阿飞" + ByteString({2}) + "ab" +
                             ByteString({6, 4, 5, 7, 3, 5, 10, 1, 1, 3, 15});
  Request(client, [&](Twb_MsgSender& s) {
    SendSessionCheck(s, 0);
    SendEnterWorld(s, 1, record);
  });
  ASSERT_TRUE(Until(client, [&] { return server->Seen().size() == 9; }));
  EXPECT_EQ(SeenNames(*server), (std::vector<std::string>{"SendLogin", "SendSecondPassword", "SendSetPassword",
                                                          "SendModeSwitch", "SendModeSwitch", "SendCreateRole",
                                                          "SendCreateRole", "SendSessionCheck", "SendEnterWorld"}));
  EXPECT_EQ(server->Seen()[8].Message, ByteString({0x19, 1}) + record);
  EXPECT_TRUE(Logged("check byte agrees"));
  EXPECT_TRUE(Logged("<- SendLogin [")) << "every request is logged with its name";

  // The account keeps what the session made of it.
  TScenario after = server->Scenario();
  const TScenarioAccount* a = after.FindAccount("newbie");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Password, "abcdef");
  EXPECT_EQ(a->Character, std::string("阿飞"));
  EXPECT_EQ(a->Attributes, (TAttributes{6, 4, 5, 7, 3, 5, 10}));
  EXPECT_TRUE(client.c.FConnected);
}

// A character's world request is answered with its full state on the scenario's map
// and the world-loaded message.
TEST_F(TDevServerTest, TheWorldRequestPutsTheCharacterOnTheScenarioMap) {
  // The entry's firework and notice burst are scheduled events.
  Start(DemoScenarioWithEvents());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  TServerMessage m = Answer(client);
  ASSERT_EQ(m.Code, 30);
  // Clock, a bag list of eighty demo items (5 bytes each: five demo pieces, the
  // three gathering tools, three raw foods for the campfire, the travel charm, the hoe
  // and three seeds, the sword-casting hammer, the sword-art book, the bag window's hat,
  // two wedding rings, the waist pouch carrier, the right button's five items, a
  // pebble, the item bar's pill and medicine, then the wisdom pill, the firearm, the
  // house deed and the suit stone, the item bar's third page of five, and the item
  // windows' five, the advanced skills' five and the right button's nine pills, stores,
  // tools and requests, the item-use choices' nine, the item rules' ten, the
  // allotment manual, the prospecting tool, the summit token, the guardian item,
  // the item bar's own bun, three wedding invitation cards, then the pet's fodder: a
  // feed, five bamboo feeds and the tonic, the merchant's call, the little ghost with
  // two of its fodder, the headquarters item window's nine: materials, the pairing
  // bowl and herbs, then the flowers and the sky lantern, the workshop's eight, the two
  // stalls and the bank pouch, the costumes, then crafting's seven threads, nine
  // linens, the material box, the ghost talisman, the carried escort and logistics
  // services, three snowballs, the jigsaw box and the mall coupon, the text firework the
  // account carries, the four collection cards and the prize coupon), nine equipment
  // entries, the look, the block, the tail.
  constexpr size_t kBag = 2 + 155 * 5;
  ASSERT_EQ(m.Payload.size(), 4 + kBag + 45 + kRoleLookSize + kRoleBlockSize + kEnterWorldTailSize);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 4), 155);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6 + 96 * 5), 44151);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6 + 101 * 5), 45016);
  // The bun the demo character's item bar holds bound comes before the cards.
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6 + 81 * 5), 10004);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6 + 85 * 5), 54001);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6 + 90 * 5), 54002);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6 + 91 * 5), 54009);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6 + 92 * 5), 58204);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6 + 93 * 5), 45030);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6 + 95 * 5), 46012);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6 + 79 * 5), 53071);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6 + 80 * 5), 37186);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6 + 67 * 5), 63576);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6 + 78 * 5), 45201);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6 + 68 * 5), 28319);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6 + 77 * 5), 40788);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6 + 58 * 5), 11178);
  EXPECT_EQ(static_cast<uint8_t>(m.Payload[6 + 58 * 5 + 4]), 80);  // the armour's quality
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6 + 60 * 5 + 2), 17);      // the sword's upgrade
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6 + 66 * 5), 63901);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6 + 39 * 5), 58100);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6 + 40 * 5), 48030);
  EXPECT_EQ(static_cast<uint8_t>(m.Payload[6 + 40 * 5 + 4]), 3);  // the box's uses
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6 + 31 * 5), 14901);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6 + 31 * 5 + 2), 0x0C14);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6 + 38 * 5), 28203);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6), 10002);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6 + 17 * 5), 35001);
  const std::string look = m.Payload.substr(4 + kBag + 45, kRoleLookSize);
  // Fed and watered (satiety and hydration), so that the periodic recovery restores.
  const std::string block = m.Payload.substr(4 + kBag + 45 + kRoleLookSize, kRoleBlockSize);
  EXPECT_EQ(static_cast<uint8_t>(block[70]), 100);
  EXPECT_EQ(static_cast<uint8_t>(block[73]), 100);
  EXPECT_EQ(fixtures::GetU16(look, 38), 1000);
  EXPECT_EQ(fixtures::GetU16(look, 42), 1200);
  EXPECT_EQ(fixtures::GetU16(look, 46), 900);
  EXPECT_EQ(look.substr(5, static_cast<uint8_t>(look[4])), std::string("李逍遥"));
  m = Answer(client);
  EXPECT_EQ(m.Code, 49);
  EXPECT_TRUE(m.Payload.empty());
  // The known-player records: the own character's (its figure gives it a body, and it
  // is of the beggar sect 26), then each walker's.
  m = Answer(client);
  ASSERT_EQ(m.Code, 64);
  const std::string own = std::string("\x11\x27\0\0", 4) + "\x06" + "李逍遥" + std::string("\0\x01\x01\x1A\0\0\0\0\0", 9);
  ASSERT_GE(m.Payload.size(), own.size());
  EXPECT_EQ(m.Payload.substr(0, own.size()), own);
  const std::string walker = std::string("\x21\x4E\0\0", 4) + "\x06" + "店小二";
  EXPECT_EQ(m.Payload.substr(own.size(), walker.size()), walker);
  // The value lists follow: attributes, skills, slots.
  EXPECT_EQ(Answer(client).Code, 123);
  EXPECT_EQ(Answer(client).Code, 118);
  EXPECT_EQ(Answer(client).Code, 114);
  // The demo's first walker greets the player with emote 6, once the walkers stand.
  m = AnswerWith(client, 19);
  ASSERT_EQ(m.Code, 19);
  ASSERT_EQ(m.Payload.size(), 9u);
  EXPECT_EQ(fixtures::GetU32(m.Payload, 0), 20001u);
  EXPECT_EQ(fixtures::GetU32(m.Payload, 4), 10001u);
  EXPECT_EQ(m.Payload[8], 6);
  // Then the map effects: the weather switch, a lightning, a text firework over the
  // start point and three gifts in a row below it.
  m = AnswerWith(client, 184);
  EXPECT_EQ(m.Code, 184);
  EXPECT_EQ(m.Payload, ByteString({164}));
  m = Answer(client);
  EXPECT_EQ(m.Code, 188);
  EXPECT_EQ(m.Payload, ByteString({64, 6, 0}));
  m = Answer(client);
  EXPECT_EQ(m.Code, 177);
  EXPECT_EQ(m.Payload, ByteString({2, 0xB0, 0x04, 0, 0, 0x84, 0x03, 0, 0, 3, 0}) + std::string("恭喜发财"));
  m = Answer(client);
  EXPECT_EQ(m.Code, 184);
  EXPECT_EQ(m.Payload, ByteString({4, 1, 1, 0, 0x6A, 0x04, 0xD4, 0x03, 2, 0, 0xB0, 0x04, 0xD4, 0x03, 3, 0, 0xF6, 0x04,
                                   0xD4, 0x03}));
}

// An account with lists in the scenario gets them after the world: the bounty list
// with an amount per walker, the mentors' list with the walkers' names.
TEST_F(TDevServerTest, ListsFollowTheWorld) {
  TScenario scenario = DemoScenario();
  scenario.FindAccount("lists")->Lists = {115, 144};
  Start(scenario);
  TClient client;
  ASSERT_NO_FATAL_FAILURE(Connect(client));
  Request(client, [](Twb_MsgSender& s) { SendLogin(s, "lists", "lists1", ""); });
  ASSERT_EQ(Answer(client).Code, 1);
  ASSERT_EQ(Answer(client).Code, 142);
  Request(client, [](Twb_MsgSender& s) { SendEnterWorld(s, 1, ""); });
  ASSERT_EQ(Answer(client).Code, 30);
  ASSERT_EQ(Answer(client).Code, 49);
  TServerMessage m = AnswerWith(client, 115);
  ASSERT_EQ(m.Code, 115);
  EXPECT_EQ(m.Payload, "\x06" + std::string("店小二") + ByteString({0x88, 0x13, 0, 0}) + "\x04" + std::string("铁匠") +
                           ByteString({0x10, 0x27, 0, 0}));
  m = Answer(client);
  ASSERT_EQ(m.Code, 144);
  EXPECT_EQ(m.Payload, "\x06" + std::string("店小二") + "\x04" + std::string("铁匠"));
}

// A walk that ends at the map's door changes map to the scene, where the scenario's
// reward items fly out from the scene point (169 sub-code 211: mode, start, then 9
// bytes an item with its landing point); the scene's door leads back; a change
// request is answered with the map and point it asked for.
TEST_F(TDevServerTest, DoorsAndChangeRequestsAreAnsweredWithAMapChange) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(Connect(client));
  Request(client, [](Twb_MsgSender& s) { SendLogin(s, "Demo", "demo1", ""); });
  ASSERT_EQ(Answer(client).Code, 1);
  ASSERT_EQ(Answer(client).Code, 142);
  Request(client, [](Twb_MsgSender& s) { SendEnterWorld(s, 1, ""); });
  for (uint8_t code : {30, 49, 64, 123, 118, 114}) ASSERT_EQ(Answer(client).Code, code);
  Request(client, [](Twb_MsgSender& s) { SendWalk(s, 1410, 890, 6); });
  TServerMessage m = AnswerWith(client, 8);
  ASSERT_EQ(m.Code, 8);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 0), 1305);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 2), 1200);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 4), 900);
  EXPECT_EQ(AnswerWith(client, 49).Code, 49);
  m = AnswerWith(client, 169);
  ASSERT_EQ(m.Code, 169);
  ASSERT_EQ(m.Payload.size(), 6u + 6 * 9);
  EXPECT_EQ(static_cast<uint8_t>(m.Payload[0]), 211);
  EXPECT_EQ(m.Payload[1], 0);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 2), 1200);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 4), 900);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6), 1);  // the first item lands 60 pixels east
  EXPECT_EQ(fixtures::GetU16(m.Payload, 11), 1260);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 13), 900);
  Request(client, [](Twb_MsgSender& s) { SendWalk(s, 1000, 900, 2); });
  m = AnswerWith(client, 8);
  ASSERT_EQ(m.Code, 8);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 0), 1000);
  EXPECT_EQ(AnswerWith(client, 49).Code, 49);
  Request(client, [](Twb_MsgSender& s) { SendChangeScene(s, 9135, 300, 400, 4); });
  m = AnswerWith(client, 8);
  ASSERT_EQ(m.Code, 8);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 0), 9135);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 2), 300);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 4), 400);
  EXPECT_EQ(AnswerWith(client, 49).Code, 49);
}

// The bag's requests are granted: a use takes the piece, a drop puts it on the map as
// the own character's, a pick-up is confirmed.
TEST_F(TDevServerTest, UsesDropsAndPickUpsAreGranted) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(Connect(client));
  Request(client, [](Twb_MsgSender& s) { SendLogin(s, "Demo", "demo1", ""); });
  ASSERT_EQ(Answer(client).Code, 1);
  ASSERT_EQ(Answer(client).Code, 142);
  Request(client, [](Twb_MsgSender& s) { SendEnterWorld(s, 1, ""); });
  ASSERT_EQ(Answer(client).Code, 30);
  Request(client, [](Twb_MsgSender& s) { SendUseItem(s, 10004, 0, 1, 1, 0); });
  TServerMessage m = AnswerWith(client, 11);
  ASSERT_EQ(m.Code, 11);
  EXPECT_EQ(m.Payload, std::string("\x14\x27\x00\x00\x01\x01", 6));
  Request(client, [](Twb_MsgSender& s) { SendDropItem(s, 10004, 0, 1, 1010, 905); });
  m = AnswerWith(client, 13);
  ASSERT_EQ(m.Payload.size(), 13u);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 4), 10004);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 9), 1010);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 11), 905);
  Request(client, [](Twb_MsgSender& s) { SendPickUpItem(s, 1010, 905, 1, 10004, 0); });
  m = AnswerWith(client, 168);
  EXPECT_EQ(m.Payload, std::string("\x14\x27\x00\x00\x01\xF2\x03\x89\x03", 9));
}

// Each account of the scenario gets its own login answer; a refusal is a frame of its
// own that leaves the client's handshake open for the next try.
TEST_F(TDevServerTest, LoginAnswersFollowTheScenario) {
  TScenario scenario = DemoScenario();
  scenario.CreateUnknownAccounts = false;
  Start(scenario);
  struct TCase {
    const char* Account;
    const char* Password;
    std::string Answer;  // name field, or the refusal's two bytes
    bool Refused;
  };
  const TCase cases[] = {
      {"demo", "wrong1", ByteString({0, 8}), true},
      {"nobody", "x", ByteString({0, 2}), true},
      {"Demo", "DEMO1", "李逍遥", false},
      {"fresh", "fresh1", kNoCharacter, false},
  };
  for (const TCase& c : cases) {
    TClient client;
    wb_KeySchedule = Twb_KeySchedule();
    ASSERT_NO_FATAL_FAILURE(Connect(client));
    Request(client, [&](Twb_MsgSender& s) { SendLogin(s, c.Account, c.Password, ""); });
    const TServerMessage m = Answer(client);
    ASSERT_EQ(m.Code, 1) << c.Account;
    if (c.Refused) {
      EXPECT_EQ(m.Payload, c.Answer) << c.Account;
      EXPECT_TRUE(client.c.FHandshakePending) << c.Account;
      continue;
    }
    const TLoginAnswer a = ReadLoginAnswer(m.Payload);
    EXPECT_EQ(a.Name, c.Answer) << c.Account;
    EXPECT_FALSE(client.c.FHandshakePending) << c.Account;
    if (c.Answer == kNoCharacter) {
      EXPECT_EQ(a.Seven, std::string(7, 5));
    } else {
      EXPECT_EQ(a.Seven, ByteString({12, 11, 10, 9, 10, 11, 12}));
      EXPECT_EQ(a.Id, 10001u);
    }
  }
}

// A refused login and a second try on the same connection: the second answer is the
// client's first frame that ends its handshake.
TEST_F(TDevServerTest, ASecondTryAfterARefusalIsAnswered) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(Connect(client));
  Request(client, [](Twb_MsgSender& s) { SendLogin(s, "demo", "wrong1", ""); });
  EXPECT_EQ(Answer(client).Payload, ByteString({0, 8}));
  Request(client, [](Twb_MsgSender& s) { SendLogin(s, "demo", "demo1", ""); });
  const TServerMessage m = Answer(client);
  ASSERT_EQ(m.Code, 1);
  EXPECT_EQ(ReadLoginAnswer(m.Payload).Name, std::string("李逍遥"));
  // With a character the client goes on to the world: session check and enter world.
  Request(client, [](Twb_MsgSender& s) {
    SendSessionCheck(s, 0);
    SendEnterWorld(s, 1, "");
  });
  ASSERT_TRUE(Until(client, [&] { return server->Seen().size() == 4; }));
  EXPECT_EQ(server->Seen()[3].Message, ByteString({0x19, 1}));
  EXPECT_TRUE(Logged("check byte agrees"));
}

// A block that does not decode, and a login whose text runs past its end: each ends
// its own connection with a log line; another client goes on being served.
TEST_F(TDevServerTest, AMalformedRequestEndsOnlyItsConnection) {
  Start(DemoScenario());
  TClient good;
  ASSERT_NO_FATAL_FAILURE(Connect(good));

  TClient shortLogin;
  ASSERT_NO_FATAL_FAILURE(Connect(shortLogin));
  Request(shortLogin, [](Twb_MsgSender&) { wb_Commute->SendMsg(ByteString({0x01, 0x00, 0x09, 0x00, 'a', 'b'})); });
  ASSERT_TRUE(Until(shortLogin, [&] { return !shortLogin.c.FConnected; }));
  EXPECT_TRUE(Logged("malformed SendLogin: the request ends inside the account"));

  // Raw junk in a well-formed block, from a plain socket.
  const int port = server->Port();
  TClient junk;
  junk.c.Connect("127.0.0.1", port);
  ASSERT_TRUE(Until(junk, [&] { return junk.c.FConnected; }));
  junk.c.SocketInUse().SendText(wire::Block(ByteString({0xFF, 0xFE, 0x00, 0x01, 0x02})));
  ASSERT_TRUE(Until(junk, [&] { return !junk.c.FConnected; }));
  EXPECT_TRUE(Logged("does not decode"));

  Request(good, [](Twb_MsgSender& s) { SendLogin(s, "demo", "demo1", ""); });
  EXPECT_EQ(Answer(good).Code, 1);
  EXPECT_EQ(server->Connections(), 1u);
}

// The checksums the client sends back are logged one number per file; a server
// without the request in its scenario does not ask.
TEST_F(TDevServerTest, DataFileSumsAreAskedForAndLogged) {
  TScenario scenario = DemoScenario();
  Start(scenario);
  TClient client;
  ASSERT_NO_FATAL_FAILURE(Connect(client));
  Request(client, [](Twb_MsgSender& s) { SendLogin(s, "demo", "demo1", ""); });
  EXPECT_EQ(Answer(client).Code, 1);
  EXPECT_EQ(Answer(client).Code, 142);
  std::string sums;
  for (uint32_t i = 1; i <= 17; ++i) sums += IntToBytes(i * 1000);
  Request(client, [&](Twb_MsgSender& s) { SendDataFileSums(s, 1, sums); });
  ASSERT_TRUE(Until(client, [&] { return server->Seen().size() == 2; }));
  EXPECT_TRUE(Logged("data-file sums of kind 1: 1000 2000 3000 4000 5000 6000 7000 8000 9000 10000 11000 12000 "
                     "13000 14000 15000 16000 17000"));

  scenario.ChecksumKind.reset();
  Start(scenario);
  TClient quiet;
  wb_KeySchedule = Twb_KeySchedule();
  ASSERT_NO_FATAL_FAILURE(Connect(quiet));
  Request(quiet, [](Twb_MsgSender& s) { SendLogin(s, "demo", "demo1", ""); });
  EXPECT_EQ(Answer(quiet).Code, 1);
  // The request would have gone out with the login answer.
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.find("-> code 142") != l.npos; }),
            1);
}

// Leaving the game ends the connection after everything before it was answered.
TEST_F(TDevServerTest, LeavingTheGameEndsTheConnection) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(Connect(client));
  Request(client, [](Twb_MsgSender& s) {
    SendLogin(s, "fresh", "fresh1", "");
    SendLeaveGame(s);
  });
  EXPECT_EQ(Answer(client).Code, 1);
  ASSERT_TRUE(Until(client, [&] { return !client.c.FConnected && server->Connections() == 0; }));
}

TEST(RequestNames, ByCodeAndSubCode) {
  EXPECT_EQ(RequestName(ByteString({0x01, 0x00, 3})), "SendLogin");
  EXPECT_EQ(RequestName(ByteString({0x07, 0x01, 0, 0})), "SendWalk");
  EXPECT_EQ(RequestName(ByteString({0x07, 0x02})), "SendGroupWalk");
  EXPECT_EQ(RequestName(ByteString({0x06, 1, 2})), "SendWalkReport");
  EXPECT_EQ(RequestName(ByteString({0x02, 0xFF, '1'})), "SendPeerAddress");
  EXPECT_EQ(RequestName(ByteString({0x02, 0x05, 'x'})), "SendChat");
  EXPECT_EQ(RequestName(ByteString({0x1C, 0x01, 0x04, 0, 0, 0, 0})), "SendTradeMoney");
  EXPECT_EQ(RequestName(ByteString({0x0D, 1})), "SendDropItem / SendItemText");
  EXPECT_EQ(RequestName(ByteString({0x19})), "SendEnterWorld");
  EXPECT_EQ(RequestName(ByteString({0xC1, 0x07, 0x02})), "SendDuelAnswer");
  // The small game's start and end messages are told apart from the other 8A ones.
  EXPECT_EQ(RequestName(ByteString({0x8A, 0x0F})), "SendWeddingMsg (small game start)");
  EXPECT_EQ(RequestName(ByteString({0x8A, 0x13})), "SendWeddingMsg (small game end)");
  EXPECT_EQ(RequestName(""), "");
  EXPECT_EQ(RequestLabel(ByteString({0xFD, 1})), "unnamed request (code FD)");
  // Battle commands by their code; the codes without a body have no name.
  EXPECT_EQ(RequestName(ByteString({0xF9})), "battle command 249 (escape)");
  EXPECT_EQ(RequestName(ByteString({0xD3, 1, 2})), "battle command 211 (own unit moves)");
  EXPECT_EQ(RequestLabel(ByteString({0xF4})), "unnamed request (code F4)");
}

}  // namespace

namespace {

// After the world: the walkers, their party, what they and the server say, the probes;
// then the probes' replies are taken and an accepted invitation makes the player a
// member of the walker's party.
TEST_F(TDevServerTest, TheWorldBringsTheWalkersTheirTalkAndTheProbes) {
  // The entry's firework and notice burst are scheduled events.
  Start(DemoScenarioWithEvents());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_EQ(Answer(client).Code, 30);
  ASSERT_EQ(Answer(client).Code, 49);
  // The known players and the value lists come first, then the learning values the
  // teacher's window reads, then the pools and status values the control panel shows.
  for (int code : {64, 123, 118, 114, 123, 114, 123, 114}) ASSERT_EQ(Answer(client).Code, code);
  std::vector<int> codes;
  std::vector<std::string> payloads;
  for (int i = 0; i < 28; ++i) {
    const TServerMessage m = Answer(client);
    codes.push_back(m.Code);
    payloads.push_back(m.Payload);
  }
  std::vector<int> expected{2, 42, 47, 97, 4, 4, 4, 4, 4, 20, 199, 4, 4, 4};
  expected.insert(expected.end(), 3, 20);  // a few system notices only
  expected.insert(expected.end(), 9, 20);  // the second log's notices
  expected.insert(expected.end(), {7, 4});
  EXPECT_EQ(codes, expected);
  EXPECT_EQ(payloads[0].size(), 2 * (4 + 2 + 90u));
  EXPECT_EQ(payloads[1].substr(6), std::string("江湖客"));
  EXPECT_EQ(payloads[3].size(), 4 + 2 + 48u);
  // Both walkers whisper: channel 3, each with his own id.
  EXPECT_EQ(payloads[5].substr(0, 5), std::string("\x03\x21\x4E\0\0", 5));
  EXPECT_EQ(payloads[7].substr(0, 5), std::string("\x03\x22\x4E\0\0", 5));
  EXPECT_EQ(payloads[9].substr(1), std::string("目前伺服器的时间为2008/01/01 12:00"));
  // The lines with an item: channel, speaker, one announced link, the text ending in
  // the link's marker.
  const std::string sword = std::string("\x12\x27\0\0\0", 5);
  EXPECT_EQ(payloads[11], std::string("\x01\x21\x4E\0\0\x01", 6) + sword + "新到的好货：" + std::string(1, '\0') + sword);
  EXPECT_EQ(static_cast<uint8_t>(payloads[12][0]), 3);
  EXPECT_EQ(static_cast<uint8_t>(payloads[13][0]), 7);
  EXPECT_EQ(payloads[14], std::string(1, 3) + "公告 第1则");
  EXPECT_EQ(payloads[16], std::string(1, 3) + "公告 第3则");
  // The second log's kinds, the first long enough to wrap.
  std::vector<int> kinds;
  for (int i = 17; i < 26; ++i) kinds.push_back(static_cast<uint8_t>(payloads[static_cast<size_t>(i)][0]));
  EXPECT_EQ(kinds, (std::vector<int>{2, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_GT(payloads[17].size(), 1 + 23u);
  EXPECT_EQ(static_cast<uint8_t>(payloads[26].back()), wb_probe::kPlaceProbeDirection);
  EXPECT_EQ(payloads[27].substr(5), std::string(wb_probe::kWhisperProbeText));

  Request(client, [](Twb_MsgSender&) { wb_Commute->SendMsg(wb_probe::ProbeReply(wb_probe::kPlaceProbeReply)); });
  Request(client, [](Twb_MsgSender& s) { SendPartyInvite(s, 1, 20001); });
  const TServerMessage joined = AnswerWith(client, 47);
  EXPECT_EQ(joined.Code, 47);
  EXPECT_EQ(joined.Payload, std::string("\x01\x11\x27\x00\x00\x21\x4E\x00\x00", 9));
  EXPECT_TRUE(Logged("probe 7 answered"));
  EXPECT_TRUE(Logged("joins the party of"));
}

// After the walkers: the sect list, the organisation list and the party table of the
// demo scenario.
TEST_F(TDevServerTest, TheSectOrganisationAndPartyListsFollowTheWalkers) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  TServerMessage m = AnswerWith(client, 67);
  ASSERT_EQ(m.Code, 67);
  ASSERT_EQ(m.Payload.size(), 2 + 47u);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 0), 1);
  EXPECT_EQ(fixtures::GetU32(m.Payload, 2), 20001u);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 6), 120);
  EXPECT_EQ(m.Payload.substr(9, static_cast<uint8_t>(m.Payload[8])), std::string("青云门"));
  m = Answer(client);
  ASSERT_EQ(m.Code, 68);
  ASSERT_EQ(m.Payload.size(), 2 + 60 + 1 + 6u);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 0), 40);
  EXPECT_EQ(fixtures::GetU32(m.Payload, 2), 20001u);
  EXPECT_EQ(fixtures::GetU32(m.Payload, 6), 20002u);
  EXPECT_EQ(m.Payload.substr(63), std::string("天地会"));
  m = Answer(client);
  ASSERT_EQ(m.Code, 69);
  EXPECT_EQ(m.Payload, ByteString({1, 0, 0x21, 0x4E, 0, 0, 6}) + std::string("江湖客"));
  EXPECT_TRUE(Logged("1 sects, 1 organisations"));
}

// After the map effects come the demo's children: the player's own by its record, the
// two walkers' in one list of map records beside their parents.
TEST_F(TDevServerTest, TheChildrenFollowTheMapEffects) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  TServerMessage m = AnswerWith(client, 191);
  ASSERT_EQ(m.Code, 191);
  ASSERT_EQ(m.Payload.size(), 1u + 1777u);
  EXPECT_EQ(m.Payload[0], 68);
  EXPECT_EQ(fixtures::GetU32(m.Payload, 1 + 11), 10001u + 30000000u);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 1 + 42), 1000);
  m = Answer(client);
  ASSERT_EQ(m.Code, 191);
  ASSERT_EQ(m.Payload.size(), 3u + 2 * 39u);
  EXPECT_EQ(m.Payload[0], 82);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 1), 1000);
  EXPECT_EQ(fixtures::GetU32(m.Payload, 3), 20001u + 30000000u);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 3 + 33), 1110);
  EXPECT_EQ(fixtures::GetU32(m.Payload, 3 + 39), 20002u + 30000000u);
}

}  // namespace

namespace {

// What lies on the map comes after the world: the ground list with its probe first,
// then the relics; a hunter's chase request is granted at once and its give-up report
// sends it home.
TEST_F(TDevServerTest, TheGroundAndTheHuntersOfTheMap) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  TServerMessage m = AnswerWith(client, 61);
  ASSERT_EQ(m.Code, 61);
  ASSERT_EQ(m.Payload.size(), 3 * 9u);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 5), wb_probe::kGroundProbeX);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 7), wb_probe::kGroundProbeY);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 9), 10001);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 14), 1320);
  m = Answer(client);
  ASSERT_EQ(m.Code, 66);
  ASSERT_EQ(m.Payload.size(), 12u);
  EXPECT_EQ(fixtures::GetU32(m.Payload, 0), 20002u);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 4), 40937);

  Request(client, [](Twb_MsgSender& s) {
    const int ids[] = {1, 0};
    SendWordList82(s, 2, ids);
  });
  m = AnswerWith(client, 161);
  EXPECT_EQ(m.Payload, ByteString({1, 0, 1, 0x11, 0x27, 0, 0, 0, 0, 1, 0x11, 0x27, 0, 0}));
  Request(client, [](Twb_MsgSender& s) {
    const int ids[] = {1};
    SendWordList83(s, 1, ids);
  });
  m = AnswerWith(client, 161);
  EXPECT_EQ(m.Payload, ByteString({1, 0, 4, 0x11, 0x27, 0, 0}));
  EXPECT_TRUE(Logged("2 ground items and 1 relics on map 1000"));
  EXPECT_TRUE(Logged("hunter 1 goes home"));
}

}  // namespace

// Equip and take-off requests are confirmed for the own character; a slot outside
// 1..9 is refused with slot 255. The waist pouch's moves are confirmed with 184/18 and
// 184/19.
TEST_F(TDevServerTest, EquipmentAndPouchMovesAreConfirmed) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_EQ(Answer(client).Code, 30);
  Request(client, [](Twb_MsgSender& s) { SendEquipItem(s, 6, 10002, 0x0102, 10); });
  TServerMessage m = AnswerWith(client, 23);
  EXPECT_EQ(m.Payload, ByteString({0x11, 0x27, 0, 0, 6, 0x12, 0x27, 0x02, 0x01, 10}));
  Request(client, [](Twb_MsgSender& s) { SendEquipItem(s, 12, 10002, 1, 1); });
  m = AnswerWith(client, 23);
  EXPECT_EQ(m.Payload, ByteString({0x11, 0x27, 0, 0, 255, 0x12, 0x27, 1, 0, 1}));
  Request(client, [](Twb_MsgSender& s) { SendUnequipSlot(s, 6); });
  m = AnswerWith(client, 24);
  EXPECT_EQ(m.Payload, ByteString({0x11, 0x27, 0, 0, 6}));
  Request(client, [](Twb_MsgSender& s) { SendGameHallMsg(s, 0x0E, ByteString({0x13, 0x27, 5, 0, 9})); });
  m = AnswerWith(client, 184);
  while (m.Code == 184 && !m.Payload.empty() && m.Payload[0] != 18) m = AnswerWith(client, 184);
  EXPECT_EQ(m.Payload, ByteString({18, 0x13, 0x27, 5, 0, 9}));
  Request(client, [](Twb_MsgSender& s) { SendGameHallMsg(s, 0x0F, ByteString({0x13, 0x27, 5, 0, 9})); });
  m = AnswerWith(client, 184);
  while (m.Code == 184 && !m.Payload.empty() && m.Payload[0] != 19) m = AnswerWith(client, 184);
  EXPECT_EQ(m.Payload, ByteString({19, 0x13, 0x27, 5, 0, 9}));
  EXPECT_TRUE(Logged("item 10002 worn in slot 6"));
  EXPECT_TRUE(Logged("slot 6 taken off"));
}

// After the world: the walker's escort cart and mercenary, the own horse and pet; the
// horse command is answered with the mount and the dismount.
TEST_F(TDevServerTest, TheWorldBringsTheFollowersAndTheHorseIsMounted) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  const TServerMessage cart = AnswerWith(client, 134);
  EXPECT_EQ(cart.Payload, std::string("\x21\x4E\0\0\xBD\xB7", 6));
  const TServerMessage mercenary = AnswerWith(client, 183);
  ASSERT_EQ(mercenary.Payload.size(), 1 + 16u);
  EXPECT_EQ(mercenary.Payload.substr(0, 7), std::string("\x09\x21\x4E\0\0\xF9\xA7", 7));
  EXPECT_EQ(mercenary.Payload.substr(7, 4), std::string("阿福"));
  const TServerMessage horse = AnswerWith(client, 172);
  ASSERT_EQ(horse.Payload.size(), 1 + 22u);
  EXPECT_EQ(horse.Payload.substr(0, 4), std::string("\x09\x00\x01\x04", 4));
  EXPECT_EQ(horse.Payload.substr(4, 4), std::string("赤兔"));
  const TServerMessage pet = AnswerWith(client, 183);
  EXPECT_EQ(pet.Payload, std::string("\x17\x11\x27\0\0\x21\xCB", 7) + "小白");
  EXPECT_EQ(AnswerWith(client, 172).Payload, std::string("\x32\x78\0\0\0", 5)) << "the account's 120 amusement coins";
  Request(client, [](Twb_MsgSender& s) { SendHorseCommand(s, 1); });
  EXPECT_EQ(AnswerWith(client, 172).Payload, std::string("\x03\x11\x27\0\0\x01", 6));
  Request(client, [](Twb_MsgSender& s) { SendHorseCommand(s, 2); });
  EXPECT_EQ(AnswerWith(client, 172).Payload, std::string("\x03\x11\x27\0\0\x02", 6));
  EXPECT_TRUE(Logged("the horse is left"));
}


namespace {

// The demo places a campfire with food on it, a wish tree, a castle, two resource areas and a stall
// after the map effects, each in the message the client reads it from; then, on the server's
// clock, the castle of the first walker (so that its organisation names it) changes its value,
// the tree hears a wish, a stall with advertisement lines opens and the castle is finished.
TEST_F(TDevServerTest, PlacedObjectsFollowTheMapEffects) {
  uint64_t now = 1'000'000;
  server = std::make_unique<TDevServer>(DemoScenario(), 0, [this](const std::string& line) { log.push_back(line); },
                                        [&now] { return now; });
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  const std::string builder = ByteString({0x21, 0x4E, 0, 0});  // walker 20001
  std::vector<std::pair<int, int>> placed;
  for (int i = 0; i < 200 && placed.size() < 6; ++i) {
    const TServerMessage m = Answer(client);
    if (m.Code == -1) break;
    if (m.Payload.empty()) continue;
    const int sub = static_cast<uint8_t>(m.Payload[0]);
    if ((m.Code == 184 && (sub == 21 || sub == 24 || sub == 90 || sub == 162)) || (m.Code == 189 && (sub == 2 || sub == 26)))
      placed.push_back({m.Code, sub});
    if (m.Code == 189 && sub == 2) {
      EXPECT_EQ(m.Payload.size(), 1u + 2 * 13u);
    }
    if (m.Code == 184 && sub == 90) {
      EXPECT_EQ(m.Payload.substr(1, 4), builder);
    }
  }
  EXPECT_EQ(placed, (std::vector<std::pair<int, int>>{{184, 21}, {184, 24}, {184, 162}, {184, 90}, {189, 2}, {189, 26}}));

  // The server's clock starts at the first tick in the world.
  ASSERT_TRUE(Until(client, [&] { return Logged("placed objects sent"); }));
  const uint64_t start = now;
  const auto next = [&](int code, int sub) {
    for (int i = 0; i < 400; ++i) {
      const TServerMessage m = Answer(client);
      if (m.Code == -1) return m;
      if (m.Code == code && !m.Payload.empty() && static_cast<uint8_t>(m.Payload[0]) == sub) return m;
    }
    return TServerMessage{};
  };
  const std::string line1 = "上好的兵器，便宜卖了", line3 = "童叟无欺", owner = "卖刀客";
  const auto text8 = [](const std::string& t) { return std::string(1, static_cast<char>(t.size())) + t; };
  const struct {
    uint64_t At;
    int Code, Sub;
    std::string Payload;
  } steps[] = {
      {4000, 184, 91, ByteString({91}) + builder + ByteString({40})},
      {8000, 184, 91, ByteString({91}) + builder + ByteString({65})},
      {10000, 184, 163, ByteString({163}) + builder + "愿天下太平"},
      // Owner 90003 at (1350, 750), kind 3, value 0, two goods, three lines, the name.
      {12000, 189, 46,
       ByteString({46, 0x93, 0x5F, 0x01, 0, 0x46, 0x05, 0xEE, 0x02, 3, 0, 2, 1, 0x12, 0x27, 2, 0x13, 0x27, 3}) +
           text8(line1) + text8("") + text8(line3) + text8(owner)},
      {15000, 184, 91, ByteString({91}) + builder + ByteString({100})},
      {16000, 184, 95, ByteString({95}) + builder + ByteString({0x2C, 0x01, 0, 0})},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.At);
    now = start + s.At + 5;
    const TServerMessage m = next(s.Code, s.Sub);
    ASSERT_EQ(m.Code, s.Code);
    EXPECT_EQ(m.Payload, s.Payload);
  }
  EXPECT_TRUE(Logged("the castle is finished"));
}

}  // namespace

namespace {

// The demo's sword-art book read (60, value and wear 0) is answered with the study of
// the basic sword art (104); another item read is not answered. The scenario's [role]
// sends the recovery step (138/2) each period on the server's clock.
TEST_F(TDevServerTest, TheBookReadIsStudiedAndTheRecoveryIsPeriodic) {
  TScenario scenario = DemoScenario();
  ASSERT_EQ(scenario.Role.RecoveryEvery, 30);
  scenario.Items.AgeingEvery = 0;
  uint64_t now = 1000;
  server = std::make_unique<TDevServer>(std::move(scenario), 0, [this](const std::string& line) { log.push_back(line); },
                                        [&now] { return now; });
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_EQ(AnswerWith(client, 30).Code, 30);
  Request(client, [](Twb_MsgSender& s) { SendSpecialItemUse(s, 10004, 0, 0); });
  Request(client, [](Twb_MsgSender& s) { SendSpecialItemUse(s, 35001, 0, 0); });
  const TServerMessage study = AnswerWith(client, 104);
  // Art 8003, level 12, experience 340, learning points 55, essence 80.
  EXPECT_EQ(study.Payload, ByteString({0x43, 0x1F, 12, 0, 0x54, 0x01, 0, 0, 55, 0, 80, 0}));
  EXPECT_TRUE(Logged("item 10004 is no book the server teaches from"));
  // The clock starts at the first tick in the world; no step before the period.
  const auto recoveries = [&] {
    int n = 0;
    for (const std::string& l : log) n += l.find("recovery step") != std::string::npos ? 1 : 0;
    return n;
  };
  ASSERT_TRUE(Until(client, [&] { return Logged("placed objects sent"); }));
  now += 29'000;
  int steps = 0;
  Until(client, [&] { return ++steps > 10; });
  EXPECT_EQ(recoveries(), 0);
  now += 2'000;
  TServerMessage tick = AnswerWith(client, 138);
  EXPECT_EQ(tick.Payload, ByteString({2}));
  now += 30'000;
  tick = AnswerWith(client, 138);
  EXPECT_EQ(tick.Payload, ByteString({2}));
  EXPECT_EQ(recoveries(), 2);
  EXPECT_TRUE(Logged("recovery step 2 of the own character"));
}

// The scenario's [items]: the own stall's goods come with the entry; the wear of a
// piece and the ageing steps when they are due on the server's clock.
TEST_F(TDevServerTest, TheOwnItemsStallWearAndAgeing) {
  TScenario scenario = DemoScenario();
  scenario.Items.Stall = {{10004, 0, 20}, {10001, 3, 5}};
  scenario.Items.AgeingEvery = 30;
  scenario.Items.Wear = TScenarioItems::TWear{10002, 0, 10, 3, 40};
  uint64_t now = 1000;
  server = std::make_unique<TDevServer>(std::move(scenario), 0, [this](const std::string& line) { log.push_back(line); },
                                        [&now] { return now; });
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  const TServerMessage stall = AnswerWith(client, 189);
  for (TServerMessage m = stall; m.Code == 189; m = AnswerWith(client, 189))
    if (!m.Payload.empty() && m.Payload[0] == 41) {
      EXPECT_EQ(m.Payload, ByteString({41, 0x14, 0x27, 0, 0, 20, 0, 0, 0x11, 0x27, 3, 0, 5, 0, 0}));
      break;
    }
  now += 61'000;
  const TServerMessage wear = AnswerWith(client, 147);
  EXPECT_EQ(wear.Payload, ByteString({0x12, 0x27, 0, 0, 10, 3}));
  EXPECT_TRUE(Logged("ageing step 2 of the carried items"));
  EXPECT_TRUE(Logged("item 10002 wears from 10 to 3"));
}


// The server keeps the time of the frames it serves. Start hands it the test's manual
// clock: its periodic recovery comes when that clock says, after any number of steps
// or none. Without a clock it would run on real seconds, so under a manual clock it
// refuses to start; the real clock stays for the server's own process.
TEST_F(TDevServerTest, TheServerRunsOnTheTestsClockAndRefusesTheRealOne) {
  const TLogSink quiet = [](const std::string&) {};
  EXPECT_THROW({ TDevServer s(DemoScenario(), 0, quiet); }, std::logic_error);
  SetClock(nullptr);  // the process's real clock, as in the server's own process
  EXPECT_NO_THROW({ TDevServer s(DemoScenario(), 0, quiet); });
  SetClock(&clock);

  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_EQ(AnswerWith(client, 30).Code, 30);
  ASSERT_TRUE(Until(client, [&] { return Logged("placed objects sent"); }));
  clock.Advance(29'000);
  int steps = 0;
  Until(client, [&] { return ++steps > 200; });
  EXPECT_FALSE(Logged("recovery step"));
  clock.Advance(2'000);
  EXPECT_EQ(AnswerWith(client, 138).Payload, ByteString({2}));
  EXPECT_TRUE(Logged("recovery step"));
}

}  // namespace
