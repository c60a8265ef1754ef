// The receive path: unscrambling blocks, and cutting a stream of blocks delivered
// in reads of random sizes. Baselines: the transform written byte by byte, a
// receive path that erases what it has cut from the front of its strings, and the
// floor: each read copied into one buffer with memcpy, nothing else done.
#include <benchmark/benchmark.h>

#include <cstring>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "engine/util/WireBytes.h"
#include "net/Commute.h"
#include "net/NetConstants.h"

namespace {

using namespace wb_net;

void ScalarUnscramble(char* s, size_t m) {
  if (m >= 3) {
    s[m - 2] ^= static_cast<char>(kTransformKey1);
    s[m - 1] ^= static_cast<char>(kTransformKey2);
    for (size_t i = m - 2; i-- > 0;) s[i] ^= s[i + 2];
  }
}

std::string RandomBytes(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(rng());
  return s;
}

void BM_Unscramble(benchmark::State& state) {
  std::string block = RandomBytes(static_cast<size_t>(state.range(0)), 1);
  for (auto _ : state) {
    Twb_Commute::UnscrambleBlock(block.data(), block.size());
    benchmark::DoNotOptimize(block.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Unscramble)->RangeMultiplier(4)->Range(64, 64 << 10);

void BM_UnscrambleBaselineScalar(benchmark::State& state) {
  std::string block = RandomBytes(static_cast<size_t>(state.range(0)), 1);
  for (auto _ : state) {
    ScalarUnscramble(block.data(), block.size());
    benchmark::DoNotOptimize(block.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_UnscrambleBaselineScalar)->RangeMultiplier(4)->Range(64, 64 << 10);

// About 1 MB of blocks of 1..8 frames of 0..600 payload bytes, after a handshake
// frame; and the cut points of reads of 1..1460 bytes.
struct TStream {
  std::string Bytes;
  std::vector<size_t> Reads;
  size_t Frames = 0;
};

std::string Frame(uint8_t code, const std::string& payload) {
  std::string f;
  if (payload.size() + kShortHeader <= 255) {
    f = {static_cast<char>(kShortFrameMark0), static_cast<char>(kShortFrameMark1),
         static_cast<char>(payload.size() + kShortHeader), static_cast<char>(code)};
  } else {
    f = {static_cast<char>(kLongFrameMark0), static_cast<char>(kLongFrameMark1)};
    f += WordToBytes(static_cast<uint16_t>(payload.size() + kLongHeader));
    f.push_back(static_cast<char>(code));
  }
  return f + payload;
}

std::string Block(std::string frames) {
  Twb_Commute::ScrambleBytes(frames);
  return WordToBytes(static_cast<uint16_t>(frames.size())) + frames;
}

const TStream& Stream() {
  static const TStream stream = [] {
    TStream s;
    std::mt19937 rng(5);
    // A plain short frame of code 30 ends the handshake.
    s.Bytes = Block(Frame(30, "welcome"));
    s.Frames = 1;
    while (s.Bytes.size() < (1u << 20)) {
      std::string frames;
      const int n = 1 + static_cast<int>(rng() % 8);
      for (int i = 0; i < n; ++i) {
        frames += Frame(static_cast<uint8_t>(rng() % 150), RandomBytes(rng() % 600, rng()));
        ++s.Frames;
      }
      s.Bytes += Block(frames);
    }
    for (size_t at = 0; at < s.Bytes.size();) {
      at += 1 + rng() % 1460;
      s.Reads.push_back(std::min(at, s.Bytes.size()));
    }
    return s;
  }();
  return stream;
}

// Feeds the stream to a fresh receiver every iteration, read by read; `feed` hands
// one read to the receiver and drains what it queued.
template <class TReceiver, class TFeed>
void FeedStream(benchmark::State& state, TFeed feed) {
  const TStream& s = Stream();
  for (auto _ : state) {
    TReceiver r;
    size_t from = 0;
    for (size_t to : s.Reads) {
      feed(r, std::string_view(s.Bytes).substr(from, to - from));
      from = to;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(s.Bytes.size()));
}

void BM_ReceivePath(benchmark::State& state) {
  FeedStream<Twb_Commute>(state, [](Twb_Commute& c, std::string_view bytes) {
    c.ReceiveBytes(bytes);
    // The stage controller drains the queue once a frame.
    c.FRecvCodes.clear();
    c.FRecvPayloads.clear();
  });
}
BENCHMARK(BM_ReceivePath)->Unit(benchmark::kMillisecond);

// The same work done the plain way: whole strings, erased from the front after
// every block and every frame.
class TEraseFrontReceiver {
 public:
  void Receive(std::string_view bytes) {
    FRaw.append(bytes);
    while (FRaw.size() >= 2) {
      const size_t n = static_cast<uint8_t>(FRaw[0]) | (static_cast<uint8_t>(FRaw[1]) << 8);
      if (FRaw.size() < n + 2) break;
      std::string block = FRaw.substr(2, n);
      FRaw.erase(0, n + 2);
      ScalarUnscramble(block.data(), block.size());
      FFrames += block;
      Cut();
    }
  }
  std::deque<uint8_t> Codes;
  std::deque<std::string> Payloads;

 private:
  void Cut() {
    while (FFrames.size() >= 4) {
      const auto at = [&](size_t i) { return static_cast<uint8_t>(FFrames[i]); };
      size_t total = 0, header = 0;
      if (at(0) == kShortFrameMark0) {
        total = at(2);
        header = kShortHeader;
      } else {
        total = at(2) | (at(3) << 8);
        header = kLongHeader;
      }
      if (total > FFrames.size()) return;
      Codes.push_back(at(header - 1));
      Payloads.push_back(FFrames.substr(header, total - header));
      FFrames.erase(0, total);
    }
  }
  std::string FRaw, FFrames;
};

void BM_ReceivePathBaselineEraseFront(benchmark::State& state) {
  FeedStream<TEraseFrontReceiver>(state, [](TEraseFrontReceiver& r, std::string_view bytes) {
    r.Receive(bytes);
    r.Codes.clear();
    r.Payloads.clear();
  });
}
BENCHMARK(BM_ReceivePathBaselineEraseFront)->Unit(benchmark::kMillisecond);

// The same reads copied one after the other into a buffer of the stream's size.
void BM_ReceivePathBaselineMemcpy(benchmark::State& state) {
  const TStream& s = Stream();
  std::string buffer(s.Bytes.size(), '\0');
  for (auto _ : state) {
    size_t from = 0;
    for (size_t to : s.Reads) {
      std::memcpy(buffer.data() + from, s.Bytes.data() + from, to - from);
      from = to;
    }
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(s.Bytes.size()));
}
BENCHMARK(BM_ReceivePathBaselineMemcpy)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv,
                       {{"BM_ReceivePath", "BM_ReceivePathBaselineMemcpy"},
                        {"BM_ReceivePath", "BM_ReceivePathBaselineEraseFront"},
                        {"BM_Unscramble/65536", "BM_UnscrambleBaselineScalar/65536"}});
}
