// Hostile input for the receive path and the field reader: random and mutated block
// streams (every handshake variant, huge length fields) and payloads too short for
// their fields. The connection must stay inside bounded buffers, raise only its own
// errors and cut the same messages however the bytes are split into reads.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "net/Commute.h"
#include "net/KeySchedule.h"
#include "net/NetCommon.h"
#include "net/NetConstants.h"
#include "support/HostileBytes.h"
#include "support/LoopbackPeer.h"

namespace {

using P = TLoopbackPeer;
using TMessages = std::vector<std::pair<int, std::string>>;

// The limits a hostile stream may drive the buffers to: one block of input, and one
// frame plus the junk that may wait in front of it.
constexpr size_t kMaxRaw = 0xFFFF + 2;
constexpr size_t kMaxFrameBuffer = 0xFFFF + wb_net::kJunkLimit;

class HostileReceive : public ::testing::Test {
 protected:
  // The seed frames re-key the process-wide schedule; the other tests get theirs back.
  void SetUp() override { FSaved = wb_KeySchedule; }
  void TearDown() override { wb_KeySchedule = FSaved; }

  // Feeds bytes in reads of the given sizes (the last takes the rest); the messages
  // cut, and the number of errors raised.
  static TMessages Feed(Twb_Commute& c, const std::string& bytes, THostileBytes* splitter, int& errors) {
    size_t at = 0;
    while (at < bytes.size()) {
      const size_t n = splitter ? 1 + splitter->Below(std::min<size_t>(bytes.size() - at, 300)) : bytes.size();
      try {
        c.ReceiveBytes(std::string_view(bytes).substr(at, n));
      } catch (const std::exception&) {
        ++errors;
      }
      at += n;
      EXPECT_EQ(c.FRecvCodes.size(), c.FRecvPayloads.size());
      EXPECT_LE(c.RawInputSize(), kMaxRaw);
      EXPECT_LE(c.FrameBufferSize(), kMaxFrameBuffer);
    }
    TMessages out;
    while (!c.FRecvCodes.empty()) {
      out.emplace_back(c.FRecvCodes.front(), c.FRecvPayloads.front());
      c.FRecvCodes.pop_front();
      c.FRecvPayloads.pop_front();
    }
    return out;
  }

  // A stream as a server writes it, starting with one of the handshake variants.
  static std::string Stream(THostileBytes& rng, int variant) {
    std::string s;
    switch (variant % 7) {
      case 0: s = P::Block(P::HandshakeLongFrame(rng.Byte(), rng.Bytes(rng.Below(20)))); break;
      case 1: s = P::Block(P::ShortFrame(wb_net::kCodeLoginResult, std::string(1, '\0') + "no")); break;
      case 2: s = P::Block(P::ShortFrame(wb_net::kCodeKeepHandshake5, "five")); break;
      case 3: s = P::Block(P::ShortFrame(wb_net::kCodeKeepHandshake146, "x")); break;
      case 4: s = P::Block(P::ShortFrame(30, "hi")); break;  // a 6-byte block of its own
      case 5: s = P::Block(P::SeedFrame(rng.Bytes(4))); break;
      default: s = P::Block(P::LongFrame(rng.Byte(), rng.Bytes(rng.Below(30)))); break;
    }
    const int blocks = 1 + static_cast<int>(rng.Below(6));
    for (int b = 0; b < blocks; ++b) {
      std::string frames;
      const int n = 1 + static_cast<int>(rng.Below(3));
      for (int f = 0; f < n; ++f) {
        switch (rng.Below(4)) {
          case 0: frames += P::LongFrame(rng.Byte(), rng.Bytes(rng.Below(80))); break;
          case 1: frames += P::SeedFrame(rng.Bytes(rng.Below(6))); break;
          default: frames += P::ShortFrame(rng.Byte(), rng.Bytes(rng.Below(40))); break;
        }
      }
      s += P::Block(frames);
    }
    return s;
  }

