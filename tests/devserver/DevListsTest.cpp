// The local game server's refuse-to-receive list: the account's names after the
// world (190/4), and its answers (190/5) to the add and remove requests (A3 04, 05).
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "net/requests/AccountRequests.h"
#include "net/requests/SeaRequests.h"
#include "support/ByteString.h"

namespace {

struct ListsServer : TDevServerTest {
  // Logs in the account that has the list and asks for the world.
  void RequestRefuseWorld(TClient& client) {
    ASSERT_NO_FATAL_FAILURE(Connect(client));
    Request(client, [](Twb_MsgSender& s) { SendLogin(s, "refuse", "refuse1", ""); });
    ASSERT_EQ(Answer(client).Code, 1);
    ASSERT_EQ(Answer(client).Code, 142);
    Request(client, [](Twb_MsgSender& s) { SendEnterWorld(s, 1, ""); });
  }
};

TEST_F(ListsServer, TheListGoesOutAfterTheWorldAndFollowsTheRequests) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestRefuseWorld(client));
  const std::string list = "\x04" + std::string("\x04") + "张三" + "\x04" + "李四" + "\x04" + "王五";
  EXPECT_EQ(AnswerWith(client, 190).Payload, list);
  const struct {
    int Sub;
    std::string Name;
    std::string Answer;
  } steps[] = {{4, "赵六", ByteString({5, 1, 1})},
               {4, "赵六", ByteString({5, 1, 0})},
               {5, "张三", ByteString({5, 2, 1})},
               {5, "张三", ByteString({5, 2, 0})}};
  for (const auto& step : steps) {
    Request(client, [&](Twb_MsgSender& s) { SendExtraMsg(s, step.Sub, step.Name); });
    EXPECT_EQ(AnswerWith(client, 190).Payload, step.Answer) << step.Sub;
  }
  EXPECT_TRUE(Logged("refuse-to-receive add refused, 4 names"));
}

}  // namespace
