// The advanced skills' frame step with every timer idle (no porter, no practice, no
// reminder, no pill, no timed effect) against an empty call: the step should cost
// next to nothing, well under a microsecond.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "RatioReporter.h"
#include "engine/util/FrameClock.h"
#include "world/Wix_HighLevelSkill.h"

namespace {

constexpr uint32_t kFrameMs = 20;

void BM_HighLevelSkillIdleTick(benchmark::State& state) {
  Twix_HighLevelSkill skill;
  wb_NowTime = 1'000'000;
  for (auto _ : state) {
    wb_NowTime += kFrameMs;
    skill.Tick();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_HighLevelSkillIdleTick)->Unit(benchmark::kNanosecond);

__attribute__((noinline)) void EmptyStep(Twix_HighLevelSkill& skill) { benchmark::DoNotOptimize(&skill); }

void BM_EmptyCall(benchmark::State& state) {
  Twix_HighLevelSkill skill;
  wb_NowTime = 1'000'000;
  for (auto _ : state) {
    wb_NowTime += kFrameMs;
    EmptyStep(skill);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_EmptyCall)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) { return RunWithRatios(argc, argv, {{"BM_HighLevelSkillIdleTick", "BM_EmptyCall"}}); }
