// The send path: queues, throttle, framing and partial writes. The writes are
// caught through the connection's send seam and decoded as the server does.
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "net/Commute.h"
#include "net/NetGame.h"
#include "net/KeySchedule.h"
#include "net/NetConstants.h"
#include "support/LoopbackPeer.h"
#include "engine/util/FrameClock.h"

using namespace wb_net;

namespace {

using P = TLoopbackPeer;

// A seed that puts the prefix at (row, col).
std::string SeedFor(int row, int col) {
  // The bytes are chosen to add up to col modulo 110, since the column follows the byte sum, while
  // row alone fills the first byte. For (3, 17) the last byte is 14. For (5, 2) it is 107, and 5 +
  // 107 = 112 wraps to 2. The added 110 is needed because % of a negative difference is negative
  // in C++.
  const int b3 = ((col - row) % 110 + 110) % 110;
  return TLoopbackPeer::Bytes({row, 0, 0, b3});
}

// The first place whose prefix has the given length.
std::pair<int, int> PlaceWithPrefix(int length) {
  for (int r = 0; r < kPrefixRows; ++r)
    for (int c = 0; c < kPrefixColumns; ++c)
      if (kPrefixA[r][c].Length == length) return {r, c};
  // This does not stop the test: the caller goes on with place (0, 0), and the test still counts
  // as failed.
  ADD_FAILURE() << "no prefix of length " << length;
  return {0, 0};
}

struct TWrite {
  uint32_t Time;
  std::string Bytes;
};

// A battle on, or the own figure aboard a ship, as the game answers it.
struct TUnthrottledGame final : INetGame {
  // Read at each query, so a test can switch the throttle off after SetUp has installed the
  // object.
  bool on = false;
  bool SendUnthrottled() const override { return on; }
};

struct CommuteSend : ::testing::Test {
  Twb_Commute c;
  TUnthrottledGame game;
  std::vector<TWrite> writes;
  // Per send call: how many bytes the socket takes (-1 none, -2 all). Empty: all.
  std::deque<int> takes;
  std::string wire;  // everything the socket took

