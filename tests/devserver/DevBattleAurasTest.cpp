// The local game server's demo battle auras: the own unit's (two seconds) and the
// walker's (eight) follow the battle's start, and the own aura's end is noted.
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "net/requests/FightRequests.h"

namespace {

using DevBattleAuras = TDevServerTest;

TEST_F(DevBattleAuras, TheBattleStartsTwoAurasAndNotesTheOwnEnd) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));
  Request(client, [](Twb_MsgSender& s) { SendAttack(s, 10001, 20001, 1, 1, 0, 3, 0, 0, 0, 0, 0, 0); });
  EXPECT_EQ(AnswerWith(client, 50).Payload, std::string("\x04\x11\x27\x00\x00\x00\x02", 7)) << "own 10001, 2 s";
  EXPECT_EQ(AnswerWith(client, 50).Payload, std::string("\x04\x21\x4E\x00\x00\x00\x08", 7)) << "walker 20001, 8 s";
  Request(client, [](Twb_MsgSender&) { wb_Commute->SendMsg(std::string("\x31\x04", 2)); });
  EXPECT_TRUE(Until(client, [&] { return Logged("the own unit's aura ended"); }));
}

}  // namespace