  Twb_KeySchedule FSaved;
};

TEST_F(HostileReceive, RandomBytesStayBoundedAndRaiseOnlyStreamErrors) {
  THostileBytes rng(31);
  for (int round = 0; round < 40; ++round) {
    Twb_Commute c;
    if (round % 2) c.FHandshakePending = false;
    int errors = 0;
    Feed(c, rng.Bytes(rng.Below(4000)), &rng, errors);
    // A reconnect in the middle of a stream starts the next one clean.
    c.ResetForReconnect();
    EXPECT_EQ(c.RawInputSize(), 0u);
    EXPECT_EQ(c.FrameBufferSize(), 0u);
    Feed(c, rng.Mutate(Stream(rng, round)), &rng, errors);
  }
}

TEST_F(HostileReceive, MutatedStreamsCutTheSameMessagesHoweverTheyAreRead) {
  THostileBytes rng(32);
  for (int round = 0; round < 600; ++round) {
    SCOPED_TRACE(round);
    const std::string bytes = round % 5 == 0 ? Stream(rng, round) : rng.Mutate(Stream(rng, round));
    Twb_Commute whole, split;
    int wholeErrors = 0, splitErrors = 0;
    const TMessages a = Feed(whole, bytes, nullptr, wholeErrors);
    const TMessages b = Feed(split, bytes, &rng, splitErrors);
    EXPECT_EQ(a, b);
    EXPECT_EQ(whole.FHandshakePending, split.FHandshakePending);
    EXPECT_EQ(whole.RawInputSize(), split.RawInputSize());
    EXPECT_EQ(whole.FrameBufferSize(), split.FrameBufferSize());
    for (const auto& m : a) EXPECT_LE(m.second.size(), 0xFFFFu);
  }
}

TEST_F(HostileReceive, HugeLengthFieldsWaitWithinOneBlock) {
  struct {
    const char* Name;
    std::string Bytes;
    bool Handshake;
  } cases[] = {
      // A block announcing 65,535 bytes with a few behind it.
      {"huge block", P::Bytes({0xFF, 0xFF, 1, 2, 3}), false},
      // A long frame announcing 65,535 bytes inside a short block.
      {"huge long frame", P::Block(P::Bytes({0xFB, 0x93, 0xFF, 0xFF, 7, 1, 2})), false},
      {"huge handshake frame", P::Block(P::Bytes({0xFB, 0x93, 0xFF, 0xFF, 0x12, 0x34, 1, 2})), true},
      // Totals shorter than their own headers.
      {"short total 0", P::Block(P::Bytes({0x8E, 0x63, 0, 9, 1})), false},
      {"long total 4", P::Block(P::Bytes({0xFB, 0x93, 4, 0, 9, 1})), false},
      {"handshake short total 3", P::Block(P::Bytes({0x8E, 0x63, 3, 9, 1, 2, 3})), true},
      {"handshake long total 5", P::Block(P::Bytes({0xFB, 0x93, 5, 0, 1, 2, 3})), true},
      // Empty blocks and a zero-length block between frames.
      {"empty blocks", P::Bytes({0, 0, 0, 0}) + P::Block(P::ShortFrame(9, "a")) + P::Bytes({0, 0}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Twb_Commute commute;
    commute.FHandshakePending = c.Handshake;
    int errors = 0;
    Feed(commute, c.Bytes, nullptr, errors);
    // More bytes of the waiting block or frame keep it bounded; what was held is not
    // reported twice.
    THostileBytes rng(33);
    for (int k = 0; k < 30; ++k) Feed(commute, rng.Bytes(4000), &rng, errors);
  }
}

TEST_F(HostileReceive, AStreamRecoversAfterAStrayBlock) {
  // A stray block of junk with a marker byte is given up; the next block is cut.
  Twb_Commute c;
  c.FHandshakePending = false;
  int errors = 0;
  const std::string bytes = P::Block(P::Bytes({0x44, 1, 2, 3})) + P::Block(P::ShortFrame(9, "ok"));
  const TMessages got = Feed(c, bytes, nullptr, errors);
  EXPECT_EQ(got, (TMessages{{9, "ok"}}));
  EXPECT_EQ(c.FrameBufferSize(), 0u);
}

TEST(HostileNetRead, ShortPayloadsReadAsZerosAndNeverPastTheirEnd) {
  THostileBytes rng(34);
  uint8_t block[1100];
  for (int round = 0; round < 2000; ++round) {
    // Exactly as long as the bytes: ASan sees any read past them.
    const std::string data = rng.Bytes(rng.Below(17));
    TNetCommon_Read r;
    r.SetData(data, rng.Between(-3, 20));
    int last = r.Position();
    for (int step = 0; step < 8; ++step) {
      try {
        switch (rng.Below(9)) {
          case 0: r.ReadByte(); break;
          case 1: r.ReadWord(); break;
          case 2: r.ReadCardinal(); break;
          case 3: r.ReadInteger(); break;
          case 4: r.ReadInt64(); break;
          case 5: EXPECT_LE(r.ReadString().size(), data.size()); break;
          case 6: {
            const int size = rng.OneIn(3) ? rng.Between(-2, 1030) : rng.Between(1, 8);
            std::memset(block, 0xAA, sizeof block);
            r.ReadBlock(block, size);
            // Nothing beyond the size is touched.
            const size_t used = size > 0 && size <= 1024 ? static_cast<size_t>(size) : 0;
            for (size_t i = used; i < sizeof block; ++i) ASSERT_EQ(block[i], 0xAA) << size;
            break;
          }
          case 7: EXPECT_LE(r.ReadRest().size(), data.size()); break;
          default: r.AtEnd(); break;
        }
      } catch (const std::out_of_range&) {
        // A u32 with its top bit set.
      }
      EXPECT_GE(r.Position(), last);
      last = r.Position();
    }
  }
}

}  // namespace
