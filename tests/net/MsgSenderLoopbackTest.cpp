// Requests with the real key schedule, over the real socket, decoded by the test
// server, whose own copy of the key state gives the check bytes it expects.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "net/Commute.h"
#include "net/KeySchedule.h"
#include "net/NetConstants.h"
#include "net/requests/MsgSender.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/HostNull.h"
#include "shell/MainForm.h"
#include "support/LoopbackPeer.h"
#include "ui/FrameClock.h"
#include "world/Role.h"

namespace {

using P = TLoopbackPeer;

std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

TEST(MsgSenderLoopback, RequestsWithTheRealKeyScheduleArriveAsTheServerExpects) {
  TManualClock clock;
  THostNull host;
  SetClock(&clock);
  SetHost(&host);
  auto app = std::make_unique<TApplication>();
  auto form = std::make_unique<TForm1>();
  form->FTransferTarget = 77;
  P peer;
  Twb_Commute c;
  wb_Commute = &c;
  Twb_Role role;
  role.FBirthData = {1, 9, 8, 4, 5, 17, 0, 3};
  wb_Role1 = &role;
  wb_NowTime = 432'000;

  auto pump = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 1000 && !done(); ++i) app->ProcessMessages();
    return done();
  };
  c.Connect(P::kAddress, peer.Port());
  ASSERT_TRUE(peer.Accept());
  ASSERT_TRUE(pump([&] { return c.FConnected; }));
  peer.SendBlock(P::HandshakeLongFrame(1, "ok"));
  peer.SendSeed(Bytes({0x21, 0x43, 0x65, 0x87}));
  ASSERT_TRUE(pump([&] { return c.FRecvCodes.size() == 2; }));

  Twb_MsgSender s;
  s.SetSerialStep([] { return 1; });
  s.SendSessionCheck();
  s.SendEnterWorld(1, "");
  s.SendWalk(100, 200, 3);
  s.SendChangeScene(1000, 100, 200, 4);
  for (int t = 0; t < 10; ++t, wb_NowTime += 20) {
    c.PumpSendQueue();
    c.FlushSendBuffer();
  }
  ASSERT_TRUE(peer.CollectUntil(4));

  const Twb_KeySchedule& k = peer.Keys();
  const double running = std::fmod(std::trunc(k.Accumulators().Double1), wb_net::kSessionCheckModulus);
  const int session = static_cast<int>(running < 0 ? running + wb_net::kSessionCheckModulus : running);
  const std::string expected[] = {
      Bytes({0x18, 201, 0, 0, 0, session, 5, 0, 0, 0, 77, 0, 0, 0}),
      Bytes({0x19, 1}),
      Bytes({0x07, 0x01, 100, 0, 200, 0, 3, k.SelectCheckByte(307, role.FBirthData)}),
      Bytes({0x08, 1, 0, 0, 0, 0xE8, 3, 100, 0, 200, 0, 4, k.SelectCheckByte(301, role.FBirthData)}),
  };
  ASSERT_EQ(peer.Requests().size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(peer.Requests()[i].Ok()) << peer.Requests()[i].Error;
    EXPECT_EQ(peer.Requests()[i].Message, expected[i]) << i;
  }

  wb_Role1 = nullptr;
  wb_Commute = nullptr;
  c.Disconnect();
  form.reset();
  app.reset();
  SetHost(nullptr);
  SetClock(nullptr);
}

}  // namespace
