// The notice ticker under a flood: 10,000 notices queued one per frame while the
// ticker steps every frame (16 ms). Ours keeps a running byte total of the queue, so
// queueing costs the same however long the queue is. The baseline is a plain ticker
// doing the same work the plain way: a deque of texts and gaps with the same running
// total, the same steps, no window around it. The rule as written (the whole queue
// summed at every notice) only checks that both give its gaps.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "engine/util/FrameClock.h"
#include "hud/NoteForm.h"

namespace {

constexpr int kNotices = 10'000;
constexpr uint32_t kFrameMs = 16;

struct THidden final : INoteSettings {
  bool SystemMessagesShown() const override { return false; }
  uint16_t ChannelColourEntry(int) const override { return 0; }
};
THidden gHidden;

std::string NoticeText(int i) { return "notice " + std::to_string(i % 97); }

// The same ticker, plain: a deque of notices, the running total of their bytes and
// gaps, and the step of the ticker. Summing: the rule as written instead, the queue
// summed at every notice (only to check the gaps).
template <bool Summing>
class TPlainTicker {
 public:
  void AddMessage(const std::string& text) {
    if (FQueue.empty()) {
      FQueued = 0;
      FScrolled = 0;
      FStepTime = wb_NowTime;
    }
    int64_t waiting = FQueued - FScrolled;
    if constexpr (Summing) {
      waiting = -FScrolled;
      for (const auto& n : FQueue) waiting += static_cast<int64_t>(n.Text.size()) + n.Gap;
    }
    int64_t gap = waiting < kWidth ? kWidth - waiting : 6;
    if (gap < 6) gap = 6;
    FQueue.push_back({text, static_cast<int32_t>(gap)});
    FQueued += static_cast<int64_t>(text.size()) + gap;
    Gaps.push_back(static_cast<int32_t>(gap));
  }
  void Step() {
    if (FQueue.empty()) return;
    const auto& head = FQueue.front();
    const size_t length = static_cast<size_t>(head.Gap) + head.Text.size();
    const size_t s = static_cast<size_t>(FScrolled);
    const bool lead = s >= static_cast<size_t>(head.Gap) && s < length &&
                      static_cast<uint8_t>(head.Text[s - static_cast<size_t>(head.Gap)]) >= 0x80;
    const uint32_t elapsed = wb_NowTime - FStepTime;
    if (!lead && elapsed > FInterval) {
      ++FScrolled;
      FStepTime = wb_NowTime;
    } else if (lead && elapsed > 2 * FInterval) {
      FScrolled += 2;
      FStepTime = wb_NowTime;
    }
    if (static_cast<size_t>(FScrolled) < length) return;
    FQueued -= static_cast<int64_t>(length);
    FQueue.pop_front();
    FScrolled = 0;
    const size_t n = FQueue.size();
    FInterval = n <= 4 ? 100 : n <= 9 ? 50 : n <= 14 ? 20 : n <= 20 ? 10 : 0;
  }
  std::vector<int32_t> Gaps;

 private:
  struct TNotice {
    std::string Text;
    int32_t Gap;
  };
  static constexpr int64_t kWidth = 31;
  std::deque<TNotice> FQueue;
  int64_t FQueued = 0;
  int32_t FScrolled = 0;
  uint32_t FStepTime = 0;
  uint32_t FInterval = 100;
};

std::vector<int32_t> RunOurs() {
  wb_NowTime = 1'000'000;
  Twb_NoteForm log;
  std::vector<int32_t> gaps;
  for (int i = 0; i < kNotices; ++i) {
    log.AddMessage(NoticeText(i));
    gaps.push_back(log.FMessages.back().Gap);
    wb_NowTime += kFrameMs;
    log.DrawTicker();
  }
  return gaps;
}

template <bool Summing>
std::vector<int32_t> RunPlain() {
  wb_NowTime = 1'000'000;
  TPlainTicker<Summing> ticker;
  for (int i = 0; i < kNotices; ++i) {
    ticker.AddMessage(NoticeText(i));
    wb_NowTime += kFrameMs;
    ticker.Step();
  }
  return ticker.Gaps;
}

void BM_TickerRunningTotal(benchmark::State& state) {
  wb_NoteSettings = &gHidden;
  const std::vector<int32_t> rule = RunPlain<true>();
  if (RunOurs() != rule || RunPlain<false>() != rule) state.SkipWithError("the gaps differ");
  for (auto _ : state) benchmark::DoNotOptimize(RunOurs());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kNotices);
}
BENCHMARK(BM_TickerRunningTotal)->Unit(benchmark::kMillisecond);

void BM_TickerPlain(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RunPlain<false>());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kNotices);
}
BENCHMARK(BM_TickerPlain)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv, {{"BM_TickerRunningTotal", "BM_TickerPlain"}});
}