  void SetUp() override {
    SetNetGame(&game);
    BuildSessionKeySchedule(SeedFor(3, 17));
    wb_NowTime = 432'000;
    c.FConnected = true;
    // Each call uses up one entry of takes. A -1 returns before anything is recorded, so writes
    // and wire hold just the bytes that were taken, and a count above the pending size is cut down
    // to it.
    c.FSendOverride = [this](const std::string& pending) {
      int take = -2;
      if (!takes.empty()) {
        take = takes.front();
        takes.pop_front();
      }
      if (take == -1) return -1;
      const size_t n = take == -2 ? pending.size() : std::min(pending.size(), static_cast<size_t>(take));
      writes.push_back({wb_NowTime, pending.substr(0, n)});
      wire += pending.substr(0, n);
      return static_cast<int>(n);
    };
  }
  void TearDown() override { SetNetGame(nullptr); }
  // The pump runs first, so what it framed but could not send gets a second try from the flush.
  // One tick can therefore use up two entries of takes.
  void Tick() {
    c.PumpSendQueue();
    c.FlushSendBuffer();
  }
  // Blocks of the bytes, decoded with the client's key state.
  static std::vector<P::TRequest> Decode(const std::string& bytes) {
    std::vector<P::TRequest> out;
    // DecodeStream returns the bytes it consumed, so an incomplete last block shows up as a
    // smaller number. The key state is the one in force now, so decode before building another
    // seed.
    EXPECT_EQ(P::DecodeStream(bytes, wb_KeySchedule, out), bytes.size()) << "a block cut short";
    return out;
  }
  // The times (relative to the start) at which each write went.
  std::vector<uint32_t> WriteTimes(uint32_t start) const {
    std::vector<uint32_t> t;
    for (const TWrite& w : writes) t.push_back(w.Time - start);
    return t;
  }
};

TEST_F(CommuteSend, SevenOrdinaryMessagesLeaveOnTheThrottleSchedule) {
  const uint32_t start = wb_NowTime;
  for (int i = 0; i < 8; ++i) c.SendMsg(TLoopbackPeer::Bytes({0x10, i}));
  for (int t = 0; t <= 460; t += 20) {
    wb_NowTime = start + static_cast<uint32_t>(t);
    Tick();
  }
  // The times fit a level that gains 180 per message and drains by one per millisecond, with 1000
  // as its ceiling. After the send at 100 it stands at 980. At 240 it is still 840, and 840 + 180
  // is too much; at 260 it is 820, which just fits. The next gap is a full 180 ms.
  EXPECT_EQ(WriteTimes(start), (std::vector<uint32_t>{0, 20, 40, 60, 80, 100, 260, 440}));
  const auto sent = Decode(wire);
  ASSERT_EQ(sent.size(), 8u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(sent[i].Message, TLoopbackPeer::Bytes({0x10, i}));
}

TEST_F(CommuteSend, APriorityMessageOvertakesAHeldNormalQueue) {
  for (int i = 0; i < 10; ++i) c.SendMsg(TLoopbackPeer::Bytes({0x10, i}));
  // Six ticks send six of the ten messages, which leaves four queued and the level too high for
  // another ordinary one at the seventh tick.
  for (int t = 0; t < 6; ++t, wb_NowTime += 20) Tick();  // the level is full now
  writes.clear();
  c.SendMsg(TLoopbackPeer::Bytes({3, 0xAA}));
  Tick();
  ASSERT_EQ(writes.size(), 1u);
  const auto sent = Decode(writes[0].Bytes);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Message, TLoopbackPeer::Bytes({3, 0xAA}));
  // Still four: the priority message went out alone and pulled no held message along with it.
  EXPECT_EQ(c.FNormalQueue.size(), 4u);
}

// The cases sit on the edges: 200 costs 180 but 201 costs 60, and 21 is free just when 55 follows.
// A lone 21 has no second byte, so the length must be checked before looking at it.
TEST_F(CommuteSend, CostsByFirstBytes) {
  const struct {
    std::string m;
    int cost;
  } cases[] = {
      {TLoopbackPeer::Bytes({7, 1}), 0},    {TLoopbackPeer::Bytes({26}), 0},      {TLoopbackPeer::Bytes({36}), 0},   {TLoopbackPeer::Bytes({46}), 0},
      {TLoopbackPeer::Bytes({47}), 0},      {TLoopbackPeer::Bytes({114}), 0},     {TLoopbackPeer::Bytes({21, 55}), 0}, {TLoopbackPeer::Bytes({21, 54}), 180},
      {TLoopbackPeer::Bytes({21}), 180},    {TLoopbackPeer::Bytes({200}), 180},   {TLoopbackPeer::Bytes({201}), 60}, {TLoopbackPeer::Bytes({255, 1}), 60},
      {TLoopbackPeer::Bytes({0, 7}), 180},  {TLoopbackPeer::Bytes({6, 1}), 180},
  };
  for (const auto& k : cases) EXPECT_EQ(c.CostOf(k.m), k.cost) << static_cast<int>(static_cast<uint8_t>(k.m[0]));
}

TEST_F(CommuteSend, FreeMessagesStillLeaveOnePerTick) {
  const uint32_t start = wb_NowTime;
  for (int i = 0; i < 10; ++i) c.SendMsg(TLoopbackPeer::Bytes({21, 55, i}));
  for (int t = 0; t < 10; ++t, wb_NowTime += 20) Tick();
  // Ten free messages leave the level at 0, yet they go out 20 ms apart, so the limit of one
  // message per tick is separate from the cost.
  EXPECT_EQ(WriteTimes(start), (std::vector<uint32_t>{0, 20, 40, 60, 80, 100, 120, 140, 160, 180}));
  EXPECT_EQ(c.FThrottleLevel, 0u);

  // 21 54 is an ordinary message: after six of them the seventh waits.
  writes.clear();
  wb_NowTime += 5000;
  const uint32_t later = wb_NowTime;
  for (int i = 0; i < 7; ++i) c.SendMsg(TLoopbackPeer::Bytes({21, 54, i}));
  for (int t = 0; t <= 260; t += 20) {
    wb_NowTime = later + static_cast<uint32_t>(t);
    Tick();
  }
  EXPECT_EQ(WriteTimes(later), (std::vector<uint32_t>{0, 20, 40, 60, 80, 100, 260}));
}

// Ten messages would cost 1800, far over what the throttle lets through at once. Unthrottled, the
// pump empties the queue into the pending output before it writes, hence one write holding ten
// blocks in queue order.
TEST_F(CommuteSend, TenMessagesInBattleLeaveInOneWrite) {
  game.on = true;
  for (int i = 0; i < 10; ++i) c.SendMsg(TLoopbackPeer::Bytes({0x40, i}));
  Tick();
  ASSERT_EQ(writes.size(), 1u);
  const auto sent = Decode(writes[0].Bytes);
  ASSERT_EQ(sent.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(sent[i].Message, TLoopbackPeer::Bytes({0x40, i}));
}

TEST_F(CommuteSend, AboardAShipNothingIsHeldBack) {
  EXPECT_FALSE(Twb_Commute::Unthrottled());
  game.on = true;
  EXPECT_TRUE(Twb_Commute::Unthrottled());
  for (int i = 0; i < 8; ++i) c.SendMsg(TLoopbackPeer::Bytes({0x40, i}));
  Tick();
  EXPECT_EQ(Decode(wire).size(), 8u);
}

TEST_F(CommuteSend, APartialSendIsFinishedByTheSameTicksFlush) {
  c.SendMsg(std::string(40, 'x'));
  // The first entry serves the pump's send and the second the flush. The unsent tail must stay at
  // the front of the pending output, or the joined bytes in wire would not decode to one whole
  // block.
  takes = {5, -2};
  Tick();
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[0].Bytes.size(), 5u);
  EXPECT_TRUE(c.FPendingOutput.empty());
  const auto sent = Decode(wire);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Message, std::string(40, 'x'));
}

