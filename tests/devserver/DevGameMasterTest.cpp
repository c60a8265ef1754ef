// The local game server's game masters: an account with "gm = yes" enters with the
// role's game-master flag, and its lock-status, jail-status, attribute and
// combat-experience queries are answered (156, 154/4, 172/1, 140/5); the same
// queries of a player who is none go unanswered.
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "net/requests/AccountRequests.h"
#include "net/requests/GMRequests.h"
#include "support/ByteString.h"

namespace {

struct GameMasterServer : TDevServerTest {
  void Enter(TClient& client, const char* account, const char* password) {
    ASSERT_NO_FATAL_FAILURE(Connect(client));
    Request(client, [&](Twb_MsgSender& s) { SendLogin(s, account, password, ""); });
    ASSERT_EQ(Answer(client).Code, 1);
    ASSERT_EQ(Answer(client).Code, 142);
    Request(client, [](Twb_MsgSender& s) { SendEnterWorld(s, 1, ""); });
    ASSERT_EQ(AnswerWith(client, 30).Code, 30);
  }
};

TEST_F(GameMasterServer, TheQueriesOfAGameMasterAreAnswered) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(Enter(client, "gmaster", "gmaster1"));
  const struct {
    uint8_t Command;
    int Code;
    std::string Payload;  // empty: only the size is checked
    size_t Size;
  } cases[] = {
      {9, 156, ByteString({0xE9, 0x03, 0, 0, 6, 30, 0, 0xEA, 0x03, 0, 0, 8, 5, 0}), 14},
      {16, 154,
       ByteString({4, 2, 4, 0xCD, 0xE2, 0xB9, 0xD2, 4, 0xD5, 0xA9, 0xC6, 0xAD, 0xD1, 0x07, 0, 0, 1, 3, 0, 0, 0, 0xD2,
                   0x07, 0, 0, 2, 7, 0, 0, 0}),
       30},
      {15, 172, "", 5679},
      {20, 140, ByteString({5, 10, 0, 1, 20, 0, 2, 30, 0, 3, 40, 0, 4, 50, 0, 5, 60, 0, 6}), 19},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Command);
    Request(client, [&](Twb_MsgSender& s) { SendGMCommand(s, 777, c.Command, ""); });
    // 156 has no sub-code; the others name theirs first.
    const TServerMessage m = c.Code == 156 ? AnswerWith(client, c.Code)
                                           : AnswerWithSub(client, c.Code, static_cast<uint8_t>(c.Code == 154 ? 4 : c.Code == 172 ? 1 : 5));
    ASSERT_EQ(m.Code, c.Code);
    EXPECT_EQ(m.Payload.size(), c.Size);
    if (!c.Payload.empty()) {
      EXPECT_EQ(m.Payload, c.Payload);
    }
  }
  EXPECT_TRUE(Logged("game-master command 20 on 777"));
}

TEST_F(GameMasterServer, APlayerWhoIsNoneIsNotAnswered) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_EQ(AnswerWith(client, 30).Code, 30);
  Request(client, [](Twb_MsgSender& s) { SendGMCommand(s, 777, 9, ""); });
  int turns = 0;
  Until(client, [&] { return ++turns > 3; });
  EXPECT_TRUE(Logged("game-master command 9 on 777"));
  EXPECT_FALSE(Logged("the lock list"));
}

}  // namespace
