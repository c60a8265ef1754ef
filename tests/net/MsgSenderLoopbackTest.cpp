// Requests with the real key schedule, over the real socket, decoded by the test
// server, whose own copy of the key state gives the check bytes it expects.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/Commute.h"
#include "net/KeySchedule.h"
#include "net/NetConstants.h"
#include "engine/util/TextUtils.h"
#include "net/requests/AccountRequests.h"
#include "net/requests/BankRequests.h"
#include "net/requests/CardsRequests.h"
#include "net/requests/FightRequests.h"
#include "net/requests/GamesRequests.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/ItemsRequests.h"
#include "net/requests/MartialRequests.h"
#include "net/requests/MovementRequests.h"
#include "net/requests/MsgSender.h"
#include "net/requests/NpcRequests.h"
#include "net/requests/RaceRoutes.h"
#include "support/LoopbackPeer.h"
#include "support/LoopbackSession.h"
#include "support/SenderWorld.h"
#include "engine/util/FrameClock.h"

namespace {

using P = TLoopbackPeer;

struct MsgSenderLoopback : TLoopbackSessionTest, TSenderWorld {
  // The own figure and its race state, as the walk requests' callers pass them.
  TNetOwnFigure own{100, 200, 1000, 5000};
  TNetRace race;
  TNetRace* Race() { return hasRole ? &race : nullptr; }
  int32_t OwnId() const { return hasFigure ? own.Id : 0; }