TEST_F(CommuteSend, AWouldBlockKeepsEverythingForLaterTicks) {
  c.SendMsg(TLoopbackPeer::Bytes({3, 1}));  // priority: a -1 ends the pump for this tick
  c.SendMsg(TLoopbackPeer::Bytes({0x10, 2}));
  // One refusal for the pump and one for the flush. With the list empty afterwards, the next
  // tick's send takes everything.
  takes = {-1, -1};
  Tick();
  EXPECT_TRUE(writes.empty());
  EXPECT_EQ(c.FNormalQueue.size(), 1u);  // the pump stopped after the priority message
  const size_t held = c.FPendingOutput.size();
  EXPECT_GT(held, 0u);
  wb_NowTime += 20;
  Tick();  // both blocks go in the pump's attempt
  const auto sent = Decode(wire);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].Message, TLoopbackPeer::Bytes({3, 1}));
  EXPECT_EQ(sent[1].Message, TLoopbackPeer::Bytes({0x10, 2}));
}

TEST_F(CommuteSend, WithoutAConnectionThePumpFramesButOnlyTheFlushWrites) {
  // The pump still moves the message from its queue into the pending output, but makes no send
  // call while this flag is off.
  c.FConnected = false;
  c.SendMsg(TLoopbackPeer::Bytes({0x10, 1}));
  c.PumpSendQueue();
  EXPECT_TRUE(writes.empty());
  EXPECT_TRUE(c.FNormalQueue.empty());
  EXPECT_FALSE(c.FPendingOutput.empty());
  c.FlushSendBuffer();  // the flush does not look at the connected flag
  EXPECT_EQ(writes.size(), 1u);
}

