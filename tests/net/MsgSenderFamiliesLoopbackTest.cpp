// The request families over the real socket with the real key schedule: the check
// bytes the test server's own key state expects, the byte sum of the event reports,
// and the quit after practice that puts its two messages on the wire before it closes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "net/Commute.h"
#include "net/KeySchedule.h"
#include "net/requests/MsgSender.h"
#include "support/LoopbackPeer.h"
#include "support/LoopbackSession.h"
#include "support/SenderWorld.h"

namespace {

constexpr auto Bytes = &TLoopbackPeer::Bytes;

struct FamiliesLoopback : TLoopbackSessionTest, TSenderWorld {
  void SetUp() override {
    TLoopbackSessionTest::SetUp();
    birth = {3, 1, 4, 1, 5, 9, 2, 6};
    InstallWorld(c);
  }
  void TearDown() override {
    RemoveWorld();
    c.Disconnect();
    TLoopbackSessionTest::TearDown();
  }
  void SendAll() {
    for (int i = 0; i < 100 && (!c.FNormalQueue.empty() || !c.FPriorityQueue.empty() || !c.FPendingOutput.empty());
         ++i) {
      c.PumpSendQueue();
      c.FlushSendBuffer();
      wb_NowTime += 200;
    }
  }
};

TEST_F(FamiliesLoopback, GuardedRequestsCarryTheServersCheckBytes) {
  ConnectAndKey(Bytes({0x5A, 0x13, 0x77, 0x02}));
  auto check = [&](uint32_t e) { return static_cast<int>(peer.Keys().SelectCheckByte(e, birth)); };
  Twb_MsgSender s;
  s.SetSerialStep([] { return 1; });
  struct TCall {
    const char* name;
    std::function<void()> call;
    std::string expected;
  };
  const std::vector<TCall> calls = {
      {"use item", [&] { s.SendUseItem(258, 3, 4, 1, 0); },
       Bytes({0x0B, 2, 1, 3, 0, 4, 1, 1, 0, 0, 0, check(258 + 1 + 1 + 234), 0, 0, 0, 0})},
      {"pick up", [&] { s.SendPickUpItem(10, 20, 5, 258, 7); },
       Bytes({0x0F, 10, 0, 20, 0, 5, 2, 1, 7, 0, check(10 + 258 + 7)})},
      {"open shop", [&] { s.SendOpenShop(36); }, Bytes({0x09, 36, 0, 2, 0, 0, 0, check(2 + 1000 - 36)})},
      {"sales price", [&] { s.SendSalesPrice(1, 500); }, Bytes({0x36, 2, 0xF4, 1, 0, 0, check(1 + 500 + 180)})},
      {"escort text", [&] { s.SendEscortText("abc"); }, Bytes({0x3F, check(3 + 678), 'a', 'b', 'c'})},
      {"attack", [&] { s.SendAttack(1234, 1, 2, 3, 4, 5, 6, 9, 7, 0, 0); },
       Bytes({0x30, 0xD2, 4, 0, 0, 1, 2, 3, 4, 5, 6, 9, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0,
              check(1234 + 13579 + 1 - 2 + 8 + 3)})},
      {"use force", [&] { s.SendUseForce(1, 0); }, Bytes({0x62, 1, 4, 0, 0, 0, check(4 + 18 - 1)})},
      {"work action", [&] { s.SendWorkAction(1, 2, 3, 10, 20, 4); },
       Bytes({0x5A, 5, 0, 0, 0, 1, 2, 3, 10, 0, 20, 0, 4, check(2 + 3 + 28 - 1 + 5)})},
      {"assistant craft", [&] { s.SendAssistantCraft(3, 258); },
       Bytes({0xC1, 3, 3, 0x15, 0x9D, 0x7A, 0x4C, 2, 1, 6, 0, 0, 0, check(258 * 11 + 6)})},
      {"event check", [&] { s.SendEventCheck(7, 9); }, std::string()},
      {"area effect", [&] { s.SendAreaEffect(5, 100, 200, 3, 2, 258, 3, 4, 0, {}, ""); },
       Bytes({0x8E, 5, 2, 1, 3, 0, 4, 100, 0, 0, 0, 200, 0, 0, 0, 3, 2, check(100 + 1979 + 200 - 2 + 3), 0})},
      {"face change", [&] { s.SendFaceChange(1, 2, 1); },
       Bytes({0x91, 1, 2, 8, 0, 0, 0, check(1 + 2 + 8 + 78965), 1})},
  };
  std::vector<std::string> built;
  for (const TCall& call : calls) {
    call.call();
    ASSERT_EQ(c.FNormalQueue.size(), 1u) << call.name;
    const std::string m = c.FNormalQueue.front();
    if (!call.expected.empty()) {
      EXPECT_EQ(m, call.expected) << call.name;
    }
    built.push_back(m);
    SendAll();
  }
  // The event check: serial 7, its check byte, and the sum of the body's bytes.
  const std::string body = Bytes({0xE8, 3, 7, 0, 0, 0, 7, 0, check(7 + 107), 9, 0});
  int sum = 0;
  for (unsigned char b : body) sum += b;
  EXPECT_EQ(built[9], Bytes({0x6F, sum & 0xFF, sum >> 8, 0, 0}) + body);

  ASSERT_TRUE(peer.CollectUntil(built.size()));
  for (size_t i = 0; i < built.size(); ++i) {
    EXPECT_TRUE(peer.Requests()[i].Ok()) << i << ": " << peer.Requests()[i].Error;
    EXPECT_EQ(peer.Requests()[i].Message, built[i]) << i;
  }
}

TEST_F(FamiliesLoopback, TheQuitAfterPracticeSendsItsEndAndLeavesBeforeTheConnectionCloses) {
  ConnectAndKey(Bytes({1, 2, 3, 4}));
  Twb_MsgSender s;
  practice.QuitAfterPractice = 1;
  s.SendDrillWugon(0x0102, 5);
  EXPECT_TRUE(endOnDisconnect);
  ASSERT_TRUE(peer.CollectUntil(2));
  EXPECT_EQ(peer.Messages(), (std::vector<std::string>{Bytes({0x31, 0x83, 2, 1}), Bytes({0x05})}));
  peer.Collect(200);
  EXPECT_TRUE(peer.ClientClosed());
  EXPECT_EQ(peer.Requests().size(), 2u);  // and no practice request
}

}  // namespace