  void SetUp() override {
    TLoopbackSessionTest::SetUp();
    transferTarget = 77;
    birth = {1, 9, 8, 4, 5, 17, 0, 3};
    InstallWorld(c);
  }
  void TearDown() override {
    RemoveWorld();
    c.Disconnect();
    TLoopbackSessionTest::TearDown();
  }
  // Frame ticks until everything queued has gone out.
  void SendAll() {
    for (int i = 0; i < 100 && (!c.FNormalQueue.empty() || !c.FPriorityQueue.empty() || !c.FPendingOutput.empty());
         ++i) {
      c.PumpSendQueue();
      c.FlushSendBuffer();
      wb_NowTime += 200;
    }
  }
};

// Every request of the login, account, session, movement and scene families: what
// the server decodes is byte for byte what the builder queued, and every check byte
// is the one the server's own key state selects.
TEST_F(MsgSenderLoopback, EveryRequestArrivesAsBuiltWithTheServersCheckBytes) {
  ConnectAndKey(TLoopbackPeer::Bytes({0x21, 0x43, 0x65, 0x87}));
  const Twb_KeySchedule& k = peer.Keys();
  auto check = [&](uint32_t e) { return static_cast<int>(k.SelectCheckByte(e, birth)); };
  const double whole = std::fmod(std::trunc(k.Accumulators().Double1), wb_net::kSessionCheckModulus);
  const int session = static_cast<int>(whole < 0 ? whole + wb_net::kSessionCheckModulus : whole);

  Twb_MsgSender s;
  s.SetSerialStep(1);
  const TGroupMember one[] = {{7, 1, 2}};
  const int64_t ids[] = {1, 0x100};
  struct TCall {
    const char* name;
    std::function<void()> call;
    std::vector<std::string> expected;  // empty: compared with what was queued only
  };
  const std::vector<TCall> calls = {
      {"login", [&] { SendLogin(s, "Ab 12", "", launchAccount); }, {}},
      {"session check", [&] { SendSessionCheck(s, transferTarget); },
       {TLoopbackPeer::Bytes({0x18, 201, 0, 0, 0, session, 5, 0, 0, 0, 77, 0, 0, 0})}},
      {"enter world", [&] { SendEnterWorld(s, 1, ""); }, {TLoopbackPeer::Bytes({0x19, 1})}},
      {"create role", [&] { SendCreateRole(s, 2, "abc"); }, {}},
      {"mode switch", [&] { SendModeSwitch(s, 3); }, {}},
      {"referrer", [&] { SendReferrer(s, 0x01020304, 10); }, {}},
      {"second password", [&] { SendSecondPassword(s, "Ab C", "X1"); }, {}},
      {"set password", [&] { SendSetPassword(s, "A", "B C", ""); }, {}},
      {"delete role", [&] { SendDeleteRole(s, "PW", "CODE"); }, {}},
      {"betray sect", [&] { SendBetraySect(s, "PW", "C"); }, {}},
      {"delete skill", [&] { SendDeleteSkill(s, "P", "C", "art", 9); }, {}},
      {"peer address", [&] { SendPeerAddress(s); }, {"\x02\xFF" "127.0.0.1"}},
      {"pending request", [&] { SendPendingRequest(s, 0x0A0B0C0D); }, {}},
      {"nickname", [&] { SendNickname(s, "nick"); }, {}},
      {"id list", [&] { SendIdList(s, ids); }, {}},
      {"command w", [&] { SendCommandW(s); }, {}},
      {"walk", [&] { SendWalk(s, 100, 200, 3); },
       {TLoopbackPeer::Bytes({0x07, 0x01, 100, 0, 200, 0, 3, check(100 + 200 + 7)})}},
      {"group walk", [&] { SendGroupWalk(s, 100, 200, 2, one); }, {}},
      {"walk report", [&] { SendWalkReport(s, 10, 20, 300, 400, own, Race()); },
       {TLoopbackPeer::Bytes({0x06, 10, 0, 20, 0, 0x2C, 1, 0x90, 1, 0, 0, check(300 + 400 + 5)})}},
      // Serial 2: the betrayal took 1.
      {"change scene", [&] { SendChangeScene(s, 1000, 100, 200, 4); },
       {TLoopbackPeer::Bytes({0x08, 2, 0, 0, 0, 0xE8, 3, 100, 0, 200, 0, 4, check(100 + 200 + 2)})}},
      {"rechange scene", [&] { SendRechangeScene(s, 1000, 100, 200, 4); },
       {TLoopbackPeer::Bytes({0x5D, 0xE8, 3, 100, 0, 200, 0, 4, 3, 0, 0, 0, check(100 + 400 + 3)})}},
      {"scene event", [&] { SendSceneEvent(s, 3); }, {}},
      {"action ack", [&] { SendActionAck(s); }, {}},
      {"scene ping 1", [&] { SendScenePing1(s); }, {TLoopbackPeer::Bytes({0x57, 1, 4, 0, 0, 0, check(4 + 51)})}},
      {"scene ping 2", [&] { SendScenePing2(s); }, {TLoopbackPeer::Bytes({0x57, 2, 5, 0, 0, 0, check(5 + 49)})}},
      {"group place", [&] { SendGroupPlace(s, one); }, {}},
      {"group action", [&] { SendGroupAction(s, 500, 2, one); },
       {TLoopbackPeer::Bytes({0x2F, 6, 0, 0, 0, 0xF4, 1, 2, check(500 + 2 + 6), 7, 0, 0, 0, 1, 0, 2, 0})}},
      {"group action 2", [&] { SendGroupAction2(s, 500, 2, one); }, {}},
      {"leave game", [&] { SendLeaveGame(s); }, {TLoopbackPeer::Bytes({0x05})}},
  };

  std::vector<std::string> built;
  for (const TCall& call : calls) {
    call.call();
    ASSERT_EQ(c.FNormalQueue.size() + c.FPriorityQueue.size(), 1u) << call.name;
    const std::string m = c.FPriorityQueue.empty() ? c.FNormalQueue.front() : c.FPriorityQueue.front();
    if (!call.expected.empty()) {
      EXPECT_EQ(m, call.expected[0]) << call.name;
    }
    built.push_back(m);
    SendAll();
  }
  // The race course: a checkpoint reached sends its three race messages.
  own.MapNo = kRaceMap;
  race.Route = 1;
  race.Checkpoint = 1;
  own.X = wb_RaceRoutes[0][0].X;
  own.Y = wb_RaceRoutes[0][0].Y;
  SendWalkReport(s, 1, 2, 3, 4, own, Race());
  ASSERT_EQ(c.FNormalQueue.size(), 3u);
  built.insert(built.end(), c.FNormalQueue.begin(), c.FNormalQueue.end());
  SendAll();

  ASSERT_TRUE(peer.CollectUntil(built.size()));
  ASSERT_EQ(peer.Requests().size(), built.size());
  for (size_t i = 0; i < built.size(); ++i) {
    const P::TRequest& r = peer.Requests()[i];
    EXPECT_TRUE(r.Ok()) << i << ": " << r.Error;
    EXPECT_EQ(r.Message, built[i]) << i;
  }
  EXPECT_EQ(peer.Requests().back().Message, TLoopbackPeer::Bytes({0x9B, 0x2C, 1, 0}));
}

// A second seed re-keys both sides between two requests: the one before it keeps
// the old prefix and check bytes, the one after takes the new.
TEST_F(MsgSenderLoopback, ASeedFrameReKeysTheNextRequest) {
  ConnectAndKey(TLoopbackPeer::Bytes({1, 2, 3, 4}));
  Twb_MsgSender s;
  s.SetSerialStep(1);
  SendWalk(s, 100, 200, 3);
  SendAll();
  ASSERT_TRUE(peer.CollectUntil(1));
  const int before = peer.Keys().SelectCheckByte(307, birth);

  peer.SendSeed(TLoopbackPeer::Bytes({0x40, 0x07, 0x99, 0x23}));
  ASSERT_TRUE(PumpUntil([&] { return c.FRecvCodes.size() == 3; }));
  SendWalk(s, 101, 200, 3);
  SendAll();
  ASSERT_TRUE(peer.CollectUntil(2));
  const int after = peer.Keys().SelectCheckByte(308, birth);
  ASSERT_TRUE(peer.Requests()[0].Ok() && peer.Requests()[1].Ok()) << peer.Requests()[1].Error;
  EXPECT_EQ(peer.Requests()[0].Message, TLoopbackPeer::Bytes({0x07, 0x01, 100, 0, 200, 0, 3, before}));
  EXPECT_EQ(peer.Requests()[1].Message, TLoopbackPeer::Bytes({0x07, 0x01, 101, 0, 200, 0, 3, after}));
}

// The request families beyond the core: their check bytes as the server's own key
// state expects them, the byte sum of the event reports, and the quit after practice
// that puts its two messages on the wire before it closes.
TEST_F(MsgSenderLoopback, GuardedRequestsCarryTheServersCheckBytes) {
  ConnectAndKey(TLoopbackPeer::Bytes({0x5A, 0x13, 0x77, 0x02}));
  auto check = [&](uint32_t e) { return static_cast<int>(peer.Keys().SelectCheckByte(e, birth)); };
  Twb_MsgSender s;
  s.SetSerialStep(1);
  struct TCall {
    const char* name;
    std::function<void()> call;
    std::string expected;
  };
  const std::vector<TCall> calls = {
      {"use item", [&] { SendUseItem(s, 258, 3, 4, 1, 0); },
       TLoopbackPeer::Bytes({0x0B, 2, 1, 3, 0, 4, 1, 1, 0, 0, 0, check(258 + 1 + 1 + 234), 0, 0, 0, 0})},
      {"pick up", [&] { SendPickUpItem(s, 10, 20, 5, 258, 7); },
       TLoopbackPeer::Bytes({0x0F, 10, 0, 20, 0, 5, 2, 1, 7, 0, check(10 + 258 + 7)})},
      {"open shop", [&] { SendOpenShop(s, 36); }, TLoopbackPeer::Bytes({0x09, 36, 0, 2, 0, 0, 0, check(2 + 1000 - 36)})},
      {"sales price", [&] { SendSalesPrice(s, 1, 500); }, TLoopbackPeer::Bytes({0x36, 2, 0xF4, 1, 0, 0, check(1 + 500 + 180)})},
      {"escort text", [&] { SendEscortText(s, "abc"); }, TLoopbackPeer::Bytes({0x3F, check(3 + 678), 'a', 'b', 'c'})},
      {"attack", [&] { SendAttack(s, OwnId(), 1234, 1, 2, 3, 4, 5, 6, 9, 7, 0, 0); },
       TLoopbackPeer::Bytes({0x30, 0xD2, 4, 0, 0, 1, 2, 3, 4, 5, 6, 9, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0,
              check(1234 + 13579 + 1 - 2 + 8 + 3)})},
      {"use force", [&] { SendUseForce(s, 1, 0); }, TLoopbackPeer::Bytes({0x62, 1, 4, 0, 0, 0, check(4 + 18 - 1)})},
      {"work action", [&] { SendWorkAction(s, 1, 2, 3, 10, 20, 4); },
       TLoopbackPeer::Bytes({0x5A, 5, 0, 0, 0, 1, 2, 3, 10, 0, 20, 0, 4, check(2 + 3 + 28 - 1 + 5)})},
      {"assistant craft", [&] { SendAssistantCraft(s, 3, 258); },
       TLoopbackPeer::Bytes({0xC1, 3, 3, 0x15, 0x9D, 0x7A, 0x4C, 2, 1, 6, 0, 0, 0, check(258 * 11 + 6)})},
      {"event check", [&] { SendEventCheck(s, 7, 9, own.MapNo); }, std::string()},
      {"area effect", [&] { SendAreaEffect(s, 5, 100, 200, 3, 2, 258, 3, 4, 0, {}, ""); },
       TLoopbackPeer::Bytes({0x8E, 5, 2, 1, 3, 0, 4, 100, 0, 0, 0, 200, 0, 0, 0, 3, 2, check(100 + 1979 + 200 - 2 + 3), 0})},
      {"face change", [&] { SendFaceChange(s, 1, 2, 1); },
       TLoopbackPeer::Bytes({0x91, 1, 2, 8, 0, 0, 0, check(1 + 2 + 8 + 78965), 1})},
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
  const std::string body = TLoopbackPeer::Bytes({0xE8, 3, 7, 0, 0, 0, 7, 0, check(7 + 107), 9, 0});
  int sum = 0;
  for (unsigned char b : body) sum += b;
  EXPECT_EQ(built[9], TLoopbackPeer::Bytes({0x6F, sum & 0xFF, sum >> 8, 0, 0}) + body);

  ASSERT_TRUE(peer.CollectUntil(built.size()));
  for (size_t i = 0; i < built.size(); ++i) {
    EXPECT_TRUE(peer.Requests()[i].Ok()) << i << ": " << peer.Requests()[i].Error;
    EXPECT_EQ(peer.Requests()[i].Message, built[i]) << i;
  }
}

TEST_F(MsgSenderLoopback, TheQuitAfterPracticeSendsItsEndAndLeavesBeforeTheConnectionCloses) {
  ConnectAndKey(TLoopbackPeer::Bytes({1, 2, 3, 4}));
  Twb_MsgSender s;
  quitAfterPractice = 1;
  EXPECT_FALSE(SendDrillWugon(s, 0x0102, 5, quitAfterPractice, practiceWord));  // no practice itself
  ASSERT_TRUE(peer.CollectUntil(2));
  EXPECT_EQ(peer.Messages(), (std::vector<std::string>{TLoopbackPeer::Bytes({0x31, 0x83, 2, 1}), TLoopbackPeer::Bytes({0x05})}));
  peer.Collect(200);
  EXPECT_TRUE(peer.ClientClosed());
  EXPECT_EQ(peer.Requests().size(), 2u);  // and no practice request
}

}  // namespace
