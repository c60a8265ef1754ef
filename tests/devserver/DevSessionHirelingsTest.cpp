// The local game server's mercenary agent and jail warden: placed beside the start for
// the hirer account, the warden's jail of eleven inmates, a rescue's answer, the
// mercenary requests answered with the follower's values, and a house purchase logged.
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "fixtures/demo/pets/PetsDemo.h"
#include "fixtures/DemoServiceFigures.h"
#include "fixtures/TableBytes.h"
#include "net/requests/HomeRequests.h"
#include "net/requests/PetsRequests.h"
#include "net/requests/ServiceRequests.h"
#include "net/requests/AccountRequests.h"

namespace {

// The next NPC the server places (185/41) with this number; code -1 when none came.
TServerMessage PlacedNpc(TDevServerTest& t, TDevServerTest::TClient& client, uint16_t number) {
  for (int i = 0; i < 10; ++i) {
    const TServerMessage m = t.AnswerWithSub(client, 185, 41);
    if (m.Code == -1 || fixtures::GetU16(m.Payload, 4) == number) return m;
  }
  return {};
}

TEST_F(TDevServerTest, TheHirersAgentWardenAndTheirAnswers) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(Connect(client));
  Request(client, [](Twb_MsgSender& s) { SendLogin(s, "hirer", "hirer1", ""); });
  ASSERT_EQ(Answer(client).Code, 1);
  ASSERT_EQ(Answer(client).Code, 142);
  Request(client, [](Twb_MsgSender& s) { SendEnterWorld(s, 1, ""); });

  // The agent (under his figure's number) and the warden (after the map's own placed
  // NPCs), each with his one event.
  const TServerMessage agent = PlacedNpc(*this, client, fixtures::DemoServiceNpcCode("佣兵商人"));
  ASSERT_EQ(agent.Code, 185);
  EXPECT_EQ(fixtures::GetU16(agent.Payload, agent.Payload.size() - 2), fixtures::DemoMercenaryAgentEvent);
  const TServerMessage warden = PlacedNpc(*this, client, fixtures::DemoWardenNpc);
  ASSERT_EQ(warden.Code, 185);
  EXPECT_EQ(fixtures::GetU16(warden.Payload, warden.Payload.size() - 2), fixtures::DemoWardenEvent);

  // Eleven inmates after the two unused bytes; a rescue succeeds for the inmate named.
  Request(client, [](Twb_MsgSender& s) { SendRescue(s, 2446); });
  const TServerMessage list = AnswerWithSub(client, 175, 1);
  ASSERT_EQ(list.Payload.size(), 3u + 11 * 8);
  EXPECT_EQ(fixtures::GetU32(list.Payload, 3 + 10 * 8), 30011u);
  Request(client, [](Twb_MsgSender& s) { SendPrisonCode02(s, 2446, 30011); });
  EXPECT_EQ(AnswerWithSub(client, 175, 2).Payload, std::string("\x02\x00\x00\x3B\x75\x00\x00\x01", 8));
  EXPECT_TRUE(Logged("inmate 30011 rescued from jail 2446"));

  // Collecting, dismissal and a new mode: their answers, then the follower's values.
  struct Case {
    void (*Send)(Twb_MsgSender&);
    std::string Answer;
  };
  const Case cases[] = {
      {[](Twb_MsgSender& s) { SendPetRequest4(s, 2); }, std::string("\x04\x02", 2)},
      {[](Twb_MsgSender& s) { SendPetRequest5(s, 1); }, std::string("\x05\x01\x01", 3)},
      {[](Twb_MsgSender& s) { SendPetListAction(s, 1, 0, "", 6); }, std::string("\x06\x06\x01", 3)},
  };
  for (const Case& c : cases) {
    Request(client, c.Send);
    EXPECT_EQ(AnswerWithSub(client, 183, static_cast<uint8_t>(c.Answer[0])).Payload, c.Answer);
    EXPECT_EQ(AnswerWithSub(client, 183, 8).Payload.size(), 14u);
  }

  // A house purchase is only logged.
  Request(client, [](Twb_MsgSender& s) { SendServiceCode02(s, std::string("\x15\x52\x07\x03", 4)); });
  ASSERT_TRUE(Until(client, [&] { return Logged("a house of style 3 bought on plot 7 of map 21013"); }));
}

}  // namespace
