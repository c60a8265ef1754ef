// The local game server's checks of what the client sends for the battle NPCs it
// hosts: a step (212) is taken off its keys and its check byte checked over the plain
// cell; a strike (215) of an NPC is echoed as it came and strikes no demo NPC.
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "net/requests/FightRequests.h"

namespace {

struct DevBattleHost : TDevServerTest {};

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
  EXPECT_FALSE(Logged("the first NPC's life")) << "no demo NPC is struck";
}

}  // namespace
