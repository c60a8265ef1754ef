// The receive path: one stream of blocks, fed once whole and once in reads of random
// sizes down to single bytes (the handshake included). Both must cut the same
// messages, end in the same state and raise errors only of their own kinds, with the
// buffers bounded; every block unscrambles back to the bytes it was scrambled from.
//
// Input: flags byte (bit 0: handshake pending; bit 1: the rest is the raw stream as
// the socket gives it), a u32 seed for the read sizes, then the blocks' plain bytes as
// parts (each scrambled and given its length here).
#include <deque>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "net/Commute.h"
#include "net/KeySchedule.h"
#include "net/NetConstants.h"

namespace {

using TMessages = std::vector<std::pair<int, std::string>>;

struct TRun {
  TMessages Messages;
  int Errors = 0;
  bool Handshake = false;
  size_t Raw = 0, Frames = 0;
};

TRun Feed(const std::string& stream, bool handshake, uint32_t seed, bool split) {
  Twb_Commute c;
  c.FHandshakePending = handshake;
  TRun run;
  size_t at = 0;
  while (at < stream.size()) {
    size_t n = stream.size() - at;
    if (split) {
      seed ^= seed << 13;
      seed ^= seed >> 17;
      seed ^= seed << 5;
      // Mostly short reads, now and then a long one.
      const size_t most = seed % 8 == 0 ? 700 : 9;
      n = std::min(n, 1 + (seed >> 8) % most);
    }
    try {
      c.ReceiveBytes(std::string_view(stream).substr(at, n));
    } catch (const std::exception&) {
      ++run.Errors;
    }
    at += n;
    FUZZ_CHECK(c.FRecvCodes.size() == c.FRecvPayloads.size());
    FUZZ_CHECK(c.RawInputSize() <= 0xFFFF + 2);
    FUZZ_CHECK(c.FrameBufferSize() <= 0xFFFF + static_cast<size_t>(wb_net::kJunkLimit));
  }
  while (!c.FRecvCodes.empty()) {
    FUZZ_CHECK(c.FRecvPayloads.front().size() <= 0xFFFF);
    run.Messages.emplace_back(c.FRecvCodes.front(), c.FRecvPayloads.front());
    c.FRecvCodes.pop_front();
    c.FRecvPayloads.pop_front();
  }
  run.Handshake = c.FHandshakePending;
  run.Raw = c.RawInputSize();
  run.Frames = c.FrameBufferSize();
  return run;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 100000) return 0;
  fuzz::TInput in(data, size);
  const uint8_t flags = in.Byte();
  const uint32_t seed = in.U32() | 1;
  std::string stream;
  if (flags & 2) {
    stream = in.Rest();
  } else {
    while (!in.Empty()) {
      const std::string plain = in.Part();
      std::string body = plain;
      Twb_Commute::ScrambleBytes(body);
      std::string back = body;
      Twb_Commute::UnscrambleBlock(back);
      FUZZ_CHECK_MSG(back == plain, "a block of " + std::to_string(plain.size()) + " bytes does not unscramble");
      stream += static_cast<char>(body.size() & 0xFF);
      stream += static_cast<char>(body.size() >> 8);
      stream += body;
    }
  }
  // Seed frames re-key the process-wide schedule: each run starts from the same one.
  const Twb_KeySchedule saved = wb_KeySchedule;
  const TRun whole = Feed(stream, flags & 1, seed, false);
  wb_KeySchedule = saved;
  const TRun split = Feed(stream, flags & 1, seed, true);
  wb_KeySchedule = saved;
  FUZZ_CHECK_MSG(whole.Messages == split.Messages,
                 std::to_string(whole.Messages.size()) + " messages whole, " + std::to_string(split.Messages.size()) + " split");
  FUZZ_CHECK(whole.Handshake == split.Handshake);
  FUZZ_CHECK(whole.Raw == split.Raw && whole.Frames == split.Frames);
  FUZZ_CHECK((whole.Errors > 0) == (split.Errors > 0));
  return 0;
}
