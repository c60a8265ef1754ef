// The local game server's master-and-apprentice ties: the apprentice list after the
// world, the list and a walker's request when the master menu asks (99 0F), the
// answer taking him in (99 10); and the training values that follow a study.
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "engine/util/WireBytes.h"
#include "net/requests/CartsRequests.h"
#include "net/requests/ItemsRequests.h"
#include "support/ByteString.h"

namespace {

struct DevMaster : TDevServerTest {
  // The next training message (185) of the sub-code, passing over the others.
  std::string NextTraining(TClient& client, int sub) {
    for (int i = 0; i < 50; ++i) {
      const TServerMessage m = AnswerWith(client, 185);
      if (m.Code == -1) return {};
      if (!m.Payload.empty() && m.Payload[0] == sub) return m.Payload;
    }
    return {};
  }
};

TEST_F(DevMaster, TheMasterMenuBringsTheApprenticesAndARequestThatAYesAnswers) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  const std::string waiter = IntToBytes(20001) + ByteString({6}) + "店小二";
  EXPECT_EQ(NextTraining(client, 26), ByteString({26}) + waiter);
  Request(client, [](Twb_MsgSender& s) { SendCartCode0F(s); });
  EXPECT_EQ(NextTraining(client, 26), ByteString({26}) + waiter);
  EXPECT_EQ(NextTraining(client, 16), ByteString({16}) + IntToBytes(20002));
  Request(client, [](Twb_MsgSender& s) { SendTeacherCode10(s, IntToBytes(20002) + ByteString({1})); });
  EXPECT_EQ(NextTraining(client, 26), ByteString({26}) + waiter + IntToBytes(20002) + ByteString({4}) + "铁匠");
  EXPECT_TRUE(Logged("the apprentice request of 20002 accepted"));
}

TEST_F(DevMaster, AStudyIsFollowedByTheInnerForceAndACast) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  Request(client, [](Twb_MsgSender& s) { SendSpecialItemUse(s, 35001, 0, 0); });
  EXPECT_EQ(AnswerWith(client, 104).Code, 104);
  EXPECT_EQ(AnswerWith(client, 111).Payload.size(), 12u);
  EXPECT_EQ(AnswerWith(client, 143).Payload.size(), 18u);
}

}  // namespace
