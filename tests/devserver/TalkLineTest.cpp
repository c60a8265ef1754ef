// The local game server's line for the NPC dialogue (code 94) of the demo scenario:
// the event check of the smith's talk is answered once with the line, other events'
// checks and a second check with nothing; and the [talk] keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "net/requests/GuardedRequests.h"

namespace {

using TalkLineServer = TDevServerTest;

TEST_F(TalkLineServer, TheTalksEventCheckBringsItsLineOnce) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  Request(client, [](Twb_MsgSender& s) { SendEventCheck(s, 5, 0, 1000); });
  ASSERT_TRUE(Until(client, [&] { return Logged("event check of event 5"); }));
  EXPECT_FALSE(Logged("the talk's line"));
  Request(client, [](Twb_MsgSender& s) { SendEventCheck(s, 2, 8, 1000); });
  EXPECT_EQ(AnswerWith(client, 94).Payload, "上好的精钢刚到，客官想打一件什么兵器？");
  Request(client, [](Twb_MsgSender& s) { SendEventCheck(s, 2, 8, 1000); });
  ASSERT_TRUE(Until(client, [&] {
    int n = 0;
    for (const std::string& l : log) n += l.find("event check of event 2") != std::string::npos ? 1 : 0;
    return n == 2;
  }));
  int lines = 0;
  for (const std::string& l : log) lines += l.find("the talk's line") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 1);
}

TEST(TalkLineScenario, KeysAndTheirRefusals) {
  std::vector<std::string> errors;
  // The scenario is UTF-8 ("你好"); the line goes out as GBK.
  TScenario s = ReadScenario("[talk]\nevent = 4\nline = \xE4\xBD\xA0\xE5\xA5\xBD\n", errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(s.Talk.Event, 4);
  EXPECT_EQ(s.Talk.Line, "\xC4\xE3\xBA\xC3");
  s = ReadScenario("[talk]\nevent = 5000\nline =\nother = 1\n", errors);
  EXPECT_EQ(errors.size(), 3u);
  EXPECT_EQ(s.Talk.Event, -1);
}

}  // namespace