TEST_F(CommuteSend, FormsByLengthAndPrefix) {
  struct Case {
    int prefix;
    size_t length;
    bool longForm;
  };
  // Two limits decide the form: a message over 250 bytes is long, and so is one whose length plus
  // prefix exceeds 254. With prefix 2, length 251 breaks the first limit although the sum is 253.
  // With prefix 5, 249 gives 254 and stays short, while 250 gives 255 and turns long.
  const Case cases[] = {
      {2, 1, false},   {2, 250, false}, {2, 251, true}, {4, 250, false},
      {5, 249, false}, {5, 250, true},  {6, 248, false}, {6, 249, true},
      {6, 250, true},  {6, 251, true},  {3, 65'527, true},
  };
  for (const Case& k : cases) {
    const auto [row, col] = PlaceWithPrefix(k.prefix);
    BuildSessionKeySchedule(SeedFor(row, col));
    wire.clear();
    std::string m(k.length, 'm');
    m[0] = 0x31;
    ASSERT_EQ(c.SendMsg(m), static_cast<int>(k.length));
    Tick();
    // Lets the level drain, so the throttle never holds back the next case's message.
    wb_NowTime += 1000;
    const auto sent = Decode(wire);
    ASSERT_EQ(sent.size(), 1u) << k.prefix << "/" << k.length;
    EXPECT_TRUE(sent[0].Ok()) << sent[0].Error;
    EXPECT_EQ(sent[0].LongForm, k.longForm) << k.prefix << "/" << k.length;
    EXPECT_EQ(sent[0].Message, m);
  }
}

// An empty message throws, while one byte over the limit returns 0 where an accepted message
// returns its length. Neither may leave anything queued.
TEST_F(CommuteSend, RefusedMessages) {
  EXPECT_THROW(c.SendMsg(""), std::out_of_range);
  EXPECT_EQ(c.SendMsg(std::string(kMaxMessage + 1, 'x')), 0);
  EXPECT_TRUE(c.FNormalQueue.empty());
  EXPECT_TRUE(c.FPriorityQueue.empty());
}

TEST_F(CommuteSend, QueuesByTheMessagesOwnFirstByte) {
  for (int b : {1, 2, 3, 4, 5, 0}) c.SendMsg(TLoopbackPeer::Bytes({b, 9}));
  EXPECT_EQ(c.FPriorityQueue.size(), 3u);
  EXPECT_EQ(c.FNormalQueue.size(), 3u);
}

TEST_F(CommuteSend, InPlaceFramingMatchesFrameAndScramble) {
  // Keeps the framed block in FPendingOutput, where it can be compared byte for byte with the
  // result of the two separate steps.
  c.FConnected = false;
  for (size_t length : {1u, 40u, 250u, 251u, 3000u}) {
    std::string m(length, 'q');
    m[0] = static_cast<char>(0xC8);
    c.FPendingOutput.clear();
    c.SendMsg(m);
    wb_NowTime += 1000;
    c.PumpSendQueue();
    std::string expected = m;
    Twb_Commute::FrameMessage(expected);
    Twb_Commute::ScrambleBlock(expected);
    EXPECT_EQ(c.FPendingOutput, expected) << length;
  }
  EXPECT_EQ(Twb_Commute::GetFramePrefix(3), "");
  EXPECT_EQ(Twb_Commute::GetFramePrefix(1).size(), Twb_Commute::GetFramePrefix(2).size());
}

TEST(SendTables, FirstByteMapAndPrefixesHaveTheirShape) {
  bool seen[256] = {};
  // Zero maps to itself, and the other 255 values must be nonzero and distinct, which makes the
  // map a permutation that the inverse table can undo.
  EXPECT_EQ(kFirstByteMap[0], 0);
  for (int b = 1; b < 256; ++b) {
    const uint8_t m = kFirstByteMap[b];
    EXPECT_NE(m, 0);
    EXPECT_FALSE(seen[m]);
    seen[m] = true;
    EXPECT_EQ(kFirstByteInverse[m], b);
  }
  int lengths[7] = {};
  for (int r = 0; r < kPrefixRows; ++r)
    for (int col = 0; col < kPrefixColumns; ++col) {
      const TFramePrefix& a = kPrefixA[r][col];
      const TFramePrefix& b = kPrefixB[r][col];
      // These bounds are asserted because the length indexes the seven counters below; a larger
      // value would write past them.
      ASSERT_GE(a.Length, kPrefixMinLength);
      ASSERT_LE(a.Length, kPrefixMaxLength);
      EXPECT_EQ(a.Length, b.Length);
      // Both tables agree in length at each place but differ in the first byte, which is enough to
      // tell the two prefixes apart.
      EXPECT_NE(a.Bytes[0], b.Bytes[0]);
      ++lengths[a.Length];
    }
  for (int n = kPrefixMinLength; n <= kPrefixMaxLength; ++n) EXPECT_GT(lengths[n], 0) << n;
}

}  // namespace
