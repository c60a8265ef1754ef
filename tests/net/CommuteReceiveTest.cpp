// The receive path driven with bytes, as the socket's read events deliver them.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "support/LoopbackPeer.h"
#include "platform/SimdLevel.h"
#include "net/BlockTransform.h"
#include "net/Commute.h"
#include "net/KeySchedule.h"
#include "net/NetConstants.h"

namespace {

using TMessages = std::vector<std::pair<int, std::string>>;
using P = TLoopbackPeer;

// Unscrambling as the protocol defines it, byte by byte.
std::string ReferenceUnscramble(std::string s) {
  const size_t m = s.size();
  if (m >= 3) {
    s[m - 2] ^= static_cast<char>(wb_net::kTransformKey1);
    s[m - 1] ^= static_cast<char>(wb_net::kTransformKey2);
    for (size_t i = m - 2; i-- > 0;) s[i] ^= s[i + 2];
  } else if (m == 2) {
    s[0] ^= static_cast<char>(wb_net::kTransformKey1);
    s[1] ^= static_cast<char>(wb_net::kTransformKey2);
  } else if (m == 1) {
    s[0] ^= static_cast<char>(wb_net::kTransformKey1);
  }
  return s;
}

TMessages Take(Twb_Commute& c) {
  TMessages out;
  EXPECT_EQ(c.FRecvCodes.size(), c.FRecvPayloads.size());
  while (!c.FRecvCodes.empty()) {
    out.emplace_back(c.FRecvCodes.front(), c.FRecvPayloads.front());
    c.FRecvCodes.pop_front();
    c.FRecvPayloads.pop_front();
  }
  return out;
}

std::string ErrorOf(Twb_Commute& c, const std::string& bytes) {
  try {
    c.ReceiveBytes(bytes);
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

const std::string kStreamError = "网路资料接收错误！！";
const std::string kHandshakeError = "message receive error !";

struct CommuteReceive : ::testing::Test {
  Twb_Commute c;
  // Leaves handshake mode with a plain short frame of code 30.
  void PastHandshake() {
    c.ReceiveBytes(P::Block(P::ShortFrame(30, "hello")));
    ASSERT_FALSE(c.FHandshakePending);
    Take(c);
  }
};

TEST(BlockTransform, MatchesTheByteByByteDefinitionAndInvertsScrambling) {
  std::mt19937 rng(7);
  std::vector<size_t> sizes;
  // Every length up to past three 64-byte steps: each length of the masked front
  // step, after no whole step and after one or two.
  for (size_t m = 0; m <= 200; ++m) sizes.push_back(m);
  // Past every width the transform takes at once, odd and even.
  for (size_t m : {255, 256, 257, 1000, 1001, 4097, 65535}) sizes.push_back(m);
  for (const int width : {64, 32, 16, 8}) {
    const int before = Twb_Commute::SetUnscrambleSteps(width);
    for (size_t m : sizes) {
      std::string plain(m, '\0');
      for (char& ch : plain) ch = static_cast<char>(rng());
      std::string s = plain;
      Twb_Commute::UnscrambleBlock(s);
      EXPECT_EQ(s, ReferenceUnscramble(plain)) << m << " bytes, " << width << " a step";
      Twb_Commute::ScrambleBytes(s);
      EXPECT_EQ(s, plain) << m;
    }
    Twb_Commute::SetUnscrambleSteps(before);
  }
  // Each vector level the machine has, the plain word loop among them, keeps to its own
  // step width.
  for (const TSimdLevel level : SimdLevelsOfMachine()) {
    const TSimdLevelScope at(level);
    for (size_t m : sizes) {
      std::string plain(m, '\0');
      for (char& ch : plain) ch = static_cast<char>(rng());
      std::string s = plain;
      Twb_Commute::UnscrambleBlock(s);
      EXPECT_EQ(s, ReferenceUnscramble(plain)) << m << " bytes at " << SimdLevelName(level);
      // From a read into the buffer, the read left as it was and nothing around the
      // target touched.
      std::string to(m + 80, '\x5A');
      const std::string read = plain;
      wb_net::UnscrambleInto(read.data(), to.data() + 40, m);
      EXPECT_EQ(to.substr(40, m), s) << m << " bytes apart at " << SimdLevelName(level);
      EXPECT_EQ(to.substr(0, 40) + to.substr(40 + m), std::string(80, '\x5A')) << m;
      EXPECT_EQ(read, plain);
      // In two pieces, as a block that ends in a later read: the last piece from its
      // read into place, then the front where it waited (in place) or from elsewhere.
      for (size_t last : {size_t{2}, size_t{3}, m / 2, m > 33 ? m - 33 : size_t{2}}) {
        if (m < 2 || last < 2 || last > m) continue;
        const size_t front = m - last;
        std::string inPlace(m + 80, '\x5A'), apart(m + 80, '\x5A');
        inPlace.replace(40, front, plain, 0, front);
        wb_net::UnscrambleInto(read.data() + front, inPlace.data() + 40 + front, last);
        wb_net::UnscrambleFront(inPlace.data() + 40, inPlace.data() + 40, front);
        EXPECT_EQ(inPlace.substr(40, m), s) << m << " bytes, the last " << last << " at " << SimdLevelName(level);
        EXPECT_EQ(inPlace.substr(0, 40) + inPlace.substr(40 + m), std::string(80, '\x5A')) << m;
        wb_net::UnscrambleInto(read.data() + front, apart.data() + 40 + front, last);
        wb_net::UnscrambleFront(read.data(), apart.data() + 40, front);
        EXPECT_EQ(apart, inPlace) << m << " bytes, the last " << last << " apart at " << SimdLevelName(level);
      }
    }
  }
  // One and two bytes only take the keys; nothing stays nothing.
  std::string one = TLoopbackPeer::Bytes({0x00});
  Twb_Commute::UnscrambleBlock(one);
  EXPECT_EQ(one, TLoopbackPeer::Bytes({wb_net::kTransformKey1}));
  std::string two = TLoopbackPeer::Bytes({0x00, 0x00});
  Twb_Commute::UnscrambleBlock(two);
  EXPECT_EQ(two, TLoopbackPeer::Bytes({wb_net::kTransformKey1, wb_net::kTransformKey2}));
}

TEST(BlockTransform, ATailUnscramblesOnItsOwn) {
  std::string whole = P::Block(P::ShortFrame(9, "abcdefghij")).substr(2);
  std::string tail = whole.substr(5);
  Twb_Commute::UnscrambleBlock(whole);
  Twb_Commute::UnscrambleBlock(tail);
  EXPECT_EQ(whole.substr(5), tail);
}

TEST(HandshakeCode, EveryCodeHasASelectorAndDecodes) {
  for (int code = 0; code < 256; ++code) {
    const std::string frame = P::HandshakeLongFrame(static_cast<uint8_t>(code), "xy");
    const std::string decoded = Twb_Commute::DecodeHandshakeCode(frame);
    ASSERT_EQ(decoded.size(), frame.size() - 1);
    EXPECT_EQ(static_cast<uint8_t>(decoded[4]), code);
    EXPECT_EQ(decoded.substr(5), "xy");
    EXPECT_EQ(decoded.substr(0, 4), frame.substr(0, 4));
  }
}

TEST_F(CommuteReceive, OneByteThenTheRest) {
  PastHandshake();
  const std::string block = P::Block(P::ShortFrame(12, "abc"));
  c.ReceiveBytes(block.substr(0, 1));
  EXPECT_TRUE(c.FRecvCodes.empty());
  EXPECT_EQ(c.RawInputSize(), 1u);
  c.ReceiveBytes(block.substr(1));
  EXPECT_EQ(Take(c), (TMessages{{12, "abc"}}));
  EXPECT_EQ(c.RawInputSize(), 0u);
}

TEST_F(CommuteReceive, AFrameCompletesWithTheNextBlock) {
  PastHandshake();
  const std::string frame = P::ShortFrame(40, std::string(16, 'p'));  // claims 20 bytes
  c.ReceiveBytes(P::Block(frame.substr(0, 12)));
  EXPECT_TRUE(c.FRecvCodes.empty());
  EXPECT_EQ(c.FrameBufferSize(), 12u);
  c.ReceiveBytes(P::Block(frame.substr(12)));
  EXPECT_EQ(Take(c), (TMessages{{40, std::string(16, 'p')}}));
  EXPECT_EQ(c.FrameBufferSize(), 0u);
}

TEST_F(CommuteReceive, EveryFrameOfABlockAndEveryBlockOfARead) {
  PastHandshake();
  const std::string longPayload(300, 'L');
  const std::string read = P::Block(P::ShortFrame(1, "a") + P::LongFrame(2, longPayload) + P::ShortFrame(3, "")) +
                           P::Block(P::ShortFrame(4, "d"));
  c.ReceiveBytes(read);
  EXPECT_EQ(Take(c), (TMessages{{1, "a"}, {2, longPayload}, {3, ""}, {4, "d"}}));
}

TEST_F(CommuteReceive, SeedFrameReKeysBeforeTheNextFrameIsCut) {
  PastHandshake();
  const std::string seedA("\x01\x02\x03\x04", 4), seedB("\x21\x22\x23\x24", 4);
  Twb_KeySchedule wantA, wantB;
  wantA.Build(seedA);
  wantB.Build(seedB);

  // Two seeds in one block: each is applied as it is cut, so the later one holds.
  c.ReceiveBytes(P::Block(P::SeedFrame(seedB) + P::SeedFrame(seedA) + P::ShortFrame(7, "x")));
  EXPECT_EQ(wb_KeySchedule.PrefixColumn(), wantA.PrefixColumn());
  EXPECT_EQ(wb_KeySchedule.Accumulators().Integer, wantA.Accumulators().Integer);
  // The seed frames reach the dispatcher as well.
  const TMessages got = Take(c);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], (std::pair<int, std::string>{153, "\x04" + seedB}));

  c.ReceiveBytes(P::Block(P::SeedFrame(seedB) + P::ShortFrame(7, "x")));
  EXPECT_EQ(wb_KeySchedule.Accumulators().Integer, wantB.Accumulators().Integer);
  EXPECT_EQ(wb_KeySchedule.PrefixRow(), wantB.PrefixRow());

  // With the marker 3 it is only a message.
  c.ReceiveBytes(P::Block(P::ShortFrame(153, "\x03" + seedA)));
  EXPECT_EQ(wb_KeySchedule.Accumulators().Integer, wantB.Accumulators().Integer);
  EXPECT_EQ(Take(c).size(), 3u);
}

TEST_F(CommuteReceive, AShortSeedIsReportedAfterTheRestIsCut) {
  PastHandshake();
  Twb_KeySchedule want;
  want.Build(std::string("\x05\x06\x07\x08", 4));
  wb_KeySchedule = want;
  EXPECT_THROW(c.ReceiveBytes(P::Block(P::ShortFrame(153, "\x04\x01\x02") + P::ShortFrame(8, "y"))),
               std::out_of_range);
  EXPECT_EQ(Take(c), (TMessages{{153, "\x04\x01\x02"}, {8, "y"}}));
  EXPECT_EQ(wb_KeySchedule.Accumulators().Integer, want.Accumulators().Integer);
}

TEST_F(CommuteReceive, ARefusalKeepsTheHandshakeAndCode30EndsIt) {
  ASSERT_TRUE(c.FHandshakePending);
  // A refusal of 6 bytes is a block of its own.
  c.ReceiveBytes(P::Block(P::ShortFrame(1, TLoopbackPeer::Bytes({0x00, 0x07}))));
  EXPECT_TRUE(c.FHandshakePending);
  // A longer refusal, and the other codes that keep the mode.
  c.ReceiveBytes(P::Block(P::ShortFrame(1, TLoopbackPeer::Bytes({0x00, 0x07, 0x01}))));
  c.ReceiveBytes(P::Block(P::ShortFrame(5, "abc")));
  c.ReceiveBytes(P::Block(P::ShortFrame(146, "abc")));
  EXPECT_TRUE(c.FHandshakePending);
  c.ReceiveBytes(P::Block(P::ShortFrame(30, "abc")));
  EXPECT_FALSE(c.FHandshakePending);
  EXPECT_EQ(Take(c), (TMessages{{1, TLoopbackPeer::Bytes({0x00, 0x07})},
                                {1, TLoopbackPeer::Bytes({0x00, 0x07, 0x01})},
                                {5, "abc"},
                                {146, "abc"},
                                {30, "abc"}}));
}

TEST_F(CommuteReceive, HandshakeLongFrameAndWhatFollowsInTheSameRead) {
  const std::string first = P::HandshakeLongFrame(77, "login-ok") + P::ShortFrame(9, "behind");
  const std::string read = P::Block(first) + P::Block(P::LongFrame(10, "next block"));
  c.ReceiveBytes(read);
  EXPECT_FALSE(c.FHandshakePending);
  EXPECT_EQ(Take(c), (TMessages{{77, "login-ok"}, {9, "behind"}, {10, "next block"}}));
}

TEST_F(CommuteReceive, AHandshakeFrameSpreadOverBlocks) {
  const std::string frame = P::HandshakeLongFrame(200, std::string(40, 'h'));
  c.ReceiveBytes(P::Block(frame.substr(0, 3)));
  c.ReceiveBytes(P::Block(frame.substr(3, 20)));
  EXPECT_TRUE(c.FRecvCodes.empty());
  c.ReceiveBytes(P::Block(frame.substr(23)));
  EXPECT_EQ(Take(c), (TMessages{{200, std::string(40, 'h')}}));
  EXPECT_FALSE(c.FHandshakePending);
}

TEST_F(CommuteReceive, AHandshakeSeedFrameIsOnlyQueued) {
  Twb_KeySchedule before;
  before.Build(std::string("\x09\x08\x07\x06", 4));
  wb_KeySchedule = before;
  c.ReceiveBytes(P::Block(P::SeedFrame(std::string("\x01\x02\x03\x04", 4))));
  EXPECT_FALSE(c.FHandshakePending);
  EXPECT_EQ(Take(c).size(), 1u);
  EXPECT_EQ(wb_KeySchedule.Accumulators().Integer, before.Accumulators().Integer);
}

TEST_F(CommuteReceive, HandshakeJunkIsDroppedAndTheModeStays) {
  const std::string read = P::Block("junk junk junk") + P::Block(P::ShortFrame(30, "fine"));
  EXPECT_EQ(ErrorOf(c, read), kHandshakeError);
  // The good block behind it was still handled.
  EXPECT_EQ(Take(c), (TMessages{{30, "fine"}}));
  EXPECT_FALSE(c.FHandshakePending);

  // Junk too short to be a frame goes at once, without taking the next block along.
  Twb_Commute d;
  EXPECT_EQ(ErrorOf(d, P::Block("zz")), kHandshakeError);
  EXPECT_TRUE(d.FHandshakePending);
  EXPECT_EQ(d.FrameBufferSize(), 0u);
  d.ReceiveBytes(P::Block(P::ShortFrame(5, "still waiting")));
  EXPECT_EQ(Take(d), (TMessages{{5, "still waiting"}}));
  EXPECT_TRUE(d.FHandshakePending);
}

TEST_F(CommuteReceive, JunkWithAMarkerIsDroppedAtOnce) {
  PastHandshake();
  c.ReceiveBytes(P::Block("\x01\x02\x44\x05"));
  EXPECT_EQ(c.FrameBufferSize(), 0u);
  c.ReceiveBytes(P::Block(P::ShortFrame(3, "ok")));
  EXPECT_EQ(Take(c), (TMessages{{3, "ok"}}));
}

TEST_F(CommuteReceive, UnmarkedJunkWaitsUpToTheLimitThenGoes) {
  PastHandshake();
  const std::string chunk(5000, '\x01');
  c.ReceiveBytes(P::Block(chunk) + P::Block(chunk));
  EXPECT_EQ(c.FrameBufferSize(), 10000u);
  EXPECT_EQ(ErrorOf(c, P::Block("\x01")), kStreamError);
  EXPECT_EQ(c.FrameBufferSize(), 0u);
  c.ReceiveBytes(P::Block(P::ShortFrame(3, "ok")));
  EXPECT_EQ(Take(c), (TMessages{{3, "ok"}}));
}

TEST_F(CommuteReceive, ATotalBelowTheHeaderResynchronises) {
  PastHandshake();
  // Short total 2, long total 3: neither can be cut. The total of exactly 4 is an
  // empty message and is consumed.
  EXPECT_EQ(ErrorOf(c, P::Block(TLoopbackPeer::Bytes({0x8E, 0x63, 0x02, 0x05, 0x01, 0x02}))), kStreamError);
  EXPECT_EQ(ErrorOf(c, P::Block(TLoopbackPeer::Bytes({0xFB, 0x93, 0x03, 0x00, 0x05, 0x01}))), kStreamError);
  // A long total of 4 would do for a short header, not for its own.
  EXPECT_EQ(ErrorOf(c, P::Block(TLoopbackPeer::Bytes({0xFB, 0x93, 0x04, 0x00, 0x05, 0x01}))), kStreamError);
  EXPECT_EQ(c.FrameBufferSize(), 0u);
  c.ReceiveBytes(P::Block(TLoopbackPeer::Bytes({0x8E, 0x63, 0x04, 0x11}) + P::ShortFrame(3, "ok")));
  EXPECT_EQ(Take(c), (TMessages{{0x11, ""}, {3, "ok"}}));
  // A short total is one byte: the code behind it is no part of it.
  c.ReceiveBytes(P::Block(TLoopbackPeer::Bytes({0x8E, 0x63, 0x05, 0xFF, 0x78, 0x8E, 0x63, 0x04, 0xFB})));
  EXPECT_EQ(Take(c), (TMessages{{0xFF, "x"}, {0xFB, ""}}));
}

TEST_F(CommuteReceive, ReconnectResetStartsAFreshStream) {
  PastHandshake();
  c.FConnected = true;
  c.FSecondServerReady = true;
  c.FPendingOutput = "unsent";
  c.FNormalQueue.push_back("queued");
  c.ReceiveBytes(P::Block(P::ShortFrame(1, "kept")));
  const std::string partial = P::Block(P::ShortFrame(2, "partial frame"));
  c.ReceiveBytes(P::Block(P::ShortFrame(2, "partial frame").substr(0, 6)) + partial.substr(0, 5));
  c.ResetForReconnect();
  EXPECT_TRUE(c.FHandshakePending);
  EXPECT_FALSE(c.FConnected);
  EXPECT_FALSE(c.FSecondServerReady);
  EXPECT_TRUE(c.FPendingOutput.empty());
  EXPECT_EQ(c.FNormalQueue.size(), 1u);
  EXPECT_EQ(c.FrameBufferSize(), 0u);
  EXPECT_EQ(c.RawInputSize(), 0u);
  c.ReceiveBytes(P::Block(P::HandshakeLongFrame(60, "second server")));
  EXPECT_EQ(Take(c), (TMessages{{1, "kept"}, {60, "second server"}}));
}

TEST_F(CommuteReceive, WithoutAConnectionNothingIsSentOrShown) {
  c.FPendingOutput = "unsent";
  c.DrainOutput();  // the socket is not connected: the output waits
  EXPECT_EQ(c.FPendingOutput, "unsent");
  c.Disconnect();
  EXPECT_EQ(c.FPendingOutput, "unsent");
  EXPECT_EQ(c.GetRemoteAddress(), "");
}

// A stream with everything in it: the handshake, frames spread over blocks, a
// seed, junk with a marker, long frames, a frame of total 4.
std::string MixedStream() {
  std::string s = P::Block(P::HandshakeLongFrame(42, "welcome") + P::ShortFrame(2, "x"));
  const std::string spread = P::LongFrame(70, std::string(500, 'z'));
  s += P::Block(spread.substr(0, 100)) + P::Block(spread.substr(100, 1)) + P::Block(spread.substr(101));
  s += P::Block(P::SeedFrame(std::string("\x0A\x0B\x0C\x0D", 4)) + P::ShortFrame(11, "after seed"));
  s += P::Block("\x02\xB3\x02");
  s += P::Block(TLoopbackPeer::Bytes({0x8E, 0x63, 0x04, 0x12}) + P::ShortFrame(13, std::string(200, 'q')));
  s += P::Block("");
  for (int i = 0; i < 6; ++i) s += P::Block(P::ShortFrame(static_cast<uint8_t>(100 + i), std::string(i * 7, 'k')));
  return s;
}

TEST(CommuteSplits, EverySplitGivesTheSameQueue) {
  const std::string stream = MixedStream();
  Twb_Commute whole;
  whole.ReceiveBytes(stream);
  const TMessages want = Take(whole);
  ASSERT_EQ(want.size(), 13u);
  const int64_t wantKey = wb_KeySchedule.Accumulators().Integer;

  for (size_t k = 1; k <= stream.size(); ++k) {
    wb_KeySchedule = Twb_KeySchedule{};
    Twb_Commute c;
    for (size_t at = 0; at < stream.size(); at += k) c.ReceiveBytes(stream.substr(at, k));
    ASSERT_EQ(Take(c), want) << "reads of " << k << " bytes";
    ASSERT_EQ(wb_KeySchedule.Accumulators().Integer, wantKey) << "reads of " << k << " bytes";
    ASSERT_EQ(c.RawInputSize(), 0u);
  }
  std::mt19937 rng(11);
  for (int round = 0; round < 200; ++round) {
    Twb_Commute c;
    for (size_t at = 0; at < stream.size();) {
      const size_t k = 1 + rng() % 64;
      c.ReceiveBytes(stream.substr(at, k));
      at += k;
    }
    ASSERT_EQ(Take(c), want) << "round " << round;
  }
}

// A long stream of blocks of several frames, some frames spread over two blocks.
std::string LongStream(std::mt19937& rng, size_t frames) {
  std::string s = P::Block(P::ShortFrame(30, "welcome"));
  std::string pending;
  for (size_t i = 0; i < frames; ++i) {
    const std::string payload(rng() % 700, static_cast<char>('a' + i % 26));
    pending += payload.size() + 4 <= 255 ? P::ShortFrame(static_cast<uint8_t>(i % 150), payload)
                                         : P::LongFrame(static_cast<uint8_t>(i % 150), payload);
    if (rng() % 3 == 0) {
      const size_t cut = rng() % (pending.size() + 1);
      s += P::Block(pending.substr(0, cut));
      pending.erase(0, cut);
    }
  }
  return s + P::Block(pending);
}

TEST(CommuteQueue, DrainingAtAnyPaceGivesTheSameMessages) {
  // Payloads handed out stay intact while later reads arrive, however much of the
  // queue was taken before: nothing, some, or all of it between reads.
  std::mt19937 rng(5);
  const std::string stream = LongStream(rng, 400);
  Twb_Commute whole;
  whole.ReceiveBytes(stream);
  const TMessages want = Take(whole);
  ASSERT_EQ(want.size(), 401u);

  for (int pace : {0, 1, 3, 1000}) {
    Twb_Commute c;
    TMessages got;
    for (size_t at = 0; at < stream.size();) {
      const size_t k = 1 + rng() % 3000;
      c.ReceiveBytes(stream.substr(at, k));
      at += k;
      for (int n = 0; n < pace && !c.FRecvCodes.empty(); ++n) {
        got.emplace_back(c.FRecvCodes.front(), c.FRecvPayloads.front());
        c.FRecvCodes.pop_front();
        c.FRecvPayloads.pop_front();
      }
    }
    const TMessages rest = Take(c);
    got.insert(got.end(), rest.begin(), rest.end());
    ASSERT_EQ(got, want) << "taking " << pace << " a read";
    EXPECT_EQ(c.FrameBufferSize(), 0u);
    EXPECT_EQ(c.RawInputSize(), 0u);
  }
}

TEST(CommuteQueue, EveryVectorLevelCutsTheSameMessages) {
  // Blocks whole in a read, begun in one and ended in another, and spread over many:
  // each level the machine has restores them as the plain path does.
  std::mt19937 rng(9);
  // Frames of random bytes, some spread over two blocks.
  std::string stream = P::Block(P::ShortFrame(30, "welcome")), pending;
  for (size_t i = 0; i < 300; ++i) {
    std::string payload(rng() % 700, '\0');
    for (char& ch : payload) ch = static_cast<char>(rng());
    pending += payload.size() + 4 <= 255 ? P::ShortFrame(static_cast<uint8_t>(i % 150), payload)
                                         : P::LongFrame(static_cast<uint8_t>(i % 150), payload);
    if (rng() % 3 == 0) {
      const size_t cut = rng() % (pending.size() + 1);
      stream += P::Block(pending.substr(0, cut));
      pending.erase(0, cut);
    }
  }
  stream += P::Block(pending);
  TMessages want;
  {
    const TSimdLevelScope plain(TSimdLevel::Plain);
    Twb_Commute c;
    c.ReceiveBytes(stream);
    want = Take(c);
  }
  ASSERT_EQ(want.size(), 301u);
  for (const TSimdLevel level : SimdLevelsOfMachine()) {
    const TSimdLevelScope at(level);
    for (const size_t most : {7u, 100u, 1460u, 5000u}) {
      Twb_Commute c;
      for (size_t at = 0; at < stream.size();) {
        const size_t k = 1 + rng() % most;
        c.ReceiveBytes(stream.substr(at, k));
        at += k;
      }
      ASSERT_EQ(Take(c), want) << "reads of up to " << most << " bytes at " << SimdLevelName(level);
      EXPECT_EQ(c.RawInputSize(), 0u);
    }
  }
}

TEST(CommuteQueue, PayloadsOfTheCallerQueueBehindTheReceivedOnes) {
  // A frame half received stays held while the caller queues payloads of its own.
  Twb_Commute c;
  c.ReceiveBytes(P::Block(P::ShortFrame(30, "welcome")));
  const std::string frame = P::ShortFrame(7, "split over two blocks");
  c.ReceiveBytes(P::Block(frame.substr(0, 9)));
  c.FRecvCodes.push_back(99);
  c.FRecvPayloads.push_back("of the caller");
  EXPECT_EQ(c.FrameBufferSize(), 9u);
  c.ReceiveBytes(P::Block(frame.substr(9)));
  const TMessages want = {{30, "welcome"}, {99, "of the caller"}, {7, "split over two blocks"}};
  EXPECT_EQ(Take(c), want);
  EXPECT_EQ(c.FrameBufferSize(), 0u);
}

}  // namespace
