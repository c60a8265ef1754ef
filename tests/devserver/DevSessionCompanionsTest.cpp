// The local game server's companions: the demo account's mercenaries and pet after the
// entry, the mercenary list on request, a pet bought, items put on the pet going on a
// selling errand, and the pet status window's requests: the record, growth points and
// a new name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "net/requests/PetsRequests.h"

namespace {

std::string Sub183(TDevServerTest& t, TDevServerTest::TClient& client, uint8_t sub) {
  for (int i = 0; i < 40; ++i) {
    const std::string p = t.AnswerWith(client, 183).Payload;
    if (!p.empty() && static_cast<uint8_t>(p[0]) == sub) return p;
  }
  return {};
}

TEST_F(TDevServerTest, TheCompanionsAndTheirRequests) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  // After the entry: the first mercenary follows and walks beside the own character.
  EXPECT_EQ(Sub183(*this, client, 4), std::string("\x04\x01", 2));
  const std::string follower = Sub183(*this, client, 9);
  ASSERT_EQ(follower.size(), 17u);
  EXPECT_EQ(follower.substr(1, 6), std::string("\x11\x27\x00\x00\xF9\xA7", 6));
  EXPECT_EQ(follower.substr(7, 4), "阿福");
  EXPECT_EQ(Sub183(*this, client, 22).substr(0, 4), std::string("\x16\x01\x00\x21", 4));

  // The mercenary list: two records back to back, then the follower's values.
  Request(client, [](Twb_MsgSender& s) { SendMercenaryListQuery(s); });
  const std::string list = Sub183(*this, client, 3);
  ASSERT_GE(list.size(), 2u);
  EXPECT_EQ(list[1], 2);
  EXPECT_EQ(list.size(), 2u + 2 * (16 + 4));
  EXPECT_EQ(Sub183(*this, client, 8).size(), 14u);

  // A pet bought from the keeper: the purchase, the pet out and its record.
  Request(client, [](Twb_MsgSender& s) { SendPetStore(s, 2, 0); });
  EXPECT_EQ(Sub183(*this, client, 10).substr(0, 3), std::string("\x0A\x00\x01", 3));
  EXPECT_EQ(Sub183(*this, client, 14), std::string("\x0E\x01", 2));

  // Items put on the pet: stored; then a selling errand that brings 300.
  const std::string entry("\x12\x27\x01\x00\x00", 5);
  Request(client, [&](Twb_MsgSender& s) { SendPetBankMsg(s, 28, entry, 0); });
  EXPECT_EQ(Sub183(*this, client, 36), "\x24" + entry);
  Request(client, [&](Twb_MsgSender& s) { SendPetLifeSkillMsg(s, 1, 0, entry); });
  EXPECT_EQ(Sub183(*this, client, 33), std::string("\x21\x01\x00\x00\x00\x01", 6));
  EXPECT_EQ(Sub183(*this, client, 38), std::string("\x26\x01\x01\x20\x03\x00\x00", 7) + entry);

  // Healing and feeding come back as the pet's lines.
  Request(client, [](Twb_MsgSender& s) { SendPetRequest19(s); });
  EXPECT_EQ(Sub183(*this, client, 25), std::string("\x19\x01", 2));
  Request(client, [](Twb_MsgSender& s) { SendPetRequest13(s, 28001); });
  EXPECT_EQ(Sub183(*this, client, 17), std::string("\x11\x01", 2));
}

