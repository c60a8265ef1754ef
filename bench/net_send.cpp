// The send path: pumping 1,000 messages of 40 bytes unthrottled (in battle), each
// framed and scrambled in place at the end of the pending output. Baseline: the
// same work done by concatenation (frame header + message, then the length + the
// scrambled frame, then appended), as the framing steps read one by one.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "net/NetGame.h"
#include "net/Commute.h"
#include "net/KeySchedule.h"

namespace {

std::vector<std::string> Messages(size_t count, size_t length) {
  std::vector<std::string> out;
  for (size_t i = 0; i < count; ++i) {
    std::string m(length, '\0');
    for (size_t j = 0; j < length; ++j) m[j] = static_cast<char>(i * 31 + j * 7 + 1);
    out.push_back(std::move(m));
  }
  return out;
}

void BM_PumpUnthrottled(benchmark::State& state) {
  BuildSessionKeySchedule(std::string("\x01\x02\x03\x04", 4));
  const auto messages = Messages(1000, static_cast<size_t>(state.range(0)));
  struct TInBattle final : INetGame {
    bool SendUnthrottled() const override { return true; }
  } battle;
  SetNetGame(&battle);
  Twb_Commute c;
  c.FConnected = true;
  size_t written = 0;
  c.FSendOverride = [&](const std::string& bytes) {
    written += bytes.size();
    return static_cast<int>(bytes.size());
  };
  for (auto _ : state) {
    for (const std::string& m : messages) c.SendMsg(m);
    c.PumpSendQueue();
    c.FlushSendBuffer();
  }
  benchmark::DoNotOptimize(written);
  SetNetGame(nullptr);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 1000);
}
BENCHMARK(BM_PumpUnthrottled)->Arg(40);

void BM_BaselineFrameByConcatenation(benchmark::State& state) {
  BuildSessionKeySchedule(std::string("\x01\x02\x03\x04", 4));
  const auto messages = Messages(1000, static_cast<size_t>(state.range(0)));
  std::string pending;
  for (auto _ : state) {
    pending.clear();
    for (const std::string& m : messages) {
      std::string f = m;
      Twb_Commute::FrameMessage(f);
      Twb_Commute::ScrambleBlock(f);
      pending = pending + f;
    }
    benchmark::DoNotOptimize(pending.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 1000);
}
BENCHMARK(BM_BaselineFrameByConcatenation)->Arg(40);

// Scrambling one block of n bytes in place against the byte-wise transform run on
// a fresh copy, as a concatenating framer does it.
void BM_ScrambleInPlace(benchmark::State& state) {
  std::string block(static_cast<size_t>(state.range(0)), 'a');
  for (auto _ : state) {
    Twb_Commute::ScrambleBytes(block.data(), block.size());
    benchmark::DoNotOptimize(block.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ScrambleInPlace)->Arg(43)->Arg(1500);

void BM_BaselineScrambleCopy(benchmark::State& state) {
  const std::string block(static_cast<size_t>(state.range(0)), 'a');
  for (auto _ : state) {
    std::string f = block;
    Twb_Commute::ScrambleBlock(f);
    benchmark::DoNotOptimize(f.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_BaselineScrambleCopy)->Arg(43)->Arg(1500);

}  // namespace
