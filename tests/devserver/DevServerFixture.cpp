// The fixture's ways into the demo world, apart from its header so that the tests
// that include it see only the requests they call themselves.
#include "DevServerFixture.h"

#include "net/requests/AccountRequests.h"
#include "net/requests/MovementRequests.h"

void TDevServerTest::RequestDemoWorld(TClient& client) {
  ASSERT_NO_FATAL_FAILURE(Connect(client));
  Request(client, [](Twb_MsgSender& s) { SendLogin(s, "Demo", "demo1", ""); });
  ASSERT_EQ(Answer(client).Code, 1);
  ASSERT_EQ(Answer(client).Code, 142);
  Request(client, [](Twb_MsgSender& s) { SendEnterWorld(s, 1, ""); });
}

void TDevServerTest::EnterDemoScene(TClient& client) {
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_EQ(AnswerWith(client, 49).Code, 49);
  Request(client, [](Twb_MsgSender& s) { SendWalk(s, 1410, 890, 6); });
  ASSERT_EQ(AnswerWithSub(client, 169, 211).Code, 169);
}

void TDevServerTest::EnterDemoVillage(TClient& client) {
  ASSERT_NO_FATAL_FAILURE(EnterDemoScene(client));
  Request(client, [](Twb_MsgSender& s) { SendWalk(s, 1200, 410, 2); });
  ASSERT_EQ(fixtures::GetU16(AnswerWith(client, 8).Payload, 0), 21000);
}
