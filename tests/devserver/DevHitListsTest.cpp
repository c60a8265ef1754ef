// The local game server's answer to the hit lists: the keys come off with the shared
// offsets, every listed unit gets its new life back in one 216, and the second hit
// fells it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "engine/util/WireBytes.h"
#include "fixtures/BattleRosterWriter.h"
#include "net/requests/BattleCommandCodes.h"
#include "net/requests/FightRequests.h"

namespace {

// The demo character is 10001; the demo battle gives no random index.
constexpr int32_t kOwn = 10001;
constexpr int32_t kIdKey = (kOwn + battle_codes::kKeyHitIds) % 1'000'000;
constexpr int32_t kCountKey = (kOwn + battle_codes::kKeyHitCount) % 80;

std::string HitList(const std::vector<int32_t>& Ids) {
  std::string b = IntToBytes(kOwn ^ kIdKey) + std::string(1, static_cast<char>(Ids.size() ^ kCountKey));
  for (int32_t id : Ids) b += IntToBytes(id ^ kIdKey);
  return b + IntToBytes(5) + std::string(1, '\x61');
}

TEST_F(TDevServerTest, TheHitListsAreAnsweredWithLivesAndASecondHitFells) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));
  const int32_t a = fixtures::NpcUnitId(0, 1), b = fixtures::NpcUnitId(1, 2);
  Request(client, [&](Twb_MsgSender& s) { SendBattleCommand(s, 223, HitList({a, b})); });
  EXPECT_EQ(AnswerWith(client, 216).Payload, std::string(1, '\0') + IntToBytes(a) + IntToBytes(150) + IntToBytes(b) + IntToBytes(150));
  EXPECT_TRUE(Logged("battle command 223 of 10001, count 2: " + std::to_string(a) + " " + std::to_string(b)));
  Request(client, [&](Twb_MsgSender& s) { SendBattleCommand(s, 216, HitList({b})); });
  EXPECT_EQ(AnswerWith(client, 216).Payload, std::string(1, '\0') + IntToBytes(b) + IntToBytes(0));
  EXPECT_TRUE(Logged(std::to_string(b) + " (falls)"));
  // A list cut short is logged, not answered.
  Request(client, [](Twb_MsgSender& s) { SendBattleCommand(s, 223, std::string("\x14\x15", 2)); });
  EXPECT_TRUE(Until(client, [&] { return Logged("battle command 223 of 2 body bytes: not a whole hit list"); }));
}

}  // namespace
