// Requests over the real client socket to the loopback test server, which decodes
// each one and notes the frame-clock time at which it arrived.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "net/NetGame.h"
#include "net/Commute.h"
#include "net/KeySchedule.h"
#include "net/NetConstants.h"
#include "support/LoopbackPeer.h"
#include "support/LoopbackSession.h"
#include "engine/util/FrameClock.h"

namespace {

using P = TLoopbackPeer;

// A battle on: no throttle, the test is about the bytes.
struct TFightingGame final : INetGame {
  bool SendUnthrottled() const override { return true; }
};

struct CommuteRoundTrip : TLoopbackSessionTest {
  TFightingGame fighting;
  void SetUp() override {
    TLoopbackSessionTest::SetUp();
    wb_NowTime = 432'000;
  }
  void TearDown() override {
    SetNetGame(nullptr);
    TLoopbackSessionTest::TearDown();
  }
  // Connects, passes the handshake and keys both sides with the seed.
  void ConnectAndKey(const std::string& seed) {
    ASSERT_NO_FATAL_FAILURE(TLoopbackSessionTest::ConnectAndKey(seed));
    ASSERT_EQ(wb_KeySchedule.PrefixColumn(), peer.Keys().PrefixColumn());
  }
  // One frame tick: the pump and the flush, then the peer takes what arrived.
  void Tick() {
    const size_t queued = c.FNormalQueue.size() + c.FPriorityQueue.size();
    const size_t before = peer.Requests().size();
    c.PumpSendQueue();
    c.FlushSendBuffer();
    const size_t left = c.FNormalQueue.size() + c.FPriorityQueue.size();
    ASSERT_TRUE(peer.CollectUntil(before + (queued - left)));
    wb_NowTime += 20;
  }
};

TEST_F(CommuteRoundTrip, EveryRequestArrivesByteForByte) {
  for (const std::string& seed : {TLoopbackPeer::Bytes({1, 2, 3, 4}), TLoopbackPeer::Bytes({9, 200, 77, 31}), TLoopbackPeer::Bytes({0, 0, 0, 0})}) {
    SCOPED_TRACE(static_cast<int>(static_cast<uint8_t>(seed[1])));
    peer.ClearRequests();
    if (!c.FConnected) ConnectAndKey(seed);
    else {
      peer.SendSeed(seed);
      const size_t n = c.FRecvCodes.size();
      ASSERT_TRUE(PumpUntil([&] { return c.FRecvCodes.size() == n + 1; }));
    }
    SetNetGame(&fighting);
    std::vector<std::string> sent;
    for (size_t length : {1u, 2u, 40u, 249u, 250u, 251u, 1000u, 60000u}) {
      for (int first : {0, 1, 3, 0x9B, 255}) {
        std::string m(length, '\0');
        for (size_t i = 0; i < length; ++i) m[i] = static_cast<char>(i * 7 + length);
        m[0] = static_cast<char>(first);
        c.SendMsg(m);
        sent.push_back(m);
      }
    }
    while (!c.FNormalQueue.empty() || !c.FPriorityQueue.empty() || !c.FPendingOutput.empty()) Tick();
    SetNetGame(nullptr);
    ASSERT_TRUE(peer.CollectUntil(sent.size()));
    ASSERT_EQ(peer.Requests().size(), sent.size());
    // Priority messages (first byte 3) leave one per tick ahead of the rest, so
    // compare as multisets of (message) and check each decoded cleanly.
    std::vector<std::string> got = peer.Messages();
    for (const auto& r : peer.Requests()) EXPECT_TRUE(r.Ok()) << r.Error;
    std::sort(got.begin(), got.end());
    std::sort(sent.begin(), sent.end());
    EXPECT_TRUE(got == sent);
  }
}

TEST_F(CommuteRoundTrip, ThePeerSeesTheThrottleInItsArrivalTicks) {
  ConnectAndKey(TLoopbackPeer::Bytes({5, 6, 7, 8}));
  const uint32_t start = wb_NowTime;
  for (int i = 0; i < 7; ++i) c.SendMsg(TLoopbackPeer::Bytes({0x10, i, 0x55}));
  c.SendMsg(TLoopbackPeer::Bytes({3, 0x42}));  // overtakes: leaves on the first tick with the first ordinary one
  for (int t = 0; t <= 260; t += 20) Tick();
  ASSERT_EQ(peer.Requests().size(), 8u);
  EXPECT_EQ(peer.Requests()[0].Message, TLoopbackPeer::Bytes({3, 0x42}));
  std::vector<uint32_t> ticks;
  for (size_t i = 1; i < 8; ++i) {
    EXPECT_EQ(peer.Requests()[i].Message, TLoopbackPeer::Bytes({0x10, static_cast<int>(i - 1), 0x55}));
    ticks.push_back(peer.Requests()[i].Tick - start);
  }
  EXPECT_EQ(peer.Requests()[0].Tick - start, 0u);
  EXPECT_EQ(ticks, (std::vector<uint32_t>{0, 20, 40, 60, 80, 100, 260}));
}

// Small requests and answers leave in the tick that wrote them. Once each request has
// been answered at once, as the game's are, each side acknowledges late, waiting to
// carry the acknowledgement on its next write; a small write held back until the one
// before it is acknowledged would arrive frames later.
TEST_F(CommuteRoundTrip, SmallWritesInConsecutiveTicksArriveInThoseTicks) {
  ConnectAndKey(TLoopbackPeer::Bytes({5, 6, 7, 8}));
  SetNetGame(&fighting);
  for (int i = 0; i < 4; ++i) {
    c.SendMsg(TLoopbackPeer::Bytes({0x10, i}));
    ASSERT_NO_FATAL_FAILURE(Tick());
    const size_t answers = c.FRecvCodes.size();
    peer.SendBlock(P::ShortFrame(3, "ok"));
    ASSERT_TRUE(PumpUntil([&] { return c.FRecvCodes.size() == answers + 1; }));
  }
  // Two requests queued in consecutive ticks, unanswered: each is at the peer as soon
  // as its tick has written it.
  for (int i : {0x20, 0x21}) {
    const size_t before = peer.Requests().size();
    c.SendMsg(TLoopbackPeer::Bytes({0x10, i}));
    c.PumpSendQueue();
    c.FlushSendBuffer();
    EXPECT_EQ(peer.Collect(0), 1u) << "request " << i;
    ASSERT_EQ(peer.Requests().size(), before + 1);
    EXPECT_EQ(peer.Requests().back().Message, TLoopbackPeer::Bytes({0x10, i}));
    wb_NowTime += 20;
  }
  // Two answers written in consecutive steps of the peer, each read by the client's
  // next pass over its events.
  for (const char* text : {"a1", "a2"}) {
    const size_t before = c.FRecvCodes.size();
    peer.SendBlock(P::ShortFrame(3, text));
    app->ProcessMessages();
    ASSERT_EQ(c.FRecvCodes.size(), before + 1) << text;
    EXPECT_EQ(c.FRecvPayloads.back(), text);
  }
}

TEST(LoopbackPeerDecode, RefusesBlocksOfAnotherKeyState) {
  Twb_KeySchedule keys;
  keys.Build(TLoopbackPeer::Bytes({1, 2, 3, 4}));
  const auto& a = wb_net::kPrefixA[keys.PrefixRow()][keys.PrefixColumn()];
  std::string block(reinterpret_cast<const char*>(a.Bytes), a.Length);
  block.push_back(static_cast<char>(a.Length + 3));
  block += TLoopbackPeer::Bytes({static_cast<int>(wb_net::kFirstByteMap[0x33]), 0x44});
  P::TRequest r = P::Decode(block, keys);
  ASSERT_TRUE(r.Ok()) << r.Error;
  EXPECT_EQ(r.Message, TLoopbackPeer::Bytes({0x33, 0x44}));
  block.back() = 0x45;
  block.push_back(0);  // the total no longer matches
  EXPECT_FALSE(P::Decode(block, keys).Ok());
  Twb_KeySchedule other;
  other.Build(TLoopbackPeer::Bytes({2, 2, 3, 4}));
  EXPECT_FALSE(P::Decode(block.substr(0, block.size() - 1), other).Ok());
}

}  // namespace