TEST_F(TDevServerTest, ThePetRecordGrowthPointsAndNameAnswerTheStatusWindow) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  // The record: tameness, growth, satiety, fatigue, the four values, mood 40, not sick,
  // three growth points, then the species.
  Request(client, [](Twb_MsgSender& s) { SendPetRequest25(s); });
  std::string record = Sub183(*this, client, 24);
  ASSERT_GE(record.size(), 17u);
  EXPECT_EQ(record.substr(6, 11), std::string("\x50\x1E\x0A\x0A\x0A\x0A\x28\x00\x03\x21\xCB", 11));

  // Two points on learning and one on speed: the new values come back; a pair that
  // asks more than is left is passed over.
  Request(client, [](Twb_MsgSender& s) { SendPetRequest18(s, std::string("\x01\x02\x04\x01\x02\x05", 6)); });
  EXPECT_EQ(Sub183(*this, client, 16), std::string("\x10\x01\x01\x0C\x04\x0B", 6));
  Request(client, [](Twb_MsgSender& s) { SendPetRequest25(s); });
  record = Sub183(*this, client, 24);
  ASSERT_GE(record.size(), 15u);
  EXPECT_EQ(record.substr(8, 7), std::string("\x0C\x0A\x0A\x0B\x28\x00\x00", 7));

  Request(client, [](Twb_MsgSender& s) { SendPetRequest8(s, "Momo"); });
  EXPECT_EQ(Sub183(*this, client, 11), std::string("\x0B\x01Momo\0\0\0\0\0\0", 12));
  Request(client, [](Twb_MsgSender& s) { SendPetRequest25(s); });
  record = Sub183(*this, client, 24);
  EXPECT_TRUE(record.ends_with("Momo")) << "the record carries the new name";
}

TEST_F(TDevServerTest, ThePetStoresAndGivesBackTheSwordAndItsMoneyAndRunsErrands) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  // The pet out carries the sword and 500 taels beside the player's 1,000.
  EXPECT_EQ(Sub183(*this, client, 35), std::string("\x23\x12\x27\x00\x00\x00", 6));
  EXPECT_EQ(Sub183(*this, client, 39), std::string("\x27\xE8\x03\x00\x00\xF4\x01\x00\x00", 9));
  // The sword back to the bag, then onto the pet again.
  const std::string sword("\x12\x27\x00\x00\x00", 5);
  Request(client, [&](Twb_MsgSender& s) { SendPetBankMsg(s, 29, sword, 0); });
  EXPECT_EQ(Sub183(*this, client, 37), "\x25" + sword);
  Request(client, [&](Twb_MsgSender& s) { SendPetBankMsg(s, 28, sword, 0); });
  EXPECT_EQ(Sub183(*this, client, 36), "\x24" + sword);
  // 400 onto the pet, 100 back; more than the pet holds is refused without an answer.
  Request(client, [](Twb_MsgSender& s) { SendPetBankMsg(s, 31, std::string(), 400); });
  EXPECT_EQ(Sub183(*this, client, 39), std::string("\x27\xF8\x11\x00\x00\x84\x03\x00\x00", 9));
  Request(client, [](Twb_MsgSender& s) { SendPetBankMsg(s, 32, std::string(), 5000); });
  Request(client, [](Twb_MsgSender& s) { SendPetBankMsg(s, 32, std::string(), 100); });
  EXPECT_EQ(Sub183(*this, client, 39), std::string("\x27\x5C\x12\x00\x00\x20\x03\x00\x00", 9));
  // Buying one good: started, then back with 30 spent.
  const std::string good("\xFB\x2A\x00\x00\x00", 5);
  Request(client, [&](Twb_MsgSender& s) { SendPetLifeSkillMsg(s, 2, 0, good); });
  EXPECT_EQ(Sub183(*this, client, 33), std::string("\x21\x01\x00\x00\x00\x02", 6));
  EXPECT_EQ(Sub183(*this, client, 38), std::string("\x26\x02\x01\x02\x03\x00\x00", 7) + good);
  // Finding a player: found with a place.
  Request(client, [](Twb_MsgSender& s) { SendPetLifeSkillMsg(s, 6, 0x01020304, std::string()); });
  EXPECT_EQ(Sub183(*this, client, 38).substr(0, 7), std::string("\x26\x06\x01\x04\x03\x02\x01", 7));
  // Practising the finding skill: started and learned.
  Request(client, [](Twb_MsgSender& s) { SendPetSkill(s, std::string(1, '\x06')); });
  EXPECT_EQ(Sub183(*this, client, 33), std::string("\x21\x03\x00\x00\x00\x6A", 6));
  EXPECT_EQ(Sub183(*this, client, 34), std::string("\x22\x01\x06", 3));
}

}  // namespace
